#pragma once

#include "rejections.h"
#include "strandstock.h"
#include "trussanalysis.h"

#include <string>
#include <vector>

namespace trelicas {

// What the build sheet gives a team at the workbench beside the forces: where each node
// is, which members pull and which push, what to cut from how many sticks, where a member
// must be spliced, which members meet at each joint, and the counts for one truss and for
// a bridge of two. Texts are ready to print, like the sheet's.
struct SheetCoordinate
{
    std::string node;
    std::string x; // cm
    std::string y;
};

struct SheetForceWords
{
    std::string member;
    std::string statics;      // "tension", "compression" or "no force"
    std::string table;        // the same by the table, empty without one
    bool signDiffers = false; // the table and statics disagree, as the design check marks it
};

// One length of piece: every strand of every member this long.
struct SheetCut
{
    std::string length;               // cm
    std::vector<std::string> members; // the members of this length
    long long pieces = 0;             // strands to cut at this length
    long long sticks = 0;             // whole sticks they take, this length cut from its own
    long long splicesPerPiece = 0;    // a piece longer than a stick is spliced from this many joins
    std::string eachPiece;            // how one piece is cut: "3 from a stick", "1 stick + 9.00 cm"
};

struct SheetSplice
{
    std::string member;
    std::string length;    // cm
    long long strands = 0; // strands, each spliced
    long long splices = 0; // joins in each strand
    std::string lastPiece; // cm, what is cut beside whole sticks; empty where they fit exactly
};

struct SheetJoint
{
    std::string node;
    std::vector<std::string> members;
};

struct SheetWorkbench
{
    std::vector<SheetCoordinate> coordinates;
    std::vector<SheetForceWords> forces;
    bool anySignDiffers = false;
    std::string stickLength;    // cm
    std::vector<SheetCut> cuts; // longest first
    std::vector<SheetSplice> splices;
    std::vector<SheetJoint> joints;
    std::string trussTotals;  // one truss
    std::string bridgeTotals; // a bridge of two
    // What a full-size drawing needs beside the sheet's nodes and members.
    std::string trussName; // the file's name, or "team truss"
    std::string load;      // kg, a magnitude
    int pin = 0;
    int roller = 0;
    int loadNode = 0;
    double strandRadius = publishedStrand.radius; // cm
};

using WorkbenchTranslator = std::string (*)(TranslatableText text);

struct WorkbenchInputs
{
    std::vector<long long> strands;  // member order: the strands the sheet draws
    std::vector<double> tableForces; // empty without a table
    StrandStock stock = defaultStrandStock;
    double strandRadius = publishedStrand.radius;
    std::string decimalSeparator = ".";
    std::string loadText; // kg, a magnitude
    WorkbenchTranslator translate = nullptr;
};

// How many sticks `pieces` pieces of `length` cm take, each cut from sticks of
// `stickLength` cm, and the joins in each piece where it is longer than one stick.
struct StickCount
{
    long long sticks = 0;
    long long splicesPerPiece = 0;
    long long perStick = 0;    // pieces from one stick, where one is long enough
    long long wholeSticks = 0; // sticks in each piece, where it is spliced
    double lastPiece = 0;      // cm beside the whole sticks of a spliced piece, 0 where they fit exactly
};
StickCount sticksFor(double length, long long pieces, double stickLength);

SheetWorkbench workbenchOf(const PlaneTruss &truss, const TrussAnalysis &analysis, const WorkbenchInputs &inputs);

} // namespace trelicas

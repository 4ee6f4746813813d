#include "checknotice.h"

#include "truss/designcheck.h"
#include "truss/failureload.h"
#include "truss/loadnotes.h"
#include "truss/modelcatalogue.h"
#include "truss/numberformat.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace trelicas {

namespace {

QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A number and its unit, which a line never parts.
QString quantity(const std::string &number, const char *unit)
{
    return fromUtf8(number) + QChar(QChar::Nbsp) + QLatin1String(unit);
}

// What the load itself suggests, a paragraph each: by the core's rules, as the command
// line notes them.
QStringList loadNotesOf(const ModelEntry &model, const TrussAnalysis &analysis, const NumberSettings &settings)
{
    QStringList notes;
    if (loadIsZero(analysis)) {
        notes << QCoreApplication::translate("CheckNotice", "Note: the load is zero, so every member's force is zero.");
    } else if (loadActsUpward(analysis)) {
        notes << QCoreApplication::translate("CheckNotice",
                                             "Note: the load is negative, so it acts upwards: every force and "
                                             "failure load here is for a load upwards.");
    }
    if (const PlausibilityNote *grams = loadLooksLikeGrams(analysis)) {
        //: %1: the member, "D–E"; %2: its strands, "1658"; %3: the most a student would bundle, "1.000"
        notes << QCoreApplication::translate("CheckNotice",
                                             "Note: member %1 needs %2 strands, over %3: is the load in kg, not "
                                             "in grams?")
                     .arg(fromUtf8(memberNameOf(modelTruss(model), grams->member)),
                          QString::number(static_cast<long long>(grams->value)),
                          fromUtf8(formatGrouped(mostPlausibleStrands, settings.thousandsSeparator)));
    }
    return notes;
}

// The check's own notice, before the load's notes.
CheckNotice strandNoticeOf(const Calculation &calculation, const ModelRun &run, const DesignCheck &check,
                           const NumberSettings &settings)
{
    const FailureLoads failure = failureLoads(run, calculation.load, check);
    if (!failure.check) {
        return {};
    }
    const std::vector<MemberCheck> &members = check.members;
    const bool tooFew = std::any_of(members.begin(), members.end(), [](const MemberCheck &member) {
        return member.tableStrands < member.checkStrands;
    });
    const QString load = quantity(formatFixed2(failure.check->load, settings.decimalSeparator), "kg");
    if (!tooFew) {
        //: %1: the load it fails at, "10,68 kg"
        return {CheckNotice::Kind::confirmation,
                QCoreApplication::translate("CheckNotice",
                                            "The static check confirms these strands: failure predicted at %1.")
                    .arg(load)};
    }
    const long long strands = check.checkStrandTotal;
    //: %1: the load it fails at, "8,21 kg"; %2: the member that fails, "H–G"; %3: the load
    //: typed, "12,5 kg"; %4: the sheet's strand total; %5: its total weight, "273 g"; %6: the
    //: link's target, kept as it is.
    return {CheckNotice::Kind::warning,
            QCoreApplication::translate(
                "CheckNotice",
                "Warning: by statics, the bridge built with these strands breaks at about %1 (member %2). To carry "
                "%3, build it with the strands of the <a href=\"%6\">build sheet</a> (%4 strands, %5).")
                .arg(load, fromUtf8(memberName(*failure.check->member)), quantity(calculation.report[0], "kg"),
                     QString::number(strands), quantity(std::to_string(strands + calculation.fixedWeights()), "g"),
                     QString::fromLatin1(buildSheetLink))};
}

} // namespace

CheckNotice checkNoticeOf(const Calculation &calculation, const NumberSettings &settings)
{
    if (calculation.models.size() != 1) {
        return {};
    }
    const ModelRun &run = calculation.models.front();
    const Checked<DesignCheck> check = checkDesign(*run.model, calculation.load);
    if (!check.accepted()) {
        return {};
    }
    CheckNotice notice = strandNoticeOf(calculation, run, check.value(), settings);
    const QStringList notes = loadNotesOf(*run.model, check.value().analysis, settings);
    if (notes.isEmpty()) {
        return notice;
    }
    if (notice.kind == CheckNotice::Kind::none) {
        notice.kind = CheckNotice::Kind::note;
    }
    QStringList paragraphs = notes;
    if (!notice.text.isEmpty()) {
        paragraphs.prepend(notice.text);
    }
    notice.text = paragraphs.join(QStringLiteral("<br>"));
    return notice;
}

} // namespace trelicas

#pragma once

// The truss editor's doors as the main window opens them. The editor is a module of its
// own that the window loads the first time it is asked for (so the window starts without
// it); the module hands out these doors through the one C function below.

#include "truss/numbersettings.h"

#include <QString>

#include <cstdint>

class QWidget;

namespace trelicas::editor {

// The shown model taken over as the team's own, with the numbers the window read for it.
struct TakenModel
{
    int modelNumber = 0;
    double force = 0;           // kg, as read from what was typed
    std::int32_t barWeight = 0; // g
    std::int32_t pvcWeight = 0; // g
};

struct EditorEntry
{
    void (*openEmpty)(const NumberSettings &settings);
    void (*openOnFile)(const NumberSettings &settings, const QString &path, QWidget *parent);
    void (*refuseUnnamedFile)(const QString &shownName, QWidget *parent);
    void (*openOnModel)(const NumberSettings &settings, const TakenModel &model);
    void (*settleBeforeTheProgramEnds)();
    void (*offerRecovered)(const NumberSettings &settings, QWidget *parent);
    void (*showGuide)(QWidget *parent);
    QString (*trussFilesFilter)();
};

// The doors of the editor linked into this program: the module's, or a test's.
const EditorEntry &linkedEditor();

} // namespace trelicas::editor

// What the module exports, looked up by this name.
#define TRELICAS_EDITOR_ENTRY "trelicasEditorEntry"

#pragma once

// The editor's help, and the student's guide the main window opens too: each a dialog
// of its own over `parent`, shown and deleted when it closes. Each answers its dialog.

class QDialog;
class QWidget;

namespace trelicas::editor {

// How to draw: every gesture of the canvas, in a table.
QDialog *showGestures(QWidget *parent);
// What the drawing shows: the colours, widths, texts and marks, one line each.
QDialog *showFigures(QWidget *parent);
// The student's guide (LEIAME.md, embedded in the program), in Portuguese.
QDialog *showGuide(QWidget *parent);
// The program's name, version and licence.
QDialog *showAbout(QWidget *parent);

} // namespace trelicas::editor

#pragma once

#include <QString>

namespace trelicas {

// The application's error box: the error text, OK to carry on, Cancel to end the program.
class ErrorBox
{
public:
    virtual ~ErrorBox() = default;
    // Shows the box and returns true for OK, false for Cancel.
    virtual bool carryOn(const QString &title, const QString &text) = 0;
    // Shows a notice that is not an error, with OK alone.
    virtual void inform(const QString &title, const QString &text) = 0;
    // Shows a failure the program carries on after, with the warning icon and OK alone.
    virtual void warn(const QString &title, const QString &text) = 0;
};

// The real box: a modal message box with the error icon, OK and Cancel.
class MessageErrorBox : public ErrorBox
{
public:
    bool carryOn(const QString &title, const QString &text) override;
    void inform(const QString &title, const QString &text) override;
    void warn(const QString &title, const QString &text) override;
};

// The notice that the report was written elsewhere than asked: where it is.
QString reportSavedText(const QString &path);
// The notice that the report was written but not opened: where it is, and why.
QString reportSavedText(const QString &path, const QString &reason);

// The box's text for an error message: a full stop appended where it has none, a blank
// line, then the two lines that say what OK and Cancel do.
QString errorBoxText(const QString &message);

// The box's title: the executable's file name without its extension.
QString errorBoxTitle();
QString errorBoxTitleFor(const QString &executablePath);

} // namespace trelicas

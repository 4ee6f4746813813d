#pragma once

#include "unit1/errorbox.h"

#include <QStringList>

#include <memory>

namespace trelicas::testing {

// An error box that records what it was asked to show and answers OK or Cancel at once.
class RecordingErrorBox : public ErrorBox
{
public:
    struct Log
    {
        QStringList titles;
        QStringList texts;
        QStringList notices;      // what inform() was asked to show
        QStringList warnings;     // what warn() was asked to show
        QStringList noticeTitles; // the titles of inform() and warn()
    };

    explicit RecordingErrorBox(std::shared_ptr<Log> log, bool answerOk = true)
        : m_log(std::move(log)), m_answerOk(answerOk)
    {
    }

    bool carryOn(const QString &title, const QString &text) override
    {
        m_log->titles << title;
        m_log->texts << text;
        return m_answerOk;
    }

    void inform(const QString &title, const QString &text) override
    {
        m_log->noticeTitles << title;
        m_log->notices << text;
    }

    void warn(const QString &title, const QString &text) override
    {
        m_log->noticeTitles << title;
        m_log->warnings << text;
    }

private:
    std::shared_ptr<Log> m_log;
    bool m_answerOk;
};

} // namespace trelicas::testing

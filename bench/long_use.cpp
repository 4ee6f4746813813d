// Long use in one process: many "Calcular" runs and report exports on the offscreen
// platform. Fails (exit 1) if resident memory grows by more than 5 % after warming up or
// a file handle is left open. Counts from the command line: CALCULATIONS EXPORTS.
// Under AddressSanitizer freed memory sits in quarantine, so resident memory measures the
// allocator, not a leak: there LeakSanitizer judges leaks at exit and the growth is only
// printed.
#include "unit1/errorbox.h"
#include "unit1/tform1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define TRELICAS_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Asked in a nested #if because a compiler without __has_feature could not parse the call in the
// same condition as the defined test.
#define TRELICAS_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

#ifdef TRELICAS_ADDRESS_SANITIZER
constexpr bool residentMemoryJudged = false;
#else
constexpr bool residentMemoryJudged = true;
#endif

// The second field of statm counts resident pages, so it is scaled by the page size: with
// 4096-byte pages, 1000 pages give 4000 KiB. An unreadable or short file gives 0.
long residentKilobytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// Entries may link to sockets or pipes instead of regular files; QDir::System keeps those in the
// count.
qsizetype openFileHandles()
{
    return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size();
}

// Takes the place of message boxes so that no run waits for a user: it counts each call and
// answers carryOn with true.
class CountingErrorBox : public trelicas::ErrorBox
{
public:
    int shown = 0;
    bool carryOn(const QString &, const QString &) override
    {
        ++shown;
        return true;
    }
    void inform(const QString &, const QString &) override { ++shown; }
    void warn(const QString &, const QString &) override { ++shown; }
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const int calculations = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int exports = argc > 2 ? std::atoi(argv[2]) : 1000;

    QTemporaryDir folder;
    trelicas::TForm1 form(trelicas::NumberSettings{});
    auto errorBox = std::make_unique<CountingErrorBox>();
    // Taken before the move, since errorBox is null afterwards; the form then owns the box, and
    // this pointer is only for reading the count.
    CountingErrorBox *errors = errorBox.get();
    form.setErrorBox(std::move(errorBox));
    int opened = 0;
    // The callback counts the report instead of opening a viewer; opened is compared with exported
    // at the end.
    form.setReportTarget({folder.filePath(QStringLiteral("teste.pdf")), [&](const QString &) {
                              ++opened;
                              return std::optional<QString>();
                          }});
    form.show();

    QRadioButton *models[] = {form.findChild<QRadioButton *>(QStringLiteral("Tmodelo1")),
                              form.findChild<QRadioButton *>(QStringLiteral("Tmodelo2")),
                              form.findChild<QRadioButton *>(QStringLiteral("Tmodelo3"))};
    auto *force = form.findChild<QLineEdit *>(QStringLiteral("Tforca"));
    auto *calcular = form.findChild<QPushButton *>(QStringLiteral("Button1"));
    auto *relatorio = form.findChild<QPushButton *>(QStringLiteral("Button2"));

    // A run shorter than 100 still gets its baseline, on its last pass.
    const int warmUp = std::min(100, calculations);
    // The defaults give 10000 / 1000 = 10, so passes 0, 10, 20 and so on export, and none of them
    // is a refused pass, as those end in 99. The max avoids a modulo by zero when exports exceed
    // calculations, which limits exports to one per pass.
    const int exportEvery = exports > 0 ? std::max(1, calculations / exports) : calculations + 1;
    long residentAfterWarmUp = 0;
    qsizetype handlesAfterWarmUp = 0;
    int exported = 0;
    for (int i = 0; i < calculations; ++i) {
        models[i % 3]->setChecked(true);
        // Every hundredth force is refused, so the error path runs too.
        force->setText(i % 100 == 99 ? QStringLiteral("x") : QString::number(0.5 + i * 0.37));
        calcular->click();
        // The application's event loop is never started, so queued events such as repaints are
        // delivered here.
        QApplication::processEvents();
        if (i % exportEvery == 0 && exported < exports) {
            relatorio->click();
            ++exported;
        }
        if (i + 1 == warmUp) {
            residentAfterWarmUp = residentKilobytes();
            handlesAfterWarmUp = openFileHandles();
        }
    }
    const long residentAtEnd = residentKilobytes();
    const qsizetype handlesAtEnd = openFileHandles();
    // From 50000 to 52000 KiB is 0.04 and passes; 53000 is 0.06 and fails where memory is judged.
    // A zero baseline gives 0 instead of a division by zero.
    const double growth = residentAfterWarmUp > 0
                              ? (static_cast<double>(residentAtEnd) / static_cast<double>(residentAfterWarmUp) - 1)
                              : 0;
    std::printf("long use: %d calculations (%d refused), %d exports (%d opened); resident %ld KiB after %d, "
                "%ld KiB at the end (%+.1f %%%s); open handles %lld then %lld\n",
                calculations, errors->shown, exported, opened, residentAfterWarmUp, warmUp, residentAtEnd, growth * 100,
                residentMemoryJudged ? "" : ", not judged under AddressSanitizer",
                static_cast<long long>(handlesAfterWarmUp), static_cast<long long>(handlesAtEnd));
    // Handles must match exactly, so ending with fewer fails too.
    const bool flat =
        (!residentMemoryJudged || growth <= 0.05) && handlesAtEnd == handlesAfterWarmUp && opened == exported;
    return flat ? 0 : 1;
}

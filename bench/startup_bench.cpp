// Start-up of the real program against a bare Qt window of the same size, each in a
// child process that ends right after its first painted frame: the median wall time to
// that frame and the median peak resident memory, and their ratios; and the same against
// a bare window that shows one caption, since any text loads the font database; and,
// given one, against an anchor (the form built with Qt alone), every child then started
// with PRELOAD (the anchor's quit-after-first-paint library) so both end alike.
//   startup_bench PATH_TO_TRELICAS [RUNS [ANCHOR [PRELOAD]]]
// The bare window is this harness itself, started with --bare.
#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class BareWindow : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override { QTimer::singleShot(0, qApp, &QCoreApplication::quit); }
};

// The bare window; with `caption`, one line of text too, which is what loads the
// font database that any window with text pays for.
int runBare(int argc, char *argv[], bool caption)
{
    QApplication app(argc, argv);
    BareWindow window;
    window.setFixedSize(1262, 690);
    if (caption) {
        (new QLabel(QStringLiteral("Treliças de Macarrão"), &window))->move(10, 10);
    }
    window.showMaximized();
    return QApplication::exec();
}

struct Run
{
    double milliseconds = 0;
    long kilobytes = 0;
    bool ok = false;
};

Run timeChild(const std::vector<std::string> &command, const char *preload = nullptr)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char *> arguments;
        for (const std::string &a : command) {
            arguments.push_back(const_cast<char *>(a.c_str()));
        }
        arguments.push_back(nullptr);
        setenv("TRELICAS_QUIT_AFTER_FIRST_FRAME", "1", 1);
        // Qt's notes about the offscreen platform are not what is measured.
        if (FILE *quiet = std::freopen("/dev/null", "w", stderr); !quiet) {
            _exit(126);
        }
        if (!getenv("QT_QPA_PLATFORM")) {
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        }
        if (preload) {
            setenv("LD_PRELOAD", preload, 1);
        }
        execv(arguments[0], arguments.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    Run run;
    run.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.kilobytes = usage.ru_maxrss;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

template<class T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && (std::string(argv[1]) == "--bare" || std::string(argv[1]) == "--bare-caption")) {
        return runBare(argc, argv, std::string(argv[1]) == "--bare-caption");
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_bench PATH_TO_TRELICAS [RUNS [ANCHOR [PRELOAD]]]\n");
        return 2;
    }
    const int runs = argc > 2 ? std::atoi(argv[2]) : 21;
    const char *anchor = argc > 3 ? argv[3] : nullptr;
    const char *preload = argc > 4 ? argv[4] : nullptr;
    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) {
        return 1;
    }
    std::vector<double> programTimes, bareTimes, captionTimes;
    std::vector<long> programMemory, bareMemory, captionMemory;
    std::vector<double> anchorTimes;
    std::vector<long> anchorMemory;
    for (int i = 0; i < runs; ++i) {
        // Interleaved, so all see the same machine.
        const Run program = timeChild({argv[1]}, preload);
        const Run bare = timeChild({self, "--bare"}, preload);
        const Run caption = timeChild({self, "--bare-caption"}, preload);
        if (anchor) {
            const Run anchored = timeChild({anchor}, preload);
            if (!anchored.ok) {
                std::fprintf(stderr, "the anchor did not end cleanly after its first frame\n");
                return 1;
            }
            anchorTimes.push_back(anchored.milliseconds);
            anchorMemory.push_back(anchored.kilobytes);
        }
        if (!program.ok || !bare.ok || !caption.ok) {
            std::fprintf(stderr, "a child did not end cleanly after its first frame\n");
            return 1;
        }
        programTimes.push_back(program.milliseconds);
        bareTimes.push_back(bare.milliseconds);
        programMemory.push_back(program.kilobytes);
        bareMemory.push_back(bare.kilobytes);
        captionTimes.push_back(caption.milliseconds);
        captionMemory.push_back(caption.kilobytes);
    }
    const double t = median(programTimes), tb = median(bareTimes);
    const long m = median(programMemory), mb = median(bareMemory);
    std::printf("start-up to first frame: program %.1f ms, bare window %.1f ms, ratio %.2f\n", t, tb, t / tb);
    std::printf("peak memory: program %ld KiB, bare window %ld KiB, ratio %.2f\n", m, mb,
                static_cast<double>(m) / static_cast<double>(mb));
    const double tc = median(captionTimes);
    const long mc = median(captionMemory);
    std::printf("against a bare window with one caption (%.1f ms, %ld KiB): time ratio %.2f, memory ratio %.2f\n", tc,
                mc, t / tc, static_cast<double>(m) / static_cast<double>(mc));
    if (anchor) {
        const double ta = median(anchorTimes);
        const long ma = median(anchorMemory);
        std::printf("against the anchor (%.1f ms, %ld KiB): time ratio %.3f, memory ratio %.3f\n", ta, ma, t / ta,
                    static_cast<double>(m) / static_cast<double>(ma));
    }
    return 0;
}

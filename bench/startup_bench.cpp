// Start-up of the real program against a bare Qt window of the same size, each in a
// child process that ends right after its first painted frame: the median wall time to
// that frame and the median peak resident memory, and their ratios.
//   startup_bench PATH_TO_TRELICAS [RUNS]
// The bare window is this harness itself, started with --bare.
#include <QApplication>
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

int runBare(int argc, char *argv[])
{
    QApplication app(argc, argv);
    BareWindow window;
    window.setFixedSize(1262, 690);
    window.showMaximized();
    return QApplication::exec();
}

struct Run
{
    double milliseconds = 0;
    long kilobytes = 0;
    bool ok = false;
};

Run timeChild(const std::vector<std::string> &command)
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
    if (argc > 1 && std::string(argv[1]) == "--bare") {
        return runBare(argc, argv);
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_bench PATH_TO_TRELICAS [RUNS]\n");
        return 2;
    }
    const int runs = argc > 2 ? std::atoi(argv[2]) : 21;
    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) {
        return 1;
    }
    std::vector<double> programTimes, bareTimes;
    std::vector<long> programMemory, bareMemory;
    for (int i = 0; i < runs; ++i) {
        // Interleaved, so both see the same machine.
        const Run program = timeChild({argv[1]});
        const Run bare = timeChild({self, "--bare"});
        if (!program.ok || !bare.ok) {
            std::fprintf(stderr, "a child did not end cleanly after its first frame\n");
            return 1;
        }
        programTimes.push_back(program.milliseconds);
        bareTimes.push_back(bare.milliseconds);
        programMemory.push_back(program.kilobytes);
        bareMemory.push_back(bare.kilobytes);
    }
    const double t = median(programTimes), tb = median(bareTimes);
    const long m = median(programMemory), mb = median(bareMemory);
    std::printf("start-up to first frame: program %.1f ms, bare window %.1f ms, ratio %.2f\n", t, tb, t / tb);
    std::printf("peak memory: program %ld KiB, bare window %ld KiB, ratio %.2f\n", m, mb,
                static_cast<double>(m) / static_cast<double>(mb));
    return 0;
}

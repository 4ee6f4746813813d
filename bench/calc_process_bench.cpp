// Whole trelicas-calc processes on the largest truss the limits allow (500 nodes, 997
// members, a Warren truss of 249 panels with one node hung below): the median wall time
// of sizing it at one load (goal under 60 ms), of a 100,000-load sweep of it (goal under
// 2 s), and the slowest of a table of bad sweep ranges (goal under 0.1 s each).
//   calc_process_bench PATH_TO_TRELICAS_CALC [RUNS]
#include "warrentruss.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using trelicas::bench::warrenFile;

// The wall time of one run, its output thrown away; -1 if it could not start.
double secondsOf(const std::string &program, const std::vector<std::string> &arguments)
{
    // The pointers borrow the strings' own buffers, so program and arguments must outlive the
    // spawn call; nullptr then ends the list as the argv convention requires.
    std::vector<char *> argv{const_cast<char *>(program.c_str())};
    for (const std::string &a : arguments) {
        argv.push_back(const_cast<char *>(a.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These actions run in the child only, so the harness's own stdout still carries the report
    // lines.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    // posix_spawn does no PATH search, so program must be a path; it returns the error number
    // itself, with 0 for success.
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return -1;
    }
    int status = 0;
    waitpid(child, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Needs runs of at least 1, which main ensures; nine sorted times give index 4, the middle one,
// and an even count gives the upper of the two middle ones.
double median(const std::string &program, const std::vector<std::string> &arguments, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        times.push_back(secondsOf(program, arguments));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: calc_process_bench PATH_TO_TRELICAS_CALC [RUNS]\n");
        return 2;
    }
    const std::string program = argv[1];
    // atoi yields 0 for text that is no number, and max lifts that to one run.
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
    char folder[] = "/tmp/calc-bench-XXXXXX";
    if (!mkdtemp(folder)) {
        return 1;
    }
    const std::string truss = std::string(folder) + "/warren997.json";
    // The stream is a temporary, so the file is flushed and closed at the semicolon, before a
    // child reads it.
    std::ofstream(truss) << warrenFile(249, true);

    bool met = true;
    // One missed goal keeps met false for good, and that decides the exit code.
    const auto report = [&](const char *what, double seconds, double goal) {
        std::printf("%-48s %9.1f ms  (goal under %.0f ms)%s\n", what, seconds * 1000, goal * 1000,
                    seconds < goal ? "" : "  MISSED");
        met = met && seconds < goal;
    };
    report("--truss, 997 members, one load", median(program, {"--truss", truss, "--force", "10"}, runs), 0.060);
    report("--truss, 997 members, 100,000 loads (--csv)",
           median(program, {"--truss", truss, "--sweep", "0.01:1000:0.01", "--csv"}, std::max(1, runs / 3)), 2.0);
    // Some steps vanish in a double: 1e25 + 1 is still 1e25 and 1 + 1e-17 is still 1, so plain
    // stepping would never advance. From -1e308 to 1e308 the width itself overflows to infinity.
    const char *const badRanges[] = {"1e300:1e300:1",
                                     "1:1:1e-300",
                                     "1e25:1e25:1",
                                     "1:1:1e-17",
                                     "0:1e308:1e-300",
                                     "-1e308:1e308:1",
                                     "1.7976931348623141e308:1.797693134862315e308:7.98336123813888e292",
                                     "1000000000:1000000000:0.00000035",
                                     "1e16:1e16:1e16"};
    double slowest = 0;
    for (const char *range : badRanges) {
        for (const std::vector<std::string> &which :
             {std::vector<std::string>{"--model", "1"}, std::vector<std::string>{"--truss", truss}}) {
            std::vector<std::string> arguments = which;
            arguments.insert(arguments.end(), {"--sweep", range, "--plot", std::string(folder) + "/plot.png"});
            // Keeps the worst median of three runs, not the worst single run: 9 ranges on 2
            // trusses make 54 processes.
            slowest = std::max(slowest, median(program, arguments, 3));
        }
    }
    report("slowest bad --sweep range, with --plot", slowest, 0.100);
    std::remove((std::string(folder) + "/plot.png").c_str());
    std::remove(truss.c_str());
    // rmdir removes only an empty folder, hence the two removals first.
    rmdir(folder);
    return met ? 0 : 1;
}

#pragma once

// Commands run as whole processes for the benchmarks that set letterloom-cli beside its peers:
// the wall time, the peak memory, and what the output amounts to, read as it comes.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct ProcessRun {
    double seconds = 0;     // from start to exit
    double cpuSeconds = 0;  // user and system time of the command and what it waited for
    long peakKilobytes = 0; // the largest resident set the command reached
    double firstLine = 0;   // seconds until the first line came, 0 when none did
    bool exited = false;    // it exited normally, within the time allowed
};

// Runs the command line with sh, standard input empty. Each line of its output goes to onLine
// (when given) as it comes, else the output is thrown away. A command still running after
// limitSeconds is killed. With firstLineOnly the command is killed once its first line came,
// as a reader that takes one line would leave it.
// The middle of the times taken, 0 for none.
double Median(std::vector<double> times);

ProcessRun RunProcess(const std::string& commandLine,
                      const std::function<void(std::string_view)>& onLine = {},
                      double limitSeconds = 600, bool firstLineOnly = false);
// The same for a program and its arguments, started with no shell before it (the first looked
// for on the PATH): a whole process's figures without a shell's start-up in them.
ProcessRun RunArguments(const std::vector<std::string>& arguments,
                        const std::function<void(std::string_view)>& onLine = {},
                        double limitSeconds = 600, bool firstLineOnly = false);

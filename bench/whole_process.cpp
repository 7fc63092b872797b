/*
 * Runs a command as a child process started with posix_spawn, either directly or through sh, and
 * times it. When output is wanted, the child's standard output goes into a pipe. The pipe is
 * polled and read in lines until end of file, the time limit, or the first line when only that is
 * asked for. Otherwise the output goes to /dev/null and wait4 is polled without blocking. Either
 * way, the child is reaped with wait4, whose rusage gives the CPU time and peak resident set.
 * Median is separate: it sums up repeated runs.
 */
#include "whole_process.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// User plus system seconds, with microseconds turned into fractions of a second.
double CpuSeconds(const rusage& usage) {
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace

ProcessRun RunProcess(const std::string& commandLine,
                      const std::function<void(std::string_view)>& onLine, double limitSeconds,
                      bool firstLineOnly) {
    // exec makes the shell replace itself with the command, so the pid that is killed and waited
    // for is the command's own.
    return RunArguments({"/bin/sh", "-c", "exec " + commandLine}, onLine, limitSeconds,
                        firstLineOnly);
}

ProcessRun RunArguments(const std::vector<std::string>& arguments,
                        const std::function<void(std::string_view)>& onLine, double limitSeconds,
                        bool firstLineOnly) {
    ProcessRun run;
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    // A pipe is made only when output is read. O_CLOEXEC keeps both ends out of the child; only
    // the write end enters it, through the dup2 onto standard output. A failed pipe or spawn
    // returns a run with exited false.
    const bool reads = onLine || firstLineOnly;
    int out[2] = {-1, -1};
    if (reads && ::pipe2(out, O_CLOEXEC) != 0) {
        return run;
    }
    // Spawned, not forked: a child of a large benchmark process would spend milliseconds of
    // its own time copying and dropping the parent's page tables before the command starts.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (reads) {
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    const int spawned =
        ::posix_spawnp(&child, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        if (reads) {
            ::close(out[0]);
            ::close(out[1]);
        }
        return run;
    }
    // The parent closes its copy of the write end, so read sees end of file once the child closes
    // its output.
    if (reads) {
        ::close(out[1]);
    }
    bool killed = false;
    const auto kill = [&] {
        if (!killed) {
            ::kill(child, SIGKILL);
            killed = true;
        }
    };
    if (reads) {
        std::string pending;
        char buffer[1 << 16];
        pollfd wait{out[0], POLLIN, 0};
        for (;;) {
            const double left = limitSeconds - Since(start);
            if (left <= 0) {
                kill();
                break;
            }
            // poll's timeout is truncated to milliseconds, and the added 1 ms keeps it from being
            // 0 just before the limit. A timeout or an error only leads back to the limit check.
            if (::poll(&wait, 1, static_cast<int>(left * 1000) + 1) <= 0) {
                continue;
            }
            const ssize_t got = ::read(out[0], buffer, sizeof buffer);
            if (got <= 0) {
                break;
            }
            pending.append(buffer, static_cast<std::size_t>(got));
            std::size_t begin = 0;
            // Whole lines are handed on and a partial line waits in pending for the rest. A last
            // line with no newline at end of file is never handed on.
            for (std::size_t end; (end = pending.find('\n', begin)) != std::string::npos;
                 begin = end + 1) {
                if (run.firstLine == 0) {
                    run.firstLine = Since(start);
                }
                if (onLine) {
                    onLine(std::string_view(pending).substr(begin, end - begin));
                }
            }
            pending.erase(0, begin);
            // Checked after the whole read is handed on, so every line in that read reaches onLine
            // before the kill.
            if (firstLineOnly && run.firstLine != 0) {
                kill();
                break;
            }
        }
        ::close(out[0]);
    } else {
        // Nothing to read: wait for the exit, or the limit.
        while (Since(start) < limitSeconds) {
            int status = 0;
            rusage usage{};
            // WNOHANG returns at once, so the limit is rechecked about every 200 µs. A child that
            // exits in time returns here with its figures.
            const pid_t done = ::wait4(child, &status, WNOHANG, &usage);
            if (done == child) {
                run.seconds = Since(start);
                run.cpuSeconds = CpuSeconds(usage);
                run.peakKilobytes = usage.ru_maxrss;
                run.exited = WIFEXITED(status);
                return run;
            }
            ::usleep(200);
        }
        kill();
    }
    // Reaps the child after end of file, the limit or the first line, so no zombie is left. A
    // killed run never counts as exited.
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    run.seconds = Since(start);
    run.cpuSeconds = CpuSeconds(usage);
    run.peakKilobytes = usage.ru_maxrss;
    run.exited = !killed && WIFEXITED(status);
    return run;
}

// Takes a copy to sort. With an even count it gives the upper of the two middle times: {1, 2, 3,
// 4} gives 3.
double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times.empty() ? 0 : times[times.size() / 2];
}

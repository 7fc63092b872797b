#include "whole_process.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

ProcessRun RunProcess(const std::string& commandLine,
                      const std::function<void(std::string_view)>& onLine, double limitSeconds,
                      bool firstLineOnly) {
    ProcessRun run;
    const bool reads = onLine || firstLineOnly;
    int out[2] = {-1, -1};
    if (reads && ::pipe2(out, O_CLOEXEC) != 0) {
        return run;
    }
    const Clock::time_point start = Clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        const int nothing = ::open("/dev/null", O_RDWR);
        ::dup2(nothing, STDIN_FILENO);
        ::dup2(reads ? out[1] : nothing, STDOUT_FILENO);
        const std::string exec = "exec " + commandLine;
        ::execl("/bin/sh", "sh", "-c", exec.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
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
            if (::poll(&wait, 1, static_cast<int>(left * 1000) + 1) <= 0) {
                continue;
            }
            const ssize_t got = ::read(out[0], buffer, sizeof buffer);
            if (got <= 0) {
                break;
            }
            pending.append(buffer, static_cast<std::size_t>(got));
            std::size_t begin = 0;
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
            const pid_t done = ::wait4(child, &status, WNOHANG, &usage);
            if (done == child) {
                run.seconds = Since(start);
                run.peakKilobytes = usage.ru_maxrss;
                run.exited = WIFEXITED(status);
                return run;
            }
            ::usleep(200);
        }
        kill();
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    run.seconds = Since(start);
    run.peakKilobytes = usage.ru_maxrss;
    run.exited = !killed && WIFEXITED(status);
    return run;
}

double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times.empty() ? 0 : times[times.size() / 2];
}

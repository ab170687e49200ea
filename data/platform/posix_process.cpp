// Child processes: fork, pipes, poll, limits and wait.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "data/platform/platform.h"

namespace db {

namespace {

// The exit code of a child whose exec failed, as a shell reports a program it cannot run.
constexpr int kCannotRun = 127;

struct Pipe {
    Pipe(int readEnd, int writeEnd) : read(readEnd), write(writeEnd) {}
    FileDescriptor read;
    FileDescriptor write;
};

std::unique_ptr<Pipe> MakePipe() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        return nullptr;
    }
    return std::make_unique<Pipe>(fds[0], fds[1]);
}

using Clock = std::chrono::steady_clock;

// In the child, between fork and exec: only calls that are safe there.
[[noreturn]] void BecomeProgram(char* const argv[], int input, int output, int error, const ProcessLimits& limits) {
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (::dup2(input, STDIN_FILENO) < 0 || ::dup2(output, STDOUT_FILENO) < 0 || ::dup2(error, STDERR_FILENO) < 0) {
        ::_exit(kCannotRun);
    }
    ::close_range(3, ~0u, 0);
    const auto seconds = static_cast<rlim_t>(limits.time.count());
    const rlimit memory{limits.memoryBytes, limits.memoryBytes};
    const rlimit cpu{seconds, seconds + 1};
    const rlimit nothing{0, 0};
    // A program that cannot be bounded is not run.
    if (::setrlimit(RLIMIT_AS, &memory) != 0 || ::setrlimit(RLIMIT_CPU, &cpu) != 0 ||
        ::setrlimit(RLIMIT_CORE, &nothing) != 0 || ::setrlimit(RLIMIT_FSIZE, &nothing) != 0) {
        ::_exit(kCannotRun);
    }
    ::execv(argv[0], argv);
    ::_exit(kCannotRun);
}

// Reads both pipes until the child closes them or the time is up.
void Collect(ProcessRun& run, int out, int err, Clock::time_point deadline, const ProcessLimits& limits) {
    pollfd fds[2] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
    std::vector<char> chunk(64 * 1024);
    while (fds[0].fd >= 0 || fds[1].fd >= 0) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            run.timedOut = true;
            return;
        }
        const int ready = ::poll(fds, 2, static_cast<int>(left));
        if (ready < 0 && errno != EINTR) {
            run.timedOut = true;
            return;
        }
        for (int i = 0; i < 2 && ready > 0; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            const ssize_t got = ::read(fds[i].fd, chunk.data(), chunk.size());
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                fds[i].fd = -1;
                continue;
            }
            if (i == 1) {
                run.errors.append(chunk.data(), static_cast<std::size_t>(got));
                if (run.errors.size() > limits.keptErrorBytes) {
                    run.errors.erase(0, run.errors.size() - limits.keptErrorBytes);
                }
                continue;
            }
            run.output.append(chunk.data(),
                              std::min(limits.maxOutputBytes + 1 - run.output.size(), static_cast<std::size_t>(got)));
            if (run.output.size() > limits.maxOutputBytes) {
                run.floodedOutput = true;
                return;
            }
        }
    }
}

// Waits for the child to end, killing it when it is still running at the deadline.
void Reap(ProcessRun& run, pid_t pid, Clock::time_point deadline, bool stopNow) {
    int status = 0;
    rusage usage{};
    for (;;) {
        if (stopNow) {
            ::kill(pid, SIGKILL);
        }
        const pid_t done = ::wait4(pid, &status, stopNow ? 0 : WNOHANG, &usage);
        if (done == pid || (done < 0 && errno != EINTR)) {
            break;
        }
        if (done == 0 && Clock::now() >= deadline) {
            run.timedOut = true;
            stopNow = true;
        } else if (done == 0) {
            ::usleep(1000);
        }
    }
    run.peakMemoryBytes = static_cast<std::size_t>(usage.ru_maxrss) * 1024;
    if (WIFEXITED(status)) {
        run.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        run.signal = WTERMSIG(status);
        // The processor-time limit ends a process with SIGXCPU.
        run.timedOut = run.timedOut || WTERMSIG(status) == SIGXCPU;
    }
    if (run.exitCode == kCannotRun && !run.timedOut) {
        run.notStarted = "";
    }
}

}  // namespace

bool IsRunnable(const std::filesystem::path& program) { return ::access(program.c_str(), X_OK) == 0; }

ProcessRun RunProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const ProcessLimits& limits) {
    std::vector<std::string> texts = {program.string()};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& text : texts) {
        argv.push_back(text.data());
    }
    argv.push_back(nullptr);

    ProcessRun run;
    FileDescriptor input(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    auto out = MakePipe();
    auto err = MakePipe();
    if (input.get() < 0 || !out || !err) {
        run.notStarted = std::strerror(errno);
        return run;
    }
    const auto deadline = Clock::now() + limits.time;
    const pid_t pid = ::fork();
    if (pid < 0) {
        run.notStarted = std::strerror(errno);
        return run;
    }
    if (pid == 0) {
        BecomeProgram(argv.data(), input.get(), out->write.get(), err->write.get(), limits);
    }
    out->write.reset();
    err->write.reset();

    Collect(run, out->read.get(), err->read.get(), deadline, limits);
    Reap(run, pid, deadline, run.timedOut || run.floodedOutput);
    return run;
}

}  // namespace db

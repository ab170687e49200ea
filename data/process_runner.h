#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace db {

// What a child process may use, and how much of its output is kept.
struct ProcessLimits {
    std::size_t memoryBytes;
    std::chrono::seconds time;
    // More on standard output than this stops the child as flooding.
    std::size_t maxOutputBytes;
    // Only the end of standard error is kept, at most this much.
    std::size_t keptErrorBytes;
};

// How a run of a child process ended, in the same terms on every system.
struct ProcessRun {
    // Empty when it started; otherwise why it could not (empty reason when the program could not be run).
    std::optional<std::string> notStarted;
    // The exit code, when it ended by itself.
    std::optional<int> exitCode;
    // The signal (or the system's like of it) that ended it.
    std::optional<int> signal;
    // It ran out of time: the clock or its processor time.
    bool timedOut = false;
    // It wrote more than maxOutputBytes and was stopped.
    bool floodedOutput = false;
    std::size_t peakMemoryBytes = 0;
    std::string output;
    std::string errors;
};

// True when the program exists and this process may run it.
bool IsRunnable(const std::filesystem::path& program);

// Runs a program in a child process, its arguments passed as they are (no shell), its standard input empty,
// under the limits: memory, processor and clock time, no core file, no file written. Collects what it
// writes on its standard output and error, and stops it when the time is up. This is the one place that
// knows how the system starts and watches a process.
ProcessRun RunProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const ProcessLimits& limits);

}  // namespace db

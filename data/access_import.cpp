#include "data/access_import.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "data/db_error.h"
#include "data/sql_identifier.h"

namespace db {

namespace {

// A genuine table is a few kilobytes; this only stops a reader that floods its pipe.
constexpr std::size_t kMaxTableBytes = 64u * 1024 * 1024;
// The end of what the reader writes to its standard error, kept to tell why it failed.
constexpr std::size_t kMaxErrorBytes = 4096;

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    void reset() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = -1;
    }

private:
    int fd_;
};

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

// How a run of the reader ended.
struct ReaderRun {
    int status = 0;
    rusage usage{};
    std::string out;
    std::string err;
    bool timedOut = false;
    bool floodedPipe = false;
};

using Clock = std::chrono::steady_clock;

// In the child, between fork and exec: only calls that are safe there.
[[noreturn]] void BecomeReader(char* const argv[], int input, int output, int error) {
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (::dup2(input, STDIN_FILENO) < 0 || ::dup2(output, STDOUT_FILENO) < 0 || ::dup2(error, STDERR_FILENO) < 0) {
        ::_exit(127);
    }
    ::close_range(3, ~0u, 0);
    const auto seconds = static_cast<rlim_t>(kAccessReaderTimeLimit.count());
    const rlimit memory{kAccessReaderMemoryLimit, kAccessReaderMemoryLimit};
    const rlimit cpu{seconds, seconds + 1};
    const rlimit nothing{0, 0};
    ::setrlimit(RLIMIT_AS, &memory);
    ::setrlimit(RLIMIT_CPU, &cpu);
    ::setrlimit(RLIMIT_CORE, &nothing);
    ::setrlimit(RLIMIT_FSIZE, &nothing);
    ::execv(argv[0], argv);
    ::_exit(127);
}

// Reads both pipes until the reader closes them or the time is up.
void Collect(ReaderRun& run, int out, int err, Clock::time_point deadline) {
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
                run.err.append(chunk.data(), static_cast<std::size_t>(got));
                if (run.err.size() > kMaxErrorBytes) {
                    run.err.erase(0, run.err.size() - kMaxErrorBytes);
                }
                continue;
            }
            run.out.append(chunk.data(), std::min(kMaxTableBytes + 1 - run.out.size(), static_cast<std::size_t>(got)));
            if (run.out.size() > kMaxTableBytes) {
                run.floodedPipe = true;
                return;
            }
        }
    }
}

// Waits for the reader to end, killing it when it is still running at the deadline.
void Reap(ReaderRun& run, pid_t pid, Clock::time_point deadline, bool stopNow) {
    for (;;) {
        if (stopNow) {
            ::kill(pid, SIGKILL);
        }
        const pid_t done = ::wait4(pid, &run.status, stopNow ? 0 : WNOHANG, &run.usage);
        if (done == pid || (done < 0 && errno != EINTR)) {
            return;
        }
        if (done == 0 && Clock::now() >= deadline) {
            run.timedOut = true;
            stopNow = true;
        } else if (done == 0) {
            ::usleep(1000);
        }
    }
}

ReaderRun RunReader(const std::filesystem::path& reader, const std::filesystem::path& file, std::string_view table,
                    const std::string& failed) {
    std::string program = reader.string();
    std::string path = file.string();
    std::string name(table);
    char* const argv[] = {program.data(), path.data(), name.data(), nullptr};

    FileDescriptor input(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    auto out = MakePipe();
    auto err = MakePipe();
    if (input.get() < 0 || !out || !err) {
        throw Error(kErrAccessReaderMissing, failed + "its reader cannot be started (" + std::strerror(errno) + ").");
    }
    const auto deadline = Clock::now() + kAccessReaderTimeLimit;
    const pid_t pid = ::fork();
    if (pid < 0) {
        throw Error(kErrAccessReaderMissing, failed + "its reader cannot be started (" + std::strerror(errno) + ").");
    }
    if (pid == 0) {
        BecomeReader(argv, input.get(), out->write.get(), err->write.get());
    }
    out->write.reset();
    err->write.reset();

    ReaderRun run;
    Collect(run, out->read.get(), err->read.get(), deadline);
    Reap(run, pid, deadline, run.timedOut || run.floodedPipe);
    return run;
}

bool RanOutOfMemory(const ReaderRun& run) {
    const bool failed = WIFSIGNALED(run.status) || (WIFEXITED(run.status) && WEXITSTATUS(run.status) != 0);
    const auto peakBytes = static_cast<std::size_t>(run.usage.ru_maxrss) * 1024;
    // glib says "failed to allocate" and C++ "std::bad_alloc"; a failed plain malloc shows only as a crash, told
    // apart by the memory the reader had taken by then.
    const bool said = run.err.find("failed to allocate") != std::string::npos ||
                      run.err.find("bad_alloc") != std::string::npos ||
                      run.err.find("out of memory") != std::string::npos;
    return failed && (said || peakBytes >= kAccessReaderMemoryLimit / 4);
}

// The failure of a run that did not end with a table stream, or an empty text when it did.
std::string RunFailure(const ReaderRun& run) {
    const std::string seconds = std::to_string(kAccessReaderTimeLimit.count());
    const bool outOfTime = run.timedOut || (WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGXCPU);
    if (outOfTime) {
        return "the reader timed out after " + seconds + " s; the file may be damaged.";
    }
    if (run.floodedPipe) {
        return "the reader sent more than " + std::to_string(kMaxTableBytes / (1024 * 1024)) +
               " MB; the file may be damaged.";
    }
    if (RanOutOfMemory(run)) {
        return "the reader ran out of memory (more than " + std::to_string(kAccessReaderMemoryLimit / (1024 * 1024)) +
               " MB); the file may be damaged.";
    }
    if (WIFSIGNALED(run.status)) {
        return "the reader crashed (signal " + std::to_string(WTERMSIG(run.status)) + "); the file may be damaged.";
    }
    if (WIFEXITED(run.status) && WEXITSTATUS(run.status) != 0) {
        return "the reader stopped with exit code " + std::to_string(WEXITSTATUS(run.status)) + ".";
    }
    return "";
}

}  // namespace

StreamedTable ReadAccessTable(const std::filesystem::path& file, std::string_view table,
                              const std::filesystem::path& reader) {
    const std::string failed = "Cannot read the Access database " + Quoted(file) + ": ";
    if (::access(reader.c_str(), X_OK) != 0) {
        throw Error(kErrAccessReaderMissing, failed + "its reader " + Quoted(reader) + " is missing.");
    }
    const ReaderRun run = RunReader(reader, file, table, failed);
    if (WIFEXITED(run.status) && WEXITSTATUS(run.status) == 127 && !run.timedOut) {
        throw Error(kErrAccessReaderMissing, failed + "its reader " + Quoted(reader) + " cannot be started.");
    }
    if (const std::string failure = RunFailure(run); !failure.empty()) {
        throw Error(kErrAccessDamaged, failed + failure);
    }
    std::variant<StreamedTable, StreamFailure> result;
    try {
        result = ParseTableStream(run.out);
    } catch (const TableStreamError& error) {
        throw Error(kErrAccessDamaged, failed + "the reader's output is malformed: " + error.what() + ".");
    }
    if (auto* streamed = std::get_if<StreamedTable>(&result)) {
        return std::move(*streamed);
    }
    const auto& failure = std::get<StreamFailure>(result);
    switch (failure.kind) {
        case StreamFailureKind::NoTable:
            throw Error(kErrTableMissing, "The database " + Quoted(file) + " has no table " + std::string(table) + ".");
        case StreamFailureKind::Unrecognised:
            throw Error(kErrAccessUnrecognised, failed + failure.message + ".");
        case StreamFailureKind::Damaged:
            break;
    }
    throw Error(kErrAccessDamaged, failed + failure.message + "; the file may be damaged.");
}

void InsertRows(sqlite3* db, std::string_view table, const StreamedTable& rows, const std::string& context) {
    std::string placeholders;
    for (std::size_t i = 0; i < rows.columns.size(); ++i) {
        placeholders += i == 0 ? "?" : ", ?";
    }
    std::string quoted = "\"";
    for (const char c : table) {
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    const std::string sql = "INSERT INTO main." + quoted + "\" VALUES (" + placeholders + ")";
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        throw Error(sqlite3_errcode(db), context + sqlite3_errmsg(db));
    }
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);
    for (const auto& row : rows.rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            const int parameter = static_cast<int>(c + 1);
            if (const auto* integer = std::get_if<std::int64_t>(&row[c])) {
                sqlite3_bind_int64(statement, parameter, *integer);
            } else if (const auto* real = std::get_if<double>(&row[c])) {
                sqlite3_bind_double(statement, parameter, *real);
            } else if (const auto* text = std::get_if<std::string>(&row[c])) {
                sqlite3_bind_text(statement, parameter, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_null(statement, parameter);
            }
        }
        if (sqlite3_step(statement) != SQLITE_DONE) {
            throw Error(sqlite3_errcode(db), context + sqlite3_errmsg(db));
        }
        sqlite3_reset(statement);
    }
}

}  // namespace db

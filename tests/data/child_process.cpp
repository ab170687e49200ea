#include "tests/data/child_process.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "data/platform/platform.h"

namespace testing_support {

namespace {

void WriteAll(int fd, const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) {
            return;
        }
        done += static_cast<std::size_t>(n);
    }
}

std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

}  // namespace

std::string RunInChild(const std::function<std::string()>& work, uid_t uid) {
    int fds[2];
    if (::pipe(fds) != 0) {
        throw std::runtime_error("no pipe");
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        if (uid != static_cast<uid_t>(-1) && (::setgid(uid) != 0 || ::setuid(uid) != 0)) {
            ::_exit(3);
        }
        std::string result;
        try {
            result = work();
        } catch (const std::exception& error) {
            result = std::string("exception: ") + error.what();
        }
        WriteAll(fds[1], result);
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string result = ReadAll(fds[0]);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? result : "died";
}

ChildWriter::ChildWriter(const std::filesystem::path& file, std::vector<std::string> statements) {
    int ready[2];
    int control[2];
    if (::pipe(ready) != 0 || ::pipe(control) != 0) {
        throw std::runtime_error("no pipe");
    }
    pid_ = ::fork();
    if (pid_ == 0) {
        ::close(ready[0]);
        ::close(control[1]);
        // Past SQLite's own limit on path names the writer, too, reaches the file through its folder.
        const db::SqlitePath path = db::SqlitePathFor(file);
        const std::string uri = "file:" + path.name + (path.vfs.empty() ? "" : "?vfs=" + path.vfs);
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
            WriteAll(ready[1], std::string("cannot open: ") + sqlite3_errmsg(db));
            ::_exit(2);
        }
        for (const auto& sql : statements) {
            if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
                WriteAll(ready[1], std::string("failed: ") + sqlite3_errmsg(db));
                ::_exit(2);
            }
        }
        WriteAll(ready[1], "ready");
        ::close(ready[1]);
        char ignored;
        // Waits until the test closes its end: finish().
        while (::read(control[0], &ignored, 1) > 0) {
        }
        sqlite3_close(db);
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(control[0]);
    control_ = control[1];
    const std::string answer = ReadAll(ready[0]);
    ::close(ready[0]);
    if (answer != "ready") {
        reap();
        throw std::runtime_error("the writer did not start: " + answer);
    }
}

ChildWriter::~ChildWriter() { kill(); }

void ChildWriter::kill() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
    }
    reap();
}

void ChildWriter::finish() {
    if (control_ >= 0) {
        ::close(control_);
        control_ = -1;
    }
    reap();
}

void ChildWriter::reap() {
    if (pid_ > 0) {
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    if (control_ >= 0) {
        ::close(control_);
        control_ = -1;
    }
}

}  // namespace testing_support

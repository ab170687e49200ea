#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// The unprivileged user the tests switch to when they run as root.
inline constexpr uid_t kNobody = 65534;

// Runs `work` in a forked child, as the user `uid` (the test's own when it is -1), and returns what it
// returned. A child that dies returns "died".
std::string RunInChild(const std::function<std::string()>& work, uid_t uid = static_cast<uid_t>(-1));

// Another program writing the database: a child process that opens the file with SQLite, runs the
// statements (a file whose name is too long for SQLite is reached as the program reaches it) and then waits, its
// connection and any transaction still open, until it is killed or, with finish(), closes the connection as a program
// does when it ends.
class ChildWriter {
public:
    ChildWriter(const std::filesystem::path& file, std::vector<std::string> statements);
    ~ChildWriter();
    ChildWriter(const ChildWriter&) = delete;
    ChildWriter& operator=(const ChildWriter&) = delete;

    // Ends it as a crash would, leaving its journal or WAL behind.
    void kill();
    // Ends it with its connection closed.
    void finish();

private:
    void reap();

    pid_t pid_ = -1;
    int control_ = -1;
};

}  // namespace testing_support

#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace db {

// Bounds on reading a database into the program: far more than a genuine file needs (a few milliseconds and
// megabytes), little enough that a damaged file, a view that never ends or another program's unfinished
// write is answered quickly with a message.
struct OpenLimits {
    // How long to wait for another program to finish writing the file.
    std::chrono::milliseconds writerWait{1000};
    // How long checking and copying the table may take.
    std::chrono::milliseconds readTime{2000};
    // How much memory the database engine may take on top of what it holds already.
    std::size_t memoryBytes = 128u * 1024 * 1024;
};

// "2 s", or "250 ms" for a part of a second.
inline std::string DurationText(std::chrono::milliseconds duration) {
    const auto ms = duration.count();
    return ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms";
}

}  // namespace db

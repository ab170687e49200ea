// Files: opened for reading without blocking, read, told apart by their identity.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "data/platform/platform.h"

namespace db {

namespace {

std::string Cause(int error) {
    switch (error) {
        case ENOENT:
            return "the file does not exist";
        case EACCES:
        case EPERM:
            return "permission denied";
        case ENOTDIR:
            return "a part of its path is not a folder";
        case ELOOP:
            return "its path has too many symbolic links";
        case ENAMETOOLONG:
            return "its path is too long";
        default:
            return std::strerror(error);
    }
}

std::string NotAFile(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "it is a folder, not a file";
    }
    if (S_ISFIFO(mode)) {
        return "it is a named pipe, not a file";
    }
    if (S_ISSOCK(mode)) {
        return "it is a socket, not a file";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "it is a device, not a file";
    }
    return "it is not a regular file";
}

FileIdentity IdentityOf(const struct stat& status) {
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
            static_cast<std::int64_t>(status.st_size),
            static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec,
            static_cast<std::int64_t>(status.st_ctim.tv_sec) * 1'000'000'000 + status.st_ctim.tv_nsec};
}

}  // namespace

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        reset();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

void FileDescriptor::reset() noexcept {
    if (fd_ >= 0) {
        ::close(fd_);
    }
    fd_ = -1;
}

RegularFile::RegularFile(const std::filesystem::path& path) {
    // O_NONBLOCK: opening a named pipe would otherwise wait for a writer, and some devices for a carrier.
    fd_ = FileDescriptor(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd_.get() < 0) {
        const int error = errno;
        struct stat status {};
        // A socket cannot be opened at all; say what it is rather than "no such device".
        if (error == ENXIO && ::stat(path.c_str(), &status) == 0) {
            throw FileOpenError(NotAFile(status.st_mode));
        }
        throw FileOpenError(Cause(error));
    }
    struct stat status {};
    if (::fstat(fd_.get(), &status) != 0) {
        throw FileOpenError(Cause(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        throw FileOpenError(NotAFile(status.st_mode));
    }
}

FileIdentity RegularFile::identity() const {
    struct stat status {};
    if (::fstat(fd_.get(), &status) != 0) {
        throw FileOpenError(Cause(errno));
    }
    return IdentityOf(status);
}

std::string RegularFile::read(std::uint64_t offset, std::size_t size) const {
    std::string bytes(size, '\0');
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::pread(fd_.get(), bytes.data() + got, size - got, static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            throw FileOpenError(Cause(errno));
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

std::optional<FileIdentity> CurrentIdentity(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return IdentityOf(status);
}

}  // namespace db

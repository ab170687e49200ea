#include "tests/data/folder_snapshot.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

namespace testing_support {

std::map<std::string, std::string> FolderSnapshot(const std::filesystem::path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        struct stat status {};
        ::lstat(entry.path().c_str(), &status);
        std::ostringstream state;
        state << "mode " << status.st_mode << " owner " << status.st_uid << ":" << status.st_gid << " size "
              << status.st_size << " written " << status.st_mtim.tv_sec << "." << status.st_mtim.tv_nsec;
        if (S_ISREG(status.st_mode)) {
            std::ifstream in(entry.path(), std::ios::binary);
            state << " bytes " << in.rdbuf();
        }
        entries[entry.path().filename().string()] = state.str();
    }
    return entries;
}

}  // namespace testing_support

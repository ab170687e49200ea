#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace testing_support {

// Every entry of a folder with its bytes, size, mode, owner and modification time: equal snapshots mean
// nothing in the folder was created, removed or changed.
std::map<std::string, std::string> FolderSnapshot(const std::filesystem::path& folder);

}  // namespace testing_support

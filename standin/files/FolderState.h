#pragma once
// A folder known by its state: the same file (device and inode) changed last at the same time. Listings
// made once in the process are kept while their folders keep their state.

#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <optional>

namespace Standin {

struct FolderState {
    dev_t device = 0;
    ino_t inode = 0;
    timespec changed{};
    bool operator==(const FolderState& other) const {
        return device == other.device && inode == other.inode && changed.tv_sec == other.changed.tv_sec &&
               changed.tv_nsec == other.changed.tv_nsec;
    }
};

// A folder's state when it last changed more than two seconds ago; none for a folder that changed since
// or cannot be read. A change within the same tick of the file system's clock keeps the time of change,
// so only a folder left alone for a while is known by its state.
std::optional<FolderState> SettledState(const std::filesystem::path& folder);

} // namespace Standin

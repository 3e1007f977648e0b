/*
 * Takes a folder's state from one stat call; a change at second 100 gives none until second 102.
 */
#include "standin/files/FolderState.h"

namespace Standin {

std::optional<FolderState> SettledState(const std::filesystem::path& folder) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0 || time(nullptr) - status.st_mtim.tv_sec < 2)
        return std::nullopt;
    return FolderState{status.st_dev, status.st_ino, status.st_mtim};
}

} // namespace Standin

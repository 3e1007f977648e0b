#include "standin/files/TreeCopy.h"

#include "standin/files/FolderState.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace Standin {

namespace {

// A tree's folders (each with its state, the root first, every folder before what it holds) and files, by
// their paths from the root.
struct TreeListing {
    std::vector<std::pair<fs::path, FolderState>> folders;
    std::vector<fs::path> files;
};

// The tree when every folder in it is settled and holds only folders and files; none otherwise.
std::optional<TreeListing> ListSettledTree(const fs::path& root) {
    TreeListing listing;
    const std::optional<FolderState> rootState = SettledState(root);
    if (!rootState)
        return std::nullopt;
    listing.folders.emplace_back(fs::path(), *rootState);
    for (std::size_t next = 0; next < listing.folders.size(); ++next) {
        const fs::path relative = listing.folders[next].first;
        for (const fs::directory_entry& entry : fs::directory_iterator(root / relative)) {
            const fs::path path = relative / entry.path().filename();
            const fs::file_status status = entry.status();
            if (fs::is_directory(status)) {
                const std::optional<FolderState> state = SettledState(entry.path());
                if (!state)
                    return std::nullopt;
                listing.folders.emplace_back(path, *state);
            } else if (fs::is_regular_file(status)) {
                listing.files.push_back(path);
            } else {
                return std::nullopt;
            }
        }
    }
    return listing;
}

bool Unchanged(const fs::path& root, const TreeListing& listing) {
    for (const auto& [folder, state] : listing.folders) {
        const std::optional<FolderState> now = SettledState(root / folder);
        if (!now || !(*now == state))
            return false;
    }
    return true;
}

// The tree's listing, made once while the tree keeps its state; null for a tree that changed in the last
// seconds or holds other kinds of files.
std::shared_ptr<const TreeListing> Listing(const fs::path& root) {
    static std::mutex mutex;
    static std::map<fs::path, std::shared_ptr<const TreeListing>> listed;
    {
        const std::lock_guard lock(mutex);
        const auto known = listed.find(root);
        if (known != listed.end() && Unchanged(root, *known->second))
            return known->second;
    }
    std::optional<TreeListing> listing = ListSettledTree(root);
    if (!listing)
        return nullptr;
    auto shared = std::make_shared<const TreeListing>(std::move(*listing));
    const std::lock_guard lock(mutex);
    listed.insert_or_assign(root, shared);
    return shared;
}

} // namespace

void CopyTree(const fs::path& source, const fs::path& target, fs::copy_options existing) {
    const std::shared_ptr<const TreeListing> listing = Listing(source);
    if (!listing) {
        fs::copy(source, target, fs::copy_options::recursive | existing);
        return;
    }
    for (const auto& [folder, state] : listing->folders)
        if (!fs::exists(target / folder))
            fs::create_directory(target / folder, source / folder);
    for (const fs::path& file : listing->files)
        fs::copy_file(source / file, target / file, existing);
}

} // namespace Standin

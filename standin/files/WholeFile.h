#pragma once
// Saving a file as a whole, as the stand-in saves every file a user keeps (drawings, plans, XML files, and
// vzhost's reports): the text goes to a hidden file in the target's folder (".<name>.<pid>-<n>.tmp") that is
// renamed over the target only once the whole text is written and flushed to the disk. A save that fails at
// any point (a folder that cannot be written, a full disk, a target that is a folder) removes the hidden file
// and leaves the target as it was: whole, or missing when it was missing.

#include <filesystem>
#include <string>
#include <string_view>

namespace Standin {

// Empty when the file was saved; otherwise why it was not ("cannot create ...: Permission denied").
// A target that exists keeps its permissions.
std::string SaveWholeFile(const std::filesystem::path& target, std::string_view text);

} // namespace Standin

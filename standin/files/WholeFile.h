#pragma once
// Saving a file as a whole, as the stand-in saves every file a user keeps (drawings, plans, XML files, and
// vzhost's reports): the text goes to a hidden file in the target's folder (".<name>.<pid>-<n>.tmp") that is
// renamed over the target only once the whole text is written and flushed to the disk. A save that fails at
// any point (a folder that cannot be written, a full disk, a target that is a folder) removes the hidden file
// and leaves the target as it was: whole, or missing when it was missing.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Standin {

// Empty when the file was saved; otherwise why it was not ("cannot create ...: Permission denied").
// A target that exists keeps its permissions.
std::string SaveWholeFile(const std::filesystem::path& target, std::string_view text);

// The same for a file that a library writes itself: the writer is handed the hidden file's path (not
// existing yet) and answers empty once it wrote the whole file there, or why it could not. The hidden file
// is then flushed and renamed over the target as above, or removed when anything failed.
using WholeFileWriter = std::function<std::string(const std::filesystem::path& temporary)>;
std::string SaveWholeFileWith(const std::filesystem::path& target, const WholeFileWriter& writer);

} // namespace Standin

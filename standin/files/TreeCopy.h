#pragma once
// Copies a folder's tree as std::filesystem::copy does with copy_options::recursive and the given choice for
// files already there, the folders made with the source folders' attributes. The source's folders and files
// are listed once in the process while every one of its folders keeps its state: every host started copies
// the same shipped folders, and only the copying is left to do each time.

#include <filesystem>

namespace Standin {

void CopyTree(const std::filesystem::path& source, const std::filesystem::path& target,
              std::filesystem::copy_options existing);

} // namespace Standin

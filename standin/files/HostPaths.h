#pragma once
// Paths of the host's filing: texts as the module passes them and operating-system paths.

#include "host/Filing.h"
#include "host/TXString.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace Standin {

std::filesystem::path ToPath(const TXString& text);
TXString ToText(const std::filesystem::path& path);
// The file's path; none without a file identifier or before it was set.
std::optional<std::filesystem::path> PathOf(VazavaZerev::Filing::IFileIdentifier* file);

// The folder followed by the relative path, whose parts are separated by "/": empty parts and "." are
// skipped, ".." goes up one part. None when ".." would leave the folder.
std::optional<std::filesystem::path> ResolveBelow(const std::filesystem::path& folder,
                                                  const TXString& relative);

class FilingService;

// The file at the relative path below the application's copy of the specifier's folder, else below the
// user's copy, as the host looks for a file it reads; none when neither copy holds a file there.
std::optional<std::filesystem::path> FileBelow(FilingService& filing, int32_t specifier,
                                               const TXString& relative);

} // namespace Standin

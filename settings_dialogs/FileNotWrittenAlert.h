#pragma once
// Tells the user that a settings file or folder under the plug-in's user content could not be written: the
// critical alert "MEPSettings"/"Alert_FileNotWritten" naming it with its full path where the host can give
// it, otherwise with its path within the content.

#include "host/HostTypes.h"

namespace VWFC::VWUI {

// The folder is relative to the user content and ends with a separator; an empty file name names the folder.
void AlertFileNotWritten(const TXString& folder, const TXString& fileName = TXString());

} // namespace VWFC::VWUI

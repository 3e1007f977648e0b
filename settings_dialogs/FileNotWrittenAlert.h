#pragma once
// Tells the user that a settings file or folder under the plug-in's user content could not be written: a
// critical alert of table "MEPSettings" naming the folder with its full path where the host can give it,
// otherwise with its path within the content.

#include "host/HostTypes.h"

#include <vector>

namespace VWFC::VWUI {

// "Alert_FileNotWritten". The folder is relative to the user content and ends with a separator; an empty
// file name names the folder. With a reason (a table file refused whole: "Line 2: the file is not UTF-8
// ..."), "Alert_FileRefused" with the reason as its advice: the folder was not at fault.
void AlertFileNotWritten(const TXString& folder, const TXString& fileName = TXString(),
                         const TXString& reason = TXString());
// Refuses a change to a table whose file will not be written back (TableFile::WriteRefusal: not UTF-8, a
// header's quote never closed, a folder under its name), before the user edits what could not be saved:
// "Alert_TableNotEditable" naming the file, with the line and the reason as its advice. True when refused.
bool RefuseTableChange(const char* folder, const char* fileName);
// "Alert_MaterialsNotWritten", with the names of the materials whose files could not be written, one a
// line, as its advice.
void AlertMaterialsNotWritten(const TXString& folder, const std::vector<TXString>& materials);

} // namespace VWFC::VWUI

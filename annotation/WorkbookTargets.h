#pragma once
// Where the worksheet export writes: a workbook file, or a folder that receives a workbook per worksheet.

#include "host/TXString.h"

#include <vector>

namespace Zeruzid::WorkbookTargets {

// The worksheet's name as a workbook's file name: characters a file name cannot hold on any common
// system (path separators, ":*?\"<>|" and control characters) written as "_", followed by ".xlsx".
TXString WorkbookFileName(const TXString& worksheetName);
// The name the export proposes for the workbook of these worksheets: the one worksheet's workbook file
// name, "Export.xlsx" for any other number of them.
TXString DefaultWorkbookName(const std::vector<TXString>& worksheetNames);
// The file in the folder, joined with exactly one "/".
TXString JoinPath(const TXString& folder, const TXString& fileName);
// True for a path that ends with "/" or names an existing folder.
bool NamesFolder(const TXString& path);
// The folder a chooser starts in for the target: the target itself when it names a folder, otherwise the
// folder holding it; empty for an empty or relative target.
TXString StartFolder(const TXString& target);

} // namespace Zeruzid::WorkbookTargets

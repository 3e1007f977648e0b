#pragma once
// Sheets of the open document exported to PDF files through the host's PDF export, one file per sheet,
// named after the sheet, in the user's settings folder.

#include "host/TXString.h"

#include <vector>

namespace SystemTests {

class Publish {
public:
    // Exports each sheet in order with the host's options, except that the viewer is not opened and no
    // options are asked for; the options are written back unchanged afterwards. A sheet whose file cannot
    // be addressed or opened is skipped; a failed export is listed as "<sheet>: <result code's name>" and
    // the user is told that some sheets failed. Answers the list; nothing happens without the host's export.
    std::vector<TXString> ExportToPDF(const std::vector<TXString>& sheetNames);
};

} // namespace SystemTests

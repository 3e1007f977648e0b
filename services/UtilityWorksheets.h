#pragma once
// The worksheets of the document.

#include "host/HostTypes.h"
#include "host/TXStringArray.h"

#include <vector>

namespace Utility {

// The document's worksheets in the order of the drawing header's worksheet list; the names list is cleared
// and receives each worksheet's name in the same order.
std::vector<MCObjectHandle> LoadWorksheetList(TXStringArray& names);

} // namespace Utility

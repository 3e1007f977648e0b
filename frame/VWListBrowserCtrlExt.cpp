/*
 * Empties a list browser, rows first, reading the column count once before deletions shrink it.
 */
#include "frame/VWListBrowserCtrlExt.h"

namespace VWFC::VWUI {

void VWListBrowserCtrlExt::EmptyListBrowser(bool rows, bool columns) {
    if (rows)
        DeleteAllRows();
    if (columns)
        for (int32_t count = GetNumColumns(); count > 0; --count)
            DeleteColumn(0);
}

} // namespace VWFC::VWUI

#pragma once
// A list of names whose first column marks each row "yes" or "no", a click switching the mark: the layer and
// class choosers. The list is unsorted, with column lines, a click changing the clicked column of every
// selected row, and no drag and drop. The mark column "LBCOL1" is titled as the host's class lists title
// their visibility column, 50 wide with radio lines, its choices "yes" and "no" showing the host's standard
// images 2 and 3; the name column "LBCOL2" is titled "Name".

#include "host/VWListBrowserCtrl.h"

#include <vector>

namespace VWFC::VWUI {

// The options and the two columns; a list browser without images or columns yet.
void SetUpMarkedNameList(VWListBrowserCtrl& listBrowser, bool singleLineSelection, int16_t nameWidth);
// A new last row of the name, marked or not; answers its index.
int32_t AddMarkedName(VWListBrowserCtrl& listBrowser, const TXString& name, bool marked);
// The names of the rows marked "yes", in row order.
std::vector<TXString> MarkedNames(const VWListBrowserCtrl& listBrowser);

} // namespace VWFC::VWUI

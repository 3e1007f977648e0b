#pragma once
// A list browser that can be emptied of its rows, its columns or both in one call.

#include "host/VWListBrowserCtrl.h"

namespace VWFC::VWUI {

class VWListBrowserCtrlExt : public VWListBrowserCtrl {
public:
    explicit VWListBrowserCtrlExt(int32_t controlId) : VWListBrowserCtrl(controlId) {}

    // rows: deletes every row. columns: deletes the first column as many times as there were columns.
    virtual void EmptyListBrowser(bool rows, bool columns);
};

} // namespace VWFC::VWUI

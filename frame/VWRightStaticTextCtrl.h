#pragma once
// A static text aligned to the right edge of its width.

#include "host/VWControl.h"

namespace VWFC::VWUI {

class VWRightStaticTextCtrl : public VWControl {
public:
    explicit VWRightStaticTextCtrl(int32_t controlId) : VWControl(controlId) {}

    // False, creating nothing, for a null dialog.
    virtual bool CreateControl(VWDialog* dialog, const TXString& text, int16_t width);
    void SetStyle(EStaticTextCtrlStyle style);
};

} // namespace VWFC::VWUI

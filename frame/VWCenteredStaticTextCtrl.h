#pragma once
// A static text centred in its width.

#include "host/VWTextCtrls.h"

namespace VWFC::VWUI {

class VWCenteredStaticTextCtrl : public VWStaticTextCtrl {
public:
    explicit VWCenteredStaticTextCtrl(int32_t controlId) : VWStaticTextCtrl(controlId) {}

    // False, creating nothing, for a null dialog. The text type is not passed on to the host.
    bool CreateControl(VWDialog* dialog, const TXString& text, int16_t width,
                       EStaticTextType type = kStaticTextTypeNormal) override;
};

} // namespace VWFC::VWUI

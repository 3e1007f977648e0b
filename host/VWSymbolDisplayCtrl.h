#pragma once
// The host's symbol display: a control that shows one symbol definition of the drawing by name, drawn with
// a render mode from a view of the host's.

#include "host/VWControl.h"

namespace VWFC::VWUI {

class VWSymbolDisplayCtrl : public VWControl {
public:
    using VWControl::VWControl;
    // Width, height and the margin round the symbol in pixels.
    virtual bool CreateControl(VWDialog* dialog, int32_t width, int32_t height, int32_t margin);
    // An empty name shows no symbol.
    void SetSymbol(const TXString& symbolName, int32_t renderMode, int32_t view);
};

} // namespace VWFC::VWUI

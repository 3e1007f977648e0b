#pragma once
// A layer of the document: its kind, description, elevation and visibility. A wrapper of something other
// than a layer answers 0 (an empty description) and changes nothing.

#include "host/VWObject.h"

namespace VWFC::VWObjects {

class VWLayerObj : public VWObject {
public:
    explicit VWLayerObj(MCObjectHandle layer) : VWObject(layer) {}

    static bool IsLayerObject(MCObjectHandle object);

    // In document units.
    double GetLayerElevation() const;
    void SetLayerElevation(double elevation);
    // eLayerType_Design or eLayerType_Sheet.
    int16_t GetLayerType() const;
    // The user's description of the layer; empty when it has none.
    TXString GetDescription() const;
    // 0 visible, -1 invisible, 2 grayed.
    int16_t GetVisibility() const;
    void SetVisibility(int16_t visibility);
};

} // namespace VWFC::VWObjects

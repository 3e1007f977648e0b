#pragma once
// A layer of the document: its elevation and visibility. A wrapper of something other than a layer
// answers 0 and changes nothing.

#include "host/VWObject.h"

namespace VWFC::VWObjects {

class VWLayerObj : public VWObject {
public:
    explicit VWLayerObj(MCObjectHandle layer) : VWObject(layer) {}

    static bool IsLayerObject(MCObjectHandle object);

    // In document units.
    double GetLayerElevation() const;
    void SetLayerElevation(double elevation);
    // 0 visible, -1 invisible, 2 grayed.
    int16_t GetVisibility() const;
    void SetVisibility(int16_t visibility);
};

} // namespace VWFC::VWObjects

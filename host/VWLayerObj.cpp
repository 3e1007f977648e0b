/*
 * Reads and changes a layer through the host's gSDK. Each accessor first checks that the wrapped
 * handle is a layer, so a null handle or another kind of object gets a neutral answer and its
 * setters do nothing.
 */
#include "host/VWLayerObj.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace VWFC::VWObjects {

bool VWLayerObj::IsLayerObject(MCObjectHandle object) {
    return object && gSDK->GetObjectType(object) == ObjectKinds::Layer;
}

double VWLayerObj::GetLayerElevation() const {
    double elevation = 0, thickness = 0;
    return IsLayerObject(fObject) && gSDK->GetLayerElevation(fObject, elevation, thickness) ? elevation : 0;
}

// The host takes elevation and thickness together, so the current thickness is read first and
// handed back unchanged. If that reading fails, nothing is written.
void VWLayerObj::SetLayerElevation(double elevation) {
    double current = 0, thickness = 0;
    if (IsLayerObject(fObject) && gSDK->GetLayerElevation(fObject, current, thickness))
        gSDK->SetLayerElevation(fObject, elevation, thickness);
}

int16_t VWLayerObj::GetLayerType() const {
    return IsLayerObject(fObject) ? gSDK->GetLayerType(fObject) : int16_t{0};
}

TXString VWLayerObj::GetDescription() const {
    return IsLayerObject(fObject) ? gSDK->GetLayerDescription(fObject) : TXString();
}

int16_t VWLayerObj::GetVisibility() const {
    return IsLayerObject(fObject) ? gSDK->GetLayerVisibility(fObject) : int16_t{0};
}

void VWLayerObj::SetVisibility(int16_t visibility) {
    if (IsLayerObject(fObject))
        gSDK->SetLayerVisibility(fObject, visibility);
}

} // namespace VWFC::VWObjects

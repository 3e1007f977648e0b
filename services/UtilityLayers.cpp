/*
 * Finds an object's layer by way of its parents and reads the elevation from it. The elevation
 * functions look at the direct parent only, so an object inside a group counts as having no layer
 * there.
 */
#include "services/UtilityLayers.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWLayerObj.h"

using VWFC::VWObjects::VWLayerObj;

namespace Utility {

MCObjectHandle GetLayer(MCObjectHandle object) {
    const MCObjectHandle parent = object ? gSDK->ParentObject(object) : nullptr;
    return VWLayerObj::IsLayerObject(parent) ? parent : nullptr;
}

MCObjectHandle GetHoldingLayer(MCObjectHandle object) {
    // Climbs one container at a time; the innermost layer ends the climb.
    for (MCObjectHandle container = object ? gSDK->ParentObject(object) : nullptr; container;
         container = gSDK->ParentObject(container))
        if (VWLayerObj::IsLayerObject(container))
            return container;
    return nullptr;
}

double GetLayerElevation(MCObjectHandle object) {
    // Only a null object falls back to the active layer.
    return VWLayerObj(object ? GetLayer(object) : gSDK->GetActiveLayer()).GetLayerElevation();
}

double GetLayerElevation(MCObjectHandle object, bool& onActiveLayer) {
    const MCObjectHandle layer = GetLayer(object);
    // The null check keeps a missing layer from matching a missing active layer.
    onActiveLayer = layer && layer == gSDK->GetActiveLayer();
    return VWLayerObj(layer).GetLayerElevation();
}

} // namespace Utility

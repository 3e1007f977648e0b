#pragma once
// The layer an object lies on and its elevation.

#include "host/HostTypes.h"

namespace Utility {

// The object's parent when that is a layer; null otherwise.
MCObjectHandle GetLayer(MCObjectHandle object);
// The layer that holds the object, directly or through the containers it lies in; null for an object outside
// the layers (in a symbol definition, or not in the drawing).
MCObjectHandle GetHoldingLayer(MCObjectHandle object);
// The elevation of the object's layer; of the active layer for a null object; 0 when there is no layer.
double GetLayerElevation(MCObjectHandle object);
// The elevation of the object's layer, 0 for a null object or one not on a layer; `onActiveLayer` tells
// whether that layer is the active one (false for a null object).
double GetLayerElevation(MCObjectHandle object, bool& onActiveLayer);

} // namespace Utility

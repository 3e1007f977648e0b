#pragma once
// Small drawing steps of the component kinds: turning a plan profile about its origin and the path
// polygons they draw into a component.

#include "host/SDKLayersClasses.h"
#include "host/VWPolygon3D.h"

namespace VWFC::VWObjects {

// Turns the object by `degrees` counter-clockwise about the origin of its plane; nothing for 0.
void TurnAboutOrigin(MCObjectHandle object, double degrees);

// A 3D polygon object of the path inside the container, in the class, without fill.
MCObjectHandle AddPathPolygon(MCObjectHandle container, const VWFC::Math::VWPolygon3D& path,
                              InternalIndex classIndex);

} // namespace VWFC::VWObjects

#pragma once
// Small drawing steps of the component kinds and the routing placeholders: turning a plan profile about
// its origin, the path polygons they draw into an object, the rise and drop symbols and the end snap loci.

#include "definitions/MEPMaterial.h"
#include "definitions/MEPSettings.h"
#include "host/SDKLayersClasses.h"
#include "host/VWParametricObj.h"
#include "host/VWPolygon2D.h"
#include "host/VWPolygon3D.h"

namespace VWFC::VWObjects {

// Turns the object by `degrees` counter-clockwise about the origin of its plane; nothing for 0.
void TurnAboutOrigin(MCObjectHandle object, double degrees);

// A 3D polygon object of the path inside the container, in the class, without fill.
MCObjectHandle AddPathPolygon(MCObjectHandle container, const VWFC::Math::VWPolygon3D& path,
                              InternalIndex classIndex);
// A polygon object of the plan path inside the container, in the class, without fill.
MCObjectHandle AddPlanPolygon(MCObjectHandle container, const VWFC::Math::VWPolygon2D& path,
                              InternalIndex classIndex);
// When the last segment of the path points straight up (within 0.1 degree) the settings' rise symbol,
// straight down their drop symbol, placed unturned at `position` into the container for the dimension.
void PlaceRiseDropSymbol(MCObjectHandle container, const VWFC::Definitions::MEPSettings& settings,
                         const VWFC::Math::VWPolygon3D& path, const VWFC::Math::VWPoint2D& position,
                         const sMEPDimension& dimension);
// Master snap loci at the first and the last vertex of the path, inside the container.
void AddEndSnapLoci(MCObjectHandle container, const VWFC::Math::VWPolygon3D& path);

} // namespace VWFC::VWObjects

/*
 * Turns a routing placeholder into a solid that void generation can intersect. The disciplines in
 * kDisciplines drive both the list of object names and the lookup from a name back to its
 * discipline, so the two agree. GetCustomGeometry checks the object's discipline, reads its path
 * and sizes, draws the section around the origin and extrudes it along the first segment.
 */
#include "voids/IHvan_VoidTypeDefinition_Placeholders.h"

#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/MathUtils.h"
#include "host/VWExtrudeObj.h"
#include "placeholders/VWMEPPlaceholderObj.h"

#include <cmath>

namespace VazavaZerev::Extension {

using VWFC::Math::VWPoint3D;
using VWFC::Math::VWPolygon3D;
using VWFC::VWObjects::VWExtrudeObj;
using VWFC::VWObjects::VWMEPPlaceholderObj;

namespace {

// Adding a discipline here extends both GetObjectNames and the lookup by name.
constexpr MEP::eDiscipline kDisciplines[] = {MEP::kDucting, MEP::kPiping, MEP::kElectrical};

// A segment falling by this much or more runs downwards; a smaller fall counts as level.
constexpr double kFallTolerance = 0.1 * kWorldCoordsPerMM;

// The placeholder's section around its axis, in the profile's plane; null for another shape or when the
// host makes none.
MCObjectHandle Section(const sMEPDimension& dimension) {
    const double w = dimension.width.outer;
    const double h = dimension.height.outer;
    switch (dimension.shape) {
    case MEP::kRound: {
        // The absolute value keeps the corners in order for a negative width: -100 gives r = 50
        // and a circle from (-50, 50) to (50, -50). The height is not used.
        const double r = std::abs(w / 2);
        return gSDK->CreateOval({-r, r}, {r, -r});
    }
    case MEP::kRectangular:
        // Centred on the origin so that the path runs through the middle: 200 by 100 gives corners
        // (100, 50) and (-100, -50).
        return gSDK->CreateRectangle({w / 2, h / 2}, {-w / 2, -h / 2});
    case MEP::kOval:
        return gSDK->CreateOval({w / 2, h / 2}, {-w / 2, -h / 2});
    }
    return nullptr;
}

} // namespace

TXStringArray IHvan_VoidTypeDefinition_Placeholders::GetObjectNames() {
    TXStringArray names;
    for (const MEP::eDiscipline discipline : kDisciplines)
        names.Append(VWMEPPlaceholderObj::GetComponentName(discipline));
    return names;
}

MEP::eDiscipline IHvan_VoidTypeDefinition_Placeholders::GetDiscipline(const MCObjectHandle& object) {
    MEP::eDiscipline discipline = MEP::kDisciplineNone;
    MEP::eComponentType componentType = MEP::kComponentNone;
    if (!object || !VWMEPPlaceholderObj::GetType(object, discipline, componentType))
        return MEP::kDisciplineNone;
    return discipline;
}

MEP::eDiscipline IHvan_VoidTypeDefinition_Placeholders::GetDiscipline(const TXString& objectName) {
    for (const MEP::eDiscipline discipline : kDisciplines)
        if (objectName == VWMEPPlaceholderObj::GetComponentName(discipline))
            return discipline;
    return MEP::kDisciplineNone;
}

MCObjectHandle IHvan_VoidTypeDefinition_Placeholders::GetCustomGeometry(MCObjectHandle object, int& status) {
    // Failure is set first, so each early return reports it; only the end of the function sets 0.
    status = 1;
    if (GetDiscipline(object) == MEP::kDisciplineNone)
        return nullptr;
    const VWMEPPlaceholderObj placeholder(object, false);
    VWPolygon3D path;
    placeholder.GetPolygon(path, true);
    sMEPDimension dimension;
    if (path.GetVertexCount() < 2 || !placeholder.GetDimensions(dimension))
        return nullptr;
    const MCObjectHandle section = Section(dimension);
    if (!section)
        return nullptr;
    const VWPoint3D first = path.GetVertexAt(0);
    const VWPoint3D second = path.GetVertexAt(1);
    VWExtrudeObj extrude(section, first, second);
    if (!extrude.GetThisObject()) {
        // The section is already in the drawing, so it is deleted when no extrusion takes it up.
        gSDK->DeleteObject(section);
        return nullptr;
    }
    CUndoSupport().AddAfterSwapObject(extrude.GetThisObject());
    // The extrusion rises from the lower point; a falling segment turns it back towards its second point.
    if (VWFC::Math::MathUtils::Lesserish(second.z - first.z, 0, kFallTolerance)) {
        // A segment from z = 3000 mm down to 0 has a difference of -3000 mm, so its thickness
        // changes sign; the reset then rebuilds the solid with it.
        extrude.SetThickness(-extrude.GetThickness());
        extrude.ResetObject();
    }
    status = 0;
    return extrude.GetThisObject();
}

} // namespace VazavaZerev::Extension

// The segment group: its member segments made on every regeneration, stretching an end and a new length.

#include "components/VWMEPSegmentGroupObj.h"

#include "components/FittingNeighbours.h"
#include "components/SegmentGroupGeometry.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWPolygon3DObj.h"
#include "services/UtilityLayers.h"

#include <cmath>

using VWFC::Math::VWPoint3D;
using VWFC::Math::VWPolygon3D;

namespace VWFC::VWObjects {

VWMEPSegmentGroupObj::VWMEPSegmentGroupObj(MCObjectHandle object) : VWMEPComponentObj(object) {
    fSettings.componentType = MEP::kSegmentGroup;
    DefineConnectionSpots();
}

VWMEPSegmentGroupObj::VWMEPSegmentGroupObj(MCObjectHandle object, const std::vector<sMEPMaterial>& materials)
    : VWMEPComponentObj(object, materials) {
    fSettings.componentType = MEP::kSegmentGroup;
    DefineConnectionSpots();
}

bool VWMEPSegmentGroupObj::IsPipeSegmentGroupObj(MCObjectHandle object) {
    return IsOfKind(object, MEP::kSegmentGroup);
}

int32_t VWMEPSegmentGroupObj::ReDrawObject() {
    // The copy leaves the group's own settings as a segment group. Only the members become
    // segments; a member created as a group would make members of its own in the reset that
    // creation brings.
    sMEPComponentSettings memberSettings = fSettings;
    memberSettings.componentType = MEP::kSegment;
    const bool segmentise = fDisciplineSettings && fDisciplineSettings->Segmentise;
    // Zero stands for no limit, so a discipline that does not segmentise gets a single member for
    // the whole run.
    const double maxLength = segmentise ? fSettings.startDimension.width.maxLength : 0;
    const std::vector<double> lengths = SegmentGroupGeometry::SplitGroupLength(fSettings.length, maxLength);
    for (const VWPolygon3D& piece : SegmentGroupGeometry::SplitPath(f3DPath, lengths)) {
        // Creation resets the member, which draws it as a segment.
        CreateMEPComponent(VWPolygon3DObj(piece).GetThisObject(), fDiscipline, memberSettings, 0,
                           fCableCarrierSettings);
    }
    return 0;
}

bool VWMEPSegmentGroupObj::Stretch(double distance, bool atEnd) {
    // Dropping repeated vertices gives the end piece a length above 0, which the division by its
    // length below relies on. The path stored afterwards is this cleaned copy.
    VWPolygon3D path = SegmentGroupGeometry::WithoutRepeats(f3DPath);
    const size_t count = path.GetVertexCount();
    if (count < 2 || !std::isfinite(distance))
        return false;
    const size_t moved = atEnd ? count - 1 : 0;
    // Both differences point forwards along the path, so the sign of the distance means the same
    // at either end.
    const VWPoint3D endPiece = atEnd ? path.GetVertexAt(count - 1) - path.GetVertexAt(count - 2)
                                     : path.GetVertexAt(1) - path.GetVertexAt(0);
    const double pieceLength = endPiece.Magnitude();
    // With an end piece of 500, a distance of 500 at the start is refused because nothing would
    // remain of the piece, while -500 at the start lengthens it to 1000.
    const bool lengthens = atEnd ? distance >= 0 : distance <= 0;
    if (std::abs(distance) >= pieceLength && !lengthens)
        return false;
    // An end piece of 1000 and a distance of 250 give the factor 0.25: the end moves on to 1250,
    // or the start moves to 250 and leaves 750.
    path.SetVertexAt(moved, path.GetVertexAt(moved) + endPiece * (distance / pieceLength));

    CUndoSupport undo;
    const MCObjectHandle polygon = NewComponentPathObject(path, &undo);
    const MCObjectHandle curve = gSDK->ConvertToNurbs(polygon, false);
    // The polygon itself becomes the path when the conversion yields no curve. The path has to be
    // in place before the reset, which remakes the members from it.
    gSDK->SetCustomObjectPath(fObject, curve ? curve : polygon);
    ResetObject();
    return true;
}

void VWMEPSegmentGroupObj::SetLength(double length) {
    SetRunLength(length, MEP::kSegmentGroup);
}

} // namespace VWFC::VWObjects

// Segment groups following the ends of a fitting.

#include "components/FittingNeighbours.h"

#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "host/VWObject.h"
#include "host/VWPolygon3DObj.h"
#include "services/UtilityLayers.h"

#include <algorithm>
#include <limits>

using VWFC::Math::VWPoint3D;
using VWFC::Math::VWPolygon3D;

namespace VWFC::VWObjects {

MCObjectHandle NewComponentPathObject(const VWPolygon3D& path, CUndoSupport* undo) {
    const MCObjectHandle polygon = VWPolygon3DObj(path).GetThisObject();
    if (undo)
        undo->AddAfterSwapObject(polygon);
    const double elevation = Utility::GetLayerElevation(nullptr);
    // With a layer elevation of 3000, a vertex at z 0 ends up at -3000.
    if (elevation != 0)
        gSDK->MoveObject(polygon, {0, 0, -elevation});
    return polygon;
}

void PlaceControlPoint(MCObjectHandle object, int32_t index, const VWPoint3D& position) {
    WorldPt3 current;
    int32_t clientID = 0;
    // A point that cannot be read fails the first test and is therefore written, without its unset
    // coordinates being compared.
    if (gSDK->GetCustomControlPoint(object, index, current, clientID) &&
        VWPoint3D(current).DistanceTo(position) <= kConnectionTolerance)
        return;
    gSDK->SetCustomControlPoint(object, index, position.AsWorldPt3());
}

void WriteComponentPath(MCObjectHandle component, const VWPolygon3D& path, CUndoSupport* undo) {
    gSDK->SetCustomObjectPath(component, NewComponentPathObject(path, undo));
    gSDK->ResetObject(component);
}

// The vector runs forwards along the path at either end, never away from the fitting.
// FollowFitting relies on this when it chooses the sign of the change in length.
VWPoint3D MeetingPiece(const sAdjacentComponent& neighbour) {
    const size_t count = neighbour.path.GetVertexCount();
    if (count < 2)
        return {};
    if (neighbour.otherSpotIndex == 0)
        return neighbour.path.GetVertexAt(1) - neighbour.path.GetVertexAt(0);
    return neighbour.path.GetVertexAt(count - 1) - neighbour.path.GetVertexAt(count - 2);
}

void FollowFitting(const sAdjacentComponent& neighbour, const VWPoint3D& worldShift) {
    const size_t count = neighbour.path.GetVertexCount();
    if (count < 2)
        return;
    const bool atStart = neighbour.otherSpotIndex == 0;
    // The path is kept in the neighbour's own coordinates, so the world shift has to be turned
    // into them before it is compared with the piece or added to a vertex.
    const VWPoint3D shift = neighbour.matrix.GetInverse().VectorTransform(worldShift);
    const VWPoint3D piece = MeetingPiece(neighbour);
    const double length = piece.Magnitude();
    // Moving the first vertex forwards, or the last one backwards, shortens the piece.
    const double along = length > 0 ? shift.DotProduct(piece) / length : 0;
    // For a piece (100, 0, 0) and a shift (30, 0, 0), 70 remains when the start moves and 130 when
    // the end moves. A shift of (0, 30, 0) has no part along the piece and leaves 100.
    const double remaining = atStart ? length - along : length + along;
    // A shift longer than the piece makes the remainder negative and ends here too, so the piece
    // is not written back reversed.
    if (remaining <= kConnectionTolerance) {
        VWObject(neighbour.object).DeleteObject();
        return;
    }
    VWPolygon3D path = neighbour.path;
    const size_t moved = atStart ? 0 : count - 1;
    path.SetVertexAt(moved, path.GetVertexAt(moved) + shift);
    CUndoSupport undo;
    // Recorded before the path is replaced, so that the undo event can hold the state before the
    // change as well.
    undo.AddBothSwapObject(neighbour.object);
    WriteComponentPath(neighbour.object, path, &undo);
}

std::optional<double> RoomToGrow(std::span<const sAdjacentComponent> moving) {
    double room = std::numeric_limits<double>::infinity();
    for (const sAdjacentComponent& neighbour : moving) {
        // One neighbour of another kind settles the answer, whatever room the others have.
        // Otherwise pieces of 80 and 50 give 50, and a path of fewer than two vertices sets no
        // limit.
        if (neighbour.componentType != MEP::kSegmentGroup)
            return std::nullopt;
        if (neighbour.path.GetVertexCount() >= 2)
            room = std::min(room, MeetingPiece(neighbour).Magnitude());
    }
    return room;
}

// An empty optional selects the text about meeting another fitting; a value is written out as a
// dimension in the text about the limit.
TXString NoRoomForRadius(const TXString& radiusLabel, const std::optional<double>& largest) {
    const TXString reason = largest ? FillResourceText(GlobalText("Limits_AtMost"),
                                                       gSDK->MeasureToText(*largest, EMeasureKind::Dimension))
                                    : GlobalText("Radius_MeetsFitting");
    return radiusLabel + ": " + reason;
}

void TellRadiusRefused(const TXString& noRoom) {
    gSDK->AlertCritical(GlobalText("Alert_RadiusNoRoom_Title"), noRoom);
}

} // namespace VWFC::VWObjects

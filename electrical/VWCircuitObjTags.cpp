// Where the circuit tags stand around a device.

#include "electrical/VWCircuitObjParts.h"

#include "connectors/IMEPSystemSupport.h"
#include "connectors/VWElectricalConnectorObj.h"
#include "electrical/CircuitObjectConnectors.h"
#include "equipment/VWMEPEquipmentObj.h"
#include "host/ISDK.h"
#include "host/VWClass.h"
#include "host/VWParametricObj.h"

#include <algorithm>

namespace VWFC::VWObjects::CircuitDrawing {

using VazavaZerev::Objects::IMEPSystemSupport;
using VWFC::Math::VWPoint2D;
using VWFC::Math::VWRectangle2D;
using VWFC::Math::VWTransformMatrix;

namespace {

// A tag's place in the circuit object, with the text alignment that goes with it.
struct Tag {
    VWPoint2D at;
    int16_t justification = kJustifyCentre;
    int16_t verticalAlignment = kAlignCentre;
};

// Where the connector's tag stands, in plan. Aligning itself, the tag goes to the anchor of the device's
// box, which the connector then stores; a code without anchor centres the tag at the stored position.
Tag PlaceTag(const DrawFrame& frame, VWElectricalConnectorObj& connector, MCObjectHandle device,
             const VWTransformMatrix& connectorMatrix, const VWTransformMatrix& deviceMatrix) {
    // Centred values stand in until GetCircuitTagInfo fills in what the connector stores.
    int32_t horizontal = kJustifyCentre;
    int32_t vertical = kAlignCentre;
    VWPoint2D stored;
    connector.GetCircuitTagInfo(horizontal, vertical, stored);
    if (frame.autoAlignTag) {
        // A device that is not a parametric object is not wrapped; its anchors come from a default
        // rectangle.
        const VWRectangle2D box = VWParametricObj::IsParametricObject(device)
                                      ? VWMEPEquipmentObj(device).Get2DBoundingBox()
                                      : VWRectangle2D();
        const TagAnchor anchor = AnchorForCode(frame.alignmentCode, box);
        if (anchor.hasAnchor) {
            // The connector keeps its tag position in its own coordinates, so the device's
            // placement is undone first and the connector's second, the reverse of the way out at
            // the end of this method.
            const VWFC::Math::VWPoint3D local = connectorMatrix.InversePointTransform(
                deviceMatrix.InversePointTransform({anchor.anchor.x, anchor.anchor.y, 0}));
            // Drawing changes the connector here: once the tag no longer aligns itself, it is
            // drawn from this stored position and alignment.
            connector.SetCircuitTagInfo(anchor.justification, anchor.verticalAlignment,
                                        VWPoint2D(local.x, local.y));
            const VWFC::Math::VWPoint3D at =
                frame.matrix.PointTransform({anchor.anchor.x, anchor.anchor.y, 0});
            return {VWPoint2D(at.x, at.y), anchor.justification, anchor.verticalAlignment};
        }
        // The stored alignment is dropped, but the stored position is still used below.
        horizontal = kJustifyCentre;
        vertical = kAlignCentre;
    }
    // The stored point goes out from the connector to the device, then to the drawing, and then
    // back into the circuit object's coordinates.
    const VWFC::Math::VWPoint3D at = frame.matrix.InversePointTransform(
        deviceMatrix.PointTransform(connectorMatrix.PointTransform({stored.x, stored.y, 0})));
    return {VWPoint2D(at.x, at.y), int16_t(horizontal), int16_t(vertical)};
}

void DrawTag(const DrawFrame& frame, MCObjectHandle connectorHandle, int32_t index, const TXString& text) {
    const MCObjectHandle device = IMEPSystemSupport::GetEquipmentFromConnector(connectorHandle);
    VWElectricalConnectorObj connector(connectorHandle);
    const VWTransformMatrix connectorMatrix = connector.GetTransformMatrix();
    const VWTransformMatrix deviceMatrix = Zeruzid::DevicePlacement(device);
    // PlaceTag may write to the connector, so the tag is placed once and the result serves the
    // text, the leader and the control point.
    const Tag tag = PlaceTag(frame, connector, device, connectorMatrix, deviceMatrix);

    const MCObjectHandle textBlock = gSDK->CreateTextBlock(text, {tag.at.x, tag.at.y});
    gSDK->AddObjectToContainer(textBlock, frame.object);
    gSDK->SetTextJustification(textBlock, tag.justification);
    gSDK->SetTextVerticalAlignment(textBlock, tag.verticalAlignment);
    // The reset follows the alignment settings and comes before the duplicate, so the copy is
    // taken from the finished text.
    gSDK->ResetObject(textBlock);
    ApplyClass(textBlock, frame.classIndex);
    // Copied after ApplyClass, so the selection group's text has the same class and fill as the
    // drawn one.
    gSDK->AddObjectToContainer(gSDK->DuplicateObject(textBlock), frame.selection);

    const VWFC::Math::VWPoint3D origin =
        frame.matrix.PointTransform(deviceMatrix.PointTransform(connectorMatrix.GetOffset()));
    const VWPoint2D connectorPoint(origin.x, origin.y);
    // A tag standing on its connector gets no leader. The distance is compared squared, and the
    // leader goes to the selection group only, not into the object's contents.
    if ((connectorPoint - tag.at).MagnitudeSquared() > 0.1 * kWorldCoordsPerMM)
        gSDK->AddObjectToContainer(
            gSDK->CreateLine({tag.at.x, tag.at.y}, {connectorPoint.x, connectorPoint.y}), frame.selection);
    // Control point number index must exist by now; DrawTags sees to that before the first tag.
    SetControlPoint(frame, index, tag.at);
}

} // namespace

TagAnchor AnchorForCode(int32_t code, const VWFC::Math::VWRectangle2D& box) {
    // The tens digit is the row and the units digit the column. Code 13 is row 1, column 3: the
    // top right corner, with left-justified, bottom-aligned text that runs up and away from the
    // box.
    const int32_t row = code / 10;
    const int32_t column = code % 10;
    // The test also guards the table lookups below. Code -1 gives row 0 and column -1, and code 20
    // gives column 0; both return the default without an anchor.
    if (row < 1 || row > 3 || column < 1 || column > 3)
        return {};
    // Row 1 is the top (larger y); column 1 the left. The text stands on the far side of the anchor.
    const double xs[] = {box.GetLeft(), (box.GetLeft() + box.GetRight()) / 2, box.GetRight()};
    const double ys[] = {box.GetTop(), (box.GetBottom() + box.GetTop()) / 2, box.GetBottom()};
    const int16_t justifications[] = {kJustifyRight, kJustifyCentre, kJustifyLeft};
    const int16_t alignments[] = {kAlignBottom, kAlignCentre, kAlignTop};
    return {true, VWPoint2D(xs[column - 1], ys[row - 1]), justifications[column - 1], alignments[row - 1]};
}

void ApplyClass(MCObjectHandle drawn, InternalIndex classIndex) {
    // The frame's default index of -1 or a class that does not exist leaves the object's class and
    // its fill alone.
    if (!VWClass::IsValidClassIndex(classIndex))
        return;
    gSDK->SetObjectClass(drawn, classIndex);
    gSDK->SetFillPattern(drawn, 0);
}

void SetControlPoint(const DrawFrame& frame, int32_t index, const VWPoint2D& position) {
    gSDK->SetCustomControlPoint(frame.object, index, {position.x, position.y, 0});
    gSDK->SetCustomControlPoint2DOnly(frame.object, index, true);
    // A tag that aligns itself would return to its anchor at the next regeneration, so its control
    // point is not offered for dragging.
    gSDK->SetCustomControlPointVisible(frame.object, index, !frame.autoAlignTag);
}

// Removes the custom control points and makes `count` new ones, client id their number; false when the
// host makes fewer.
bool RenewControlPoints(MCObjectHandle object, int32_t count) {
    // Removing from the last index down keeps the indexes still to be visited right, whether or
    // not the host closes the gaps.
    for (int32_t index = gSDK->GetCustomControlPointCount(object); index-- > 0;)
        gSDK->RemoveCustomControlPoint(object, index);
    for (int32_t index = 0; index < count; ++index) {
        // The points made before the failure remain, so a caller that goes on must ask for the
        // count again.
        if (gSDK->CreateCustomControlPoint(object, index) != index)
            return false;
    }
    return true;
}

void ReplaceControlPoints(const DrawFrame& frame, const std::vector<VWPoint2D>& positions) {
    RenewControlPoints(frame.object, int32_t(positions.size()));
    // Fewer points than positions may have been made, so only those that exist are set.
    // ReplaceControlPoints goes on with these, where DrawTags gives up.
    const size_t made = std::min(positions.size(), size_t(gSDK->GetCustomControlPointCount(frame.object)));
    for (size_t index = 0; index < made; ++index)
        SetControlPoint(frame, int32_t(index), positions[index]);
}

void DrawTags(const DrawFrame& frame, const std::vector<MCObjectHandle>& connectors,
              const TXString& tagStem) {
    const int32_t count = int32_t(connectors.size());
    // Points are renewed only when their number differs from the connectors'; otherwise they are
    // reused and DrawTag moves them. If the host makes too few, no tag is drawn at all, while
    // DrawCircuit still goes on to the lines.
    if (gSDK->GetCustomControlPointCount(frame.object) != count && !RenewControlPoints(frame.object, count))
        return;
    // Connector, control point and tag share one index, and the printed number is one higher:
    // connector 0 shows 1.
    for (int32_t index = 0; index < count; ++index)
        DrawTag(frame, connectors[size_t(index)], index, tagStem + TXString::ToStringInt(index + 1));
}

} // namespace VWFC::VWObjects::CircuitDrawing

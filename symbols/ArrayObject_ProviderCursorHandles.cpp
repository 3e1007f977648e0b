#include "symbols/ArrayObject_ProviderCursorHandles.h"

#include "components/CursorHandleFeedback.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWTransformMatrix.h"
#include "services/UtilityLayers.h"
#include "symbols/VWArrayObj.h"

#include <algorithm>
#include <array>
#include <optional>
#include <ranges>
#include <span>
#include <utility>

namespace Zeruzid {

using VazavaZerev::Extension::ICursorHandlesContext;
using VazavaZerev::Extension::ViewPt;
using VWFC::Math::VWPoint3D;
using VWFC::Math::VWTransformMatrix;
using VWFC::VWObjects::VWArrayObj;

namespace {

constexpr int32_t kFrameCornerCount = 8;
constexpr int32_t kConfigurationByDistance = 1;

// Standard views 1 to 8; 0 and 9 on are the others. Four look along a frame axis, from its low (origin)
// side or its high side, so that the corners of the other side lie behind; 7 looks from above, 8 from
// below.
constexpr int32_t kViewFromLowY = 3;
constexpr int32_t kViewFromHighY = 4;
constexpr int32_t kViewFromLowX = 5;
constexpr int32_t kViewFromHighX = 6;
constexpr int32_t kViewFromAbove = 7;
constexpr int32_t kViewFromBelow = 8;

// Where a frame corner lies, from the corner order (0, 0, 0), (0, W, 0), (L, W, 0), (L, 0, 0), then the same
// at height H.
struct ArrHandlesCornerSides {
    bool originX = false;
    bool originY = false;
    bool bottom = false;
};

ArrHandlesCornerSides SidesOf(int32_t corner) {
    const int32_t around = corner % 4;
    return {around == 0 || around == 1, around == 0 || around == 3, corner < 4};
}

bool IsFrameCorner(int32_t handle) {
    return handle >= 0 && handle < kFrameCornerCount;
}

bool IsStandardView(int32_t view) {
    return view >= 1 && view <= kViewFromBelow;
}

// The axis change on one side of the frame: the far side grows by the change; the origin side shrinks by it
// and the origin follows.
double DragSide(bool originSide, double size, double change, double& shift) {
    if (!originSide || change == 0)
        return size + change;
    shift = change;
    return size - change;
}

// The box of the frame `drag` leads to, at the array's corners in their order, in drawing coordinates.
std::array<VWPoint3D, kFrameCornerCount>
PreviewCorners(const ArrayObject_ProviderCursorHandles::SFrameDrag& drag, const VWTransformMatrix& matrix) {
    const std::vector<WorldPt3> corners = VWArrayObj::FrameCorners(drag.frame.x, drag.frame.y, drag.frame.z);
    std::array<VWPoint3D, kFrameCornerCount> placed;
    std::ranges::transform(corners, placed.begin(), [&](const WorldPt3& corner) {
        return matrix.PointTransform(drag.shift + VWPoint3D(corner));
    });
    return placed;
}

// The preview's edges in the order they are drawn: the bottom, then with a height the rest of the box.
constexpr std::pair<int, int> kBottomEdges[] = {{0, 1}, {1, 2}, {2, 3}, {0, 3}};
constexpr std::pair<int, int> kUpperEdges[] = {{4, 5}, {4, 0}, {5, 6}, {5, 1},
                                               {6, 7}, {6, 2}, {3, 7}, {4, 7}};

// A corner drag as the cursor gives it now, with the array's matrix that places it.
struct ArrHandlesCornerDrag {
    ArrayObject_ProviderCursorHandles::SFrameDrag drag;
    VWTransformMatrix matrix;
};

// The drag of the context's corner from its control point to the cursor; none off a corner, without an
// object or when the array has no such control point.
std::optional<ArrHandlesCornerDrag> CornerDragOf(ICursorHandlesContext* context) {
    const MCObjectHandle object = context->GetObject();
    const int32_t corner = context->GetHandleIndex();
    VWPoint3D point;
    if (!object || !IsFrameCorner(corner) || !CursorHandles::ReadControlPoint(object, corner, point))
        return std::nullopt;
    const VWArrayObj array(object);
    const VWTransformMatrix matrix = array.GetTransformMatrix();
    // The cursor comes at its height in the world, the control point in the layer's coordinates.
    VWPoint3D cursor = gSDK->GetToolPtCurrent3D();
    cursor.z -= Utility::GetLayerElevation(nullptr);
    VWPoint3D frame;
    array.GetFrame(frame.x, frame.y, frame.z);
    return ArrHandlesCornerDrag{
        ArrayObject_ProviderCursorHandles::DragCorner(corner, gSDK->GetCurrentView(), frame,
                                                      cursor - matrix.PointTransform(point), matrix),
        matrix};
}

// The grid index of the cell that copy handle `handle` stands in.
WorldPt3 CopyIndexOf(const VWArrayObj& array, int32_t handle) {
    uint64_t countX = 0, countY = 0, countZ = 0;
    array.GetIterations(countX, countY, countZ);
    return ArrayObject_ProviderCursorHandles::GridIndex(
        uint64_t(handle - ArrayObject_ProviderCursorHandles::kFirstCopyHandle), countY, countZ);
}

bool IsExcepted(const VWArrayObj& array, const WorldPt3& index) {
    return std::ranges::any_of(array.GetExceptions(), [&](const WorldPt3& exception) {
        return VWArrayObj::IsSameIndex(exception, index);
    });
}

} // namespace

WorldPt3 ArrayObject_ProviderCursorHandles::GridIndex(uint64_t copy, uint64_t countY, uint64_t countZ) {
    countY = std::max<uint64_t>(countY, 1);
    countZ = std::max<uint64_t>(countZ, 1);
    return {double(copy / (countY * countZ) + 1), double(copy / countZ % countY + 1),
            double(copy % countZ + 1)};
}

bool ArrayObject_ProviderCursorHandles::IsCornerVisible(int32_t corner, int32_t view, double height,
                                                        int32_t configuration) {
    if (configuration == kConfigurationByDistance)
        return false;
    const ArrHandlesCornerSides sides = SidesOf(corner);
    const bool hiddenByHeight =
        sides.bottom ? height != 0 && view == kViewFromAbove : height == 0 || view == kViewFromBelow;
    if (hiddenByHeight)
        return false;
    switch (view) {
    case kViewFromLowY:
        return sides.originY;
    case kViewFromHighY:
        return !sides.originY;
    case kViewFromLowX:
        return sides.originX;
    case kViewFromHighX:
        return !sides.originX;
    default:
        return true;
    }
}

ArrayObject_ProviderCursorHandles::SFrameDrag
ArrayObject_ProviderCursorHandles::DragCorner(int32_t corner, int32_t view, const VWPoint3D& frame,
                                              const VWPoint3D& move, const VWTransformMatrix& placement) {
    const ArrHandlesCornerSides sides = SidesOf(corner);
    // The views are the drawing's, so they block the drawing's axes before the movement is read along the
    // array's.
    VWPoint3D seen = move;
    if (!IsStandardView(view) && !sides.bottom)
        seen.z = 0;
    if (view == kViewFromAbove || view == kViewFromBelow)
        seen.z = 0;
    if (view == kViewFromLowY || view == kViewFromHighY)
        seen.y = 0;
    if (view == kViewFromLowX || view == kViewFromHighX)
        seen.x = 0;
    const VWPoint3D change = placement.GetInverse().VectorTransform(seen);
    SFrameDrag drag;
    drag.frame.x = DragSide(sides.originX, frame.x, change.x, drag.shift.x);
    drag.frame.y = DragSide(sides.originY, frame.y, change.y, drag.shift.y);
    drag.frame.z = DragSide(sides.bottom, frame.z, change.z, drag.shift.z);
    drag.dz = change.z;
    return drag;
}

int32_t ArrayObject_ProviderCursorHandles::GetHandleType(ICursorHandlesContext* context) {
    return context->GetHandleIndex() >= kFirstCopyHandle ? 1 : 0;
}

TXString ArrayObject_ProviderCursorHandles::GetHandleImageSpec(ICursorHandlesContext* context,
                                                               ViewPt& offset) {
    const MCObjectHandle object = context->GetObject();
    const int32_t handle = context->GetHandleIndex();
    if (handle < 0)
        return {};
    offset = {10, 13};
    if (!object || handle < kFirstCopyHandle)
        return {};
    offset = {4, 4};
    const VWArrayObj array(object);
    return IsExcepted(array, CopyIndexOf(array, handle)) ? CursorHandles::kPlusSignImage
                                                         : CursorHandles::kMinusSignImage;
}

bool ArrayObject_ProviderCursorHandles::GetHandleIsVisible(ICursorHandlesContext* context) {
    const MCObjectHandle object = context->GetObject();
    const int32_t handle = context->GetHandleIndex();
    if (!object || !IsFrameCorner(handle))
        return true;
    const VWArrayObj array(object);
    double length = 0, width = 0, height = 0;
    array.GetFrame(length, width, height);
    return IsCornerVisible(handle, gSDK->GetCurrentView(), height, array.GetConfiguration());
}

bool ArrayObject_ProviderCursorHandles::OnCursorAction_MouseDown(ICursorHandlesContext* context) {
    const MCObjectHandle object = context->GetObject();
    const int32_t handle = context->GetHandleIndex();
    if (!object || handle < kFirstCopyHandle)
        return true;
    VWArrayObj array(object);
    const WorldPt3 index = CopyIndexOf(array, handle);
    // The regeneration records the copies it deletes or makes.
    CUndoSupport undo;
    undo.AddBothSwapObject(object);
    if (IsExcepted(array, index))
        array.RemoveException(index);
    else
        array.AddException(index);
    gSDK->ResetObject(object);
    return false;
}

bool ArrayObject_ProviderCursorHandles::OnCursorAction_MouseMove(ICursorHandlesContext* context) {
    const std::optional<ArrHandlesCornerDrag> corner = CornerDragOf(context);
    if (!corner)
        return true;
    const std::array<VWPoint3D, kFrameCornerCount> box = PreviewCorners(corner->drag, corner->matrix);
    const auto drawEdges = [&box](std::span<const std::pair<int, int>> edges) {
        for (const auto& [from, to] : edges)
            gSDK->DrawCoordLine3D(box[size_t(from)].AsWorldPt3(), box[size_t(to)].AsWorldPt3());
    };
    fColors.LoadPenDrawSettings();
    CursorHandles::UseFeedbackPen(fColors);
    drawEdges(kBottomEdges);
    if (corner->drag.frame.z != 0 || corner->drag.dz != 0)
        drawEdges(kUpperEdges);
    fColors.RestorePenDrawSettings();
    return true;
}

bool ArrayObject_ProviderCursorHandles::OnCursorAction_Complete(ICursorHandlesContext* context) {
    const std::optional<ArrHandlesCornerDrag> corner = CornerDragOf(context);
    if (!corner)
        return true;
    const MCObjectHandle object = context->GetObject();
    VWArrayObj array(object);
    // The regeneration that follows records the copies it moves.
    CUndoSupport undo;
    undo.AddBothSwapObject(object);
    const SFrameDrag& drag = corner->drag;
    array.SetFrame(drag.frame.x, drag.frame.y, drag.frame.z);
    if (drag.shift != VWPoint3D())
        gSDK->MoveObject(object, corner->matrix.VectorTransform(drag.shift).AsWorldPt3());
    gSDK->ResetObject(object);
    return true;
}

} // namespace Zeruzid

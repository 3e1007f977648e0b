#pragma once
// The cursor handles of the array object: the custom control points the array puts on every regeneration.
// Handles 0 to 7 are the frame's corners: dragging one resizes the frame, and moves the array when the
// corner lies on the origin side of an axis. Handle 8 + m stands on copy m, the m-th cell of the grid: a
// click toggles that cell between kept and excepted, and the regeneration deletes or makes its copies.

#include "host/ProviderCursorHandles.h"
#include "host/VCOMImpl.h"
#include "host/VWPoint3D.h"
#include "host/VWTransformMatrix.h"
#include "services/DrawColors.h"

#include <cstdint>

namespace Zeruzid {

class ArrayObject_ProviderCursorHandles : public VCOMImpl<VazavaZerev::Extension::IProviderCursorHandles> {
public:
    // Made for the array's extension, which owns the provider.
    explicit ArrayObject_ProviderCursorHandles(IVWUnknown* parent) : VCOMImpl(parent) {}

    static constexpr int32_t kFirstCopyHandle = 8;

    // A frame corner dragged: the new frame (length, width, height) and how far the array's origin moves, in
    // the array's own coordinates, with the height change the view let through.
    struct SFrameDrag {
        VWFC::Math::VWPoint3D frame;
        VWFC::Math::VWPoint3D shift;
        double dz = 0;
    };

    // The grid index (i, j, k) of copy m, X outermost and Z innermost, each counted from 1; a count below 1
    // counts as 1, as the regeneration writes it.
    static WorldPt3 GridIndex(uint64_t copy, uint64_t countY, uint64_t countZ);
    // Whether frame corner 0 to 7 shows in standard view `view`: never for an array made by distance
    // (configuration 1); a top corner not without height (a NaN height is a height) nor from below (view
    // 8), a bottom corner not from above (view 7) when there is a height; nor one that lies behind another
    // corner in a view along Y (3, 4) or X (5, 6).
    static bool IsCornerVisible(int32_t corner, int32_t view, double height, int32_t configuration);
    // Corner 0 to 7 of `frame` moved by `move`, a movement in the drawing's axes, in standard view `view`,
    // of an array that `placement` turns (and may mirror) into the drawing: the views along a drawing axis
    // block the movement along it, a top corner moves in height only in views 1 to 8. What is let through is
    // turned back into the array's own axes, so that the dragged corner follows the cursor however the array
    // is turned; along them the frame grows on the corner's side and shrinks on the origin side, where the
    // origin follows the corner (the shift and the height change in the array's axes).
    static SFrameDrag DragCorner(int32_t corner, int32_t view, const VWFC::Math::VWPoint3D& frame,
                                 const VWFC::Math::VWPoint3D& move,
                                 const VWFC::Math::VWTransformMatrix& placement);

    // 1 for a copy handle, 0 for a frame corner.
    int32_t GetHandleType(VazavaZerev::Extension::ICursorHandlesContext* context) override;
    TXString GetHandleCueText(VazavaZerev::Extension::ICursorHandlesContext*) override { return {}; }
    TXString GetHandleCursorSpec(VazavaZerev::Extension::ICursorHandlesContext*) override { return {}; }
    // The host's own image at (10, 13) for a frame corner (and a copy handle without object); for a copy
    // handle the plus sign (an excepted cell) or the minus sign (a kept cell) at (4, 4). Off a handle empty,
    // the offset untouched.
    TXString GetHandleImageSpec(VazavaZerev::Extension::ICursorHandlesContext* context,
                                VazavaZerev::Extension::ViewPt& offset) override;
    // Copy handles always show, frame corners unless the array is made by distance, the frame has no height
    // for a top corner, or the standard view puts the corner behind another.
    bool GetHandleIsVisible(VazavaZerev::Extension::ICursorHandlesContext* context) override;
    // A copy handle toggles its cell's exception and resets the array, the array recorded in the host's
    // undo event first (the copies by the regeneration that deletes or makes them); false. True otherwise,
    // changing nothing.
    bool OnCursorAction_MouseDown(VazavaZerev::Extension::ICursorHandlesContext* context) override;
    // A frame corner: writes the dragged frame, moves the array by the origin shift (turned as the array is)
    // when there is one, and resets the array; the array is recorded in the drag's undo event, the copies by
    // the regeneration that moves them. Nothing for a corner the array has no control point for. True.
    bool OnCursorAction_Complete(VazavaZerev::Extension::ICursorHandlesContext* context) override;
    // A frame corner: previews the box of the dragged frame with the feedback pen, the host's pen restored
    // afterwards; the bottom rectangle alone while the frame stays without height. True.
    bool OnCursorAction_MouseMove(VazavaZerev::Extension::ICursorHandlesContext* context) override;
    void OnCursorAction_Draw(VazavaZerev::Extension::ICursorHandlesContext*) override {}
    void OnCursorAction_Cancel(VazavaZerev::Extension::ICursorHandlesContext*) override {}
    bool IsDefaultCursorHandled(VazavaZerev::Extension::ICursorHandlesContext*) override { return false; }

protected:
    void OnRefCountZero() override { delete this; }

private:
    // The preview's pen, loaded afresh for each preview and restored after it.
    CDrawColorManagement fColors;
};

} // namespace Zeruzid

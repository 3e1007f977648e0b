#pragma once
// The cursor handles of the array object: the custom control points the array puts on every regeneration.
// Handles 0 to 7 are the frame's corners: dragging one resizes the frame, and moves the array when the
// corner lies on the origin side of an axis. Handle 8 + m stands on copy m, the m-th cell of the grid: a
// click toggles that cell between kept and excepted, and the regeneration deletes or makes its copies.

#include "host/ProviderCursorHandles.h"
#include "host/VCOMImpl.h"
#include "services/DrawColors.h"

#include <cstdint>
#include <optional>

namespace Zeruzid {

class ArrayObject_ProviderCursorHandles : public VCOMImpl<VazavaZerev::Extension::IProviderCursorHandles> {
public:
    // Made for the array's extension, which owns the provider.
    explicit ArrayObject_ProviderCursorHandles(IVWUnknown* parent) : VCOMImpl(parent) {}

    static constexpr int32_t kFirstCopyHandle = 8;

    // The frame and the origin shift a corner drag leads to, in the array's own coordinates.
    struct SFrameDrag {
        WorldPt3 frame;
        WorldPt3 shift;
        // The drag's height change after the view's blocking; the preview shows the top when it is not 0.
        double dz = 0;
    };

    // The grid index (i, j, k) of copy m of an nX × nY × nZ grid: X outermost, Z innermost, from 1.
    static WorldPt3 GridIndex(uint64_t copy, uint64_t nY, uint64_t nZ);
    // Whether frame corner 0 to 7 shows in standard view `view` for an array of that height and
    // configuration.
    static bool IsCornerVisible(int32_t corner, int32_t view, double height, int32_t configuration);
    // The frame (length, width, height) after dragging corner 0 to 7 by the world movement `move` in
    // standard view `view`.
    static SFrameDrag DragCorner(int32_t corner, int32_t view, const WorldPt3& frame, const WorldPt3& move);

    // 1 for a copy handle, 0 for a frame corner.
    int32_t GetHandleType(VazavaZerev::Extension::ICursorHandlesContext* context) override;
    TXString GetHandleCueText(VazavaZerev::Extension::ICursorHandlesContext*) override { return {}; }
    TXString GetHandleCursorSpec(VazavaZerev::Extension::ICursorHandlesContext*) override { return {}; }
    // The host's own image at (10, 13) for a frame corner; for a copy handle the plus sign (an excepted
    // cell) or the minus sign (a kept cell) at (4, 4).
    TXString GetHandleImageSpec(VazavaZerev::Extension::ICursorHandlesContext* context,
                                VazavaZerev::Extension::ViewPt& offset) override;
    // Copy handles always show, frame corners unless the array is made by distance, the frame has no height
    // for a top corner, or the standard view puts the corner behind another.
    bool GetHandleIsVisible(VazavaZerev::Extension::ICursorHandlesContext* context) override;
    // A copy handle toggles its cell's exception and resets the array; false. True otherwise.
    bool OnCursorAction_MouseDown(VazavaZerev::Extension::ICursorHandlesContext* context) override;
    // A frame corner: writes the dragged frame and moves the array by the origin shift, or resets it. True.
    bool OnCursorAction_Complete(VazavaZerev::Extension::ICursorHandlesContext* context) override;
    // A frame corner: previews the dragged frame's box with the provider's pen. True.
    bool OnCursorAction_MouseMove(VazavaZerev::Extension::ICursorHandlesContext* context) override;
    void OnCursorAction_Draw(VazavaZerev::Extension::ICursorHandlesContext*) override {}
    void OnCursorAction_Cancel(VazavaZerev::Extension::ICursorHandlesContext*) override {}
    bool IsDefaultCursorHandled(VazavaZerev::Extension::ICursorHandlesContext*) override { return false; }

protected:
    void OnRefCountZero() override { delete this; }

private:
    // The drag of the context's corner from its control point to the cursor; none off a corner, without an
    // object, cursor or control point.
    std::optional<SFrameDrag> CornerDrag(VazavaZerev::Extension::ICursorHandlesContext* context) const;

    CDrawColorManagement fColors;
};

} // namespace Zeruzid

#pragma once
// The cursor handle of a transition's end: dragging it shifts the end sideways. A vertical transition's
// end follows the cursor freely in plan; any other end moves only across the transition's axis, along the
// plan line through the end square to the axis. The component met at the end moves with it by the same
// plan offset.

#include "host/ProviderCursorHandles.h"
#include "host/VWPoint3D.h"
#include "host/VWTransformMatrix.h"

namespace Zeruzid {

class MEPComponent_ProviderCursorHandles_Transition {
public:
    virtual ~MEPComponent_ProviderCursorHandles_Transition() = default;

    virtual int32_t GetHandleType(VazavaZerev::Extension::ICursorHandlesContext*) { return 0; }
    virtual TXString GetHandleCueText(VazavaZerev::Extension::ICursorHandlesContext*) { return {}; }
    virtual TXString GetHandleCursorSpec(VazavaZerev::Extension::ICursorHandlesContext*) { return {}; }
    virtual TXString GetHandleImageSpec(VazavaZerev::Extension::ICursorHandlesContext*,
                                        VazavaZerev::Extension::ViewPt& offset);
    virtual bool GetHandleIsVisible(VazavaZerev::Extension::ICursorHandlesContext*) { return true; }
    // Starts a drag from the pressed handle with no offset; a drag without a transition, from a negative
    // index or from a control point the object does not have changes nothing. Answers true.
    virtual bool OnCursorAction_MouseDown(VazavaZerev::Extension::ICursorHandlesContext* context);
    virtual bool OnCursorAction_Complete(VazavaZerev::Extension::ICursorHandlesContext* context);
    virtual bool OnCursorAction_MouseMove(VazavaZerev::Extension::ICursorHandlesContext* context);
    virtual bool IsDefaultCursorHandled(VazavaZerev::Extension::ICursorHandlesContext*) { return false; }

    // The first two path vertices lie within 1 mm of each other in plan.
    static bool IsVertical(MCObjectHandle object);

private:
    MCObjectHandle fObject = nullptr; // the transition of the drag under way; null when none
    bool fVertical = false;
    VWFC::Math::VWPoint3D fStart; // the path's ends and axis, drawing coordinates
    VWFC::Math::VWPoint3D fEnd;
    VWFC::Math::VWPoint3D fAxis;
    VWFC::Math::VWPoint3D fDirection;
    VWFC::Math::VWPoint3D fHandleStart;
    VWFC::Math::VWTransformMatrix fMatrix;
    VWFC::Math::VWPoint2D fOffset;
};

} // namespace Zeruzid

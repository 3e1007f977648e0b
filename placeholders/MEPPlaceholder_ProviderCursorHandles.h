#pragma once
// The cursor handles of the routing placeholders: the four custom control points the placeholder keeps.
// Handles 0 and 1 lie on its start and end vertex: dragging one moves that end and finds the placeholder's
// connections again. Handles 2 and 3 lie a little before the start and beyond the end: they show the
// discipline's connector image (marked when that end is connected), are hidden when that end is attached to
// a connector object, and a click on one starts the discipline's routing tool from that end. A drag of
// handle 2 or 3 changes nothing.

#include "host/ProviderCursorHandles.h"
#include "host/VCOMImpl.h"

namespace Zeruzid {

class MEPPlaceholder_ProviderCursorHandles : public VCOMImpl<VazavaZerev::Extension::IProviderCursorHandles> {
public:
    // Made for the object definition's extension, which it borrows: the extension owns the provider.
    explicit MEPPlaceholder_ProviderCursorHandles(IVWUnknown* parent) : VCOMImpl(parent) {}

    // 0 for the vertex handles (and an index off the handles), 1 for the two beyond the ends.
    int32_t GetHandleType(VazavaZerev::Extension::ICursorHandlesContext* context) override;
    TXString GetHandleCueText(VazavaZerev::Extension::ICursorHandlesContext*) override { return {}; }
    TXString GetHandleCursorSpec(VazavaZerev::Extension::ICursorHandlesContext*) override { return {}; }
    // Handles 2 and 3 of a placeholder: the connector image of its discipline, "_Assigned" when that end is
    // connected, at (4, 4). Empty otherwise.
    TXString GetHandleImageSpec(VazavaZerev::Extension::ICursorHandlesContext* context,
                                VazavaZerev::Extension::ViewPt& offset) override;
    // False for handle 2 or 3 when that end is attached to a connector object. Every query places the
    // placeholder's control points anew, at its ends and the view's zoom.
    bool GetHandleIsVisible(VazavaZerev::Extension::ICursorHandlesContext* context) override;
    // Handle 2 or 3: the placeholder service's first tool point of the discipline becomes that end, and the
    // discipline's routing tool is made the active tool. A vertex handle outside the plan projection hands
    // its vertex to the host as the drag's reference point and resets the tool's interactive objects. True
    // when there is an object.
    bool OnCursorAction_MouseDown(VazavaZerev::Extension::ICursorHandlesContext* context) override;
    // A vertex handle moves that end by the drag, in one step of the drag's undo event, and finds the
    // placeholder's connections again. True.
    bool OnCursorAction_Complete(VazavaZerev::Extension::ICursorHandlesContext* context) override;
    // A vertex handle: the rubber band from the other end to the cursor, shown as the host's interactive 3D
    // polygon. True when there is an object.
    bool OnCursorAction_MouseMove(VazavaZerev::Extension::ICursorHandlesContext* context) override;
    void OnCursorAction_Draw(VazavaZerev::Extension::ICursorHandlesContext*) override {}
    void OnCursorAction_Cancel(VazavaZerev::Extension::ICursorHandlesContext* context) override;
    bool IsDefaultCursorHandled(VazavaZerev::Extension::ICursorHandlesContext*) override { return false; }

    // Whether the placeholder's stored connections hold an object at the end of handle 2 (the start) or
    // handle 3 (the end); false without an object or for another handle.
    static bool IsConnected(MCObjectHandle object, int32_t handle);

protected:
    void OnRefCountZero() override { delete this; }
};

} // namespace Zeruzid

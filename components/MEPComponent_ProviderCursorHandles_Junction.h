#pragma once
// The cursor handles of a junction, one at the end of each leg and where a leg could be: pressing a
// handle removes the leg that lies in its direction, or adds one there, as one undo event "Modify junction
// leg".

#include "host/ProviderCursorHandles.h"

namespace Zeruzid {

class MEPComponent_ProviderCursorHandles_Junction {
public:
    virtual ~MEPComponent_ProviderCursorHandles_Junction() = default;

    virtual int32_t GetHandleType(VazavaZerev::Extension::ICursorHandlesContext*) { return 1; }
    // Decided on the junction of the last image query.
    virtual TXString GetHandleCueText(VazavaZerev::Extension::ICursorHandlesContext* context);
    virtual TXString GetHandleCursorSpec(VazavaZerev::Extension::ICursorHandlesContext*) { return {}; }
    // Remembers the context's object.
    virtual TXString GetHandleImageSpec(VazavaZerev::Extension::ICursorHandlesContext* context,
                                        VazavaZerev::Extension::ViewPt& offset);
    virtual bool GetHandleIsVisible(VazavaZerev::Extension::ICursorHandlesContext* context);
    // Adds or removes the leg; answers false.
    virtual bool OnCursorAction_MouseDown(VazavaZerev::Extension::ICursorHandlesContext* context);
    // Both forget the remembered junction; Complete answers true.
    virtual bool OnCursorAction_Complete(VazavaZerev::Extension::ICursorHandlesContext*);
    virtual bool OnCursorAction_MouseMove(VazavaZerev::Extension::ICursorHandlesContext*) { return true; }
    virtual void OnCursorAction_Draw(VazavaZerev::Extension::ICursorHandlesContext*) {}
    virtual void OnCursorAction_Cancel(VazavaZerev::Extension::ICursorHandlesContext*);
    virtual bool IsDefaultCursorHandled(VazavaZerev::Extension::ICursorHandlesContext*) { return false; }

    // A leg of the junction points where the control point of the index lies; false when the junction
    // has no such point.
    static bool IsOnExistingLeg(MCObjectHandle object, int32_t index);

private:
    MCObjectHandle fImageObject = nullptr;
};

} // namespace Zeruzid

#pragma once
// The cursor handles of an elbow. Handle 2, on the corner, rotates the second leg about the corner: the
// drag shows the circle the leg's end can reach, the legs and the angle in a data bar; the release gives
// the second leg the first leg's length towards the cursor. Handles 0 and 1, shown at a right angle,
// turn the elbow into a junction: its run goes straight through the corner, twice the first leg, with one
// leg on the side of the old second leg (handle 0) or one on each side (handle 1).

#include "host/CParametricCustomBar.h"
#include "host/ProviderCursorHandles.h"

namespace Zeruzid {

class MEPComponent_ProviderCursorHandles_Elbow {
public:
    virtual ~MEPComponent_ProviderCursorHandles_Elbow() = default;

    virtual int32_t GetHandleType(VazavaZerev::Extension::ICursorHandlesContext* context);
    virtual TXString GetHandleCueText(VazavaZerev::Extension::ICursorHandlesContext* context);
    virtual TXString GetHandleCursorSpec(VazavaZerev::Extension::ICursorHandlesContext* context);
    virtual TXString GetHandleImageSpec(VazavaZerev::Extension::ICursorHandlesContext* context,
                                        VazavaZerev::Extension::ViewPt& offset);
    // Handles 0 and 1 only at an angle within 1e-6 degrees of 90; none for a negative index.
    virtual bool GetHandleIsVisible(VazavaZerev::Extension::ICursorHandlesContext* context);
    // Handle 2 starts the rotation; any other handle of the elbow converts it into a junction (false).
    // False, with nothing changed, for a negative index or one past the elbow's control points.
    virtual bool OnCursorAction_MouseDown(VazavaZerev::Extension::ICursorHandlesContext* context);
    virtual bool OnCursorAction_Complete(VazavaZerev::Extension::ICursorHandlesContext* context);
    virtual bool OnCursorAction_MouseMove(VazavaZerev::Extension::ICursorHandlesContext* context);
    virtual void OnCursorAction_Draw(VazavaZerev::Extension::ICursorHandlesContext*) {}
    // Ends a rotation without changing the elbow: the data bar goes and the hidden handles show again.
    virtual void OnCursorAction_Cancel(VazavaZerev::Extension::ICursorHandlesContext* context);
    virtual bool IsDefaultCursorHandled(VazavaZerev::Extension::ICursorHandlesContext*) { return false; }
    virtual void OnPrePkSelDraw(VazavaZerev::Extension::ICursorHandlesContext*) {}

private:
    bool StartRotation(MCObjectHandle elbow);
    // False: the elbow was converted (or nothing could be done).
    bool ConvertIntoJunction(MCObjectHandle elbow, int32_t index);
    // Releases the data bar and shows handles 1 and 2 of the rotated elbow again.
    void EndRotation();

    // The elbow being rotated, from the rotate handle's press until a release that turned it (a refused
    // release keeps it); null when none.
    MCObjectHandle fRotated = nullptr;
    VWFC::PluginSupport::CParametricCustomBar fDataBar; // the angle while rotating
};

} // namespace Zeruzid

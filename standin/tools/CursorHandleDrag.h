#pragma once
// The host's cursor handles of plug-in objects: it asks the object type's cursor-handle provider about a
// custom control point of the object (its image and visibility, as when the handles are drawn, then its
// type, cursor and cue text, as when the cursor rests on it) and plays a drag of
// it as a user does, in one undo event of its own named "Drag Handle": the press (OnCursorAction_MouseDown,
// the cursor on the handle), every cursor position (OnCursorAction_MouseMove then OnCursorAction_Draw, the
// screen redrawn before each), and the release (OnCursorAction_Complete) or the user giving up
// (OnCursorAction_Cancel, after which the host undoes its event). A press answered false ends the drag at
// once. The event is kept only when something was recorded in it.
//
// Cursor positions are given as a user gives them, in the active layer's plane (z above the layer's
// elevation); the provider gets them in plan and in 3D, the 3D point at its height in the world. In the plan
// projection a user gives no height: the cursor moves in the plane of the pressed handle, so its 3D point
// has the handle's height whatever z is given. While the drag runs the host answers the drag's start and
// current points (ISDKTools::GetDragStartPoint), takes the reference point the provider hands at the press,
// offers the tool's interactive objects and shows them on request as feedback of the step, and answers the
// cursor in 3D as the current tool point. A press may make a tool the chosen one (the routing tools from a
// placeholder's end); it stays chosen after the drag.

#include "host/ProviderCursorHandles.h"
#include "host/SDKCustomBars.h"
#include "standin/tools/ScreenInteraction.h"

#include <optional>
#include <vector>

namespace Standin {

class Application;

struct HandleAnswers {
    int32_t type = 0;
    TXString cueText;
    TXString cursor;
    TXString image;
    VazavaZerev::Extension::ViewPt imageOffset;
    bool visible = false;
};

// One cursor position of a drag: the provider's answer to the move, the feedback it drew for it and the
// fields of the data bar installed afterwards (none when no bar is installed).
struct HandleMove {
    WorldPt3 cursor;
    bool answer = false;
    std::vector<ScreenFeedbackItem> feedback;
    std::optional<std::vector<CustomBarField>> dataBar;
};

struct HandleDragResult {
    bool mouseDown = false;
    // The reference point the provider handed at the press; none when it handed none.
    std::optional<WorldPt3> referencePoint;
    std::optional<std::vector<CustomBarField>> dataBarAfterPress;
    std::vector<HandleMove> moves;
    // The answer to the release; none when the drag ended at the press or was cancelled.
    std::optional<bool> complete;
    bool cancelled = false;
};

// Where the host draws the object's custom control point and where the cursor presses it: the point placed
// in the object's layer through its holders (Document::PlacementInLayer), so that a connector in an
// equipment object's profile group is pressed where it shows; the origin for a point the object does not
// have.
WorldPt3 HandlePosition(Application& app, HostObject* object, int32_t index);

// The provider's answers about the handle (`index` may be any number, as the host passes it on); none when
// the object is no plug-in object or its type offers no cursor-handle provider.
std::optional<HandleAnswers> AskCursorHandle(Application& app, HostObject* object, int32_t index);

// Plays the drag; none, with nothing sent, when the type offers no provider.
std::optional<HandleDragResult> DragCursorHandle(Application& app, HostObject* object, int32_t index,
                                                 const std::vector<WorldPt3>& moves, bool complete);

} // namespace Standin

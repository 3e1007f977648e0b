/*
 * Plays a drag as one message per cursor position, then an optional move of the selection. Run
 * sets up the state that the module's calls read and add to while a message is handled. The move
 * comes after the start and current points are cleared and has its own flag, under which drag
 * points are still taken.
 */
#include "standin/tools/ObjectDrag.h"

#include "standin/application/Application.h"
#include "standin/tools/SelectionEdits.h"

#include <algorithm>
#include <utility>

namespace Standin {

bool ObjectDrag::Run(HostObject* object, const WorldPt3& from, const std::vector<WorldPt3>& path, bool drop) {
    Document& document = fApp.Doc();
    if (!document.Contains(object) || path.empty())
        return false;
    document.SelectClicked(object);
    fStart = from;
    fMessages = 0;
    fDragPoints.clear();
    fHighlights = {};
    fTracked.clear();
    fPastLimits = nullptr;
    // A copy taken at the start, so a selection changed by the sink does not alter which objects
    // the cursor looks through.
    fDragged = document.Selected();
    ScreenInteraction& screen = fApp.Screen();
    screen.Begin();
    fSending = true;
    for (const WorldPt3& cursor : path) {
        fCurrent = cursor;
        fFeedback.clear();
        // Discards what was drawn before this message, so the take after it holds this message's
        // items alone.
        screen.TakeFeedback();
        if (fApp.ParametricTypes().Send(
                object, [](IParametricEventSink& sink) { sink.OnDrag(ParametricDragMessage()); }))
            ++fMessages;
        fScreenFeedback = screen.TakeFeedback();
    }
    fSending = false;
    screen.End();
    fStart.reset();
    fCurrent.reset();
    fDragged.clear();
    const WorldPt3 last = path.back();
    const WorldPt3 offset{last.x - from.x, last.y - from.y, last.z - from.z};
    // The sink may have deleted the object. A path from (0,0,0) over (5,0,0) back to (0,0,0) gives
    // a zero offset and so no drop.
    if (drop && offset != WorldPt3{} && document.Contains(object))
        Drop(object, offset);
    return true;
}

HostObject* ObjectDrag::ObjectUnderCursor() const {
    if (!fCurrent)
        return nullptr;
    return TopmostObjectAt(fApp.Doc(), *fCurrent, [this](const HostObject* object) {
        return std::ranges::find(fDragged, object) != fDragged.end();
    });
}

HostObject* ObjectDrag::TrackTool() {
    HostObject* under = ObjectUnderCursor();
    fTracked.push_back(under);
    return under;
}

void ObjectDrag::Drop(HostObject* object, const WorldPt3& offset) {
    std::vector<HostObject*> moving{object};
    for (HostObject* selected : fApp.Doc().Selected())
        if (selected != object)
            moving.push_back(selected);
    fDropping = true;
    fPastLimits = MoveObjects(fApp, moving, offset, "Drag");
    fDropping = false;
}

} // namespace Standin

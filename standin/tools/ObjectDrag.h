#pragma once
// The user dragging an object with the selection tool, as a host plays it. The dragged object is selected
// (alone, when it was not selected yet). While the cursor moves, the sink of a plug-in object's type gets
// one drag message (OnDrag) per cursor position, handed the dragged object; the module asks the host for
// the drag's start and current points and draws its feedback lines into the drag. On the drop, when the
// cursor left the start point, the host moves the selection by the drag's offset in an undo event of its
// own, named "Drag", as SelectionEdits.h moves objects: the dragged object first, then the other selected
// objects in drawing order; a drop that would put one past the drawing's limits moves nothing.
// While the drag runs the object under the cursor is the topmost one other than the dragged objects (the
// dragged object and the selection); the points the module hands as the drag point (while the cursor
// moves and while the drop moves the objects), the tool highlighting it asks for and the objects the host
// reports when the module tracks the tool are recorded for the drag. While the drag messages run the
// host's drag state is 1. Each feedback line keeps the highlight colour and pen colour it was drawn with;
// what the module draws on the screen (ovals, boxes, ISDKScreenFeedback) in a message is kept with it.

#include "host/HostTypes.h"
#include "standin/document/HostObject.h"
#include "standin/tools/ScreenInteraction.h"
#include "standin/tools/ToolSession.h"

#include <optional>
#include <vector>

namespace Standin {

class Application;

// A feedback line of a drag with the highlight colour (program variable 1809) and pen colour index (262) it
// was drawn with; lines compare by their ends.
struct DragFeedbackLine : FeedbackLine {
    TRGBColor highlight;
    uint16_t penColor = 0;
};

class ObjectDrag {
public:
    explicit ObjectDrag(Application& app) : fApp(app) {}
    ObjectDrag(const ObjectDrag&) = delete;
    ObjectDrag& operator=(const ObjectDrag&) = delete;

    // Drags the object from `from` through each cursor position of `path` (the last is the drop) and
    // drops it; without `drop` the user cancels the drag at the last position instead, and nothing moves.
    // False, with nothing done, for an object not in the drawing or an empty path.
    bool Run(HostObject* object, const WorldPt3& from, const std::vector<WorldPt3>& path, bool drop = true);

    // While a drag runs: its start and current points; empty otherwise.
    std::optional<WorldPt3> StartPoint() const { return fStart; }
    std::optional<WorldPt3> CurrentPoint() const { return fCurrent; }
    bool IsActive() const { return fStart.has_value(); }
    // While the cursor moves or the drop moves the objects: the drag takes drag points.
    bool TakesDragPoints() const { return IsActive() || fDropping; }
    // The topmost object under the current point other than the dragged objects; null for none or when
    // no drag runs.
    HostObject* ObjectUnderCursor() const;
    // The points the module handed as the drag point in the last drag (its drop included), in order.
    void SetDragPoint(const WorldPt3& point) { fDragPoints.push_back(point); }
    const std::vector<WorldPt3>& DragPoints() const { return fDragPoints; }
    // The tool highlighting of the last drag.
    Highlighting& Highlights() { return fHighlights; }

    // Whether the drag messages run: the host's drag state is then 1.
    bool SendsMessages() const { return fSending; }
    // The module tracks the tool: the object under the cursor, recorded for the drag.
    HostObject* TrackTool();
    // The objects reported each time the module tracked the tool in the last drag (null for none), in order.
    const std::vector<HostObject*>& Tracked() const { return fTracked; }

    // Feedback the module draws while a drag runs; the lines and screen items of the last drag message are
    // kept after the drag, each message starting them anew.
    void AddFeedbackLine(const DragFeedbackLine& line) { fFeedback.push_back(line); }
    const std::vector<DragFeedbackLine>& Feedback() const { return fFeedback; }
    const std::vector<ScreenFeedbackItem>& ScreenFeedback() const { return fScreenFeedback; }
    // The drag messages the sink got in the last drag.
    size_t Messages() const { return fMessages; }
    // The object the last drop would have put past the drawing's limits (SelectionEdits.h), whereupon
    // nothing moved; null when the drop moved the selection, or there was none.
    const HostObject* PastLimits() const { return fPastLimits; }

private:
    void Drop(HostObject* object, const WorldPt3& offset);

    Application& fApp;
    std::optional<WorldPt3> fStart;
    std::optional<WorldPt3> fCurrent;
    std::vector<DragFeedbackLine> fFeedback;
    std::vector<ScreenFeedbackItem> fScreenFeedback;
    std::vector<HostObject*> fTracked;
    bool fSending = false;
    size_t fMessages = 0;
    std::vector<HostObject*> fDragged;
    std::vector<WorldPt3> fDragPoints;
    bool fDropping = false;
    const HostObject* fPastLimits = nullptr;
    Highlighting fHighlights;
};

} // namespace Standin

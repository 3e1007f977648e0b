#pragma once
// The host's own edits of selected objects, each in one undo event of its own:
// - moving objects by an offset, as its move command and the drop of a drag do: each object, in the order
//   given, is recorded before and moved, which sends it state 1 carrying the move (UpdateSupports.h); once
//   all of them moved, so that an object reading its neighbours finds them in place, each moved object whose
//   type declares that its objects are reset on a move is reset, once, in that order; last each is recorded
//   after the move;
// - turning objects counter-clockwise about a centre in plan, as its rotate command does: each object, in
//   the order given, is recorded before, transformed (state 1 without an offset, then state 2 with the
//   turn: UpdateSupports.h), reset when its type declares that its objects are reset on a move, and
//   recorded after;
// - mirroring objects across an axis in plan, the line through two different points, as its mirror command
//   does: the same as a turn, the object's placement reflected (its matrix then mirrors);
// - deleting objects, as its delete command does: each object, in the order given, gets state 14 while it
//   is still in the drawing and is then deleted, recorded by the host. What the state's receivers change
//   or delete (a companion they keep in step) goes into the same event. The notifications that a deletion
//   started and ended (ObjUpdateSupport.h) come before the first state 14 and after the last deletion,
//   inside the event, whatever the number of objects.
// - pasting copies of objects, as its copy and paste commands do: the objects selected before are
//   deselected; each object, in the order given, is copied with its contents, records and tagged data
//   (Document::Duplicate: without names), the copy put at the front of the active layer, moved by the
//   offset without a state (a paste is no move), recorded as made and selected. Once every copy is in the
//   drawing, each gets states 13 and 0 (UpdateSupports.h) and is then reset, in that order; the states and
//   the resets are framed by one ResetStep, so that a module does once, at the end, what each copy's
//   regeneration would do for all. Undoing the event takes the copies out and gives back the selection.
// The move, the turn and the mirror are framed alike by the notifications that a move started and ended
// (ObjUpdateSupport.h), inside the event, before the first object is recorded and after the last one.
// An object no longer in the drawing when its turn comes (one that a receiver deleted) is passed over.
// A move, turn or mirror that would put some point of an object past the drawing's limits (a coordinate
// beyond kMaxLegalWorldCoord: PastLimits) is refused, as a host refuses it: nothing is sent, recorded or
// changed, and the edit answers that object; it answers null when it was made.
// A reset of several objects in one step, as its regeneration of a selection runs, is framed by a ResetStep:
// no undo event (a reset is no edit to undo), the notifications that a reset started and ended around it.

#include "host/HostTypes.h"
#include "standin/document/HostObject.h"

#include <vector>

namespace Standin {

class Application;
class Document;

const HostObject* MoveObjects(Application& app, const std::vector<HostObject*>& objects,
                              const WorldPt3& offset, const TXString& eventName);
const HostObject* RotateObjects(Application& app, const std::vector<HostObject*>& objects, double degrees,
                                const WorldPt& centre, const TXString& eventName);
const HostObject* MirrorObjects(Application& app, const std::vector<HostObject*>& objects,
                                const WorldPt& axisStart, const WorldPt& axisEnd, const TXString& eventName);
// The first of the objects (in the drawing) that the edit would put past the drawing's limits: a corner of
// its plan bounds, the bottom or top of its box in space, or its insertion point, placed by the edit, with a
// coordinate beyond kMaxLegalWorldCoord; null when every one stays inside.
const HostObject* PastLimits(const Document& document, const std::vector<HostObject*>& objects,
                             const TransformMatrix& edit);
void DeleteObjects(Application& app, const std::vector<HostObject*>& objects, const TXString& eventName);

// The copies a paste made, in the order of their objects, those a receiver deleted meanwhile left out; or the
// first object whose copy would lie past the drawing's limits, nothing pasted.
struct Pasted {
    std::vector<HostObject*> copies;
    const HostObject* outside = nullptr;
};
Pasted PasteObjects(Application& app, const std::vector<HostObject*>& objects, const WorldPt3& offset,
                    const TXString& eventName);

// Sends the notification that a reset of several objects started when made, and the one that it ended when
// it goes (ObjUpdateSupport.h), after the resets made meanwhile and every reset they queued.
class ResetStep {
public:
    explicit ResetStep(Application& app);
    ~ResetStep();
    ResetStep(const ResetStep&) = delete;
    ResetStep& operator=(const ResetStep&) = delete;

private:
    Application& fApp;
};

} // namespace Standin

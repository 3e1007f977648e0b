/*
 * Runs edits over a list of objects, each edit as one undo event with start and end notifications
 * inside it. Moves, turns, mirrors and pastes first pass the whole list through PastLimits, so a
 * refusal comes before the event opens and leaves nothing half done. Turns and mirrors differ only
 * in their matrix and share TransformEach, while a move makes separate passes of its own. Moves
 * and transforms keep asking whether the document still contains an object, because the code that
 * a step sets off may delete it.
 */
#include "standin/tools/SelectionEdits.h"

#include "host/ObjUpdateSupport.h"
#include "standin/application/Application.h"
#include "standin/document/Placement.h"

#include <cmath>
#include <numbers>

namespace Standin {

namespace {

// A coordinate exactly at the limit is still inside.
bool InsideLimits(const WorldPt3& point) {
    // Written so that a coordinate that is no number lies outside too.
    return std::abs(point.x) <= kMaxLegalWorldCoord && std::abs(point.y) <= kMaxLegalWorldCoord &&
           std::abs(point.z) <= kMaxLegalWorldCoord;
}

bool StaysInside(const Document& document, const HostObject* object, const TransformMatrix& edit) {
    // An object whose plan bounds and box are both empty is judged by this point alone.
    if (!InsideLimits(Apply(edit, object->matrix.offset)))
        return false;
    // All four corners are placed, since a turn can make any of them the outermost: (1, 1) turned
    // by 45 degrees about the origin lands at about (0, 1.414), higher than it was.
    if (const WorldRect plan = document.Bounds(object); !plan.IsEmpty())
        for (const WorldPt3& corner :
             {WorldPt3{plan.left, plan.bottom, 0}, WorldPt3{plan.right, plan.bottom, 0},
              WorldPt3{plan.left, plan.top, 0}, WorldPt3{plan.right, plan.top, 0}})
            if (!InsideLimits(Apply(edit, corner)))
                return false;
    // The edits turn and mirror in plan only: the heights move by the edit's own height.
    if (const WorldCube space = document.Cube(object); !space.IsEmpty())
        for (const double z : {space.lower.z, space.upper.z})
            if (!InsideLimits({0, 0, z + edit.offset.z}))
                return false;
    return true;
}

} // namespace

const HostObject* PastLimits(const Document& document, const std::vector<HostObject*>& objects,
                             const TransformMatrix& edit) {
    for (const HostObject* object : objects)
        if (document.Contains(object) && !StaysInside(document, object, edit))
            return object;
    return nullptr;
}

const HostObject* MoveObjects(Application& app, const std::vector<HostObject*>& objects,
                              const WorldPt3& offset, const TXString& eventName) {
    Document& document = app.Doc();
    TransformMatrix shift;
    shift.offset = offset;
    // An empty list passes this check, so the event is opened and both notifications are sent for
    // it all the same.
    if (const HostObject* outside = PastLimits(document, objects, shift))
        return outside;
    document.OpenUndoEvent();
    document.NameUndoEvent(eventName);
    app.ObjectUpdates().SendNotification(VazavaZerev::Extension::kNotification_MoveStarted, 0);
    for (HostObject* moved : objects)
        if (document.Contains(moved)) {
            // This has to come before the move, or the record would hold the new placement and
            // undo would have nothing to go back to.
            document.RecordUndo(UndoRecordKind::BeforeSwap, moved);
            app.SDK().MoveObject(moved, offset);
        }
    // Asked again for each object, as a move or an earlier reset may have deleted it.
    for (HostObject* moved : objects)
        if (document.Contains(moved) && app.ParametricTypes().ResetsOnMove(moved))
            app.Regenerations().Reset(moved);
    // Taken after all the resets, so that the record includes what they rebuilt.
    for (HostObject* moved : objects)
        if (document.Contains(moved))
            document.RecordUndo(UndoRecordKind::AfterSwap, moved);
    app.ObjectUpdates().SendNotification(VazavaZerev::Extension::kNotification_MoveEnded, 0);
    document.EndUndoEvent();
    return nullptr;
}

namespace {

// Counter-clockwise about the centre: a point p goes to R(p - centre) + centre.
TransformMatrix TurnAbout(double degrees, const WorldPt& centre) {
    const double radians = degrees * std::numbers::pi / 180;
    TransformMatrix turn;
    // Row 0 is where the x axis goes and row 1 where the y axis goes: for 90 degrees (0, 1) and
    // (-1, 0).
    turn.v[0][0] = std::cos(radians);
    turn.v[0][1] = std::sin(radians);
    turn.v[1][0] = -std::sin(radians);
    turn.v[1][1] = std::cos(radians);
    // The matrix has no offset yet, so this is the centre turned about the origin; the offset then
    // brings it back to its place. For 90 degrees about (2, 1) the turned centre is (-1, 2) and
    // the offset (3, -1).
    const WorldPt3 shifted = Apply(turn, {centre.x, centre.y, 0});
    turn.offset = {centre.x - shifted.x, centre.y - shifted.y, 0};
    return turn;
}

// Across the line through a and b (different points): a point p goes to M(p - a) + a, M reflecting the
// direction of the line onto itself and its normal onto its opposite.
TransformMatrix MirrorAcross(const WorldPt& a, const WorldPt& b) {
    // A reflection is written with twice the angle of its line, so swapping a and b changes
    // nothing: the angle shifts by half a turn, its double by a full one. For a line at 45 degrees
    // x and y trade places, and (3, 1) goes to (1, 3).
    const double twice = 2 * std::atan2(b.y - a.y, b.x - a.x);
    TransformMatrix mirror;
    mirror.v[0][0] = std::cos(twice);
    mirror.v[0][1] = std::sin(twice);
    mirror.v[1][0] = std::sin(twice);
    mirror.v[1][1] = -std::cos(twice);
    // As in TurnAbout, the offset keeps a point of the axis where it is. For the horizontal line
    // at y = 5, a = (0, 5) reflects to (0, -5), the offset is (0, 10), and a point at y = 7 goes
    // to y = 3.
    const WorldPt3 reflected = Apply(mirror, {a.x, a.y, 0});
    mirror.offset = {a.x - reflected.x, a.y - reflected.y, 0};
    return mirror;
}

// Each object recorded, transformed (states 1 and 2), reset when its type asks for it and recorded again.
const HostObject* TransformEach(Application& app, const std::vector<HostObject*>& objects,
                                const TransformMatrix& edit, const TXString& eventName) {
    Document& document = app.Doc();
    if (const HostObject* outside = PastLimits(document, objects, edit))
        return outside;
    document.OpenUndoEvent();
    document.NameUndoEvent(eventName);
    app.ObjectUpdates().SendNotification(VazavaZerev::Extension::kNotification_MoveStarted, 0);
    // Each object is finished before the next one starts, unlike in MoveObjects, so a reset here
    // finds the later objects of the list still in their old places.
    for (HostObject* edited : objects) {
        if (!document.Contains(edited))
            continue;
        document.RecordUndo(UndoRecordKind::BeforeSwap, edited);
        app.SDK().TransformObject(edited, edit);
        // Both the transform and the reset may end with the object deleted, so the document is
        // asked after each of them before the object is used again.
        if (document.Contains(edited) && app.ParametricTypes().ResetsOnMove(edited))
            app.Regenerations().Reset(edited);
        if (document.Contains(edited))
            document.RecordUndo(UndoRecordKind::AfterSwap, edited);
    }
    app.ObjectUpdates().SendNotification(VazavaZerev::Extension::kNotification_MoveEnded, 0);
    document.EndUndoEvent();
    return nullptr;
}

} // namespace

const HostObject* RotateObjects(Application& app, const std::vector<HostObject*>& objects, double degrees,
                                const WorldPt& centre, const TXString& eventName) {
    return TransformEach(app, objects, TurnAbout(degrees, centre), eventName);
}

const HostObject* MirrorObjects(Application& app, const std::vector<HostObject*>& objects,
                                const WorldPt& axisStart, const WorldPt& axisEnd, const TXString& eventName) {
    return TransformEach(app, objects, MirrorAcross(axisStart, axisEnd), eventName);
}

// Nothing is placed anywhere, so there is no limit to check and no object to answer.
void DeleteObjects(Application& app, const std::vector<HostObject*>& objects, const TXString& eventName) {
    Document& document = app.Doc();
    document.OpenUndoEvent();
    document.NameUndoEvent(eventName);
    app.ObjectUpdates().SendNotification(VazavaZerev::Extension::kNotification_DeletionStarted, 0);
    for (HostObject* deleted : objects)
        app.SDK().DeleteObject(deleted);
    app.ObjectUpdates().SendNotification(VazavaZerev::Extension::kNotification_DeletionEnded, 0);
    document.EndUndoEvent();
}

namespace {

// The objects' copies at the front of the active layer, moved, recorded as made and selected alone.
std::vector<HostObject*> PlaceCopies(Document& document, const std::vector<HostObject*>& objects,
                                     const WorldPt3& offset) {
    for (HostObject* selected : document.Traverse(TraversalOptions::AllSelected)) {
        // Recorded while the object is still selected, so that undo can give the selection back.
        document.RecordUndo(UndoRecordKind::Deselect, selected);
        document.SetSelected(selected, false);
    }
    std::vector<HostObject*> copies;
    for (HostObject* object : objects) {
        HostObject* copy = document.Duplicate(object);
        // An object that could not be copied leaves no gap, so the copies may be fewer than the
        // objects and must not be matched to them by position.
        if (!copy)
            continue;
        document.MoveToContainer(copy, document.ActiveLayer());
        document.Move(copy, offset);
        // Recorded once the copy is in its layer and moved, so the record holds its final place.
        // There is no record from before, as the copy did not exist.
        document.RecordUndo(UndoRecordKind::AfterSwap, copy);
        document.SetSelected(copy, true);
        copies.push_back(copy);
    }
    return copies;
}

} // namespace

Pasted PasteObjects(Application& app, const std::vector<HostObject*>& objects, const WorldPt3& offset,
                    const TXString& eventName) {
    Document& document = app.Doc();
    TransformMatrix shift;
    shift.offset = offset;
    // The originals stand in for their copies, which will lie where the originals do, shifted by
    // the offset.
    if (const HostObject* outside = PastLimits(document, objects, shift))
        return {{}, outside};
    document.OpenUndoEvent();
    document.NameUndoEvent(eventName);
    std::vector<HostObject*> copies;
    {
        // The inner block ends the step before the undo event closes, so that whatever receivers
        // change at the end notification belongs to the same event.
        const ResetStep resets(app);
        copies = PlaceCopies(document, objects, offset);
        for (HostObject* copy : copies)
            app.ObjectUpdates().ObjectAdded(copy);
        for (HostObject* copy : copies)
            app.Regenerations().Reset(copy);
    }
    document.EndUndoEvent();
    // Done last because the notification at the end of the step may delete a copy too, and the
    // caller must not be given a pointer to it.
    std::erase_if(copies, [&document](const HostObject* copy) { return !document.Contains(copy); });
    return {copies, nullptr};
}

ResetStep::ResetStep(Application& app) : fApp(app) {
    fApp.ObjectUpdates().SendNotification(VazavaZerev::Extension::kNotification_ResetStarted, 0);
}

// Sending from the destructor pairs the end with the start even when a reset in between leaves by
// an exception.
ResetStep::~ResetStep() {
    fApp.ObjectUpdates().SendNotification(VazavaZerev::Extension::kNotification_ResetEnded, 0);
}

} // namespace Standin

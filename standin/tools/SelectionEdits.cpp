#include "standin/tools/SelectionEdits.h"

#include "host/ObjUpdateSupport.h"
#include "standin/application/Application.h"
#include "standin/document/Placement.h"

#include <cmath>
#include <numbers>

namespace Standin {

void MoveObjects(Application& app, const std::vector<HostObject*>& objects, const WorldPt3& offset,
                 const TXString& eventName) {
    Document& document = app.Doc();
    document.OpenUndoEvent();
    document.NameUndoEvent(eventName);
    app.ObjectUpdates().SendNotification(VazavaZerev::Extension::kNotification_MoveStarted, 0);
    for (HostObject* moved : objects)
        if (document.Contains(moved)) {
            document.RecordUndo(UndoRecordKind::BeforeSwap, moved);
            app.SDK().MoveObject(moved, offset);
        }
    for (HostObject* moved : objects)
        if (document.Contains(moved) && app.ParametricTypes().ResetsOnMove(moved))
            app.Regenerations().Reset(moved);
    for (HostObject* moved : objects)
        if (document.Contains(moved))
            document.RecordUndo(UndoRecordKind::AfterSwap, moved);
    app.ObjectUpdates().SendNotification(VazavaZerev::Extension::kNotification_MoveEnded, 0);
    document.EndUndoEvent();
}

namespace {

// Counter-clockwise about the centre: a point p goes to R(p - centre) + centre.
TransformMatrix TurnAbout(double degrees, const WorldPt& centre) {
    const double radians = degrees * std::numbers::pi / 180;
    TransformMatrix turn;
    turn.v[0][0] = std::cos(radians);
    turn.v[0][1] = std::sin(radians);
    turn.v[1][0] = -std::sin(radians);
    turn.v[1][1] = std::cos(radians);
    const WorldPt3 shifted = Apply(turn, {centre.x, centre.y, 0});
    turn.offset = {centre.x - shifted.x, centre.y - shifted.y, 0};
    return turn;
}

// Across the line through a and b (different points): a point p goes to M(p - a) + a, M reflecting the
// direction of the line onto itself and its normal onto its opposite.
TransformMatrix MirrorAcross(const WorldPt& a, const WorldPt& b) {
    const double twice = 2 * std::atan2(b.y - a.y, b.x - a.x);
    TransformMatrix mirror;
    mirror.v[0][0] = std::cos(twice);
    mirror.v[0][1] = std::sin(twice);
    mirror.v[1][0] = std::sin(twice);
    mirror.v[1][1] = -std::cos(twice);
    const WorldPt3 reflected = Apply(mirror, {a.x, a.y, 0});
    mirror.offset = {a.x - reflected.x, a.y - reflected.y, 0};
    return mirror;
}

// Each object recorded, transformed (states 1 and 2), reset when its type asks for it and recorded again.
void TransformEach(Application& app, const std::vector<HostObject*>& objects, const TransformMatrix& edit,
                   const TXString& eventName) {
    Document& document = app.Doc();
    document.OpenUndoEvent();
    document.NameUndoEvent(eventName);
    app.ObjectUpdates().SendNotification(VazavaZerev::Extension::kNotification_MoveStarted, 0);
    for (HostObject* edited : objects) {
        if (!document.Contains(edited))
            continue;
        document.RecordUndo(UndoRecordKind::BeforeSwap, edited);
        app.SDK().TransformObject(edited, edit);
        if (document.Contains(edited) && app.ParametricTypes().ResetsOnMove(edited))
            app.Regenerations().Reset(edited);
        if (document.Contains(edited))
            document.RecordUndo(UndoRecordKind::AfterSwap, edited);
    }
    app.ObjectUpdates().SendNotification(VazavaZerev::Extension::kNotification_MoveEnded, 0);
    document.EndUndoEvent();
}

} // namespace

void RotateObjects(Application& app, const std::vector<HostObject*>& objects, double degrees,
                   const WorldPt& centre, const TXString& eventName) {
    TransformEach(app, objects, TurnAbout(degrees, centre), eventName);
}

void MirrorObjects(Application& app, const std::vector<HostObject*>& objects, const WorldPt& axisStart,
                   const WorldPt& axisEnd, const TXString& eventName) {
    TransformEach(app, objects, MirrorAcross(axisStart, axisEnd), eventName);
}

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

ResetStep::ResetStep(Application& app) : fApp(app) {
    fApp.ObjectUpdates().SendNotification(VazavaZerev::Extension::kNotification_ResetStarted, 0);
}

ResetStep::~ResetStep() {
    fApp.ObjectUpdates().SendNotification(VazavaZerev::Extension::kNotification_ResetEnded, 0);
}

} // namespace Standin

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

} // namespace

void RotateObjects(Application& app, const std::vector<HostObject*>& objects, double degrees,
                   const WorldPt& centre, const TXString& eventName) {
    const TransformMatrix turn = TurnAbout(degrees, centre);
    Document& document = app.Doc();
    document.OpenUndoEvent();
    document.NameUndoEvent(eventName);
    for (HostObject* turned : objects) {
        if (!document.Contains(turned))
            continue;
        document.RecordUndo(UndoRecordKind::BeforeSwap, turned);
        app.SDK().TransformObject(turned, turn);
        if (document.Contains(turned) && app.ParametricTypes().ResetsOnMove(turned))
            app.Regenerations().Reset(turned);
        if (document.Contains(turned))
            document.RecordUndo(UndoRecordKind::AfterSwap, turned);
    }
    document.EndUndoEvent();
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

} // namespace Standin

#include "standin/tools/SelectionEdits.h"

#include "standin/application/Application.h"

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

void DeleteObjects(Application& app, const std::vector<HostObject*>& objects, const TXString& eventName) {
    Document& document = app.Doc();
    document.OpenUndoEvent();
    document.NameUndoEvent(eventName);
    for (HostObject* deleted : objects)
        app.SDK().DeleteObject(deleted);
    document.EndUndoEvent();
}

} // namespace Standin

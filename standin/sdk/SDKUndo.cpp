// Undo events, as UndoJournal.h describes them; every call is also written to the call log.

#include "standin/application/Application.h"

namespace Standin {

// Starts the group of calls that forwards an undo event to the document. The log line comes first,
// so the log keeps the order in which calls were made.
void HostSDK::SupportUndoAndRemove() {
    Log("SupportUndoAndRemove");
    Doc().OpenUndoEvent();
}

void HostSDK::SetUndoMethod(int16_t undoMethod) {
    Log("SetUndoMethod(" + std::to_string(undoMethod) + ")");
    Doc().SetUndoMethod(undoMethod);
}

void HostSDK::NameUndoEvent(const TXString& name) {
    Log("NameUndoEvent(" + name.GetStdString() + ")");
    Doc().NameUndoEvent(name);
}

void HostSDK::EndUndoEvent() {
    Log("EndUndoEvent");
    Doc().EndUndoEvent();
}

void HostSDK::UndoAndRemove() {
    Log("UndoAndRemove");
    Doc().UndoAndRemove();
}

// The seven Add calls below all come through here and differ only in the name logged and the kind
// recorded. An object the document does not own gives false before anything is logged or recorded.
bool HostSDK::RecordUndo(const char* call, UndoRecordKind kind, MCObjectHandle object) {
    if (!Doc().Owns(object))
        return false;
    // Written before the document answers, so the line stands even when its RecordUndo then
    // returns false.
    Log(std::string(call) + "(" + Document::Label(object) + ")");
    return Doc().RecordUndo(kind, object);
}

bool HostSDK::AddBeforeMoveObject(MCObjectHandle object) {
    return RecordUndo("AddBeforeMoveObject", UndoRecordKind::BeforeMove, object);
}

bool HostSDK::AddAfterMoveObject(MCObjectHandle object) {
    return RecordUndo("AddAfterMoveObject", UndoRecordKind::AfterMove, object);
}

bool HostSDK::AddBeforeSwapObject(MCObjectHandle object) {
    return RecordUndo("AddBeforeSwapObject", UndoRecordKind::BeforeSwap, object);
}

bool HostSDK::AddAfterSwapObject(MCObjectHandle object) {
    return RecordUndo("AddAfterSwapObject", UndoRecordKind::AfterSwap, object);
}

// Makes one record of its own kind and one log line, not a BeforeSwap record followed by an
// AfterSwap one.
bool HostSDK::AddBothSwapObject(MCObjectHandle object) {
    return RecordUndo("AddBothSwapObject", UndoRecordKind::BothSwap, object);
}

bool HostSDK::AddUndoSelect(MCObjectHandle object) {
    return RecordUndo("AddUndoSelect", UndoRecordKind::Select, object);
}

bool HostSDK::AddUndoDeselect(MCObjectHandle object) {
    return RecordUndo("AddUndoDeselect", UndoRecordKind::Deselect, object);
}

} // namespace Standin

#pragma once
// The host's undo events. An event is opened with SupportUndoAndRemove and the undo method, named,
// filled with records of the objects before and after their changes, and ended normally or undone and
// removed. A record made while no event is open is accepted and kept in no event.

#include "host/HostTypes.h"

class ISDKUndo {
public:
    virtual void SupportUndoAndRemove() = 0;
    virtual void SetUndoMethod(int16_t undoMethod) = 0;
    virtual void NameUndoEvent(const TXString& name) = 0;
    virtual void EndUndoEvent() = 0;
    virtual void UndoAndRemove() = 0;

    // Each answers true when the record was taken.
    virtual bool AddBeforeMoveObject(MCObjectHandle object) = 0;
    virtual bool AddAfterMoveObject(MCObjectHandle object) = 0;
    virtual bool AddBeforeSwapObject(MCObjectHandle object) = 0;
    virtual bool AddAfterSwapObject(MCObjectHandle object) = 0;
    virtual bool AddBothSwapObject(MCObjectHandle object) = 0;
    virtual bool AddUndoSelect(MCObjectHandle object) = 0;
    virtual bool AddUndoDeselect(MCObjectHandle object) = 0;

protected:
    ~ISDKUndo() = default;
};

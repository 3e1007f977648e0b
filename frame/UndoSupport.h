#pragma once
// One undo event of the host per user action. Made with an undo method and a name, the object opens an
// event and ends it exactly once, in Close or in the destructor: normally, or undone and removed after
// SetState(false). Made without arguments it opens nothing. The recording operations record into whatever
// event the host has open, whoever opened it.

#include "host/HostTypes.h"

// The undo method the module's actions open their events with.
inline constexpr int16_t kUndoMethod = 21;

class CUndoSupport {
public:
    CUndoSupport() = default;
    CUndoSupport(int16_t undoMethod, TXString eventName);
    ~CUndoSupport();
    CUndoSupport(const CUndoSupport&) = delete;
    CUndoSupport& operator=(const CUndoSupport&) = delete;

    void Close();
    // True keeps the event when it ends; false undoes and removes it.
    void SetState(bool keep) { fKeep = keep; }

    bool AddBeforeMoveObject(MCObjectHandle object);
    bool AddAfterMoveObject(MCObjectHandle object);
    bool AddBeforeSwapObject(MCObjectHandle object);
    bool AddAfterSwapObject(MCObjectHandle object);
    bool AddBothSwapObject(MCObjectHandle object);
    bool AddUndoSelectObj(MCObjectHandle object);
    bool AddUndoDeselectObj(MCObjectHandle object);

private:
    bool fKeep = false;
    bool fOpen = false;
    int16_t fUndoMethod = -1;
};

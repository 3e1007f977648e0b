/*
 * Opens an undo event in the constructor and ends it through Close, which the destructor also
 * calls. The recording methods pass straight to the host and return its answer, without looking at
 * fOpen.
 */
#include "frame/UndoSupport.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

CUndoSupport::CUndoSupport(int16_t undoMethod, TXString eventName)
    : fKeep(true), fOpen(true), fUndoMethod(undoMethod) {
    gSDK->SupportUndoAndRemove();
    gSDK->SetUndoMethod(fUndoMethod);
    // An empty name leaves the event unnamed.
    if (!eventName.IsEmpty())
        gSDK->NameUndoEvent(eventName);
}

CUndoSupport::~CUndoSupport() {
    Close();
}

void CUndoSupport::Close() {
    // A default-made object leaves here, so it does not end an event opened elsewhere; so does a
    // second Close.
    if (!fOpen)
        return;
    fOpen = false;
    if (fKeep)
        gSDK->EndUndoEvent();
    else
        gSDK->UndoAndRemove();
}

bool CUndoSupport::AddBeforeMoveObject(MCObjectHandle object) {
    return gSDK->AddBeforeMoveObject(object);
}

bool CUndoSupport::AddAfterMoveObject(MCObjectHandle object) {
    return gSDK->AddAfterMoveObject(object);
}

bool CUndoSupport::AddBeforeSwapObject(MCObjectHandle object) {
    return gSDK->AddBeforeSwapObject(object);
}

bool CUndoSupport::AddAfterSwapObject(MCObjectHandle object) {
    return gSDK->AddAfterSwapObject(object);
}

bool CUndoSupport::AddBothSwapObject(MCObjectHandle object) {
    return gSDK->AddBothSwapObject(object);
}

bool CUndoSupport::AddUndoSelectObj(MCObjectHandle object) {
    return gSDK->AddUndoSelect(object);
}

bool CUndoSupport::AddUndoDeselectObj(MCObjectHandle object) {
    return gSDK->AddUndoDeselect(object);
}

#pragma once
// While one lives, what the module makes is a tool's temporary objects (ISDK::SetKeepCreatedObjects): a
// preview, such as a rubber band among the tool's interactive objects, that leaves no trace in the drawing,
// takes no undo record and no reference number. The host's setting comes back as it was when it ends.

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

class TemporaryObjects {
public:
    TemporaryObjects() : fKeep(gSDK->GetKeepCreatedObjects()) { gSDK->SetKeepCreatedObjects(false); }
    ~TemporaryObjects() { gSDK->SetKeepCreatedObjects(fKeep); }
    TemporaryObjects(const TemporaryObjects&) = delete;
    TemporaryObjects& operator=(const TemporaryObjects&) = delete;

private:
    bool fKeep;
};

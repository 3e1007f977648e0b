#pragma once
// An object-update support context that subscribes nothing and carries no event: what a support gets from
// Init when it is only asked for a unit factor.

#include "host/ObjUpdateSupport.h"

namespace Zeruzid {

class FakeContext : public VazavaZerev::Extension::IObjUpdateSupportContext {
public:
    int16_t AcceptStateChanges(const TXString&) override { return -1; }
    int16_t AcceptInternalStateChanges(const TXString&) override { return -1; }
    int16_t AcceptObjectTypeStateChanges(int16_t) override { return -1; }
    void AcceptNotification(OSType) override {}
    void AcceptResourceBrowserDoubleClick() override {}
    OSType GetNotificationCode() override { return 0; }
    int64_t GetNotificationData() override { return 0; }
    int16_t GetObjectTypeID(MCObjectHandle) override { return -1; }
    MCObjectHandle GetDoubleClickedSymbol() override { return nullptr; }
};

} // namespace Zeruzid

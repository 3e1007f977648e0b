#pragma once
// An object-update support that subscribes "AppA" and "WKSL" and clears its flag on "AppA". It is not
// registered with the host.

#include "host/ObjUpdateSupport.h"
#include "host/VCOMImpl.h"

namespace VazavaZerev::Extension {

class IObjUpdateSupport_Updater : public VCOMImpl<IObjUpdateSupport> {
public:
    void Init(IObjUpdateSupportContext* context) override;
    void OnNotification(IObjUpdateSupportContext* context) override;

    bool IsPending() const { return fPending; }

private:
    bool fPending = true;
};

} // namespace VazavaZerev::Extension

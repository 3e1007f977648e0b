#pragma once
// An object-update support that hands the resource browser's double-clicks on symbol definitions to the
// resource-browser listeners. It is not registered with the host.

#include "host/ObjUpdateSupport.h"
#include "host/VCOMImpl.h"
#include "services/ResourceEventManager.h"

namespace VazavaZerev::Extension {

class IObjUpdateSupport_Resource : public VCOMImpl<IObjUpdateSupport> {
public:
    void Init(IObjUpdateSupportContext* context) override;
    bool OnResourceBrowserDoubleClickOnSymbol(IObjUpdateSupportContext* context, TXString& toolName) override;

private:
    cResourceEventManager fManager;
};

} // namespace VazavaZerev::Extension

#pragma once
// The object definition "QV_CablecarrierComponent" of the cable-carrier components, the event sink it
// makes, its Object-Info pane and its select-similar provider.

#include "components/CProviderSelectSimilar_MEPComponent.h"
#include "components/CProvider_CableCarrierComponent.h"
#include "components/ComponentsIdentifiers.h"
#include "components/MEPComponentDefinition.h"
#include "components/MEPComponent_EventSink.h"

namespace Zeruzid {

class CableCarrierComponent_EventSink : public MEPComponent_EventSink {
public:
    explicit CableCarrierComponent_EventSink(IVWUnknown* parent)
        : MEPComponent_EventSink(parent, MEP::kElectrical) {}
};

class CableCarrierComponent
    : public MEPComponentDefinitionWithPane<CableCarrierComponent_EventSink, CProvider_CableCarrierComponent,
                                            CProviderSelectSimilar_CableCarrierComponent> {
public:
    explicit CableCarrierComponent(CallBackBlock* callbackBlock)
        : MEPComponentDefinitionWithPane(callbackBlock, kCableCarrierComponentTables) {}
    static const VWIID& _GetIID() { return IID_CableCarrierComponent; }
};

} // namespace Zeruzid

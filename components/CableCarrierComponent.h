#pragma once
// The object definition "QV_CablecarrierComponent" of the cable-carrier components and the event sink it
// makes.

#include "components/ComponentsIdentifiers.h"
#include "components/MEPComponentDefinition.h"
#include "components/MEPComponent_EventSink.h"

namespace Zeruzid {

class CableCarrierComponent_EventSink : public MEPComponent_EventSink {
public:
    explicit CableCarrierComponent_EventSink(IVWUnknown* parent)
        : MEPComponent_EventSink(parent, MEP::kElectrical) {}
};

class CableCarrierComponent : public MEPComponentDefinitionWithSink<CableCarrierComponent_EventSink> {
public:
    explicit CableCarrierComponent(CallBackBlock* callbackBlock)
        : MEPComponentDefinitionWithSink(callbackBlock, kCableCarrierComponentTables) {}
    static const VWIID& _GetIID() { return IID_CableCarrierComponent; }
};

} // namespace Zeruzid

#pragma once
// The object definition "QV_DuctComponent" of the ducting components and the event sink it makes.

#include "components/ComponentsIdentifiers.h"
#include "components/MEPComponentDefinition.h"
#include "components/MEPComponent_EventSink.h"

namespace Zeruzid {

class DuctComponent_EventSink : public MEPComponent_EventSink {
public:
    explicit DuctComponent_EventSink(IVWUnknown* parent) : MEPComponent_EventSink(parent, MEP::kDucting) {}
};

class DuctComponent : public MEPComponentDefinitionWithSink<DuctComponent_EventSink> {
public:
    explicit DuctComponent(CallBackBlock* callbackBlock)
        : MEPComponentDefinitionWithSink(callbackBlock, kDuctComponentTables) {}
    static const VWIID& _GetIID() { return IID_DuctComponent; }
};

} // namespace Zeruzid

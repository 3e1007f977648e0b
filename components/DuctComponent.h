#pragma once
// The object definition "QV_DuctComponent" of the ducting components, the event sink it makes, its
// Object-Info pane and its select-similar provider.

#include "components/CProviderSelectSimilar_MEPComponent.h"
#include "components/CProvider_DuctComponent.h"
#include "components/ComponentsIdentifiers.h"
#include "components/MEPComponentDefinition.h"
#include "components/MEPComponent_EventSink.h"

namespace Zeruzid {

class DuctComponent_EventSink : public MEPComponent_EventSink {
public:
    explicit DuctComponent_EventSink(IVWUnknown* parent) : MEPComponent_EventSink(parent, MEP::kDucting) {}
};

class DuctComponent : public MEPComponentDefinitionWithPane<DuctComponent_EventSink, CProvider_DuctComponent,
                                                            CProviderSelectSimilar_DuctFlexibleSegment> {
public:
    explicit DuctComponent(CallBackBlock* callbackBlock)
        : MEPComponentDefinitionWithPane(callbackBlock, kDuctComponentTables) {}
    static const VWIID& _GetIID() { return IID_DuctComponent; }
};

} // namespace Zeruzid

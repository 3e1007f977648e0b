#pragma once
// The object definition "QV_PipeComponent" of the piping components, the event sink it makes, its
// Object-Info pane and its select-similar provider.

#include "components/CProviderSelectSimilar_MEPComponent.h"
#include "components/CProvider_PipeComponent.h"
#include "components/ComponentsIdentifiers.h"
#include "components/MEPComponentDefinition.h"
#include "components/MEPComponent_EventSink.h"

namespace Zeruzid {

class PipeComponent_EventSink : public MEPComponent_EventSink {
public:
    explicit PipeComponent_EventSink(IVWUnknown* parent) : MEPComponent_EventSink(parent, MEP::kPiping) {}
};

class PipeComponent : public MEPComponentDefinitionWithPane<PipeComponent_EventSink, CProvider_PipeComponent,
                                                            CProviderSelectSimilar_PipeComponent> {
public:
    explicit PipeComponent(CallBackBlock* callbackBlock)
        : MEPComponentDefinitionWithPane(callbackBlock, kPipeComponentTables) {}
    static const VWIID& _GetIID() { return IID_PipeComponent; }
};

} // namespace Zeruzid

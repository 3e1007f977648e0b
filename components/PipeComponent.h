#pragma once
// The object definition "QV_PipeComponent" of the piping components and the event sink it makes.

#include "components/ComponentsIdentifiers.h"
#include "components/MEPComponentDefinition.h"
#include "components/MEPComponent_EventSink.h"

namespace Zeruzid {

class PipeComponent_EventSink : public MEPComponent_EventSink {
public:
    explicit PipeComponent_EventSink(IVWUnknown* parent) : MEPComponent_EventSink(parent, MEP::kPiping) {}
};

class PipeComponent : public MEPComponentDefinitionWithSink<PipeComponent_EventSink> {
public:
    explicit PipeComponent(CallBackBlock* callbackBlock)
        : MEPComponentDefinitionWithSink(callbackBlock, kPipeComponentTables) {}
    static const VWIID& _GetIID() { return IID_PipeComponent; }
};

} // namespace Zeruzid

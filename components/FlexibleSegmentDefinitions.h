#pragma once
// The object definitions "Duct Flexible Segment" and "Pipe Flexible Segment". The module carries them but
// never registers them with the host, so no object of these types exists: the flexible-segment tools make
// component objects of kind flexible segment instead. Their sinks are the component sinks preset to that
// kind; they offer the flexible-segment pane, the select-similar provider of kind flexible segment and
// the tag-label data provider.

#include "components/DuctComponent.h"
#include "components/PipeComponent.h"

namespace Zeruzid {

class DuctFlexSegment_EventSink : public DuctComponent_EventSink {
public:
    explicit DuctFlexSegment_EventSink(IVWUnknown* parent) : DuctComponent_EventSink(parent) {
        fComponentType = MEP::kFlexibleSegment;
    }
};

class PipeFlexibleSegment_EventSink : public PipeComponent_EventSink {
public:
    explicit PipeFlexibleSegment_EventSink(IVWUnknown* parent) : PipeComponent_EventSink(parent) {
        fComponentType = MEP::kFlexibleSegment;
    }

    EventResult OnInitXProperties(int32_t objectTypeID) override {
        return MEPComponent_EventSink::OnInitXProperties(objectTypeID);
    }
};

class DuctFlexSegment
    : public MEPComponentDefinitionWithProviders<DuctFlexSegment_EventSink, CProvider_DuctFlexibleSegment,
                                                 CProviderSelectSimilar_DuctFlexibleSegment> {
public:
    explicit DuctFlexSegment(CallBackBlock* callbackBlock)
        : MEPComponentDefinitionWithProviders(callbackBlock, kDuctFlexSegmentTables) {}
};

class PipeFlexibleSegment
    : public MEPComponentDefinitionWithProviders<PipeFlexibleSegment_EventSink, CProvider_PipeFlexibleSegment,
                                                 CProviderSelectSimilar_PipeFlexibleSegment> {
public:
    explicit PipeFlexibleSegment(CallBackBlock* callbackBlock)
        : MEPComponentDefinitionWithProviders(callbackBlock, kPipeFlexibleSegmentTables) {}
};

} // namespace Zeruzid

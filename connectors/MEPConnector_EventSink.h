#pragma once
// The event sink of the connector objects: a regenerate event builds the kind's wrapper on the object and
// recalculates it; when the host defines the type it declares the type's extended properties; asked for
// its tool, it names the kind's tool.

#include "definitions/MEPTypes.h"
#include "host/ParametricEventSink.h"

namespace Zeruzid {

class MEPConnector_EventSink : public VWFC::PluginSupport::VWParametric_EventSink {
public:
    MEPConnector_EventSink(IVWUnknown* parent, MEP::eConnectorType kind, const char* toolName)
        : VWParametric_EventSink(parent), fKind(kind), fToolName(toolName) {}

    // The wrapper's result; 0 for an object that is no connector of the kind.
    EventResult Recalculate() override;
    EventResult OnInitXProperties(int32_t objectTypeID) override;
    TXString OnGetToolName() const override { return fToolName; }

private:
    MEP::eConnectorType fKind;
    const char* fToolName;
};

class DuctConnector_EventSink : public MEPConnector_EventSink {
public:
    explicit DuctConnector_EventSink(IVWUnknown* parent)
        : MEPConnector_EventSink(parent, MEP::kConnectorDuct, "qf_DuctConnector Tool") {}
};

class PipeConnector_EventSink : public MEPConnector_EventSink {
public:
    explicit PipeConnector_EventSink(IVWUnknown* parent)
        : MEPConnector_EventSink(parent, MEP::kConnectorPipe, "qf_PipeConnector Tool") {}
};

class ElectricalConnector_EventSink : public MEPConnector_EventSink {
public:
    explicit ElectricalConnector_EventSink(IVWUnknown* parent)
        : MEPConnector_EventSink(parent, MEP::kConnectorElectrical, "qf_ElectricalConnector Tool") {}
};

class CableCarrierConnector_EventSink : public MEPConnector_EventSink {
public:
    explicit CableCarrierConnector_EventSink(IVWUnknown* parent)
        : MEPConnector_EventSink(parent, MEP::kConnectorCableCarrier, "qf_CableCarrierConnector Tool") {}
};

} // namespace Zeruzid

#pragma once
// The event sink of the routing placeholders: a regenerate event builds the full wrapper on the object and
// regenerates it; when the host defines the type it declares the type's extended properties; asked for its
// tool, it names the discipline's placeholder tool. The three placeholder types each hand out a sink of
// their discipline.

#include "definitions/MEPTypes.h"
#include "host/ParametricEventSink.h"

namespace Zeruzid {

class MEPPlaceholder_EventSink : public VWFC::PluginSupport::VWParametric_EventSink {
public:
    MEPPlaceholder_EventSink(IVWUnknown* parent, MEP::eDiscipline discipline)
        : VWParametric_EventSink(parent), fDiscipline(discipline) {}

    // The wrapper's result: 0, or -2 for a degenerate path.
    EventResult Recalculate() override;
    EventResult OnInitXProperties(int32_t objectTypeID) override;
    TXString OnGetToolName() const override;

protected:
    MEP::eDiscipline fDiscipline;
};

class PipePlaceholder_EventSink : public MEPPlaceholder_EventSink {
public:
    explicit PipePlaceholder_EventSink(IVWUnknown* parent) : MEPPlaceholder_EventSink(parent, MEP::kPiping) {}
};

class DuctPlaceholder_EventSink : public MEPPlaceholder_EventSink {
public:
    explicit DuctPlaceholder_EventSink(IVWUnknown* parent)
        : MEPPlaceholder_EventSink(parent, MEP::kDucting) {}
};

class CableCarrierPlaceholder_EventSink : public MEPPlaceholder_EventSink {
public:
    explicit CableCarrierPlaceholder_EventSink(IVWUnknown* parent)
        : MEPPlaceholder_EventSink(parent, MEP::kElectrical) {}
};

} // namespace Zeruzid

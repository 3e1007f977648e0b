#pragma once
// The host framework's base of a parametric object's event sink: it holds the handle of the object that
// the event concerns and answers every event with "done" until a derived sink replaces the operation.
// The host releases the sink after the event; the sink deletes itself with its last reference.

#include "host/ExtensionParametric.h"
#include "host/VCOMImpl.h"

namespace VWFC::PluginSupport {

class VWParametric_EventSink : public VCOMImpl<IParametricEventSink> {
public:
    explicit VWParametric_EventSink(IVWUnknown* parent) : VCOMImpl<IParametricEventSink>(parent) {}

    EventResult Recalculate() override { return kParametricEventResult_Done; }
    EventResult OnAddState(const ParametricObjectState&) override { return kParametricEventResult_Done; }
    EventResult OnInitXProperties(int32_t) override { return kParametricEventResult_Done; }
    TXString OnGetToolName() override { return {}; }

    MCObjectHandle GetParametricHandle() const { return fhObject; }
    void SetParametricHandle(MCObjectHandle object) { fhObject = object; }

protected:
    void OnRefCountZero() override { delete this; }

private:
    MCObjectHandle fhObject = nullptr;
};

} // namespace VWFC::PluginSupport

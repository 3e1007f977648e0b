#pragma once
// What the pipe, duct and cable-carrier object definitions share: the host framework base built from the
// type's static tables, the universal name of those tables and version 1. Each definition makes the event
// sink of its discipline. The providers of the types (Object-Info pane, select-similar, tag-label data,
// cursor handles) are not offered yet.

#include "components/ComponentParameterTable.h"
#include "host/VWExtensionParametric.h"

namespace Zeruzid {

class MEPComponentDefinition : public VWFC::PluginSupport::VWExtensionParametric {
public:
    MEPComponentDefinition(CallBackBlock* callbackBlock, const ComponentObjectTables& tables);

    TXString GetUniversalName() override;
    int16_t GetVersion() override { return 1; }

private:
    const ComponentObjectTables& fTables;
};

// A definition whose objects get event sinks of the class Sink.
template <class Sink> class MEPComponentDefinitionWithSink : public MEPComponentDefinition {
public:
    using MEPComponentDefinition::MEPComponentDefinition;

protected:
    VWFC::PluginSupport::VWParametric_EventSink* CreateParametricEventSink(IVWUnknown* parent) override {
        return new Sink(parent);
    }
};

} // namespace Zeruzid

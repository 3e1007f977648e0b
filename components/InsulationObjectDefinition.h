#pragma once
// The insulation and lining object definitions are built like the component object definitions, from their
// static tables, but are of version 0. Neither type offers providers, so the framework's default
// DefineSinks stays in force.

#include "components/MEPComponentDefinition.h"

namespace Zeruzid {

// A definition whose objects get event sinks of the class Sink.
template <class Sink> class InsulationObjectDefinition : public MEPComponentDefinitionWithSink<Sink> {
public:
    using MEPComponentDefinitionWithSink<Sink>::MEPComponentDefinitionWithSink;

    int16_t GetVersion() override { return 0; }
};

} // namespace Zeruzid

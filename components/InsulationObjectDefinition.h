#pragma once
// The insulation and lining object definitions are built like the component object definitions, from their
// static tables, but are of version 0. Their Object-Info panes show their parameters as the host's own
// pane does.

#include "components/MEPComponentDefinition.h"

namespace Zeruzid {

// A definition whose objects get event sinks of the class Sink.
template <class Sink>
class InsulationObjectDefinition : public MEPComponentDefinitionWithParameterRows<Sink> {
public:
    using MEPComponentDefinitionWithParameterRows<Sink>::MEPComponentDefinitionWithParameterRows;

    int16_t GetVersion() override { return 0; }
};

} // namespace Zeruzid

#pragma once
// Components as the user edits them through the host's object events: pipe runs made on paths, the pipe
// type's event sink as the host keeps it.

#include "ComponentFixture.h"

#include "components/MEPComponent_EventSink.h"

#include <vector>

class ComponentEventsFixture : public ComponentFixture {
protected:
    MCObjectHandle Group(const std::vector<WorldPt3>& vertices) {
        return Create(MEP::kPiping, MEP::kSegmentGroup, vertices);
    }

    // The pipe type's sink, which the host keeps.
    Zeruzid::MEPComponent_EventSink& PipeSink() {
        IExtensionParametric* extension = app.ParametricTypes().Find(UniversalName(MEP::kPiping));
        IParametricEventSink* sink = extension->GetEventSink();
        sink->Release(); // the extension keeps its own reference
        return dynamic_cast<Zeruzid::MEPComponent_EventSink&>(*sink);
    }
};

#pragma once
// The event sink shared by the pipe, duct and cable-carrier component objects. The object definitions make
// it through one derived class per discipline, which only sets the discipline. On a regenerate event it
// builds the component's wrapper, hands it the discipline's materials and recalculates and redraws it.

#include "definitions/MEPTypes.h"
#include "host/ParametricEventSink.h"

namespace Zeruzid {

class MEPComponent_EventSink : public VWFC::PluginSupport::VWParametric_EventSink {
public:
    MEPComponent_EventSink(IVWUnknown* parent, MEP::eDiscipline discipline);

    // Regenerates the object; 0 and nothing else for an object that gets no wrapper.
    EventResult Recalculate() override;

protected:
    MEP::eComponentType fComponentType = MEP::kComponentNone; // as the factory last identified it
    MEP::eDiscipline fDiscipline = MEP::kDisciplineNone;
    int32_t fLastState = -1; // type of the last object state received
};

} // namespace Zeruzid

/*
 * Passes the flow on when one component or connector is joined to the next, and links the two by
 * name. OnTransfer picks one branch from which of its four pointers are set, testing component to
 * component first. A joined pair is recorded for undo and linked before the flow is written. Where
 * a component receives a flow, its results are recalculated straight away. A target without any
 * source has its flow set to zero, while a source without a target changes nothing.
 */
#include "definitions/MEPTransferSupport.h"

#include "components/VWMEPJunctionObj.h"
#include "connectors/VWDuctConnectorObj.h"
#include "connectors/VWPipeConnectorObj.h"
#include "frame/UndoSupport.h"

namespace VazavaZerev::Math {

namespace {

using VWFC::VWObjects::VWDuctConnectorObj;
using VWFC::VWObjects::VWMEPComponentObj;
using VWFC::VWObjects::VWMEPConnectorObj;
using VWFC::VWObjects::VWMEPJunctionObj;
using VWFC::VWObjects::VWParametricObj;
using VWFC::VWObjects::VWPipeConnectorObj;

// The flow record of a pipe connector of piping or a duct connector of ducting; null for any other
// connector or wrapper.
const MEP::sFlowConnectorData* FlowData(VWMEPConnectorObj* connector) {
    if (!connector)
        return nullptr;
    switch (connector->GetDiscipline()) {
    case MEP::kPiping:
        // Discipline and wrapper class must agree. The returned pointer is borrowed from the
        // connector, so it must not outlive it.
        if (const auto* pipe = dynamic_cast<const VWPipeConnectorObj*>(connector))
            return &pipe->GetConnectorData();
        break;
    case MEP::kDucting:
        if (const auto* duct = dynamic_cast<const VWDuctConnectorObj*>(connector))
            return &duct->GetConnectorData();
        break;
    default:
        break;
    }
    return nullptr;
}

bool IsFlowDiscipline(MEP::eDiscipline discipline) {
    return discipline == MEP::kPiping || discipline == MEP::kDucting;
}

// Records both objects, then the source names the target as the element after it.
void Link(CUndoSupport& undo, VWParametricObj& from, VWParametricObj& to) {
    undo.AddBothSwapObject(to.GetThisObject());
    undo.AddBothSwapObject(from.GetThisObject());
    from.SetParamString("OnPrevious", to.GetObjectName());
}

// The component's incoming flow; then its total flow and the hydraulic results follow.
void SetIncomingFlow(VWMEPComponentObj& component, double flow) {
    component.SetParamReal("__Flow", flow);
    component.Calculate();
}

// The junction leg at connection index `leg` takes the flow; nothing for a target that is no junction of
// the discipline or has no such leg.
void SetLegFlow(VWMEPComponentObj& target, MEP::eDiscipline discipline, uint64_t leg, double flow) {
    auto* junction = dynamic_cast<VWMEPJunctionObj*>(&target);
    // Must come before the subtractions below: leg is unsigned, and 1 - 2 would wrap to a huge
    // index.
    if (!junction || junction->GetDiscipline() != discipline || leg < 2)
        return;
    std::vector<sUserData_JunctionLeg> legs;
    junction->GetLegs(legs);
    // Connection indices 0 and 1 are not in the list, so index 2 is legs[0]. With two legs, index
    // 3 reaches legs[1] and index 4 is refused.
    if (leg - 2 >= legs.size())
        return;
    // The change is made in the local list and takes effect in the junction through SaveLegs,
    // which therefore precedes Calculate.
    legs[leg - 2].flow = flow;
    junction->SaveLegs(legs);
    junction->Calculate();
}

void ComponentToComponent(CUndoSupport& undo, VWMEPComponentObj& from, VWMEPComponentObj& to, uint64_t leg) {
    // Linked before the discipline is checked, so electrical components are joined too but pass on
    // no flow.
    Link(undo, from, to);
    const MEP::eDiscipline discipline = from.GetDiscipline();
    if (!IsFlowDiscipline(discipline))
        return;
    // Brings the source's flow up to date before its total is read.
    from.CalculateFlow();
    const double flow = from.GetTotalFlow();
    // Leg 0 means the flow enters the target as a whole; any other value addresses a single
    // junction leg.
    if (leg != 0)
        SetLegFlow(to, discipline, leg, flow);
    else
        SetIncomingFlow(to, flow);
}

} // namespace

std::vector<int64_t> IMEPTransferSupport::OnDisciplines() {
    // The same two disciplines that IsFlowDiscipline and FlowData accept; a further one has to be
    // added in all three places.
    return {MEP::kDucting, MEP::kPiping};
}

void IMEPTransferSupport::OnTransfer(VWMEPComponentObj* fromComponent, VWMEPConnectorObj* fromConnector,
                                     VWMEPComponentObj* toComponent, VWMEPConnectorObj* toConnector,
                                     uint64_t leg) {
    CUndoSupport undo;
    // Null for a missing connector as well as for one that carries no flow data, so the branches
    // below test these instead of the discipline.
    const MEP::sFlowConnectorData* source = FlowData(fromConnector);
    const MEP::sFlowConnectorData* target = FlowData(toConnector);
    if (fromComponent && toComponent) {
        ComponentToComponent(undo, *fromComponent, *toComponent, leg);
    } else if (fromComponent && toConnector) {
        // Returning before Link leaves both objects unchanged when the connector has no flow data.
        if (!target)
            return;
        Link(undo, *fromComponent, *toConnector);
        // Only an outgoing connector takes the component's flow; with another direction the two
        // are merely linked. The value read is the incoming flow, not the total used between
        // components.
        if (target->flowDirection == MEP::kFlowOut)
            toConnector->SetParamReal("Flow", fromComponent->GetParamReal("__Flow"));
    } else if (fromConnector && toComponent) {
        if (!source)
            return;
        Link(undo, *fromConnector, *toComponent);
        SetIncomingFlow(*toComponent, source->flow);
    } else if (fromConnector && toConnector) {
        if (!source || !target)
            return;
        Link(undo, *fromConnector, *toConnector);
        // Between connectors the test is the reverse: an outgoing target keeps its own flow.
        if (target->flowDirection != MEP::kFlowOut)
            toConnector->SetParamReal("Flow", source->flow);
    } else if (toComponent) {
        // Link is not called without a source, so the object is recorded here, ahead of the
        // change.
        undo.AddBothSwapObject(toComponent->GetThisObject());
        toComponent->SetParamReal("__Flow", 0);
    } else if (toConnector && target) {
        // The test on target limits the reset to pipe and duct connectors.
        undo.AddBothSwapObject(toConnector->GetThisObject());
        toConnector->SetParamReal("Flow", 0);
    }
}

} // namespace VazavaZerev::Math

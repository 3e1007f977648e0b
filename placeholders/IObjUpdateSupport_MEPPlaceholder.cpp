#include "placeholders/IObjUpdateSupport_MEPPlaceholder.h"

#include "connectors/MEPAssociation.h"
#include "connectors/VWMEPConnectorObj.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/VWParametricObj.h"
#include "placeholders/IMEPPlaceholderSupport.h"
#include "placeholders/PlaceholderLookups.h"
#include "placeholders/VWMEPPlaceholderObj.h"
#include "services/UtilityReferenceNumbers.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace VazavaZerev::Extension {

namespace {

using VWFC::PluginSupport::CMEPAssociation;
using VWFC::VWObjects::VWMEPPlaceholderObj;

constexpr const char* kPlaceholderTypes[] = {"QV_DuctPlaceholder", "QV_PipePlaceholder",
                                             "QV_CablecarrierPlaceholder"};

// The states that can move a placeholder's ends.
constexpr std::array<int16_t, 6> kMovingStates{1, 2, 5, 6, 18, 20};

void FindConnections(MCObjectHandle placeholder) {
    if (const auto wrapper = VWFC::VWObjects::LightPlaceholder(placeholder))
        wrapper->FindConnections();
}

// The sub-tag of the owner's store under which the other object is listed.
std::optional<CMEPAssociation::eTags> ListedUnder(MCObjectHandle owner, MCObjectHandle other) {
    bool inTag = false;
    CMEPAssociation::eTags tag = CMEPAssociation::kAtStart;
    if (!CMEPAssociation(owner).FindAttached(Utility::AssignOrGetRefNumber(other), inTag, tag))
        return std::nullopt;
    return tag;
}

// The objects of the owner's list that still exist, in order.
std::vector<MCObjectHandle> Partners(MCObjectHandle owner, CMEPAssociation::eTags tag) {
    return VWFC::VWObjects::ListedPartners(owner, std::span(&tag, 1));
}

// A parameter change of "Family" (else "FamilyType") to a new value.
bool ClassificationChanged(const ObjectState& state) {
    if (state.parameterIndex <= 0)
        return false;
    const VWFC::VWObjects::VWParametricObj object(state.object);
    const int16_t changed = int16_t(state.parameterIndex - 1);
    for (const char* name : {"Family", "FamilyType"})
        if (object.GetParamIndex(name) == changed)
            return object.GetParamString(changed) != state.previousValue;
    return false;
}

// One turned placeholder and the partners at its far end that the walk goes on with.
struct Turned {
    MCObjectHandle placeholder = nullptr;
    bool reversed = false;
    std::vector<MCObjectHandle> farPartners;
};

// Turns `placeholder` when its direction disagrees with the flow coming from `from`; nothing when it
// agrees or the two do not list each other.
std::optional<Turned> Orient(MCObjectHandle from, MCObjectHandle placeholder, bool flag) {
    if (!from || !placeholder)
        return std::nullopt;
    const std::optional<CMEPAssociation::eTags> tagP = ListedUnder(placeholder, from);
    const std::optional<CMEPAssociation::eTags> tagFrom = ListedUnder(from, placeholder);
    if (!tagP || !tagFrom)
        return std::nullopt;
    const auto wrapper = VWFC::VWObjects::LightPlaceholder(placeholder);
    if (!wrapper)
        return std::nullopt;
    // The sub-tag at which the placeholder meets `from` when it runs with the flow unreversed: 0 when the
    // flow passes from `from` into it, 1 when it passes from it into `from`.
    int32_t wanted = 1;
    if (VWFC::VWObjects::VWMEPConnectorObj::IsConnectorObj(from))
        wanted = VWFC::VWObjects::VWMEPConnectorObj(from).GetFlowDirection() == MEP::kFlowOut ? 0 : 1;
    else if (flag) // the flow leaves `from` at its start
        wanted = *tagFrom == CMEPAssociation::kAtStart ? 0 : 1;
    else // it leaves `from` at its end
        wanted = *tagFrom == CMEPAssociation::kAtEnd ? 0 : 1;
    const bool reversedWanted = *tagP != wanted;
    if (wrapper->IsReversed() == reversedWanted)
        return std::nullopt;
    // Recorded into the event open around the change that turned the flow (an edit of a connector, say),
    // so that undoing it turns the placeholder back.
    CUndoSupport undo;
    undo.AddBeforeSwapObject(placeholder);
    wrapper->SetReverseDirection();
    gSDK->ResetObject(placeholder);
    undo.AddAfterSwapObject(placeholder);
    const auto farEnd =
        *tagP == CMEPAssociation::kAtStart ? CMEPAssociation::kAtEnd : CMEPAssociation::kAtStart;
    return Turned{placeholder, wrapper->IsReversed(), Partners(placeholder, farEnd)};
}

} // namespace

IObjUpdateSupport_MEPPlaceholder::IObjUpdateSupport_MEPPlaceholder(CallBackBlock*) {}

void IObjUpdateSupport_MEPPlaceholder::Init(IObjUpdateSupportContext* context) {
    for (const char* type : kPlaceholderTypes)
        context->AcceptStateChanges(type);
    context->AcceptNotification(VazavaZerev::Objects::IMEPPlaceholderSupport::kNetworkDirectionReset);
}

void IObjUpdateSupport_MEPPlaceholder::OnState(IObjUpdateSupportContext*, const ObjectState& state) {
    const MCObjectHandle object = state.object;
    if (!object)
        return;
    const bool parametric = VWFC::VWObjects::VWParametricObj::IsParametricObject(object);
    if (state.kind == kObjectState_Created) {
        FindConnections(object);
    } else if (std::ranges::find(kMovingStates, state.kind) != kMovingStates.end()) {
        if (!parametric)
            return;
        VWMEPPlaceholderObj::ClearConnections(object);
        FindConnections(object);
        VWMEPPlaceholderObj::SpreadClassification(object);
    } else if (state.kind == kObjectState_ParameterChanged) {
        if (parametric && ClassificationChanged(state))
            VWMEPPlaceholderObj::SpreadClassification(object);
    } else if (state.kind == kObjectState_BeforeDelete) {
        VWMEPPlaceholderObj::ClearConnections(object);
    }
}

void IObjUpdateSupport_MEPPlaceholder::OnNotification(IObjUpdateSupportContext* context) {
    using VazavaZerev::Objects::IMEPPlaceholderSupport;
    if (context->GetNotificationCode() != IMEPPlaceholderSupport::kNetworkDirectionReset)
        return;
    fVisited.clear();
    const VCOMPtr<IMEPPlaceholderSupport> service = IMEPPlaceholderSupport::Service();
    if (!service)
        return;
    const MCObjectHandle connector = service->GetNotifyDirectionResetHandle();
    fVisited.insert(connector);
    if (!VWFC::VWObjects::VWMEPConnectorObj::IsConnectorObj(connector))
        return;
    const bool out = VWFC::VWObjects::VWMEPConnectorObj(connector).GetFlowDirection() == MEP::kFlowOut;
    for (const MCObjectHandle partner : Partners(connector, CMEPAssociation::kAtStart))
        if (fVisited.insert(partner).second)
            UpdateDirection(connector, partner, out);
}

// Depth first in the order of the far-end lists, with a stack of its own: a long run is walked without
// deep recursion.
void IObjUpdateSupport_MEPPlaceholder::UpdateDirection(MCObjectHandle from, MCObjectHandle placeholder,
                                                       bool flag) {
    std::optional<Turned> first = Orient(from, placeholder, flag);
    if (!first)
        return;
    struct Frame {
        Turned turned;
        size_t next = 0;
    };
    std::vector<Frame> stack;
    stack.push_back({std::move(*first)});
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next == top.turned.farPartners.size()) {
            stack.pop_back();
            continue;
        }
        const MCObjectHandle partner = top.turned.farPartners[top.next++];
        if (!fVisited.insert(partner).second)
            continue;
        std::optional<Turned> turned = Orient(top.turned.placeholder, partner, top.turned.reversed);
        if (turned)
            stack.push_back({std::move(*turned)});
    }
}

} // namespace VazavaZerev::Extension

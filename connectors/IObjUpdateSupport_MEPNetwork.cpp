/*
 * Passes data through a pipe or duct network, starting at an object that changed. OnState filters
 * the object types and states and calls ResetNetwork, which works through a queue kept by
 * NetworkWalk: each object reached is appended, receives its data through TransferData and later
 * has its own neighbours looked up. NetworkWalk also remembers whether an object was met a second
 * time, and then the walk ends with the whole network selected and an alert. GetAdjacentObjects
 * stands apart from the walk and only lists direct neighbours.
 */
#include "connectors/IObjUpdateSupport_MEPNetwork.h"

#include "components/ComponentSpotIndex.h"
#include "components/TransferEnds.h"
#include "definitions/DefinitionsIdentifiers.h"
#include "definitions/MEPMaterialSupport.h"
#include "equipment/VWMEPEquipmentObj.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "services/Alerts.h"
#include "services/UtilityContents.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

namespace VazavaZerev::Extension {

namespace {

using VWFC::VWObjects::VWMEPComponentObj;
using VWFC::VWObjects::VWMEPEquipmentObj;

constexpr const char* kWatchedTypes[] = {
    "QV_PipeComponent",      "QV_DuctComponent", "QV_CablecarrierComponent", "Duct Flexible Segment",
    "Pipe Flexible Segment", "QV_AirTerminal",   "QV_PlumbingFixture",       "QV_MechanicalEquipment",
    "QV_DuctAccessory",      "QV_PipeAccessory"};
constexpr const char* kFlowParameters[] = {"AdditionalFlow", "__Flow", "Flow"};
constexpr int16_t kLastHandledState = 13;

bool IsEquipment(MCObjectHandle object) {
    MEP::eEquipmentType type = MEP::kTerminalOrFixture;
    return VWMEPEquipmentObj::GetEquipmentType(object, type);
}

bool IsFlowParameter(MCObjectHandle object, int32_t oneBasedIndex) {
    const VWFC::VWObjects::VWParametricObj parametric(object);
    return std::ranges::any_of(kFlowParameters, [&](const char* name) {
        return parametric.IsParamAtOneBasedIndex(name, oneBasedIndex);
    });
}

// The state of one walk: the objects in the order reached, with a set for their membership, and the
// material lists of the disciplines met.
class NetworkWalk {
public:
    explicit NetworkWalk(MCObjectHandle start) : fMaterialSupport(Zeruzid::IID_IMEPMaterialSupport) {
        Append(start);
    }

    // Null when the material service is not there; the walk goes on and hands the null to the
    // transfers.
    const std::vector<sMEPMaterial>* Materials(MEP::eDiscipline discipline) {
        return fMaterialSupport ? fMaterialSupport->LinkMaterials(discipline) : nullptr;
    }
    void Append(MCObjectHandle object) {
        fObjects.push_back(object);
        fMembers.insert(object);
    }
    void AppendPrevious(MCObjectHandle object) {
        Append(object);
        fPrevious.insert(object);
    }
    // Appends a component that `from` meets at one of the component's spots other than its end and answers
    // true, or answers false for one reached before: a shorted network unless "OnPrevious" brought either
    // of them in (the object before the start meets the start again without any loop).
    bool Reach(MCObjectHandle from, const sAdjacentComponent& met) {
        // This keeps the walk running one way, into a neighbour at its other spots and not at its
        // end. It also comes before the loop test, so a neighbour met at its end never counts as a
        // short.
        if (met.otherSpotIndex == 1)
            return false;
        if (fMembers.count(met.object)) {
            // If A reaches B, B reaches C and C meets A again at spot 0, A is already a member and
            // the network is shorted. Once set, the flag stays set for the rest of the walk.
            fShorted = fShorted || !(fPrevious.count(met.object) || fPrevious.count(from));
            return false;
        }
        Append(met.object);
        return true;
    }
    // The components of the discipline near the spots; none when no component is filed there.
    std::vector<MCObjectHandle> Near(MEP::eDiscipline discipline,
                                     const std::vector<VWFC::Math::VWPoint3D>& spots) {
        return fIndex.Near(discipline, spots);
    }

    const std::vector<MCObjectHandle>& Objects() const { return fObjects; }
    bool Shorted() const { return fShorted; }

private:
    VCOMPtr<VazavaZerev::Objects::IMEPMaterialSupport> fMaterialSupport;
    // Both the result and the work queue: ResetNetwork reads it by position while Reach adds to
    // its end.
    std::vector<MCObjectHandle> fObjects;
    std::unordered_set<MCObjectHandle> fMembers;
    std::unordered_set<MCObjectHandle> fPrevious;
    VWFC::VWObjects::ConnectionSpots::ComponentSpotIndex fIndex;
    bool fShorted = false;
};

MEP::eDiscipline DisciplineOf(MCObjectHandle component) {
    MEP::eDiscipline discipline = MEP::kDisciplineNone;
    MEP::eComponentType kind = MEP::kComponentNone;
    VWMEPComponentObj::GetComponentType(component, discipline, kind);
    return discipline;
}

void WalkFromEquipment(NetworkWalk& walk, MCObjectHandle object) {
    const VWMEPEquipmentObj equipment(object);
    const std::vector<MCObjectHandle> connectors = equipment.GetConnectors(MEP::kDisciplineNone);
    for (const sAdjacentComponent& met : equipment.GetAdjacentComponents({}))
        if (walk.Reach(object, met)) {
            // The spot index is used as a position in the connector list. With two connectors,
            // index 1 picks the second, while -1 or 2 gives null and the transfer has no source
            // connector.
            const MCObjectHandle connector =
                met.ownSpotIndex >= 0 && size_t(met.ownSpotIndex) < connectors.size()
                    ? connectors[size_t(met.ownSpotIndex)]
                    : nullptr;
            // The materials are those of the component met, which need not share the discipline of
            // the walk's start.
            IObjUpdateSupport_MEPNetwork::TransferData(walk.Materials(DisciplineOf(met.object)), connector,
                                                       met.object, met.otherSpotIndex);
        }
}

// The start's "OnPrevious" object joins the walk and takes a transfer from none; the start's
// "OnPrevious" is cleared either way.
void TakePrevious(NetworkWalk& walk, VWMEPComponentObj& start, const std::vector<sMEPMaterial>* materials) {
    const TXString name = start.GetParamString("OnPrevious");
    if (const MCObjectHandle previous = name.IsEmpty() ? nullptr : gSDK->GetNamedObject(name)) {
        // Marking it as previous keeps Reach from reporting a short when this object and the start
        // meet each other.
        walk.AppendPrevious(previous);
        IObjUpdateSupport_MEPNetwork::TransferData(materials, nullptr, previous, -1);
    }
    // The name serves one walk only; left in place, it would be taken again at the next change.
    start.SetParamString("OnPrevious", "");
}

} // namespace

void IObjUpdateSupport_MEPNetwork::Init(IObjUpdateSupportContext* context) {
    for (const char* type : kWatchedTypes)
        context->AcceptStateChanges(type);
}

void IObjUpdateSupport_MEPNetwork::OnState(IObjUpdateSupportContext*, const ObjectState& state) {
    const MCObjectHandle object = state.object;
    if (!VWFC::VWObjects::VWParametricObj::IsParametricObject(object) || state.kind > kLastHandledState)
        return;
    MEP::eDiscipline discipline = MEP::kDisciplineNone;
    MEP::eComponentType kind = MEP::kComponentNone;
    const bool component = VWMEPComponentObj::GetComponentType(object, discipline, kind);
    // A change of a segment starts no walk here, though a walk started elsewhere still passes
    // through segments.
    if (component && (kind == MEP::kSegment || kind == MEP::kComponentNone))
        return;
    if (!component && !IsEquipment(object))
        return;
    // The second argument says whether the start's "OnPrevious" is used up, which happens for the
    // changed state and state 2 only.
    switch (state.kind) {
    case 4:
    case 6:
    case kObjectState_AddedToDrawing:
        ResetNetwork(object, false);
        break;
    case kObjectState_Changed:
    case 2:
        ResetNetwork(object, true);
        break;
    case kObjectState_ParameterChanged:
        // An equipment object reacts only to a change that its state record names another object for,
        // which this host never sends.
        if (component && IsFlowParameter(object, state.parameterIndex))
            ResetNetwork(object, false);
        break;
    default:
        break;
    }
}

void IObjUpdateSupport_MEPNetwork::ResetNetwork(MCObjectHandle object, bool fromPrevious, bool) {
    if (!object)
        return;
    NetworkWalk walk(object);
    const std::vector<sMEPMaterial>* materials = walk.Materials(DisciplineOf(object));
    TXString lastFamilyType;
    bool keepOn = true;
    // Goes by position and asks for the size each time, because the loop body appends to the same
    // vector; an iterator could become invalid. Objects are handled in the order they were
    // reached, nearest first.
    for (size_t position = 0; position < walk.Objects().size(); ++position) {
        const MCObjectHandle current = walk.Objects()[position];
        // Equipment is handled before the family type test, so it neither changes the remembered
        // type nor is held back by keepOn.
        if (IsEquipment(current)) {
            WalkFromEquipment(walk, current);
            continue;
        }
        MEP::eDiscipline discipline = MEP::kDisciplineNone;
        MEP::eComponentType kind = MEP::kComponentNone;
        // An object that is neither equipment nor a component ends the whole walk, while a
        // component without a wrapper is only skipped. The short test below runs in both cases.
        if (!VWMEPComponentObj::GetComponentType(current, discipline, kind))
            break;
        // The wrapper is owned here and freed at the end of each round.
        const std::unique_ptr<VWMEPComponentObj> component(
            VWMEPComponentObj::NEW_GetMEPComponentPointer(current, discipline, kind));
        if (!component)
            continue;
        // Has to happen before the start's neighbours are reached. The previous object then
        // already stands at position 1 and is not appended a second time.
        if (position == 0 && fromPrevious)
            TakePrevious(walk, *component, materials);
        const TXString familyType = component->GetComponentSettings().familyType;
        // The comparison is with the component handled just before, in queue order. With the types
        // A, A, B the third one has already received its data, but neither it nor any later
        // component passes data on. An empty type followed by B does not stop the walk.
        if (position > 0 && !lastFamilyType.IsEmpty() && lastFamilyType != familyType)
            keepOn = false;
        lastFamilyType = familyType;
        if (!keepOn)
            continue;
        const std::vector<MCObjectHandle> near = walk.Near(discipline, component->GetConnectionSpots());
        const std::vector<sAdjacentComponent> met =
            near.empty() ? std::vector<sAdjacentComponent>{} : component->GetAdjacentComponents(near);
        // Nothing in the walk hands data to the start, so it takes them first from the object at
        // its own end, spot 1. If several entries name that spot, the last one counts. With none,
        // the source is null and the index is the largest 32-bit value.
        if (position == 0) {
            MCObjectHandle atEnd = nullptr;
            for (const sAdjacentComponent& entry : met)
                if (entry.ownSpotIndex == 1)
                    atEnd = entry.object;
            VWMEPComponentObj::TransferData(materials, atEnd, current, atEnd ? 1 : uint32_t(-1));
        }
        for (const sAdjacentComponent& entry : met)
            if (walk.Reach(current, entry))
                TransferData(materials, current, entry.object, entry.otherSpotIndex);
    }
    if (!walk.Shorted())
        return;
    // Everything reached is selected, not just the loop, and this is done before the alert
    // appears.
    for (const MCObjectHandle reached : walk.Objects())
        gSDK->SetSelected(reached, true);
    VWFC::Definitions::Alerts::ShortedNetwork();
}

void IObjUpdateSupport_MEPNetwork::TransferData(const std::vector<sMEPMaterial>* materials,
                                                MCObjectHandle from, MCObjectHandle to, int32_t index) {
    VWFC::VWObjects::sTransferEnd source;
    VWFC::VWObjects::sTransferEnd target;
    MEP::eDiscipline discipline = MEP::kDisciplineNone;
    source.Wrap(from, materials, discipline);
    // The source is brought up to date before the transfer, so that the target receives current
    // values.
    if (source.component)
        source.component->Calculate();
    target.Wrap(to, materials, discipline);
    // Widening through a signed type keeps the sign: -1 arrives as 18446744073709551615, not as
    // 4294967295.
    VWFC::VWObjects::CallTransferSupports(source, target, discipline, uint64_t(int64_t(index)));
    if (!target.connector)
        return;
    // A connector belongs to a larger object, which has to be regenerated to take up the new data.
    // A target that is a component is not reset here.
    if (const MCObjectHandle holder = Utility::GetEnclosingParametric(to))
        gSDK->ResetObject(holder);
}

void IObjUpdateSupport_MEPNetwork::GetAdjacentObjects(MCObjectHandle object,
                                                      std::vector<sAdjacentComponent>& components,
                                                      std::vector<sAdjacentEquipment>& equipment) {
    // Results are added behind what the caller's lists already hold; nothing is cleared. An object
    // that is neither equipment nor a component with a wrapper leaves both lists as they were.
    auto append = [](auto& to, const auto& from) { to.insert(to.end(), from.begin(), from.end()); };
    if (IsEquipment(object)) {
        const VWMEPEquipmentObj wrapper(object);
        append(equipment, wrapper.GetAdjacentEquipment(wrapper.GetDiscipline(), {}));
        append(components, wrapper.GetAdjacentComponents({}));
        return;
    }
    MEP::eDiscipline discipline = MEP::kDisciplineNone;
    MEP::eComponentType kind = MEP::kComponentNone;
    const std::unique_ptr<VWMEPComponentObj> component(
        VWMEPComponentObj::NEW_GetMEPComponentPointer(object, discipline, kind));
    if (!component)
        return;
    append(components, component->GetAdjacentComponents({}));
    append(equipment, component->GetAdjacentEquipment(discipline, {}));
}

} // namespace VazavaZerev::Extension

// Construction, the connectors of the profile group and their data, and the kind of an equipment object.

#include "equipment/VWMEPEquipmentObj.h"

#include "connectors/VWDuctConnectorObj.h"
#include "connectors/VWElectricalConnectorObj.h"
#include "connectors/VWPipeConnectorObj.h"
#include "equipment/VWEquipmentKinds.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "services/UtilityResources.h"

#include <memory>
#include <span>

using namespace VWFC::Math;

namespace VWFC::VWObjects {

namespace {

// Whether the connector kind belongs to the discipline as GetConnectorsBaseData reads it: every kind for
// discipline 0, pipe for piping, duct for ducting and only the electrical kind for electrical.
bool AcceptsBaseData(MEP::eDiscipline discipline, MEP::eConnectorType kind) {
    switch (discipline) {
    case MEP::kDisciplineNone:
        return kind != MEP::kNotAConnector;
    case MEP::kPiping:
        return kind == MEP::kConnectorPipe;
    case MEP::kDucting:
        return kind == MEP::kConnectorDuct;
    case MEP::kElectrical:
        return kind == MEP::kConnectorElectrical;
    }
    return false;
}

// Appends the record of every connector `Wrapper` recognises (`IsKind`), its position made world
// coordinates, keeping only those of the system when it is valid.
template <class Wrapper, class Record>
bool CollectData(const std::vector<MCObjectHandle>& connectors, MCObjectHandle equipment,
                 bool (*isKind)(MCObjectHandle), std::vector<Record>& data,
                 const VWFC::Definitions::sSystem& system) {
    // The equipment's matrix is read once and only when there are connectors; it turns each
    // position from the equipment's coordinates into world coordinates.
    if (!connectors.empty()) {
        TransformMatrix matrix;
        gSDK->GetEntityMatrix(equipment, matrix);
        const VWTransformMatrix toWorld(matrix);
        for (const MCObjectHandle connector : connectors) {
            if (!isKind(connector))
                continue;
            Record record = Wrapper(connector).GetConnectorData();
            record.base.position = toWorld.PointTransform(record.base.position);
            // A valid system must match in both its id and its family type; an invalid one filters
            // nothing, so every connector of the kind is kept.
            if (system.IsValid() &&
                (record.systemIndex != system.id || record.familyType != system.familyType))
                continue;
            data.push_back(record);
        }
    }
    // The answer covers the whole list, so records the caller had put in before count too. A
    // caller that wants to know about this object alone passes an empty list.
    return !data.empty();
}

} // namespace

// Reads the parameters and connectors that the other methods work on. fDiscipline keeps its
// default of 0 and fSecondarySymbolName stays empty here. The snap disciplines leave out
// electrical, so DrawSnaps gives electrical connectors a control point but no snap locus.
VWMEPEquipmentObj::VWMEPEquipmentObj(MCObjectHandle object)
    : VWParametricObj(object), fSnapDisciplines{MEP::kPiping, MEP::kDucting} {
    fVerticalAlignment = GetParamString("Symbol_VAlign").atoi();
    const int16_t controlPoint = GetParamIndex("CONTROLPOINT01X");
    if (controlPoint >= 0) {
        // The y coordinate is taken from the parameter that directly follows CONTROLPOINT01X, so
        // the two must stay neighbours in the object's parameter list. The rotation is read only
        // for objects that have this control point; for others it stays 0.
        fControlPoint = VWPoint2D(GetParamReal(controlPoint), GetParamReal(int16_t(controlPoint + 1)));
        if (GetParamIndex("Rotation") >= 0)
            fRotation = GetParamReal("Rotation");
    }
    if (GetParamIndex("ShowOperatingareas") >= 0)
        fShowOperatingAreas = GetParamBool("ShowOperatingareas");
    LoadConnectors();
    if (GetParamIndex("Symbol") >= 0)
        fSymbolName = GetParamString("Symbol");
}

// Starts from empty lists, so it can be called again: ReCreate does so after replacing the profile
// group, when the handles collected at construction may belong to deleted connectors. The order of
// the group's members becomes the order of fConnectors, which DrawSnaps and
// GetConnectorFromControlPoint both use as the control point index.
void VWMEPEquipmentObj::LoadConnectors() {
    fConnectors.clear();
    fNumUnassignedConnectors = 0;
    const MCObjectHandle group = fObject ? gSDK->GetCustomObjectProfileGroup(fObject) : nullptr;
    if (!group)
        return;
    for (MCObjectHandle member = gSDK->FirstMemberObj(group); member; member = gSDK->NextObject(member)) {
        if (!IsConnectorMember(member))
            continue;
        fConnectors.push_back(member);
        if (!VWMEPConnectorObj::IsAssignedToSystem(member))
            ++fNumUnassignedConnectors;
    }
}

bool VWMEPEquipmentObj::IsConnectorMember(MCObjectHandle member) {
    const ObjectKind kind = gSDK->GetObjectType(member);
    return kind != 0 && kind != 90 && VWMEPConnectorObj::IsConnectorObj(member);
}

std::vector<MCObjectHandle> VWMEPEquipmentObj::GetConnectors(MEP::eDiscipline discipline) const {
    // The filter shortens the list in place, so it works on a copy and fConnectors keeps every
    // connector.
    std::vector<MCObjectHandle> connectors = fConnectors;
    if (discipline != MEP::kDisciplineNone)
        VWMEPConnectorObj::FilterConnectors(connectors, discipline);
    return connectors;
}

bool VWMEPEquipmentObj::GetConnectorsBaseData(std::vector<sConnectorBaseData>& data,
                                              MEP::eDiscipline discipline) const {
    if (!fConnectors.empty()) {
        TransformMatrix matrix;
        gSDK->GetEntityMatrix(fObject, matrix);
        const VWTransformMatrix toWorld(matrix);
        for (const MCObjectHandle connector : fConnectors) {
            MEP::eDiscipline own = MEP::kDisciplineNone;
            // The kind decides what is accepted; the discipline that GetType also hands back is
            // not used here.
            const MEP::eConnectorType kind = VWMEPConnectorObj::GetType(connector, own);
            if (!AcceptsBaseData(discipline, kind))
                continue;
            const std::unique_ptr<VWMEPConnectorObj> wrapper(
                VWMEPConnectorObj::GetConnectorPointer(connector));
            // Connectors of another kind or without a wrapper add no record, so a record's index
            // in the list can differ from the connector's index in fConnectors.
            if (!wrapper)
                continue;
            sConnectorBaseData record = wrapper->GetBaseData();
            // Kind, owner and world position are set on the copied record, so the connector itself
            // is not changed.
            record.connectorType = kind;
            record.owner = fObject;
            record.position = toWorld.PointTransform(record.position);
            data.push_back(record);
        }
    }
    return !data.empty();
}

bool VWMEPEquipmentObj::GetConnectorsData(std::vector<MEP::Ducting::sConnectorData>& data,
                                          const VWFC::Definitions::sSystem& system) const {
    // The three overloads differ only in the wrapper and the kind test they give CollectData; the
    // type of the caller's list selects between them.
    return CollectData<VWDuctConnectorObj>(fConnectors, fObject, &VWDuctConnectorObj::IsDuctConnectorObj,
                                           data, system);
}

bool VWMEPEquipmentObj::GetConnectorsData(std::vector<MEP::Piping::sConnectorData>& data,
                                          const VWFC::Definitions::sSystem& system) const {
    return CollectData<VWPipeConnectorObj>(fConnectors, fObject, &VWPipeConnectorObj::IsPipeConnectorObj,
                                           data, system);
}

bool VWMEPEquipmentObj::GetConnectorsData(std::vector<MEP::Electrical::sConnectorData>& data,
                                          const VWFC::Definitions::sSystem& system) const {
    return CollectData<VWElectricalConnectorObj>(
        fConnectors, fObject, &VWElectricalConnectorObj::IsElectricalConnectorObj, data, system);
}

// Two passes let a primary connector win over an earlier one that is not marked. With a duct, a
// pipe and a primary pipe connector, piping gives the third; without the mark it gives the second,
// the first of its discipline.
MCObjectHandle VWMEPEquipmentObj::GetPrimaryConnector(const MEP::eDiscipline& discipline) const {
    const auto ofDiscipline = [&discipline](MCObjectHandle connector) {
        MEP::eDiscipline own = MEP::kDisciplineNone;
        VWMEPConnectorObj::GetType(connector, own);
        return discipline == MEP::kDisciplineNone || own == discipline;
    };
    for (const MCObjectHandle connector : fConnectors) {
        if (!ofDiscipline(connector))
            continue;
        // The primary mark is in the base data, so a wrapper is made for each connector of the
        // discipline until a marked one turns up; the second pass needs none.
        const std::unique_ptr<VWMEPConnectorObj> wrapper(VWMEPConnectorObj::GetConnectorPointer(connector));
        if (wrapper && wrapper->GetBaseData().primary)
            return connector;
    }
    for (const MCObjectHandle connector : fConnectors)
        if (ofDiscipline(connector))
            return connector;
    return nullptr;
}

MCObjectHandle VWMEPEquipmentObj::GetConnectorFromControlPoint(size_t index) const {
    return index < fConnectors.size() ? fConnectors[index] : nullptr;
}

int32_t VWMEPEquipmentObj::NumUnassignedConnectors(MCObjectHandle object) {
    if (!IsParametricObject(object))
        return 0;
    // This is the count ReCreate stored at the last rebuild, not a fresh one. Reading it through a
    // plain VWParametricObj avoids walking the profile group, which constructing a
    // VWMEPEquipmentObj would do.
    return VWParametricObj(object).GetParamLong("NumUnassignedConnectors");
}

bool VWMEPEquipmentObj::IsShowConnectors() const {
    return GetParamBool("__ShowConnectors");
}

TXString VWMEPEquipmentObj::GetSymbolName() const {
    return Utility::SymbolDefinitionNamed(fSecondarySymbolName) ? fSecondarySymbolName : fSymbolName;
}

namespace {

// The equipment objects' types and their kinds.
std::span<const std::pair<TXString, MEP::eEquipmentType>> EquipmentKinds() {
    // Both GetEquipmentType and EquipmentTypeNames read this table, so a type added here becomes
    // known to both. It is static because the returned span only points at it and must not outlive
    // it.
    static const std::pair<TXString, MEP::eEquipmentType> kKinds[] = {
        {VWDuctAirTerminalObj::kUniversalName, MEP::kTerminalOrFixture},
        {VWPlumbingFixtureObj::kUniversalName, MEP::kTerminalOrFixture},
        {VWDuctAccessoryObj::kUniversalName, MEP::kAccessory},
        {VWPipeAccessoryObj::kUniversalName, MEP::kAccessory},
        {VWMechanicalEquipmentObj::kUniversalName, MEP::kMechanicalEquipment}};
    return kKinds;
}

} // namespace

// The object's type name is read once and compared with each kind's, which a traversal of a whole drawing
// asks of every object.
bool VWMEPEquipmentObj::GetEquipmentType(MCObjectHandle object, MEP::eEquipmentType& type) {
    // Objects that are not parametric leave before the name is read, which keeps the test cheap
    // for them.
    if (!IsParametricObject(object))
        return false;
    const TXString name = gSDK->GetParametricName(object);
    for (const auto& [kindName, kind] : EquipmentKinds())
        if (name == kindName) {
            type = kind;
            return true;
        }
    return false;
}

TXStringArray VWMEPEquipmentObj::EquipmentTypeNames() {
    TXStringArray names;
    for (const auto& kind : EquipmentKinds())
        names.Append(kind.first);
    return names;
}

} // namespace VWFC::VWObjects

/*
 * Reads what the connector kinds have in common, tells the kinds apart and runs their shared
 * regeneration. The constructor takes a snapshot of the parameters, from which classification,
 * drawing and the derived records work. Kinds are recognized by parametric name through one table,
 * which also gives their discipline. Derived wrappers classify first and then call the shared
 * Recalculate, which exchanges data with the linked object through RetrieveSlaveInformation or a
 * reset, depending on which side is primary.
 */
#include "connectors/VWMEPConnectorObj.h"

#include "connectors/VWCableCarrierConnectorObj.h"
#include "connectors/VWDuctConnectorObj.h"
#include "connectors/VWElectricalConnectorObj.h"
#include "connectors/VWPipeConnectorObj.h"
#include "definitions/Families.h"
#include "definitions/FamilyTypes.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "services/UtilityClasses.h"
#include "services/UtilityIdentity.h"

#include <algorithm>
#include <array>

namespace VWFC::VWObjects {

using VWFC::Definitions::Families;
using VWFC::Definitions::FamilyTypes;
using VWFC::Definitions::sSystem;
using VWFC::Definitions::Systems;
using VWFC::Math::VWPoint3D;

namespace {

// Ties a connector kind to its discipline and its universal name. GetType searches the rows by
// name, UniversalName and DisciplineOf by kind.
struct KindRow {
    MEP::eConnectorType kind;
    MEP::eDiscipline discipline;
    const char* universalName;
};

// A new kind needs a row here and a case in GetConnectorPointer. Two kinds share the electrical
// discipline, so a discipline alone does not identify the kind.
constexpr std::array<KindRow, 4> kKinds{{
    {MEP::kConnectorElectrical, MEP::kElectrical, "QV_ElectricalConnector"},
    {MEP::kConnectorDuct, MEP::kDucting, "QV_DuctConnector"},
    {MEP::kConnectorPipe, MEP::kPiping, "QV_PipeConnector"},
    {MEP::kConnectorCableCarrier, MEP::kElectrical, "QV_CableCarrierConnector"},
}};

// Copies the base part of each record, keeping the order, so that index i in the result belongs to
// record i.
template <class Record> std::vector<sConnectorBaseData> BaseParts(const std::vector<Record>& records) {
    std::vector<sConnectorBaseData> bases;
    bases.reserve(records.size());
    for (const Record& record : records)
        bases.push_back(record.base);
    return bases;
}

} // namespace

VWMEPConnectorObj::VWMEPConnectorObj(MCObjectHandle connector) : VWParametricObj(connector) {
    fBaseData.object = connector;
    fBaseData.shape = LeadingInteger("Shape");
    fBaseData.width = GetParamReal("Width");
    fBaseData.height = GetParamReal("Height");
    fBaseData.radius = GetParamReal("Radius");
    fBaseData.connectorHeight = GetParamReal("ConnectorHeight");
    fBaseData.primary = GetParamBool("Primary");
    fBaseData.description = GetParamString("Description");
    fBaseData.linkedObjectID = GetParamString("__OnID");
    TransformMatrix matrix;
    if (GetObjectMatrix(matrix)) {
        fBaseData.position = VWPoint3D(matrix.offset);
        // The third row of the matrix is the connector's local z axis, the direction in which Draw
        // extends the axis line.
        fBaseData.direction = VWPoint3D(matrix.v[2][0], matrix.v[2][1], matrix.v[2][2]);
    }
    // Also sets fDiscipline, which the system lookup below needs.
    fBaseData.connectorType = GetType(connector, fDiscipline);
    fBaseData.family = LeadingInteger("__Family");
    fBaseData.systemIndex = GetParamLong("__SystemIndex");
    // "FamilyType" holds the family type's name once the connector was classified: the system it belongs
    // to knows the family type's number.
    sSystem system;
    // Without a system that can be found, the parameter is read as a number instead.
    fBaseData.familyType =
        fBaseData.systemIndex != -1 && Systems::Get(fDiscipline, fBaseData.systemIndex, system)
            ? system.familyType
            : LeadingInteger("FamilyType");
    // A missing family becomes 0 in the object too, so merely building a wrapper can write to the
    // object.
    if (fBaseData.family == -1) {
        fBaseData.family = 0;
        SetParamString("__Family", "0");
    }
}

MEP::eConnectorType VWMEPConnectorObj::GetType(MCObjectHandle object, MEP::eDiscipline& discipline) {
    // Set before any return, so callers may pass an uninitialized variable and still get a defined
    // discipline.
    discipline = MEP::kDisciplineNone;
    if (!IsParametricObject(object))
        return MEP::kNotAConnector;
    const TXString name = gSDK->GetParametricName(object);
    for (const KindRow& row : kKinds)
        if (name == row.universalName) {
            discipline = row.discipline;
            return row.kind;
        }
    return MEP::kNotAConnector;
}

bool VWMEPConnectorObj::IsConnectorObj(MCObjectHandle object) {
    MEP::eDiscipline discipline;
    return GetType(object, discipline) != MEP::kNotAConnector;
}

// The caller owns the returned wrapper and must delete it; null means the object is no connector.
// Building it can already write parameters, as the constructors do.
VWMEPConnectorObj* VWMEPConnectorObj::GetConnectorPointer(MCObjectHandle object) {
    MEP::eDiscipline discipline;
    switch (GetType(object, discipline)) {
    case MEP::kConnectorElectrical:
        return new VWElectricalConnectorObj(object);
    case MEP::kConnectorDuct:
        return new VWDuctConnectorObj(object);
    case MEP::kConnectorPipe:
        return new VWPipeConnectorObj(object);
    case MEP::kConnectorCableCarrier:
        return new VWCableCarrierConnectorObj(object);
    case MEP::kNotAConnector:
        break;
    }
    return nullptr;
}

TXString VWMEPConnectorObj::UniversalName(MEP::eConnectorType kind) {
    const auto row = std::ranges::find(kKinds, kind, &KindRow::kind);
    return row == kKinds.end() ? TXString() : TXString(row->universalName);
}

MEP::eDiscipline VWMEPConnectorObj::DisciplineOf(MEP::eConnectorType kind) {
    const auto row = std::ranges::find(kKinds, kind, &KindRow::kind);
    return row == kKinds.end() ? MEP::kDisciplineNone : row->discipline;
}

MCObjectHandle VWMEPConnectorObj::Create(MEP::eConnectorType kind, int32_t family) {
    const TXString universalName = UniversalName(kind);
    if (universalName.IsEmpty())
        return nullptr;
    const MCObjectHandle object = gSDK->CreateCustomObject(universalName, {0, 0, 0}, 0);
    // A family of -1 leaves the new object as created. Otherwise the family is stored before the
    // reset, so that the regeneration can read it.
    if (family != -1 && IsParametricObject(object)) {
        VWMEPConnectorObj connector(object);
        connector.SetFamily(family);
        connector.ResetObject();
    }
    return object;
}

void VWMEPConnectorObj::FilterConnectors(std::vector<MCObjectHandle>& objects, MEP::eConnectorType kind) {
    // The list is changed in place and the remaining objects keep their order.
    std::erase_if(objects, [kind](MCObjectHandle object) {
        MEP::eDiscipline discipline;
        return GetType(object, discipline) != kind;
    });
}

void VWMEPConnectorObj::FilterConnectors(std::vector<MCObjectHandle>& objects, MEP::eDiscipline discipline) {
    std::erase_if(objects, [discipline](MCObjectHandle object) {
        MEP::eDiscipline found;
        // The returned kind is not needed here. Filtering for the electrical discipline keeps both
        // electrical and cable-carrier connectors.
        GetType(object, found);
        return found != discipline;
    });
}

std::vector<sConnectorBaseData>
VWMEPConnectorObj::GetBaseData(const std::vector<MEP::Ducting::sConnectorData>& data) {
    return BaseParts(data);
}

std::vector<sConnectorBaseData>
VWMEPConnectorObj::GetBaseData(const std::vector<MEP::Piping::sConnectorData>& data) {
    return BaseParts(data);
}

std::vector<sConnectorBaseData>
VWMEPConnectorObj::GetBaseData(const std::vector<MEP::Electrical::sConnectorData>& data) {
    return BaseParts(data);
}

std::vector<sConnectorBaseData>
VWMEPConnectorObj::GetBaseData(const std::vector<MEP::CableCarrier::sConnectorData>& data) {
    return BaseParts(data);
}

bool VWMEPConnectorObj::GetCachedAdjacent(MCObjectHandle& linked) const {
    linked = nullptr;
    // Read from the parameter rather than from the snapshot, because Recalculate may have cleared
    // it since the wrapper was built.
    const TXString identifier = GetParamString("__OnID");
    if (identifier.IsEmpty())
        return false;
    linked = gSDK->GetNamedObject(identifier);
    return linked != nullptr;
}

MEP::eFlowDirection VWMEPConnectorObj::GetFlowDirection() const {
    return MEP::eFlowDirection(LeadingInteger("FlowDirection"));
}

MEP::eDiscipline VWMEPConnectorObj::GetDiscipline() const {
    MEP::eDiscipline discipline;
    // Determined anew from the object's name instead of taken from fDiscipline.
    GetType(GetThisObject(), discipline);
    return discipline;
}

void VWMEPConnectorObj::SetFamily(int32_t family) {
    // Stored as text, the form in which LeadingInteger reads it back; the snapshot is updated so
    // that this wrapper classifies with the new family.
    SetParamString("__Family", TXString::ToStringInt(family));
    fBaseData.family = family;
}

void VWMEPConnectorObj::SetPrimary(bool primary) {
    // Only the parameter changes; fBaseData.primary keeps the value read at construction.
    SetParamBool("Primary", primary);
}

TXString VWMEPConnectorObj::GetTooltip(bool, bool, bool, bool) {
    return {};
}

void VWMEPConnectorObj::RetrieveSlaveInformation(MCObjectHandle) {}

int32_t VWMEPConnectorObj::Recalculate() {
    Utility::ForceClass(GetThisObject(), GetParamString("Class"), false);
    fBaseData.ownID = Utility::GetUID(GetThisObject());
    // Refers to the identifier in the snapshot, so it stays filled even after "__OnID" is cleared
    // below.
    const TXString& linkedID = fBaseData.linkedObjectID;
    if (!linkedID.IsEmpty() && fBaseData.primary) {
        const MCObjectHandle linked = gSDK->GetNamedObject(linkedID);
        // Called even when the linked object is gone, which lets a flow connector with calculated
        // flow fall back to 0. The dead link is cleared afterwards.
        RetrieveSlaveInformation(linked);
        if (!linked)
            SetParamString("__OnID", "");
    }
    // Drawn after the primary side has pulled its data and before the other side resets its
    // partner.
    const int32_t result = Draw();
    // Only the side that is not primary resets its partner. A primary one does not reset back, so
    // a pair with one primary does not keep resetting each other.
    if (!linkedID.IsEmpty() && !fBaseData.primary) {
        if (const MCObjectHandle linked = gSDK->GetNamedObject(linkedID))
            gSDK->ResetObject(linked);
        else
            SetParamString("__OnID", "");
    }
    return result;
}

// Translates the stored numbers into the names shown in "Family", "FamilyType" and "System". Both
// names start empty, so a connector without a system, or with one that cannot be found, has its
// old family type and system names erased.
void VWMEPConnectorObj::ManageClassification() {
    TXString familyTypeName;
    TXString systemName;
    if (fBaseData.systemIndex != -1) {
        sSystem system;
        if (Systems::Get(fDiscipline, fBaseData.systemIndex, system)) {
            systemName = system.name;
            // The family type is looked up under the system's family, while the "Family" name
            // below comes from the connector's own family.
            familyTypeName = FamilyTypes::Get(fDiscipline, system.family, system.familyType).name;
            fBaseData.familyType = system.familyType;
        } else {
            SetParamLong("__SystemIndex", -1);
        }
    }
    SetParamString("Family", Families::GetName(fDiscipline, fBaseData.family));
    SetParamString("FamilyType", familyTypeName);
    SetParamString("System", systemName);
}

int32_t VWMEPConnectorObj::LeadingInteger(const char* parameter) const {
    // Goes through the text form because parameters such as "__Family" are stored as text.
    return GetParamString(parameter).atoi();
}

} // namespace VWFC::VWObjects

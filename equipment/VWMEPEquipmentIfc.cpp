// IFC of equipment objects: a symbol carrying its own IFC entity makes the object an IFC group; the
// system a primary connector belongs to names the object's system property set.

#include "equipment/VWMEPEquipmentObj.h"

#include "connectors/VWMEPConnectorObj.h"
#include "definitions/Families.h"
#include "definitions/FamilyTypes.h"
#include "host/ISDK.h"
#include "host/SupportServices.h"
#include "host/VCOMFunctions.h"
#include "services/UtilityIFC.h"
#include "services/UtilityResources.h"

#include <memory>

namespace VWFC::VWObjects {

// Besides answering, this changes the object: when the symbol carries an IFC entity, the object is
// made an IfcGroup and the answer is false, so RecalculateObject skips ManageIFCData. A missing
// definition, missing IFC support or a failed GetEntity gives true.
bool VWMEPEquipmentObj::NeedsIfcData() const {
    const MCObjectHandle definition = Utility::SymbolDefinitionNamed(fSymbolName);
    if (!definition)
        return true;
    VCOMPtr<VazavaZerev::IFCLib::IIFCSupport> ifc(IID_IFCSupport);
    TXString entity;
    if (!ifc || !ifc->GetEntity(definition, entity))
        return true;
    Utility::SetIFCEntityMAP(fObject, "IfcGroup", {}, false);
    return false;
}

// The outputs stay untouched when no connector or wrapper is found, so the caller passes in empty
// strings.
void VWMEPEquipmentObj::IdentifySystem(TXString& familyName, TXString& familyTypeName,
                                       TXString& systemName) const {
    const MCObjectHandle connector = GetPrimaryConnector(fDiscipline);
    const std::unique_ptr<VWMEPConnectorObj> wrapper(
        connector ? VWMEPConnectorObj::GetConnectorPointer(connector) : nullptr);
    if (!wrapper)
        return;
    // The lookups use the connector's own discipline, since an fDiscipline of 0 accepts a
    // connector of any discipline.
    const MEP::eDiscipline discipline = wrapper->GetDiscipline();
    const sConnectorBaseData& data = wrapper->GetBaseData();
    VWFC::Definitions::sSystem system;
    // The sign is tested before the cast, because -1 would become 4294967295 as a uint32_t.
    if (data.systemIndex >= 0 &&
        VWFC::Definitions::Systems::Get(discipline, uint32_t(data.systemIndex), system))
        systemName = system.name;
    familyName = VWFC::Definitions::Families::GetName(discipline, data.family);
    familyTypeName = VWFC::Definitions::FamilyTypes::GetName(discipline, data.family, data.familyType);
}

sIfcPropertySet VWMEPEquipmentObj::GetIFCSystemIdentification() const {
    TXString family;
    TXString familyType;
    TXString system;
    IdentifySystem(family, familyType, system);
    TXString second;
    TXString third;
    // Family Supply, type Round and system S1 give "Supply", "Supply - Round" and "Supply - Round
    // - S1". Without a type the second and third names stay empty, even when the system is known.
    if (!familyType.IsEmpty()) {
        second = family + " - " + familyType;
        if (!system.IsEmpty())
            third = second + " - " + system;
    }
    sIfcPropertySet set("System");
    set.values["SystemName1"] = family;
    set.values["SystemName2"] = second;
    set.values["SystemName3"] = third;
    return set;
}

} // namespace VWFC::VWObjects

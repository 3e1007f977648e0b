#include "standin/application/IFCSupport.h"

#include <algorithm>

namespace Standin {

namespace {

constexpr const char* kSchema = "IFC2X3";

constexpr const char* kEntities[] = {"IfcWall",
                                     "IfcWallStandardCase",
                                     "IfcSlab",
                                     "IfcBeam",
                                     "IfcColumn",
                                     "IfcFlowSegment",
                                     "IfcFlowFitting",
                                     "IfcFlowTerminal",
                                     "IfcBuildingElementProxy",
                                     "IfcCovering",
                                     "IfcDoor",
                                     "IfcWindow",
                                     "IfcRoof",
                                     "IfcStair",
                                     "IfcRailing",
                                     "IfcPlate",
                                     "IfcMember",
                                     "IfcFooting",
                                     "IfcPile",
                                     "IfcOpeningElement",
                                     "IfcDistributionElement",
                                     "IfcEnergyConversionDevice",
                                     "IfcFlowController",
                                     "IfcFlowMovingDevice",
                                     "IfcFlowStorageDevice",
                                     "IfcFlowTreatmentDevice",
                                     "IfcDistributionControlElement",
                                     "IfcFurnishingElement",
                                     "IfcRamp",
                                     "IfcSpace"};

void SetValue(IFCValues& values, const TXString& name, const TXString& value) {
    const auto found =
        std::find_if(values.begin(), values.end(), [&](const auto& entry) { return entry.first == name; });
    if (found != values.end())
        found->second = value;
    else
        values.emplace_back(name, value);
}

IFCPropertySet* FindSet(std::vector<IFCPropertySet>& sets, const TXString& name) {
    const auto found =
        std::find_if(sets.begin(), sets.end(), [&](const auto& set) { return set.name == name; });
    return found == sets.end() ? nullptr : &*found;
}

} // namespace

void IFCSupport::PrepareObject(MCObjectHandle object, bool prepare) {
    if (object && prepare)
        ++fObjects[object].preparations;
}

bool IFCSupport::GetEntity(MCObjectHandle object, TXString& entity) {
    const IFCObjectData* data = Find(object);
    if (!data || data->entity.IsEmpty())
        return false;
    entity = data->entity;
    return true;
}

bool IFCSupport::SetEntity(MCObjectHandle object, const TXString& entity) {
    if (!object || entity.IsEmpty())
        return false;
    fObjects[object].entity = entity;
    return true;
}

bool IFCSupport::RemoveEntity(MCObjectHandle object) {
    const auto found = fObjects.find(object);
    if (found == fObjects.end() || found->second.entity.IsEmpty())
        return false;
    found->second.entity.Clear();
    found->second.entityValues.clear();
    found->second.propertySets.clear();
    return true;
}

bool IFCSupport::SetEntityValue(MCObjectHandle object, const TXString& property, const TXString& value) {
    const auto found = fObjects.find(object);
    if (found == fObjects.end() || found->second.entity.IsEmpty())
        return false;
    SetValue(found->second.entityValues, property, value);
    return true;
}

int32_t IFCSupport::GetNumPsets(MCObjectHandle object) {
    const IFCObjectData* data = Find(object);
    return data ? static_cast<int32_t>(data->propertySets.size()) : 0;
}

TXString IFCSupport::GetPsetName(MCObjectHandle object, int32_t index) {
    const IFCObjectData* data = Find(object);
    if (!data || index < 0 || static_cast<size_t>(index) >= data->propertySets.size())
        return {};
    return data->propertySets[static_cast<size_t>(index)].name;
}

bool IFCSupport::AddPset(MCObjectHandle object, const TXString& pset) {
    if (!object || pset.IsEmpty())
        return false;
    auto& sets = fObjects[object].propertySets;
    if (FindSet(sets, pset))
        return false;
    sets.push_back(IFCPropertySet{pset, {}});
    return true;
}

bool IFCSupport::SetPsetValue(MCObjectHandle object, const TXString& pset, const TXString& property,
                              const TXString& value) {
    const auto found = fObjects.find(object);
    IFCPropertySet* set = found == fObjects.end() ? nullptr : FindSet(found->second.propertySets, pset);
    if (!set)
        return false;
    SetValue(set->values, property, value);
    return true;
}

bool IFCSupport::GetIFCSchemas(std::vector<TXString>& schemas) {
    schemas = {kSchema};
    return true;
}

bool IFCSupport::GetEntityNames(const TXString& schema, std::vector<TXString>& names) {
    names.clear();
    if (schema != kSchema)
        return false;
    names.assign(std::begin(kEntities), std::end(kEntities));
    return true;
}

const IFCObjectData* IFCSupport::Find(MCObjectHandle object) const {
    const auto found = fObjects.find(object);
    return found == fObjects.end() ? nullptr : &found->second;
}

} // namespace Standin

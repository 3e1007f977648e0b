/*
 * Keeps IFC data on the host's own objects and reads it back. Each call on an object first goes
 * through DataOf, which turns the handle into the object's IFCObjectData or null, and a null makes
 * the call answer false, zero or an empty name. Entity values need an entity set beforehand and
 * property values need their set added beforehand, while property sets can be added without an
 * entity. The schema queries answer from constants and touch no object.
 */
#include "standin/application/IFCSupport.h"

#include "standin/application/Application.h"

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

// Overwrites in place when the name is present, so names stay unique and keep the order of their
// first setting.
void SetValue(IFCValues& values, const TXString& name, const TXString& value) {
    const auto found =
        std::find_if(values.begin(), values.end(), [&](const auto& entry) { return entry.first == name; });
    if (found != values.end())
        found->second = value;
    else
        values.emplace_back(name, value);
}

// The pointer refers into the vector, so adding or removing sets can leave it dangling; use it
// before the next change.
IFCPropertySet* FindSet(std::vector<IFCPropertySet>& sets, const TXString& name) {
    const auto found =
        std::find_if(sets.begin(), sets.end(), [&](const auto& set) { return set.name == name; });
    return found == sets.end() ? nullptr : &*found;
}

} // namespace

// Counts only calls with prepare true; a call with false leaves the count as it is.
void IFCSupport::PrepareObject(MCObjectHandle object, bool prepare) {
    if (IFCObjectData* data = DataOf(object); data && prepare)
        ++data->preparations;
}

bool IFCSupport::GetEntity(MCObjectHandle object, TXString& entity) {
    const IFCObjectData* data = DataOf(object);
    if (!data || data->entity.IsEmpty())
        return false;
    // Written only on success, so a caller's string is unchanged when the answer is false.
    entity = data->entity;
    return true;
}

bool IFCSupport::SetEntity(MCObjectHandle object, const TXString& entity) {
    IFCObjectData* data = DataOf(object);
    if (!data || entity.IsEmpty())
        return false;
    // Replacing an entity keeps the values and property sets already there. The name is not
    // checked against kEntities.
    data->entity = entity;
    return true;
}

// Property sets go along with the entity, but an object that has sets and no entity answers false
// and keeps them.
bool IFCSupport::RemoveEntity(MCObjectHandle object) {
    IFCObjectData* data = DataOf(object);
    if (!data || data->entity.IsEmpty())
        return false;
    data->entity.Clear();
    data->entityValues.clear();
    data->propertySets.clear();
    return true;
}

bool IFCSupport::SetEntityValue(MCObjectHandle object, const TXString& property, const TXString& value) {
    IFCObjectData* data = DataOf(object);
    if (!data || data->entity.IsEmpty())
        return false;
    SetValue(data->entityValues, property, value);
    return true;
}

int32_t IFCSupport::GetNumPsets(MCObjectHandle object) {
    const IFCObjectData* data = DataOf(object);
    return data ? static_cast<int32_t>(data->propertySets.size()) : 0;
}

// Indexes start at 0 and follow the order of adding: with two sets, 0 and 1 give names, while 2 or
// -1 gives an empty string.
TXString IFCSupport::GetPsetName(MCObjectHandle object, int32_t index) {
    const IFCObjectData* data = DataOf(object);
    if (!data || index < 0 || static_cast<size_t>(index) >= data->propertySets.size())
        return {};
    return data->propertySets[static_cast<size_t>(index)].name;
}

bool IFCSupport::AddPset(MCObjectHandle object, const TXString& pset) {
    IFCObjectData* data = DataOf(object);
    // Refusing a duplicate keeps set names unique, which FindSet relies on because it returns the
    // first match.
    if (!data || pset.IsEmpty() || FindSet(data->propertySets, pset))
        return false;
    data->propertySets.push_back(IFCPropertySet{pset, {}});
    return true;
}

bool IFCSupport::SetPsetValue(MCObjectHandle object, const TXString& pset, const TXString& property,
                              const TXString& value) {
    IFCObjectData* data = DataOf(object);
    IFCPropertySet* set = data ? FindSet(data->propertySets, pset) : nullptr;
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
    // Cleared before the schema test, so an unknown schema leaves an empty list and not the
    // caller's old names.
    names.clear();
    if (schema != kSchema)
        return false;
    names.assign(std::begin(kEntities), std::end(kEntities));
    return true;
}

// Data that exists but reports itself empty also gives null, unlike DataOf, which returns it so
// that setters can fill it.
const IFCObjectData* IFCSupport::Find(MCObjectHandle object) const {
    const IFCObjectData* data = DataOf(object);
    return data && !data->IsEmpty() ? data : nullptr;
}

IFCObjectData* IFCSupport::DataOf(MCObjectHandle object) const {
    // Ownership is asked of both documents before the handle is dereferenced; reading object->ifc
    // first would touch freed memory for a stale handle.
    const bool alive = fApp.UserDoc().Owns(object) || fApp.Doc().Owns(object);
    return alive ? &object->ifc : nullptr;
}

} // namespace Standin

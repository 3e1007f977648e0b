/*
 * Installs a list of object mappings in one of the host's named IFC data mappings. AddMapping
 * selects the mapping and its schema, clears old entities where asked, and passes the entities of
 * each type the host accepts to AddIFCEntityMapping, which adds fields and property sets through
 * SetIFCFieldMapping. The helpers share only the host's support object. Their calls name no
 * mapping and work on the one selected there, so the selection has to come first and
 * DataMapping_Finish last.
 */
#include "organisation/IFCMappingManager.h"

#include "host/ISDK.h"
#include "host/TXResStr.h"

#include <algorithm>

namespace VWFC::PluginSupport {

using VazavaZerev::IFCLib::IIFCSupport;

namespace {

// The universal names of the object types the host's current mapping holds.
std::vector<TXString> IFCMappedObjectTypes(IIFCSupport& ifc) {
    std::vector<TXString> names;
    int64_t count = 0;
    ifc.DataMapping_GetObjectTypeCount(count);
    for (int64_t index = 0; index < count; ++index) {
        TXString name;
        TXString secondText;
        // An index the host refuses is left out, so the list can be shorter than the count.
        if (ifc.DataMapping_GetObjectType(index, name, secondText) == kVCOMError_NoError)
            names.push_back(name);
    }
    return names;
}

// The names of the entities the current mapping gives an object type.
std::vector<TXString> IFCMappedEntities(IIFCSupport& ifc, const TXString& objectName) {
    // The names are gathered in full before they are returned, so ClearIFCMappedEntities can
    // remove entities without an index still running over the list it changes.
    std::vector<TXString> entities;
    int16_t count = 0;
    ifc.DataMapping_GetEntityCount(objectName, count);
    for (int16_t index = 0; index < count; ++index) {
        TXString entity;
        if (ifc.DataMapping_GetEntity(index, objectName, entity) == kVCOMError_NoError)
            entities.push_back(entity);
    }
    return entities;
}

// The names of the fields the host already lists for an entity of an object type.
std::vector<TXString> IFCMappedFields(IIFCSupport& ifc, const TXString& objectName, const TXString& entity) {
    std::vector<TXString> fields;
    // A count the host does not set stays at -1, and the loop below then does not run.
    int16_t count = -1;
    ifc.DataMapping_GetFieldCount(objectName, entity, count, "");
    for (int16_t index = 0; index < count; ++index) {
        TXString field;
        if (ifc.DataMapping_GetField(objectName, entity, index, field, "") == kVCOMError_NoError)
            fields.push_back(field);
    }
    return fields;
}

// Removes the entities of every object type of the current mapping that the new mappings define.
void ClearIFCMappedEntities(IIFCSupport& ifc, const std::vector<cIFCManager::sObjectMapping>& mappings) {
    for (const TXString& objectName : IFCMappedObjectTypes(ifc)) {
        // Types are matched by exact universal name. If the host holds "Wall" and "Slab" and the
        // new list names only "Wall", the entities of "Slab" stay.
        const bool defined = std::any_of(mappings.begin(), mappings.end(), [&](const auto& mapping) {
            return mapping.universalName == objectName;
        });
        if (!defined)
            continue;
        for (const TXString& entity : IFCMappedEntities(ifc, objectName))
            ifc.DataMapping_RemoveEntity(objectName, entity);
    }
}

// Adds the field unless the entity already lists it and sets its mapping; a refused mapping is reported with
// the object, entity, field, formula and the field's text.
void SetIFCFieldMapping(IIFCSupport& ifc, const TXString& objectName, const TXString& entity,
                        const std::vector<TXString>& present, const cIFCManager::sFieldMapping& field,
                        const TXString& psetName, const char* failureText) {
    // The type is narrowed to 16 bits for the host; the default of -1 keeps its value.
    if (std::find(present.begin(), present.end(), field.name) == present.end())
        ifc.DataMapping_AddField(objectName, entity, field.name, static_cast<int16_t>(field.type),
                                 field.flag1, field.flag2, field.flag3, "");
    // This also runs for a field that was already listed, so its earlier formula is replaced by
    // the new one.
    if (ifc.DataMapping_SetFieldMapping(objectName, entity, field.name, field.formula, psetName) !=
        kVCOMError_NoError)
        gSDK->AlertInform(failureText,
                          objectName + "/" + entity + "/" + field.name + "=" + field.formula + " [" +
                              field.text + "]",
                          false);
}

// The order is fixed by what refers to what: the entity first, then its attributes, then each
// property set followed by its properties. A refused field does not stop the walk.
void AddIFCEntityMapping(IIFCSupport& ifc, const TXString& objectName,
                         const cIFCManager::sEntityMapping& entity) {
    ifc.DataMapping_AddEntity(objectName, entity.name, entity.flag, entity.value);
    // Read after the entity is added, so that fields it already has at this point are not added a
    // second time.
    const std::vector<TXString> present = IFCMappedFields(ifc, objectName, entity.name);
    for (const auto& field : entity.fields)
        SetIFCFieldMapping(ifc, objectName, entity.name, present, field, field.text,
                           "Could not set IFC Field Mapping");
    for (const auto& pset : entity.psets) {
        // The set is added before its fields, because their mappings refer to it by name.
        ifc.DataMapping_AddPset(objectName, entity.name, pset.name, true, pset.text);
        for (const auto& field : pset.fields)
            SetIFCFieldMapping(ifc, objectName, entity.name, present, field, pset.name,
                               "Could not set IFC Pset Field Mapping");
    }
}

} // namespace

void cIFCManager::AddMapping(const VazavaZerev::IFCLib::EIFCSupportSchema& schema, TXString mappingName,
                             std::vector<sObjectMapping> mappings, bool replace) {
    VCOMPtr<IIFCSupport> ifc(IID_IFCSupport);
    if (!ifc)
        return;
    const bool selected = ifc->DataMapping_Select(mappingName) == kVCOMError_NoError;
    // The second selection is tried only when the first one fails. The flag is therefore false
    // only when the host refused both.
    const bool present = selected || ifc->DataMapping_Select("") == kVCOMError_NoError;
    ifc->DataMapping_SetSchema(schema);
    // With replace true the listed types are always cleared; with replace false they are cleared
    // only when neither selection worked.
    if (replace || !present)
        ClearIFCMappedEntities(*ifc, mappings);
    for (const auto& mapping : mappings) {
        // The clearing above has already run, so a type refused here does not get its former
        // entities back.
        if (ifc->DataMapping_SetObjectEntity(mapping.universalName, mapping.entityFlag, mapping.entity) !=
            kVCOMError_NoError)
            continue;
        for (const auto& entity : mapping.entities)
            AddIFCEntityMapping(*ifc, mapping.universalName, entity);
    }
    // Shown whenever the support was obtained, also when types were skipped or the list was empty.
    gSDK->AlertInform(TXResStr("Global", "Alert_DefaultDataMapping_Title"),
                      TXResStr("Global", "Alert_DefaultDataMapping_Advice"), false);
    ifc->DataMapping_Finish(mappingName, "", true);
}

} // namespace VWFC::PluginSupport

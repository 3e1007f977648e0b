/*
 * Turns the drawing's IFC data mappings into JSON and back, with one writer and one reader for
 * each level: mapping, object type, entity, then its fields and property sets. Each writer hands
 * its inner lists to the writer of the next level, and the readers descend the same way through
 * NamedListFromJson, which checks the names. Members below the top level are written even when
 * empty, and the readers ask for them without Optional, so a key changed on one side must change
 * on the other.
 */
#include "standin/drawing_files/IFCMappingJson.h"

#include "standin/drawing_files/IFCJson.h"
#include "standin/drawing_files/JsonValues.h"

#include <algorithm>

namespace Standin {

namespace {

// The three flags are written as one array and known only by position: true, false, true is read
// back as flag1, flag2 and flag3 in that order.
nlohmann::json FieldMappingToJson(const IFCFieldMapping& field) {
    return {{"name", field.name.GetStdString()},
            {"type", field.type},
            {"flags", {field.flag1, field.flag2, field.flag3}},
            {"text", field.text.GetStdString()},
            {"formulas", IFCValuesToJson(field.formulas)}};
}

nlohmann::json EntityMappingToJson(const IFCEntityMapping& entity) {
    return {{"name", entity.name.GetStdString()},
            {"flag", entity.flag},
            {"value", entity.value},
            {"fields", ListToJson(entity.fields, FieldMappingToJson)},
            {"psets", ListToJson(entity.psets, [](const IFCPsetMapping& pset) {
                 return nlohmann::json{{"name", pset.name.GetStdString()},
                                       {"flag", pset.flag},
                                       {"text", pset.text.GetStdString()}};
             })}};
}

nlohmann::json TypeMappingToJson(const IFCTypeMapping& type) {
    return {{"universalName", type.universalName.GetStdString()},
            {"entityFlag", type.entityFlag},
            {"entity", type.entity.GetStdString()},
            {"entities", ListToJson(type.entities, EntityMappingToJson)}};
}

nlohmann::json DataMappingToJson(const IFCDataMapping& mapping) {
    return {{"name", mapping.name.GetStdString()},
            {"schema", mapping.schema},
            {"text", mapping.text.GetStdString()},
            {"flag", mapping.flag},
            {"types", ListToJson(mapping.types, TypeMappingToJson)}};
}

// Reads a list whose items are named by the key, refusing an empty name and one given twice.
template <class Read>
auto NamedListFromJson(const JsonPlace& place, const char* key, const char* what, Read read) {
    // The item type is whatever the reader returns; the call inside decltype is never run.
    std::vector<decltype(read(place, TXString()))> items;
    // Names are held apart from the items because the items don't share one name member: object
    // types use universalName. Each call starts its own list, so two entities may both have a
    // field of the same name.
    std::vector<TXString> names;
    for (size_t i = 0; i < place.Size(); ++i) {
        const JsonPlace item = place.At(i);
        const JsonPlace namePlace = item[key];
        TXString name = IFCNameOf(namePlace, what);
        // Checked before the item is read, so a repeated name is reported ahead of any fault
        // inside that item.
        if (std::find(names.begin(), names.end(), name) != names.end())
            namePlace.Fail("the name \"" + name.GetStdString() + "\" is given twice");
        names.push_back(name);
        items.push_back(read(item, name));
    }
    return items;
}

IFCFieldMapping FieldMappingFromJson(const JsonPlace& place, const TXString& name) {
    const JsonPlace flags = place["flags"];
    // The count is checked first because the flags are then taken by index, 0 to 2.
    if (flags.Size() != 3)
        flags.Fail("expected three flags");
    // The values are matched by position, not by key, so their order must follow that of the
    // members of IFCFieldMapping.
    return {name,
            place["type"].IntegerOf<int16_t>(),
            flags.At(0).Boolean(),
            flags.At(1).Boolean(),
            flags.At(2).Boolean(),
            TXString(place["text"].Text()),
            IFCValuesFromJson(place["formulas"])};
}

IFCEntityMapping EntityMappingFromJson(const JsonPlace& place, const TXString& name) {
    return {name, place["flag"].Boolean(), place["value"].IntegerOf<int32_t>(),
            NamedListFromJson(place["fields"], "name", "the name of a field", FieldMappingFromJson),
            NamedListFromJson(
                place["psets"], "name", "the name of a property set",
                [](const JsonPlace& pset, const TXString& psetName) {
                    return IFCPsetMapping{psetName, pset["flag"].Boolean(), TXString(pset["text"].Text())};
                })};
}

IFCTypeMapping TypeMappingFromJson(const JsonPlace& place, const TXString& name) {
    return {name, place["entityFlag"].Boolean(), TXString(place["entity"].Text()),
            NamedListFromJson(place["entities"], "name", "the name of an entity", EntityMappingFromJson)};
}

IFCDataMapping DataMappingFromJson(const JsonPlace& place, const TXString& name) {
    return {name, place["schema"].IntegerOf<int16_t>(), TXString(place["text"].Text()),
            place["flag"].Boolean(),
            NamedListFromJson(place["types"], "universalName", "the universal name of an object type",
                              TypeMappingFromJson)};
}

} // namespace

nlohmann::json IFCMappingsToJson(const IFCMappings& mappings) {
    // With no stored mappings the result is null even if a current name is set.
    if (mappings.Stored().empty())
        return nullptr;
    nlohmann::json saved = {{"mappings", ListToJson(mappings.Stored(), DataMappingToJson)}};
    if (!mappings.CurrentName().IsEmpty())
        saved["current"] = mappings.CurrentName().GetStdString();
    return saved;
}

void ReadIFCMappings(IFCMappings& mappings, const JsonPlace& place) {
    auto stored = NamedListFromJson(place["mappings"], "name", "the name of a mapping", DataMappingFromJson);
    TXString current;
    if (const auto name = place.Optional("current")) {
        current = TXString(name->Text());
        // The mappings are read first so that the name can be looked up among them. With an empty
        // list any "current" is refused, and so is an empty text, since no stored name is empty.
        if (std::none_of(stored.begin(), stored.end(),
                         [&](const auto& mapping) { return mapping.name == current; }))
            name->Fail("no mapping \"" + current.GetStdString() + "\"");
    }
    // Reached only when everything has been read and checked, so a fault leaves the mappings
    // untouched. Without "current" an empty name is handed over.
    mappings.Restore(std::move(stored), std::move(current));
}

} // namespace Standin

/*
 * Turns the IFC data of one object into JSON and back. WriteIFC puts in only the members that hold
 * something; ReadIFC fills a separate IFCObjectData and moves it into the node last, so a fault on
 * the way leaves the node's data as it was. The value list and name helpers also serve the JSON of
 * the IFC mappings.
 */
#include "standin/drawing_files/IFCJson.h"

#include "standin/drawing_files/JsonObject.h"
#include "standin/drawing_files/JsonValues.h"

#include <algorithm>
#include <limits>

namespace Standin {

// Each pair becomes a two-element array, so the order of the list is kept: Width with 5 is written
// as ["Width", "5"].
nlohmann::json IFCValuesToJson(const IFCValues& values) {
    return ListToJson(values, [](const auto& value) {
        nlohmann::json pair(nlohmann::json::value_t::array);
        auto& texts = pair.get_ref<nlohmann::json::array_t&>();
        texts.reserve(2);
        texts.emplace_back(value.first.GetStdString());
        texts.emplace_back(value.second.GetStdString());
        return pair;
    });
}

TXString IFCNameOf(const JsonPlace& place, const char* what) {
    TXString name(place.Text());
    if (name.IsEmpty())
        place.Fail(std::string("expected ") + what);
    return name;
}

IFCValues IFCValuesFromJson(const JsonPlace& place) {
    IFCValues values;
    for (size_t i = 0; i < place.Size(); ++i) {
        const JsonPlace pair = place.At(i);
        if (pair.Size() != 2)
            pair.Fail("expected a name and a value");
        TXString name(pair.At(0).Text());
        // Compared with the pairs already taken, so the later of two equal names is refused: in A,
        // B, A the fault lies at the third pair.
        if (std::any_of(values.begin(), values.end(), [&](const auto& held) { return held.first == name; }))
            pair.At(0).Fail("the name \"" + name.GetStdString() + "\" is given twice");
        values.emplace_back(std::move(name), TXString(pair.At(1).Text()));
    }
    return values;
}

namespace {

std::vector<IFCPropertySet> IFCPropertySetsFromJson(const JsonPlace& place) {
    std::vector<IFCPropertySet> sets;
    for (size_t i = 0; i < place.Size(); ++i) {
        const JsonPlace set = place.At(i);
        const JsonPlace namePlace = set["name"];
        TXString name = IFCNameOf(namePlace, "the name of a property set");
        if (std::any_of(sets.begin(), sets.end(),
                        [&](const IFCPropertySet& held) { return held.name == name; }))
            namePlace.Fail("the property set \"" + name.GetStdString() + "\" is given twice");
        const auto values = set.Optional("values");
        // A set without "values" is kept with an empty list, as WriteIFC leaves that member out
        // for such a set.
        sets.push_back({std::move(name), values ? IFCValuesFromJson(*values) : IFCValues{}});
    }
    return sets;
}

} // namespace

void WriteIFC(const HostObject& node, nlohmann::json& saved) {
    const IFCObjectData& data = node.ifc;
    if (data.IsEmpty())
        return;
    // The reference leads into the saved node, so the Put calls below fill the member in place.
    // Their keys go in ascending order, which lets Put append each one.
    nlohmann::json& ifc = Put(saved, "ifc", nlohmann::json::object());
    if (!data.entity.IsEmpty())
        Put(ifc, "entity", data.entity.GetStdString());
    if (data.preparations != 0)
        Put(ifc, "preparations", data.preparations);
    if (!data.propertySets.empty())
        Put(ifc, "propertySets", ListToJson(data.propertySets, [](const IFCPropertySet& set) {
                nlohmann::json written = ObjectOf("name", set.name.GetStdString());
                if (!set.values.empty())
                    Put(written, "values", IFCValuesToJson(set.values));
                return written;
            }));
    if (!data.entityValues.empty())
        Put(ifc, "values", IFCValuesToJson(data.entityValues));
}

void ReadIFC(HostObject& node, const JsonPlace& place) {
    const auto saved = place.Optional("ifc");
    if (!saved)
        return;
    IFCObjectData data;
    if (const auto entity = saved->Optional("entity"))
        data.entity = IFCNameOf(*entity, "the name of an entity");
    if (const auto values = saved->Optional("values")) {
        // Relies on the entity having been read just above; keep that order.
        if (data.entity.IsEmpty())
            values->Fail("values need an entity");
        data.entityValues = IFCValuesFromJson(*values);
    }
    if (const auto sets = saved->Optional("propertySets"))
        data.propertySets = IFCPropertySetsFromJson(*sets);
    // The upper bound is the largest int32_t, so the cast can't change the number.
    if (const auto preparations = saved->Optional("preparations"))
        data.preparations =
            static_cast<int32_t>(preparations->Integer(0, std::numeric_limits<int32_t>::max()));
    node.ifc = std::move(data);
}

} // namespace Standin

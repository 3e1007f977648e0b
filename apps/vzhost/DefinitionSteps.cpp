// The step that lists the MEP definitions of the drawing as the module stores them: hidden record formats
// whose fields come in groups, the first named with the id of its entry, and lists kept as tagged data,
// entry i of group n (sub-group 0xFFFF) belonging to list position i.

#include "ScenarioPlayer.h"
#include "StepValues.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace VzHost {

namespace {

using Json = nlohmann::json;
using Groups = std::vector<std::pair<int, const char*>>;

const std::pair<const char*, std::string> kDisciplines[] = {
    {"piping", "Piping"}, {"ducting", "Ducting"}, {"electrical", "Electrical"}};

const HostObject* FormatNamed(const Standin::Document& document, const std::string& name) {
    const HostObject* format = document.Find(TXString(name));
    return format && format->kind == ObjectKinds::RecordFormat ? format : nullptr;
}

int FieldCount(const HostObject* format) {
    return format ? int(format->format.fields.size()) : 0;
}

// The integer value of a field's name: the id of the entry whose group starts there.
int IdAt(const HostObject* format, int index) {
    return Standin::Document::Field(format, int16_t(index))->name.atoi();
}

// Field values by position; a field the format lacks gives the fallback.
std::string TextAt(const HostObject* format, int index) {
    const auto value = Standin::Document::FieldValue(format, int16_t(index));
    return value ? value->GetStdString() : std::string();
}

int LongAt(const HostObject* format, int index, int fallback) {
    const auto value = Standin::Document::FieldValue(format, int16_t(index));
    return value ? value->atoi() : fallback;
}

double RealAt(const HostObject* format, int index) {
    const auto value = Standin::Document::FieldValue(format, int16_t(index));
    return value ? value->atof() : 0.0;
}

// A stored value as the JSON of its type; null when nothing of a listed type is stored there.
Json TaggedValue(const HostObject* object, OSType tag, int group, int index) {
    const auto values = object->tagged.find(tag);
    if (values == object->tagged.end())
        return nullptr;
    const auto found = values->second.find({TaggedListGroup(group), index});
    if (found == values->second.end())
        return nullptr;
    const TVariableBlock& block = found->second;
    bool flag = false;
    int16_t shortValue = 0;
    int32_t longValue = 0;
    uint64_t count = 0;
    double real = 0;
    if (block.GetBoolean(flag))
        return flag;
    if (block.GetInt16(shortValue))
        return shortValue;
    if (block.GetInt32(longValue))
        return longValue;
    if (block.GetUInt64(count))
        return count;
    if (block.GetReal(real))
        return real;
    if (block.GetType() == TVariableBlock::kText)
        return block.GetTXString().GetStdString();
    return nullptr;
}

// The entries of a tagged list, each an object of the named groups, up to the first entry that lacks one.
Json TaggedList(const HostObject* object, const char (&tag)[5], const Groups& groups) {
    Json list = Json::array();
    for (int index = 0;; ++index) {
        Json entry = Json::object();
        for (const auto& [group, key] : groups) {
            Json value = TaggedValue(object, MakeOSType(tag), group, index);
            if (value.is_null())
                return list;
            entry[key] = std::move(value);
        }
        list.push_back(std::move(entry));
    }
}

// The insulations (two fields each) or linings (three) with an id and a name, each with its ranges.
Json Insulations(const HostObject* format, bool lining) {
    const Json ranges = TaggedList(format, "QVIR", {{1, "material"}, {2, "from"}, {3, "thickness"}});
    Json listed = Json::array();
    for (int k = 0; k < FieldCount(format); k += lining ? 3 : 2) {
        const int id = IdAt(format, k);
        if (id == -1 || TextAt(format, k).empty())
            continue;
        Json entry = {{"id", id}, {"name", TextAt(format, k)}, {"class", LongAt(format, k + 1, -1)}};
        if (lining)
            entry["roughness"] = RealAt(format, k + 2);
        entry["ranges"] = Json::array();
        for (const Json& range : ranges)
            if (range["material"] == id)
                entry["ranges"].push_back({{"from", range["from"]}, {"thickness", range["thickness"]}});
        listed.push_back(std::move(entry));
    }
    return listed;
}

// The levels with an id and a name, two fields each.
Json Levels(const HostObject* format) {
    Json listed = Json::array();
    for (int k = 0; k < FieldCount(format); k += 2)
        if (IdAt(format, k) != -1 && !TextAt(format, k).empty())
            listed.push_back(
                {{"id", IdAt(format, k)}, {"name", TextAt(format, k)}, {"offset", RealAt(format, k + 1)}});
    return listed;
}

// The family types in use (a name and a family), five fields each.
Json FamilyTypes(const HostObject* format) {
    Json listed = Json::array();
    for (int k = 0; k + 4 < FieldCount(format); k += 5)
        if (!TextAt(format, k).empty() && LongAt(format, k + 3, -1) != -1)
            listed.push_back({{"id", IdAt(format, k)},
                              {"name", TextAt(format, k)},
                              {"abbreviation", TextAt(format, k + 1)},
                              {"class", LongAt(format, k + 2, -1)},
                              {"family", LongAt(format, k + 3, -1)},
                              {"calculationMethod", TextAt(format, k + 4)}});
    return listed;
}

// The fluids (one field each) with their temperature rows (four fields each: fluid, temperature, viscosity,
// density).
Json Fluids(const HostObject* fluids, const HostObject* rows) {
    Json listed = Json::array();
    for (int k = 0; k < FieldCount(fluids); ++k) {
        Json entry = {{"id", IdAt(fluids, k)}, {"name", TextAt(fluids, k)}, {"rows", Json::array()}};
        for (int r = 0; r + 3 < FieldCount(rows); r += 4)
            if (LongAt(rows, r, -1) == IdAt(fluids, k))
                entry["rows"].push_back({{"id", IdAt(rows, r)},
                                         {"temperature", RealAt(rows, r + 1)},
                                         {"viscosity", RealAt(rows, r + 2)},
                                         {"density", RealAt(rows, r + 3)}});
        listed.push_back(std::move(entry));
    }
    return listed;
}

Json Systems(const HostObject* format, bool electrical) {
    Groups groups = {{1, "id"}, {2, "name"}, {3, "number"}, {4, "family"}, {5, "familyType"}};
    if (electrical)
        groups.insert(groups.end(), {{6, "panelId"},
                                     {7, "panelOrder"},
                                     {8, "additionalLoad"},
                                     {9, "numberOfPoles"},
                                     {10, "voltage"},
                                     {11, "groundWire"},
                                     {12, "neutralWire"}});
    return TaggedList(format, "QVSD", groups);
}

// Every field of a settings record with its value.
Json Settings(const HostObject* format) {
    Json fields = Json::object();
    for (int k = 0; k < FieldCount(format); ++k)
        fields[Standin::Document::Field(format, int16_t(k))->name.GetStdString()] = TextAt(format, k);
    return fields;
}

// The objects that carry operating areas, each by the name `nameOf` gives it, with their areas.
Json OperatingAreas(const Standin::Document& document,
                    const std::function<std::string(const HostObject*)>& nameOf) {
    const Groups groups = {{1, "name"},      {2, "type"},   {3, "radius"},   {4, "angle"},
                           {5, "direction"}, {6, "active"}, {7, "className"}};
    Json listed = Json::array();
    for (const HostObject* object : document.Traverse(TraversalOptions::Everything))
        if (Json areas = TaggedList(object, "QVOA", groups); !areas.empty())
            listed.push_back({{"object", nameOf(object)}, {"areas", std::move(areas)}});
    return listed;
}

void Print(std::ostream& console, const std::string& what, const Json& entries) {
    for (const Json& entry : entries)
        console << "  " << what << ": " << entry.dump() << "\n";
}

} // namespace

std::vector<int32_t> SystemMemberNumbers(const Standin::Document& document, const std::string& discipline,
                                         const nlohmann::json& id) {
    if (!id.is_number_integer())
        return {};
    const HostObject* settings =
        FormatNamed(document, "SSettings_" + discipline + "_" + std::to_string(id.get<int64_t>()));
    // The internal indexes of the system's members: entry 0 of 'QVCO' on the system's settings record.
    return TaggedNumbers(settings, MakeOSType("QVCO"), 0);
}

nlohmann::json StoredSystems(const Standin::Document& document, const std::string& discipline) {
    const HostObject* format = FormatNamed(document, "Systems_" + discipline);
    return format ? Systems(format, discipline == "Electrical") : Json::array();
}

nlohmann::json ScenarioPlayer::SystemMembers(const std::string& discipline, const nlohmann::json& id) const {
    Json members = Json::array();
    for (const int32_t number : SystemMemberNumbers(fApp.Doc(), discipline, id))
        members.push_back(ReferencedName(number));
    return members;
}

nlohmann::json ScenarioPlayer::ListDefinitions(const nlohmann::json&) {
    const Standin::Document& document = fApp.Doc();
    Json listed = {{"insulations", Json::object()},
                   {"linings", Json::object()},
                   {"systems", Json::object()},
                   {"familyTypes", Json::object()},
                   {"settings", Json::object()}};
    for (const auto& [key, discipline] : kDisciplines) {
        if (const HostObject* format = FormatNamed(document, discipline + "_Insulation"))
            listed["insulations"][key] = Insulations(format, false);
        if (const HostObject* format = FormatNamed(document, discipline + "_Lining"))
            listed["linings"][key] = Insulations(format, true);
        if (FormatNamed(document, "Systems_" + discipline)) {
            listed["systems"][key] = StoredSystems(document, discipline);
            for (Json& system : listed["systems"][key])
                system["members"] = SystemMembers(discipline, system["id"]);
        }
        if (const HostObject* format = FormatNamed(document, "FamilyTypes_" + discipline))
            listed["familyTypes"][key] = FamilyTypes(format);
    }
    for (const char* name : {"DuctSettings", "PipingSettings", "ElectricalSettings"})
        if (const HostObject* format = FormatNamed(document, name))
            listed["settings"][name] = Settings(format);
    listed["fluids"] =
        Fluids(FormatNamed(document, "Piping_Fluids"), FormatNamed(document, "Piping_FluidsData"));
    listed["levels"] = Levels(FormatNamed(document, "CustomLevels"));
    listed["operatingAreas"] =
        OperatingAreas(document, [this](const HostObject* object) { return ShownName(object); });

    for (const char* kind : {"insulations", "linings", "systems", "familyTypes"})
        for (const auto& [key, entries] : listed[kind].items())
            Print(fConsole, std::string(kind) + " " + key, entries);
    Print(fConsole, "fluids", listed["fluids"]);
    Print(fConsole, "levels", listed["levels"]);
    Print(fConsole, "operatingAreas", listed["operatingAreas"]);
    for (const auto& [name, fields] : listed["settings"].items())
        fConsole << "  settings " << name << ": " << fields.size() << " fields\n";
    return {{"definitions", listed}};
}

} // namespace VzHost

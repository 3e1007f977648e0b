// The steps of the drawing's voids: the void definitions and mappings stored as the module's manage dialog
// stores them, and the table of the voids as a reviewer reads them: each void's number, status, discipline,
// shape and sizes, the host it stands in and the clip it cut there, its IFC entity and its latest comment,
// followed by the definitions and mappings the drawing holds.

#include "ConsoleTable.h"
#include "ScenarioPlayer.h"
#include "StepValues.h"
#include "VoidSettingsRows.h"

#include <cmath>
#include <ctime>
#include <map>

namespace VzHost {

namespace {

using Json = nlohmann::json;

// Compared without regard to case with an object's universal name in VoidTable.
constexpr const char* kVoidType = "QV_Void";
constexpr const char* kVoidSettingsRecord = "VoidSettings";
// The names of the void definitions' disciplines, by number.
constexpr const char* kVoidDisciplines[] = {"other",      "plumbing",      "mechanical",
                                            "electrical", "architectural", "structural"};
// These rows are read straight from the object's tagged data by CommentValue, while the
// definitions and mappings go through VoidSettingsRows.
constexpr OSType kCommentsTag = MakeOSType("QVVC");
// The comment rows' values: date, owner's identifier, name and company, text.
constexpr int kDateValue = 1;
// The owner's name and the text are read beside the date; the identifier and the company, values 2
// and 4, are not shown in the table.
constexpr int kOwnerNameValue = 3;
constexpr int kTextValue = 5;
// Marks a row that is present but undated. LatestCommentOf passes over it, whereas a row with no
// date value at all ends the list.
constexpr int32_t kNoDate = -1;

// Takes the number at the start of the text, ignores what follows it and rounds halves away from
// zero: "299.6" gives "300" and "180.5mm" gives "181". Text that does not start with a number
// gives "0".
std::string MillimetresOfText(const std::string& value) {
    return std::to_string(std::lround(std::atof(value.c_str())));
}

// "Ø 200" for a round void, "300 × 180" for the others.
std::string SizeText(const HostObject* opening, const char* width, const char* height) {
    // The shape is compared as the parameter's stored text. For a round void the width parameter
    // serves as the diameter and the height is not read.
    if (Parameter(opening, "Shape") == "0")
        return "Ø " + MillimetresOfText(Parameter(opening, width));
    return MillimetresOfText(Parameter(opening, width)) + " × " +
           MillimetresOfText(Parameter(opening, height));
}

// Returns null both when the object has no comments and when this row lacks the value. The pointer
// refers into the object's own tagged data, so it must not be kept past a change to that data.
const TVariableBlock* CommentValue(const HostObject* opening, int value, int32_t row) {
    const auto tag = opening->tagged.find(kCommentsTag);
    if (tag == opening->tagged.end())
        return nullptr;
    const auto found = tag->second.find({TaggedListGroup(value), row});
    return found == tag->second.end() ? nullptr : &found->second;
}

// The defaults are what the table shows for a void without a dated comment: "(none)" as the date
// and two empty cells.
struct LatestComment {
    std::string date = "(none)";
    std::string owner;
    std::string text;
};

// The last dated row of the void's comments; the rows end at the first without a date.
LatestComment LatestCommentOf(const HostObject* opening) {
    // Overwritten by each later dated row, so the last row in storage order wins, not the one with
    // the greatest date. With dates 500, -1 and 300 in rows 0 to 2, row 1 is skipped, row 2 is the
    // result and the missing row 3 ends the loop.
    LatestComment latest;
    for (int32_t row = 0;; ++row) {
        const TVariableBlock* date = CommentValue(opening, kDateValue, row);
        int32_t seconds = kNoDate;
        // This is the loop's only exit: a date that is missing or is not a 32-bit integer marks
        // the end of the rows.
        if (!date || !date->GetInt32(seconds))
            return latest;
        if (seconds == kNoDate)
            continue;
        const std::time_t moment = seconds;
        std::tm parts{};
        // The date counts seconds since 1970 and is shown in UTC, so the report does not vary with
        // the machine's time zone: 86400 gives "1970-01-02 00:00:00".
        gmtime_r(&moment, &parts);
        char text[32] = {};
        std::strftime(text, sizeof text, "%F %T", &parts);
        latest.date = text;
        const TVariableBlock* owner = CommentValue(opening, kOwnerNameValue, row);
        const TVariableBlock* comment = CommentValue(opening, kTextValue, row);
        // Owner and text are set to empty when the row lacks them, so those of an earlier comment
        // do not stay beside this row's date.
        latest.owner = owner ? owner->GetTXString().GetStdString() : std::string();
        latest.text = comment ? comment->GetTXString().GetStdString() : std::string();
    }
}

// A fresh braced UUID text from the host's identifier source, as the module makes a definition's identifier.
std::string NewIdentifier(Standin::Application& app) {
    uint8_t bytes[16] = {};
    app.MakeUUIDBytes(bytes);
    return VWIIDToText(VWIIDFromBytes(bytes), true);
}

// Leaves the identifier empty for VoidMappings to fill in. The filter kind and script name are not
// taken from the step and keep the row's defaults, 0 and empty text.
VoidDefinitionRow DefinitionFromStep(const Json& entry) {
    VoidDefinitionRow row;
    row.name = Text(entry, "name");
    if (row.name.empty())
        throw ScenarioError("name: a void definition needs a name");
    row.objectType = Integer<int16_t>(entry, "objectType");
    row.objectName = TextOr(entry, "objectName", "");
    row.discipline = IntegerOr<int16_t>(entry, "discipline", 0);
    // The number later indexes the table of names without another check, when VoidMappings prints
    // the definition, so values outside 0 to 5 must stop here.
    if (row.discipline < 0 || row.discipline >= int16_t(std::size(kVoidDisciplines)))
        throw ScenarioError("discipline: " + std::to_string(row.discipline) + " is none of 0 to 5");
    row.fieldName = TextOr(entry, "fieldName", "");
    row.value = TextOr(entry, "value", "");
    row.recordName = TextOr(entry, "recordName", "");
    return row;
}

// The definitions named in the mapping's host or collider list, each appended to the entries as a row of the
// mapping; a name that no definition has is refused.
std::vector<std::string> MappingList(const Json& mapping, const std::string& name, bool host,
                                     const std::map<std::string, std::string>& identifiers,
                                     std::vector<VoidMappingRow>& entries) {
    const std::string list = host ? "hosts" : "colliders";
    std::vector<std::string> names;
    for (const Json& member : ArrayOr(mapping, list)) {
        // An unknown name throws, so the count of names accepted so far equals the member's index:
        // the third host is called "hosts[2]" in an error.
        const std::string definition = TextOf(member, list + "[" + std::to_string(names.size()) + "]");
        const auto known = identifiers.find(definition);
        if (known == identifiers.end())
            throw ScenarioError(list + ": no void definition named " + Quoted(definition));
        // The row stores the definition's identifier, while the returned list keeps its name for
        // the console and the report. A name given twice yields two rows.
        entries.push_back({name, host, known->second});
        names.push_back(definition);
    }
    return names;
}

// Puts the separator before each name but the first, so A and B give "A, B" and an empty list
// gives empty text.
std::string NamesJoined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

} // namespace

// Definitions are handled first, because the mappings name them and need the identifiers made for
// them here. Only definitions of this same step can be named; ones already stored in the drawing
// are not looked up.
Json ScenarioPlayer::VoidMappings(const Json& step) {
    std::vector<VoidDefinitionRow> definitions;
    std::map<std::string, std::string> identifiers; // by definition name
    ForEachEntry(step, "definitions", [&](const Json& entry, size_t) {
        VoidDefinitionRow row = DefinitionFromStep(entry);
        row.identifier = NewIdentifier(fApp);
        // The name is the key by which mappings find a definition, so it must be unique within the
        // step; emplace reports a duplicate by leaving the first entry and returning false.
        if (!identifiers.emplace(row.name, row.identifier).second)
            throw ScenarioError("name: a second void definition named " + Quoted(row.name));
        fConsole << "void definition " << Quoted(row.name) << ": kind " << row.objectType
                 << (row.objectName.empty() ? "" : " " + Quoted(row.objectName)) << ", discipline "
                 << kVoidDisciplines[row.discipline] << "\n";
        // The row is moved away only after its last use in the console line above.
        definitions.push_back(std::move(row));
    });
    std::vector<VoidMappingRow> entries;
    Json mappings = Json::array();
    ForEachEntry(step, "mappings", [&](const Json& entry, size_t) {
        const std::string name = Text(entry, "name");
        // Hosts are appended before colliders, which fixes the row order within a mapping. A
        // mapping whose two lists are both empty appears in the step's report but adds no row to
        // the record.
        const std::vector<std::string> hosts = MappingList(entry, name, true, identifiers, entries);
        const std::vector<std::string> colliders = MappingList(entry, name, false, identifiers, entries);
        fConsole << "void mapping " << Quoted(name) << ": hosts " << NamesJoined(hosts) << "; colliders "
                 << NamesJoined(colliders) << "\n";
        mappings.push_back({{"name", name}, {"hosts", hosts}, {"colliders", colliders}});
    });
    // Writing waits until the whole step has been checked, so a refused definition or mapping
    // leaves the rows stored earlier as they were. The write replaces them; it does not add to
    // them.
    WriteVoidSettingsRows(fApp.SDK(), HiddenFormat(fApp.Doc(), kVoidSettingsRecord), definitions, entries);
    Json reported = Json::array();
    for (const VoidDefinitionRow& row : definitions)
        reported.push_back({{"name", row.name}, {"identifier", row.identifier}});
    return {{"definitions", std::move(reported)}, {"mappings", std::move(mappings)}};
}

Json ScenarioPlayer::VoidSettingsTables() {
    // The record is looked up by name alone, so its kind is checked before its tagged data is read
    // as settings.
    HostObject* record = fApp.Doc().Find(kVoidSettingsRecord);
    if (!record || record->kind != ObjectKinds::RecordFormat)
        return Json::object();
    const std::vector<VoidDefinitionRow> definitions = ReadVoidDefinitionRows(fApp.SDK(), record);
    const std::vector<VoidMappingRow> entries = ReadVoidMappingRows(fApp.SDK(), record);
    // An empty object adds no keys when VoidTable merges it, and nothing is printed, so a drawing
    // without settings reports its voids alone.
    if (definitions.empty() && entries.empty())
        return Json::object();
    ConsoleTable definitionTable({"definition", "kind", "object", "discipline"});
    std::map<std::string, std::string> names; // by identifier
    for (const VoidDefinitionRow& row : definitions) {
        names.emplace(row.identifier, row.name);
        // These rows come from the drawing and have not passed the range check of
        // DefinitionFromStep. A number outside the table is shown without a name: 7 gives "7 ".
        const bool known = row.discipline >= 0 && row.discipline < int16_t(std::size(kVoidDisciplines));
        definitionTable.Add(
            {row.name, std::to_string(row.objectType), row.objectName,
             std::to_string(row.discipline) + " " + (known ? kVoidDisciplines[row.discipline] : "")});
    }
    // The mappings in the order of their first entries, each entry in its list in row order.
    std::vector<std::string> order;
    // Holds hosts first and colliders second for each mapping. The map sorts by name, so the
    // separate order list is needed to keep the mappings in stored order.
    std::map<std::string, std::pair<std::vector<std::string>, std::vector<std::string>>> lists;
    for (const VoidMappingRow& entry : entries) {
        if (!lists.contains(entry.mapping))
            order.push_back(entry.mapping);
        // A mapping row may hold an identifier that no stored definition has; it is shown as
        // "(missing)" so the entry stays visible. The lookup in lists on the next line creates the
        // mapping's entry, which is why the test for a new mapping comes before it.
        const auto name = names.find(entry.definition);
        auto& [hosts, colliders] = lists[entry.mapping];
        (entry.host ? hosts : colliders).push_back(name == names.end() ? "(missing)" : name->second);
    }
    ConsoleTable mappingTable({"mapping", "hosts", "colliders"});
    for (const std::string& mapping : order)
        mappingTable.Add({mapping, NamesJoined(lists[mapping].first), NamesJoined(lists[mapping].second)});
    fConsole << "\n";
    definitionTable.Print(fConsole);
    fConsole << "\n";
    mappingTable.Print(fConsole);
    return {{"definitions", definitionTable.Report()}, {"mappings", mappingTable.Report()}};
}

Json ScenarioPlayer::VoidTable(const Json&) {
    ConsoleTable table({"void", "ID", "status", "discipline", "shape", "net", "gross", "host", "clipper",
                        "IFC", "comment date", "owner", "comment"});
    // A reference of -1 names nothing.
    auto referenced = [this](const HostObject* opening, const char* parameter) {
        // Text that does not start with a number reads as 0, which is not the "none" value and is
        // looked up like other numbers.
        const int32_t number = std::atoi(Parameter(opening, parameter).c_str());
        return number == -1 ? std::string("(none)") : ReferencedName(number);
    };
    for (const HostObject* opening : DrawnObjects(fApp.Doc(), [](const HostObject* object) {
             return object->kind == ObjectKinds::Parametric && object->universalName.EqualNoCase(kVoidType);
         })) {
        TXString entity;
        // The cast is needed because the lookup takes a non-const object while the drawn objects
        // are handed out as const.
        if (!fApp.IFC().GetEntity(const_cast<HostObject*>(opening), entity))
            entity = "(none)";
        const LatestComment comment = LatestCommentOf(opening);
        // The cells must follow the order of the column titles above, as they are matched by
        // position.
        table.Add({ShownName(opening), Parameter(opening, "strID"), ShownParameter(opening, "Status"),
                   ShownParameter(opening, "Discipline"), ShownParameter(opening, "Shape"),
                   SizeText(opening, "NetWidth", "NetHeight"), SizeText(opening, "GrossWidth", "GrossHeight"),
                   referenced(opening, "__Host"), referenced(opening, "__Clipper"), entity.GetStdString(),
                   comment.date, comment.owner, comment.text});
    }
    table.Print(fConsole);
    Json report = {{"voids", table.Report()}};
    // Merges the "definitions" and "mappings" keys beside "voids". The call also prints its own
    // tables, so it comes after the voids have been printed.
    report.update(VoidSettingsTables());
    return report;
}

} // namespace VzHost

// A scenario's records: create-record-format makes visible and hidden formats with text and whole-number
// fields and their defaults, and record-table lists every object that carries records, in drawing order,
// those inside groups and walls too, each with its kind or plug-in type and its records' values; record
// formats and a plug-in object's own parameter record are left out.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using ::testing::HasSubstr;
using json = nlohmann::json;

constexpr const char* kRecordSteps = R"(
    {"step": "create-record-format", "name": "Asset",
     "fields": [{"name": "Tag", "default": "none"}, {"name": "Year", "style": 1}]},
    {"step": "create-record-format", "name": "Internal", "visible": false,
     "fields": [{"name": "Note", "default": "kept"}, {"name": "Count", "style": 1, "default": 5}]},
    {"step": "create-object", "kind": 68, "name": "W1", "points": [[0, 0], [4000, 0]], "thickness": 200,
     "height": 2700},
    {"step": "create-object", "kind": 68, "name": "W2", "points": [[0, 3000], [4000, 3000]],
     "thickness": 200, "height": 2700},
    {"step": "create-object", "kind": 11, "name": "G"},
    {"step": "create-object", "kind": 5, "name": "P", "container": "G", "points": [[0, 0], [100, 0], [100, 100]]},
    {"step": "create-object", "universalName": "QV_DuctComponent", "name": "Duct-1"},
    {"step": "create-object", "universalName": "Slab", "name": "S1",
     "points": [[0, 0], [4000, 0], [4000, 3000], [0, 3000]]},
    {"step": "attach-record", "object": "W1", "format": "Asset"},
    {"step": "attach-record", "object": "W1", "format": "Internal", "values": {"Note": ""}},
    {"step": "attach-record", "object": "P", "format": "Asset", "values": {"Tag": "P-7", "Year": 2024}},
    {"step": "attach-record", "object": "Duct-1", "format": "Asset", "values": {"Tag": "D-1"}},
    {"step": "record-table"})";

class RecordTableStep : public VzhostRun {};

TEST_F(RecordTableStep, ListsTheObjectsThatCarryRecordsInDrawingOrder) {
    ASSERT_EQ(PlaySteps(kRecordSteps), 0) << console;
    const json report = Read(out / "run" / "report.json");
    const std::vector<json> tables = StepsNamed(report, "record-table");
    ASSERT_EQ(tables.size(), 1u);
    const struct {
        const char* name;
        const char* kind;
        const char* records;
    } expected[] = {
        {"W1", "wall", "Asset: Tag none, Year \"\"; Internal: Note \"\", Count 5"},
        {"P", "polygon", "Asset: Tag P-7, Year 2024"},
        {"Duct-1", "QV_DuctComponent", "Asset: Tag D-1, Year \"\""},
    };
    const json& rows = tables[0]["objects"];
    ASSERT_EQ(rows.size(), std::size(expected)) << rows.dump(1);
    for (size_t row = 0; row < rows.size(); ++row) {
        SCOPED_TRACE(expected[row].name);
        EXPECT_EQ(rows[row]["name"], expected[row].name);
        EXPECT_EQ(rows[row]["kind"], expected[row].kind);
        EXPECT_EQ(rows[row]["records"], expected[row].records);
    }
    EXPECT_THAT(console, HasSubstr("  Duct-1 QV_DuctComponent Asset: Tag D-1, Year \"\"\n"));
}

// The hidden format keeps its text and whole-number fields with their defaults in the saved drawing, and is
// not shown to the user.
TEST_F(RecordTableStep, AHiddenFormatKeepsItsTextAndWholeNumberFieldsWithTheirDefaults) {
    ASSERT_EQ(PlaySteps(kRecordSteps), 0) << console;
    const json drawing = Read(out / "run" / "drawing.json");
    const json* internal = nullptr;
    for (const json& definition : drawing["definitions"])
        if (definition.value("name", "") == "Internal")
            internal = &definition;
    ASSERT_NE(internal, nullptr) << drawing.dump(1);
    EXPECT_EQ((*internal)["format"]["fields"],
              json::parse(R"([{"name": "Note", "style": 4, "default": "kept"},
                              {"name": "Count", "style": 1, "default": "5"}])"));
    EXPECT_EQ((*internal)["variables"],
              json::parse(R"([{"selector": 900, "value": {"type": "boolean", "value": false}}])"))
        << "the user does not see it";
}

} // namespace

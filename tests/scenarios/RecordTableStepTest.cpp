// A scenario's records: create-record-format makes visible and hidden formats with text and whole-number
// fields and their defaults, and record-table lists every object that carries records, in drawing order,
// those inside groups and walls too, each with its kind or plug-in type and its records' values; record
// formats and a plug-in object's own parameter record are left out.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using ::testing::HasSubstr;
using json = nlohmann::json;

// tests/data/scenarios/record-table.json: formats visible and hidden, attached to walls, a polygon in a group
// and a duct, then listed by record-table. Played once for both tests.
const std::string kRecordTable = kTestScenarios + "record-table.json";

class RecordTableStep : public VzhostRun {};

TEST_F(RecordTableStep, ListsTheObjectsThatCarryRecordsInDrawingOrder) {
    const std::filesystem::path run = Played(kRecordTable);
    ASSERT_FALSE(run.empty());
    const json report = Read(run / "report.json");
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
    const std::filesystem::path run = Played(kRecordTable);
    ASSERT_FALSE(run.empty());
    const json drawing = Read(run / "drawing.json");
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

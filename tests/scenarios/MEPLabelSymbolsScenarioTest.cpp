// The segment-label symbol library scenario builds "Zeruzid MEP Label Symbols.vwx": the record format
// "MEPLabel_Fields" and two label symbols carrying it, whose texts show the fields a label fills. The
// shipped library is the drawing the scenario saves.

#include "ListedSymbols.h"
#include "VzhostRun.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using ::testing::ElementsAre;

const fs::path kLabelSymbols = fs::path(ZERUZID_SOURCE_DIR) / "content" / "Zeruzid" / "MEP - Symbols";

class MEPLabelSymbols : public ScenarioRun {
protected:
    MEPLabelSymbols() : ScenarioRun("content/mep-label-symbols.json") {}

    const json& Definition(const std::string& name) const { return Named(drawing["definitions"], name); }
};

TEST_F(MEPLabelSymbols, TheShippedLibraryIsWhatTheScenarioBuilds) {
    ExpectShippedDrawing(kLabelSymbols / "Zeruzid MEP Label Symbols.vwx", "docs/scenarios/label-symbols.md");

    EXPECT_THAT(ListedSymbols(kLabelSymbols),
                ElementsAre("MEPLabel_Symbol_Outer", "MEPLabel_Symbol_Velocity_Slope"));
}

// The 15 text fields a label writes (and "System", which it never writes), each with its own name as
// default, so that a symbol shows which field a text stands for until a label fills it.
TEST_F(MEPLabelSymbols, TheRecordFormatHoldsTheFifteenFieldsNamedAsTheirDefaults) {
    const json& format = Named(drawing["definitions"], "MEPLabel_Fields");
    std::vector<std::string> names;
    for (const json& field : format["format"]["fields"]) {
        names.push_back(field["name"]);
        EXPECT_EQ(field["default"], field["name"]);
        EXPECT_EQ(field["style"], 4) << field["name"] << " is a text";
    }
    EXPECT_THAT(names,
                ElementsAre("Size_Inner_Start", "Size_Outer_Start", "Size_Inner_End", "Size_Outer_End",
                            "Material", "System", "Flow", "PressureDrop", "Velocity", "Slope", "TopElevation",
                            "BottomElevation", "FamilyName", "FamilyTypeName", "Length"));
}

TEST_F(MEPLabelSymbols, EachSymbolCarriesTheRecordAndShowsItsFields) {
    for (const char* symbol : {"MEPLabel_Symbol_Outer", "MEPLabel_Symbol_Velocity_Slope"}) {
        SCOPED_TRACE(symbol);
        const json& records = Definition(symbol)["records"];
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0]["format"], "MEPLabel_Fields");
        EXPECT_EQ(MembersOfKind(Definition(symbol), ObjectKinds::Polygon).size(), 1u) << "its frame";
    }
    EXPECT_THAT(LinkedFields(Definition("MEPLabel_Symbol_Outer")),
                ElementsAre("MEPLabel_Fields.Size_Outer_Start", "MEPLabel_Fields.Flow"));
    EXPECT_THAT(
        LinkedFields(Definition("MEPLabel_Symbol_Velocity_Slope")),
        ElementsAre("MEPLabel_Fields.Size_Outer_Start", "MEPLabel_Fields.Velocity", "MEPLabel_Fields.Slope"));
    EXPECT_THAT(report["leaks"], ::testing::IsEmpty());
}

} // namespace

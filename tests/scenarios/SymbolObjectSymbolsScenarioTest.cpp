// The symbol-object symbol library scenario builds "Zeruzid SymbolObject Symbols.vwx": the marker a symbol
// object draws by default and the label symbol whose texts show the number, room, coordinates and a user
// field. A symbol object imports either symbol, with its record formats, into a drawing that lacks it, after
// it may have made those formats itself: the library's formats must be the ones the module makes.

#include "ListedSymbols.h"
#include "VzhostRun.h"
#include "definitions/RecordFormats.h"
#include "support/HostFixture.h"

#include <gmock/gmock.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using ::testing::ElementsAre;

const fs::path kSymbolObjectSymbols =
    fs::path(ZERUZID_SOURCE_DIR) / "content" / "Zeruzid" / "SymbolObject - Symbols";

class SymbolObjectSymbols : public ScenarioRun {
protected:
    SymbolObjectSymbols() : ScenarioRun("content/symbol-object-symbols.json") {}

    const json& Definition(const std::string& name) const { return Named(drawing["definitions"], name); }
};

TEST_F(SymbolObjectSymbols, TheShippedLibraryIsWhatTheScenarioBuilds) {
    ExpectShippedDrawing(kSymbolObjectSymbols / "Zeruzid SymbolObject Symbols.vwx",
                         "docs/scenarios/symbol-objects.md");

    EXPECT_THAT(ListedSymbols(kSymbolObjectSymbols),
                ElementsAre("SymbolObject_Symbol", "SymbolObject_LabelSymbol"));
}

TEST_F(SymbolObjectSymbols, TheLabelCarriesBothRecordsAndShowsNumberRoomCoordinatesAndAUserField) {
    std::vector<std::string> records;
    for (const json& record : Definition("SymbolObject_LabelSymbol")["records"])
        records.push_back(record["format"]);
    EXPECT_THAT(records, ElementsAre("SymbolObject_Label", "SymbolObject_Fields"));
    EXPECT_THAT(LinkedFields(Definition("SymbolObject_LabelSymbol")),
                ElementsAre("SymbolObject_Label.ID", "SymbolObject_Label.SpaceRoomName",
                            "SymbolObject_Label.CoordinateXY", "SymbolObject_Fields.Long"));

    EXPECT_FALSE(Definition("SymbolObject_Symbol").contains("records")) << "a symbol object copies them";
    EXPECT_EQ(MembersOfKind(Definition("SymbolObject_Symbol"), ObjectKinds::Polygon).size(), 1u);
    EXPECT_THAT(report["leaks"], ::testing::IsEmpty());
}

// The module's own formats, saved by the stand-in as the library is.
class SymbolObjectSymbolFormats : public HostFixture {
protected:
    // The saved definition of that name without the reference number its drawing gave it, null when there
    // is none.
    static json SavedDefinition(const json& drawing, const std::string& name) {
        for (json definition : drawing["definitions"])
            if (definition.value("name", "") == name) {
                definition.erase("referenceNumber");
                return definition;
            }
        return nullptr;
    }
};

TEST_F(SymbolObjectSymbolFormats, AreTheFormatsTheModuleMakes) {
    ASSERT_NE(VWFC::Definitions::RecordFormats::GetCreateRF_SymbolObjectLabel(), nullptr);
    ASSERT_NE(VWFC::Definitions::RecordFormats::GetCreateRF_SymbolObjectFields(), nullptr);
    const json made = app.Doc().Save();
    const json library =
        json::parse(std::ifstream(kSymbolObjectSymbols / "Zeruzid SymbolObject Symbols.vwx"));
    for (const char* format : {"SymbolObject_Label", "SymbolObject_Fields"}) {
        SCOPED_TRACE(format);
        EXPECT_NE(SavedDefinition(library, format), nullptr);
        EXPECT_EQ(SavedDefinition(library, format), SavedDefinition(made, format));
    }
}

} // namespace

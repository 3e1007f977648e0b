// The plug-in-wide update support, driven by notifications as the stand-in host sends them: the document
// version, the settings records and fluids stored outside their limits when a document opens, the content
// check once per run, and the regeneration of symbol objects and class legends (segment labels:
// tests/annotation).

#include "definitions/Fluids.h"
#include "support/HostFixture.h"
#include "support/LimitAlerts.h"

#include <filesystem>
#include <fstream>
#include <string_view>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Kind = Standin::AlertRecord::Kind;

class PlugInUpdates : public HostFixture {
protected:
    // A four-character code as the host numbers it.
    static OSType Code(std::string_view text) {
        OSType code = 0;
        for (const char character : text)
            code = code << 8 | uint8_t(character);
        return code;
    }
    void Notify(std::string_view code, int32_t data = 0) {
        app.ObjectUpdates().SendNotification(Code(code), data);
    }
    void GiveFile() { app.Doc().SetDocumentFile("/projects/Office.vwx"); }
    void SaveProfile(const char* profile) { app.SavedSettings()[{"Zeruzid", "DefaultProfile"}] = profile; }
    bool HasSettingsRecords() {
        return app.Doc().Find("DuctSettings") && app.Doc().Find("PipingSettings") &&
               app.Doc().Find("ElectricalSettings");
    }
    size_t Questions() const {
        return std::ranges::count_if(app.Alerts(),
                                     [](const auto& alert) { return alert.kind == Kind::Question; });
    }
    // The records of the named format in the last ended undo event.
    std::vector<std::string> RecordsOf(const char* name) {
        std::vector<std::string> found;
        for (const auto& record : app.Doc().Journal().Events().back().records)
            if (record.objectName == name)
                found.push_back(Standin::UndoRecordKindName(record.kind));
        return found;
    }
    TXString Version() {
        const HostObject* format = app.Doc().Find("Zeruzid");
        return format ? Standin::Document::FieldValue(format, 0).value_or("") : "";
    }
};

TEST_F(PlugInUpdates, OpeningStampsTheVersionInItsUndoEventOnlyWhenItDiffers) {
    Notify("DOCC");
    EXPECT_EQ(Version(), "20240401");
    EXPECT_EQ(app.Doc().Journal().Events().back().name, "Manage Zeruzid defaults");
    EXPECT_THAT(RecordsOf("Zeruzid"), ElementsAre("BeforeSwap", "AfterSwap"));

    // The second opening changes nothing, so its event takes no undo level.
    const size_t events = app.Doc().Journal().Events().size();
    Notify("DOCC");
    EXPECT_EQ(app.Doc().Journal().Events().size(), events);
}

TEST_F(PlugInUpdates, OpeningWithoutADrawingHeaderDoesNothing) {
    app.Doc().SetDrawingHeaderPresent(false);
    GiveFile();
    Notify("DOCC");
    EXPECT_EQ(app.Doc().Find("Zeruzid"), nullptr);
    EXPECT_THAT(app.Doc().Journal().Events(), IsEmpty());
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

TEST_F(PlugInUpdates, ADocumentWithoutAFileIsNotVerified) {
    Notify("DOCC");
    EXPECT_FALSE(app.Doc().Find("DuctSettings"));
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

TEST_F(PlugInUpdates, ADocumentWithAFileAsksForTheProfileOnceAndVerifiesTheSettings) {
    GiveFile();
    app.PushQuestionAnswer(0);
    Notify("DOCC");
    ASSERT_EQ(Questions(), 1u);
    EXPECT_EQ(app.Alerts()[0].text, "Zeruzid Which unit system should new settings use?");
    EXPECT_EQ((app.SavedSettings()[{"Zeruzid", "DefaultProfile"}]), "0");
    EXPECT_TRUE(HasSettingsRecords());

    app.Doc().Delete(app.Doc().Find("PipingSettings"));
    Notify("DOCC");
    EXPECT_EQ(Questions(), 1u);
    EXPECT_TRUE(HasSettingsRecords());
}

TEST_F(PlugInUpdates, ASavedProfileIsUsedWithoutAsking) {
    GiveFile();
    SaveProfile("1");
    Notify("DOCC");
    EXPECT_THAT(app.Alerts(), IsEmpty());
    EXPECT_TRUE(HasSettingsRecords());
}

TEST_F(PlugInUpdates, NoQuestionWhenAllThreeRecordsExist) {
    GiveFile();
    SaveProfile("0");
    Notify("DOCC");
    app.SavedSettings().clear();
    Notify("DOCC");
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

TEST_F(PlugInUpdates, UpgradingVerifiesTheSettingsOfADocumentWithAFile) {
    Notify("PObj");
    EXPECT_FALSE(app.Doc().Find("DuctSettings"));
    GiveFile();
    app.PushQuestionAnswer(1);
    Notify("PObj", 3);
    EXPECT_EQ(Questions(), 1u);
    EXPECT_EQ((app.SavedSettings()[{"Zeruzid", "DefaultProfile"}]), "1");
    EXPECT_TRUE(HasSettingsRecords());
}

// A drawing written by a damaged or foreign copy may hold a viscosity or density no fluid of a building has
// (Reynolds numbers of 0, or of 59 digits): every read takes the nearest value within the limits, and
// opening the drawing writes it back, in the opening's undo event, with one report line each.
TEST_F(PlugInUpdates, OpeningTakesAFluidStoredOutsideItsLimitsWithinThemAndReportsItOnce) {
    using VWFC::Definitions::Fluids;
    const struct {
        int32_t row; // of the water table, numbered from 1 at 0 °C
        bool density;
        const char* stored;
        double read;
        const char* reported;
    } cases[] = {
        {4, false, "0", 1e-7,
         "Water, 20 °C: Dynamic viscosity: 0 found, taken as 1e-07 (from 1e-07 to 1000)"},
        {5, false, "1e-30", 1e-7,
         "Water, 30 °C: Dynamic viscosity: 1e-30 found, taken as 1e-07 (from 1e-07 to 1000)"},
        {6, false, "5000", 1000,
         "Water, 40 °C: Dynamic viscosity: 5000 found, taken as 1000 (from 1e-07 to 1000)"},
        {7, true, "1e30", 30000, "Water, 50 °C: Density: 1e30 found, taken as 30000 (from 0.01 to 30000)"},
        {8, true, "-1", 0.01, "Water, 60 °C: Density: -1 found, taken as 0.01 (from 0.01 to 30000)"},
    };
    Fluids::GetCreateRF_Fluids();
    HostObject* data = Fluids::GetCreateRF_FluidData();
    ASSERT_NE(data, nullptr);
    constexpr int16_t kRowFields = 4; // fluid, temperature, viscosity, density
    for (const auto& c : cases)
        ASSERT_TRUE(
            app.SDK().SetFieldValue(data, int16_t((c.row - 1) * kRowFields + (c.density ? 3 : 2)), c.stored));
    const auto expectRead = [&cases](const char* when) {
        const std::vector<VWFC::Definitions::sFluidData> rows = Fluids::Get(1).rows;
        for (const auto& c : cases) {
            const auto row = std::ranges::find(rows, c.row, &VWFC::Definitions::sFluidData::id);
            ASSERT_NE(row, rows.end()) << c.row;
            EXPECT_DOUBLE_EQ(c.density ? row->density : row->viscosity, c.read) << c.row << " " << when;
        }
    };
    expectRead("before the drawing is opened");

    Notify("DOCC");
    std::vector<std::string> reported;
    for (const auto& c : cases)
        reported.push_back(c.reported);
    EXPECT_EQ(ReadingsReported(app), reported);
    expectRead("once opened");
    const auto& records = app.Doc().Journal().Events().back().records;
    EXPECT_TRUE(std::ranges::any_of(records, [data](const auto& record) { return record.object == data; }))
        << "the values written back are recorded in the opening's undo event";

    app.ClearAlerts();
    Notify("DOCC");
    EXPECT_THAT(app.Alerts(), IsEmpty()) << "the values written back read as they are";
}

// A fluid of a drawing written before temperatures were checked may list one temperature twice: opening it
// keeps every row (each family type names its own by id) and names each such temperature once, with the
// rows' values, until the drawing no longer holds it.
TEST_F(PlugInUpdates, OpeningNamesATemperatureAFluidListsTwiceOnceAndKeepsEveryRow) {
    using VWFC::Definitions::Fluids;
    using VWFC::Definitions::sFluidData;
    Fluids::GetCreateRF_Fluids();
    Fluids::GetCreateRF_FluidData();
    Fluids::AddTemperature(sFluidData{-1, 1, 60, 0.0005, 990});
    Fluids::AddTemperature(sFluidData{-1, 1, 5.0000000000001, 0.0015, 999});
    Fluids::AddTemperature(sFluidData{-1, 7, 60, 0.0005, 990}); // of no fluid: never listed
    app.ClearAlerts();

    Notify("DOCC");
    EXPECT_EQ(AlertAdvices(app, Kind::Inform, "Alert_TemperatureReadRepeated_Title"),
              std::vector<std::string>{"Water, 5 °C: 0.001519 Pa.s, 1000 kg/m³; 0.0015 Pa.s, 999 kg/m³\n"
                                       "Water, 60 °C: 0.000467 Pa.s, 983.2 kg/m³; 0.0005 Pa.s, 990 kg/m³"});
    EXPECT_EQ(Fluids::Get(1).rows.size(), 14u) << "every row is kept";

    app.ClearAlerts();
    Fluids::RemoveTemperature(13);
    Fluids::RemoveTemperature(14);
    Notify("DOCC");
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

// The reports file is there, so that the start-up only checks the content (the reports it builds
// otherwise: tests/annotation/DefaultReportsTest.cpp).
class ContentCheck : public PlugInUpdates {
protected:
    void SetUp() override {
        PlugInUpdates::SetUp();
        std::ofstream(std::filesystem::path(app.Filing().FolderPath(120, true)) / "Zeruzid Reports.vwx");
    }
    std::filesystem::path UserContent() { return app.Filing().FolderPath(13, true); }
};

TEST_F(ContentCheck, AMissingContentFolderIsReportedOnceAndOnlyForData0) {
    std::filesystem::remove_all(UserContent() / "Zeruzid");
    Notify("AppA", 1);
    EXPECT_THAT(app.Alerts(), IsEmpty());

    Notify("AppA", 0);
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(app.Alerts()[0].kind, Kind::Inform);
    EXPECT_EQ(app.Alerts()[0].text, "The Zeruzid content folder is missing.");
    EXPECT_THAT(app.Filing().RevealedFolders(), ElementsAre((UserContent() / "").string()));

    Notify("AppA", 0);
    EXPECT_EQ(app.Alerts().size(), 1u);
}

TEST_F(ContentCheck, AnInstalledContentFolderIsNotReported) {
    Notify("AppA", 0);
    EXPECT_THAT(app.Alerts(), IsEmpty());
    EXPECT_THAT(app.Filing().RevealedFolders(), IsEmpty());
}

struct ResetCase {
    const char* code;
    const char* universalName;
    const char* eventName;
};

class RegenerationNotices : public PlugInUpdates, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(RegenerationNotices, RegenerateEveryObjectOfTheirTypeInANamedEvent) {
    const ResetCase& wanted = GetParam();
    for (const char* type : {"QV_SymbolObject", "QV_ClassLegend"})
        app.Doc().DefineParametricType({type, type, {}});
    HostObject* first = app.Doc().CreateParametric(wanted.universalName);
    HostObject* second = app.Doc().CreateParametric(wanted.universalName);
    HostObject* other = app.Doc().CreateParametric(
        TXString(wanted.universalName) == "QV_ClassLegend" ? "QV_SymbolObject" : "QV_ClassLegend");

    Notify(wanted.code);
    EXPECT_EQ(first->regenerations, 1);
    EXPECT_EQ(second->regenerations, 1);
    EXPECT_EQ(other->regenerations, 0);
    EXPECT_EQ(app.Doc().Journal().Events().back().name, wanted.eventName);
}

INSTANTIATE_TEST_SUITE_P(Codes, RegenerationNotices,
                         ::testing::Values(ResetCase{"Orgn", "QV_SymbolObject", "Updating SymbolObjects"},
                                           ResetCase{"CLAS", "QV_ClassLegend", "Updating class legends"}),
                         [](const auto& info) { return std::string(info.param.code); });

TEST_F(PlugInUpdates, IgnoredCodesChangeNothing) {
    GiveFile();
    for (const char* code : {"NWKS", "dcop"})
        Notify(code);
    EXPECT_EQ(app.Doc().Find("Zeruzid"), nullptr);
    EXPECT_THAT(app.Doc().Journal().Events(), IsEmpty());
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

} // namespace

// Worksheets over the module's duct components, as the module's report worksheets show them: segment groups
// left out, a group's members found, flows converted by the module's units support, pop-ups shown by their
// choices' texts, and the key column's script giving each object's reference number.

#include "definitions/GlobalSettings.h"
#include "standin/files/FilingService.h"
#include "support/HostFixture.h"

#include <filesystem>
#include <fstream>

namespace {

using Standin::Document;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Checks report columns over real duct components made by the module, which carry their values in
// their own parametric record. SetUp makes four components, of which the criterion keeps two, the
// segment and then the elbow. Column builds a one-row sheet for a formula, recalculates and hands
// back one value per sub-row, so expected lists hold two entries in that order. Script tests must
// write their files before they call Column, because the recalculation runs the script.
constexpr const char* kDuctCriterion = "=DATABASE((INOBJECT & NOTINREFDLVP & (R IN['QV_DuctComponent']) & "
                                       "('QV_DuctComponent'.'ComponentType'<>'2')))";
// Used both to write the file and to build the formula, so the two paths cannot drift apart.
constexpr const char* kKeyScript = "Zeruzid/QV_GetInternalIndex.vs";

class WorksheetModuleObjectsTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // The expected flows are in m³/h, so the metric profile is set for each test.
        VWFC::Definitions::GlobalSettings::SetProfile(VWFC::Definitions::eInstallationProfile_Metric);
        segment = Duct({{"ComponentType", "1"}, {"Material", "Steel"}, {"Shape", "1"}, {"Flow", "1000000"}});
        // Fails the criterion's ComponentType<>'2', so its material "Group" must not appear in a
        // column.
        Duct({{"ComponentType", "2"}, {"Material", "Group"}});
        HostObject* group = doc.CreateObject(ObjectKinds::Group);
        // Lies in a group and is therefore found only because the criterion has INOBJECT.
        elbow =
            Duct({{"ComponentType", "4"}, {"Material", "Copper"}, {"Shape", "0"}, {"Flow", "500000"}}, group);
        // A pipe component, there to be passed over: the R IN term asks for the duct component's
        // record.
        sdk.CreateCustomObject("QV_PipeComponent", {0, 0, 0}, 0);
    }

    HostObject* Duct(std::initializer_list<std::pair<const char*, const char*>> values,
                     HostObject* container = nullptr) {
        // The creating call takes no container, so a duct meant for a group is made first and
        // moved afterwards.
        HostObject* duct = sdk.CreateCustomObject("QV_DuctComponent", {0, 0, 0}, 0);
        if (container)
            EXPECT_TRUE(doc.MoveToContainer(duct, container));
        HostObject* record = Document::ParametricRecord(duct);
        for (const auto& [field, value] : values)
            EXPECT_TRUE(Document::SetFieldValue(record, Document::FieldIndex(record, field), value));
        return duct;
    }

    // Writes a script file into the user's settings folder (specifier 15) naming the routine.
    void WriteScript(const char* relative, const char* text) {
        const std::filesystem::path path =
            std::filesystem::path(app.Filing().FolderPath(15, true)) / relative;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before a script can be run.
        std::ofstream(path) << text;
    }

    // The values of one column over the sub-rows of a one-row report, after a recalculation.
    std::vector<WorksheetCellValue> Column(const std::string& formula) {
        MCObjectHandle sheet = sdk.CreateWorksheet("Report", 1, 1);
        EXPECT_TRUE(sdk.SetWorksheetCellFormula(sheet, {1, 0}, {1, 0}, kDuctCriterion));
        EXPECT_TRUE(sdk.SetWorksheetCellFormula(sheet, {1, 1}, {1, 1}, formula.c_str()));
        EXPECT_TRUE(sdk.RecalculateWorksheet(sheet));
        // Sized after the recalculation, when the sub-rows exist. Sub-rows count from 1 and the
        // vector from 0, hence the + 1 below.
        std::vector<WorksheetCellValue> column(size_t(sdk.GetWorksheetSubrowCount(sheet, 1)));
        for (size_t subrow = 0; subrow < column.size(); ++subrow)
            EXPECT_TRUE(sdk.GetWorksheetSubrowCellValue(sheet, {1, 1}, int32_t(subrow + 1), column[subrow]));
        // Frees the name "Report" for the next call; the values have been copied out by then.
        doc.Delete(sheet);
        return column;
    }

    static std::vector<std::string> Texts(const std::vector<WorksheetCellValue>& values) {
        std::vector<std::string> texts;
        for (const WorksheetCellValue& value : values)
            texts.push_back(value.text.GetStdString());
        return texts;
    }

    ISDK& sdk = app.SDK();
    Document& doc = app.Doc();
    HostObject* segment = nullptr;
    HostObject* elbow = nullptr;
};

TEST_F(WorksheetModuleObjectsTest, ComponentsShowTheirFieldsAsTheReportsDo) {
    // Flow traced: 1000000 mm³/s times 3600 s is 3.6e9 mm³/h, or 3.6 m³/h, and half of that gives
    // 1.8. A pop-up shows its choice's text, such as "Segment" for a stored "1", while the
    // criterion compares the stored value. Booleans show as 1 or 0.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"='QV_DuctComponent'.'Material'", {"Steel", "Copper"}},
        {"='QV_DuctComponent'.'ComponentType'", {"Segment", "Elbow"}},
        {"='QV_DuctComponent'.'Shape'", {"Rectangular", "Round"}},
        {"='QV_DuctComponent'.'Flow'", {"3.6", "1.8"}}, // mm³/s shown in m³/h
        {"='QV_DuctComponent'.'Length'", {"0", "0"}},   // no unit conversion answers for a length
        {"='QV_DuctComponent'.'RoundElbow'", {"1", "1"}},
        {"='QV_DuctComponent'.'LockWidth'", {"0", "0"}},
    };
    for (const auto& [formula, shown] : cases) {
        SCOPED_TRACE(formula);
        EXPECT_THAT(Texts(Column(formula)), ElementsAreArray(shown));
    }
    // The cell's number is checked beside its text: it too must be converted, within a tolerance
    // for floating-point rounding.
    const std::vector<WorksheetCellValue> flows = Column("='QV_DuctComponent'.'Flow'");
    ASSERT_EQ(flows.size(), 2u);
    EXPECT_NEAR(flows[0].number, 3.6, 1e-12);
    EXPECT_NEAR(flows[1].number, 1.8, 1e-12);
}

TEST_F(WorksheetModuleObjectsTest, TheKeyScriptShowsEachObjectsReferenceNumber) {
    // The file holds just the routine's name; the line break after it must not prevent the routine
    // from being found.
    WriteScript(kKeyScript, "QV_GetInternalIndex\n");
    const std::vector<WorksheetCellValue> keys = Column(std::string("=RUNSCRIPT(15; '") + kKeyScript + "')");
    // Stops the test if the count is wrong, before the elements are indexed.
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].kind, WorksheetCellValue::kNumber);
    EXPECT_EQ(keys[0].number, doc.ReferenceNumber(segment));
    EXPECT_EQ(keys[1].number, doc.ReferenceNumber(elbow));
    // The script must run for each sub-row's own object; one result used for both rows would fail
    // here.
    EXPECT_NE(keys[0].number, keys[1].number);
    EXPECT_GT(keys[0].number, 0);
}

TEST_F(WorksheetModuleObjectsTest, AScriptThatCannotRunShowsTheErrorText) {
    WriteScript("Zeruzid/Unknown.vs", "QV_NoSuchRoutine");
    WriteScript("Zeruzid/NoObject.vs", "QV_NumFamilies");
    WriteScript("Zeruzid/Empty.vs", "");
    const char* const formulas[] = {
        "=RUNSCRIPT(15; 'Zeruzid/Missing.vs')",   "=RUNSCRIPT(15; 'Zeruzid/Unknown.vs')",
        "=RUNSCRIPT(15; 'Zeruzid/NoObject.vs')", // the routine takes no object
        "=RUNSCRIPT(15; 'Zeruzid/Empty.vs')",     "=RUNSCRIPT(15; '../Settings/Zeruzid/Unknown.vs')",
        "=RUNSCRIPT(9999; 'Zeruzid/Unknown.vs')", // no such folder
    };
    for (const char* formula : formulas) {
        SCOPED_TRACE(formula);
        // A script that fails does not remove the sub-row: segment and elbow are still listed,
        // each with the error text.
        EXPECT_THAT(Texts(Column(formula)), ElementsAre(kWorksheetErrorText, kWorksheetErrorText));
    }
}

} // namespace

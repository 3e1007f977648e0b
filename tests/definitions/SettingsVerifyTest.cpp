// Verification of settings records that lack fields, and the "Zeruzid Error" alerts when the name of a
// settings format is held by another kind of object.

#include "SettingsExpectations.h"
#include "support/HostFixture.h"

#include <nlohmann/json.hpp>

namespace {

using namespace VWFC::Definitions;
using namespace SettingsTest;
using ExpectedRows = std::vector<FieldRow>;

// The record's fields in table order, without those named, with the profile's defaults.
ExpectedRows Without(const std::vector<ExpectedField>& table, bool imperial,
                     const std::set<std::string>& missing) {
    // Rows keep their table order. A name in the set that the table lacks has no effect, so a
    // misspelt name leaves a row too many instead of raising an error.
    ExpectedRows rows;
    for (const FieldRow& row : Rows(table, imperial))
        if (!missing.count(row.name))
            rows.push_back(row);
    return rows;
}

// The rows of the names, taken from the expected table.
ExpectedRows Only(const std::vector<ExpectedField>& table, bool imperial,
                  const std::vector<std::string>& names) {
    const ExpectedRows all = Rows(table, imperial);
    ExpectedRows rows;
    // The outer loop runs over the names, so the result follows their order and not that of the
    // table. A name without a row adds nothing.
    for (const std::string& name : names)
        for (const FieldRow& row : all)
            if (row.name == name)
                rows.push_back(row);
    return rows;
}

// The first list is taken by value, so it can be extended and returned while the caller's rows
// stay as they were.
ExpectedRows Concat(ExpectedRows first, const ExpectedRows& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The discipline is held by reference, so the object it is bound to must outlive the case.
struct VerifyCase {
    const char* what;
    const Discipline& discipline;
    ExpectedRows before; // the record as the drawing holds it
    // Picks the profile handed to Verify, which need not match the one the rows were built with:
    // the TickMark_Spacing case starts from metric rows and verifies as imperial.
    bool imperial;
    // Order counts: the vectors are compared position by position, and added fields are expected
    // behind those already present.
    ExpectedRows after;
};

std::vector<VerifyCase> Cases() {
    const Discipline& duct = Disciplines()[0];
    const Discipline& piping = Disciplines()[1];
    const Discipline& electrical = Disciplines()[2];
    // Unit_Pressure is not in this group: the second duct case expects it to be added although
    // Unit_Flow_Volume is present, while Unit_Velocity_Time and Unit_Temperature stay missing.
    const std::set<std::string> ductUnitGroup = {"Unit_Flow_Volume", "Unit_Flow_Time", "Unit_Velocity_Length",
                                                 "Unit_Velocity_Time", "Unit_Temperature"};
    // In the UnitType case the record starts with UnitType and Unit_Velocity_Length at 6.
    // Afterwards UnitType is gone, the 6 stands first unchanged, and the other four unit fields
    // come last with their imperial defaults.
    return {
        {"fields present keep their values and place; the missing ones follow in table order",
         duct,
         {{"RectDuctSizeSeparator", 4, "*"}, {"AirDensity", 3, "1.3"}, {"DoResponsiveDragging", 2, "FALSE"}},
         false,
         Concat(
             {{"RectDuctSizeSeparator", 4, "*"},
              {"AirDensity", 3, "1.3"},
              {"DoResponsiveDragging", 2, "FALSE"}},
             Without(DuctFields(), false, {"RectDuctSizeSeparator", "AirDensity", "DoResponsiveDragging"}))},
        {"with Unit_Flow_Volume present the other unit fields of its group are not looked at", duct,
         Without(DuctFields(), true, {"Unit_Velocity_Time", "Unit_Temperature", "Unit_Pressure"}), true,
         Concat(Without(DuctFields(), true, {"Unit_Velocity_Time", "Unit_Temperature", "Unit_Pressure"}),
                Only(DuctFields(), true, {"Unit_Pressure"}))},
        {"without Unit_Flow_Volume the older UnitType gives way to the five unit fields", duct,
         Concat({{"UnitType", 1, "4"}, {"Unit_Velocity_Length", 1, "6"}},
                Without(DuctFields(), true, ductUnitGroup)),
         true,
         Concat(Concat({{"Unit_Velocity_Length", 1, "6"}}, Without(DuctFields(), true, ductUnitGroup)),
                Only(DuctFields(), true,
                     {"Unit_Flow_Volume", "Unit_Flow_Time", "Unit_Velocity_Time", "Unit_Temperature"}))},
        {"a piping record holding Unit_Flow_Volume keeps lacking Unit_Temperature", piping,
         Without(PipingFields(), false, {"Unit_Temperature"}), false,
         Without(PipingFields(), false, {"Unit_Temperature"})},
        {"a piping record without its unit group gets the metric units", piping,
         Without(PipingFields(), false, {"Unit_Flow_Volume", "Unit_Flow_Time"}), false,
         Concat(Without(PipingFields(), false, {"Unit_Flow_Volume", "Unit_Flow_Time"}),
                Only(PipingFields(), false, {"Unit_Flow_Volume", "Unit_Flow_Time"}))},
        {"a piping record without DoResponsiveDragging gains it as false", piping,
         Without(PipingFields(), true, {"DoResponsiveDragging"}), true, Rows(PipingFields(), true)},
        {"an electrical record lacking only TickMark_Spacing gains 10 mm", electrical,
         Without(ElectricalFields(), false, {"TickMark_Spacing"}), true,
         Concat(Without(ElectricalFields(), false, {"TickMark_Spacing"}), {{"TickMark_Spacing", 3, "10"}})},
        {"an empty electrical record is the same under both profiles",
         electrical,
         {},
         true,
         Rows(ElectricalFields(), false)},
    };
}

class SettingsVerifyTest : public HostFixture {};

TEST_F(SettingsVerifyTest, VerifyAddsOnlyWhatIsMissing) {
    // Several cases create a format of the same name, so each pass goes back to this snapshot;
    // otherwise the format of the case before would still hold the name.
    const nlohmann::json newDrawing = app.Doc().Save();
    for (const VerifyCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        app.Doc().Load(newDrawing);
        HostObject* format = app.Doc().CreateRecordFormat(c.discipline.formatName);
        for (const FieldRow& row : c.before)
            app.Doc().AddField(format, Field(row.name.c_str(), row.style, row.defaultValue.c_str()));

        const std::unique_ptr<MEPSettings> settings = c.discipline.make();
        settings->Verify(c.imperial ? eInstallationProfile_Imperial : eInstallationProfile_Metric);
        EXPECT_EQ(FieldsOf(format), c.after);
    }
    EXPECT_THAT(app.Alerts(), ::testing::IsEmpty());
}

TEST_F(SettingsVerifyTest, AFieldMissingAfterVerifyReadsAsZero) {
    // Unit_Flow_Volume is present, so Verify leaves the gap and Reload meets a record without
    // Unit_Temperature. The result is Celsius despite the imperial profile; the cubic feet show
    // that a field that is present was read.
    HostObject* format = app.Doc().CreateRecordFormat("PipingSettings");
    for (const FieldRow& row : Without(PipingFields(), true, {"Unit_Temperature"}))
        app.Doc().AddField(format, Field(row.name.c_str(), row.style, row.defaultValue.c_str()));
    PipingSettings settings;
    settings.Verify(eInstallationProfile_Imperial);
    settings.Reload();
    EXPECT_EQ(settings.Unit_Temperature, eUnit_Temperature_Celsius);
    EXPECT_EQ(settings.Unit_Flow_Volume, eUnit_Volume_CubicFeet);
}

TEST_F(SettingsVerifyTest, AMissingPipingDraggingFieldTakesWhatTheObjectHolds) {
    HostObject* format = app.Doc().CreateRecordFormat("PipingSettings");
    PipingSettings settings;
    // Set after construction and before Verify, while the record has no fields, so TRUE can only
    // come from the object. In the table cases an untouched object gives FALSE.
    settings.DoResponsiveDragging = true;
    settings.Verify(eInstallationProfile_Metric);
    // The parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(FieldsOf(format).back(), (FieldRow{"DoResponsiveDragging", 2, "TRUE"}));
}

// The advice texts are compared exactly, capitals included: "ducting" on reload but "Ducting" on
// update and verify.
struct AlertCase {
    const Discipline& discipline;
    const char* reload;
    const char* update;
    const char* verify;
};

TEST_F(SettingsVerifyTest, ANameHeldByAnotherKindOfObjectFailsEveryStepWithItsAlert) {
    const AlertCase cases[] = {
        {Disciplines()[0], "Could not reload the ducting settings format.",
         "Could not update the Ducting settings format.", "Could not verify the Ducting settings format."},
        {Disciplines()[1], "Could not reload the Piping settings format.",
         "Could not update the Piping settings format.", "Could not verify the Piping settings format."},
        {Disciplines()[2], "Could not reload the electrical settings format.",
         "Could not update the electrical settings format.",
         "Could not verify the electrical settings format."},
    };
    GlobalSettings::SetProfile(eInstallationProfile_Metric);
    for (const AlertCase& c : cases) {
        SCOPED_TRACE(c.discipline.formatName);
        HostObject* symbol = app.Doc().CreateSymbolDefinition(c.discipline.formatName);
        // Taken after the symbol is created, so equality at the end means that none of the three
        // steps changed the drawing.
        const nlohmann::json before = app.Doc().Save();
        app.ClearAlerts();

        // No Reload is called in this test, yet a reload alert is expected first: making the
        // object already tries to read the format.
        const std::unique_ptr<MEPSettings> settings = c.discipline.make();
        EXPECT_EQ(settings->RectDuctSizeSeparator, "") << "the members keep the base defaults";
        EXPECT_EQ(settings->Symbol_Rise.Kind, eRiseDropSymbol_Unassigned);
        settings->Update();
        settings->Verify(eInstallationProfile_Metric);

        // Stops the test on another count, since the loop below reads entries 0 to 2.
        ASSERT_EQ(app.Alerts().size(), 3u);
        const char* advices[] = {c.reload, c.update, c.verify};
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(app.Alerts()[i].kind, Standin::AlertRecord::Kind::Critical);
            EXPECT_EQ(app.Alerts()[i].text, "Zeruzid Error");
            EXPECT_EQ(app.Alerts()[i].advice, advices[i]);
        }
        EXPECT_EQ(app.Doc().Find(c.discipline.formatName), symbol);
        EXPECT_EQ(app.Doc().Save(), before);
    }
}

} // namespace

// The three discipline settings records of a new drawing, field by field under both installation profiles;
// which member each field reaches through Reload and Update; and what survives saving, loading and undoing.

#include "SettingsExpectations.h"
#include "definitions/GlobalSettings.h"
#include "frame/RecordFieldLimits.h"
#include "support/HostFixture.h"

#include <nlohmann/json.hpp>

namespace {

using namespace VWFC::Definitions;
using namespace SettingsTest;

// The stored text of a base-constructed member of the field's style.
std::string Zero(EFieldStyle style) {
    // Gives the expected member text for fields that a class does not carry. For ducts under the
    // imperial profile the record holds "1" in "Unit_Temperature", but the member reads "0".
    // Integers and reals share the default branch because both render zero as "0".
    switch (style) {
    case 2:
        return "FALSE";
    case 4:
        return "";
    default:
        return "0";
    }
}

// Keeps a snapshot of the untouched drawing, so that one test can run several disciplines and
// profiles, each from the same start.
class SettingsRecordsTest : public HostFixture {
protected:
    void SetUp() override {
        // The base set-up has to come first, because the snapshot is taken of the document it
        // leaves behind.
        HostFixture::SetUp();
        fNewDrawing = app.Doc().Save();
    }

    // Replaces the contents of the document, so format pointers obtained earlier must be looked up
    // again. The installation profile is not part of the drawing: a profile set before this call
    // still applies after it.
    void StartNewDrawing() { app.Doc().Load(fNewDrawing); }
    // Null when the drawing has no object of that name, which the tests use to show that a read
    // made no record.
    HostObject* Format(const char* name) { return app.Doc().Find(name); }
    int16_t FieldIndex(const char* format, const char* field) {
        return Standin::Document::FieldIndex(Format(format), field);
    }
    // The result of the lookup is dereferenced at once, so the format and the field both have to
    // exist.
    std::string FieldText(const char* format, const char* field) {
        return Standin::Document::FieldValue(Format(format), FieldIndex(format, field))->GetStdString();
    }

    nlohmann::json fNewDrawing;
};

// Reading the settings of a new drawing makes no record: the object reads what the record the first write
// makes holds, every field with the profile's default.
TEST_F(SettingsRecordsTest, ANewDrawingReadsTheProfilesDefaultsAndTheFirstWriteMakesEveryField) {
    // Two profiles and three disciplines make six passes, each on a fresh drawing.
    for (const bool imperial : {false, true}) {
        // Has to come before the settings object is made, since construction already reads the
        // defaults of the profile in force.
        GlobalSettings::SetProfile(imperial ? eInstallationProfile_Imperial : eInstallationProfile_Metric);
        for (const Discipline& discipline : Disciplines()) {
            SCOPED_TRACE(std::string(discipline.formatName) + (imperial ? ", imperial" : ", metric"));
            StartNewDrawing();
            const nlohmann::json before = app.Doc().Save();
            const std::unique_ptr<MEPSettings> settings = discipline.make();
            EXPECT_EQ(app.Doc().Save(), before) << "a read changes nothing";

            // The object read the fields it carries; the others leave its members at the base defaults.
            for (const ExpectedField& field : discipline.fields()) {
                // Fields without an entry in Members, such as "MaxFlexWidth", cannot be checked on
                // the object; they are checked in the record further down.
                const auto member = Members().find(field.name);
                if (member == Members().end())
                    continue;
                SCOPED_TRACE(field.name);
                const bool carried = !discipline.notCarried.count(field.name);
                EXPECT_EQ(member->second(*settings),
                          carried ? (imperial ? field.imperial : field.metric) : Zero(field.style));
            }

            // The first write creates the record. It must contain all fields of the table in
            // order, including those the class does not carry, which get the profile's default.
            settings->Update();
            HostObject* format = Format(discipline.formatName);
            ASSERT_NE(format, nullptr);
            EXPECT_EQ(format->kind, ObjectKinds::RecordFormat);
            EXPECT_EQ(format->format.wrapMode, 1);
            EXPECT_EQ(VisibilityOf(app.Doc(), format), false);
            EXPECT_EQ(FieldsOf(format), Rows(discipline.fields(), imperial));
        }
    }
    EXPECT_THAT(app.Alerts(), ::testing::IsEmpty());
}

// No profile is set here, so the object is left with base defaults. Verify then creates the record
// and fills it by the profile passed as its argument.
TEST_F(SettingsRecordsTest, WithoutASavedProfileTheRecordStartsEmptyAndVerifyFillsIt) {
    for (const Discipline& discipline : Disciplines()) {
        SCOPED_TRACE(discipline.formatName);
        const std::unique_ptr<MEPSettings> settings = discipline.make();
        EXPECT_EQ(Format(discipline.formatName), nullptr) << "a read makes no record";
        settings->Verify(eInstallationProfile_Imperial);
        HostObject* format = Format(discipline.formatName);
        ASSERT_NE(format, nullptr);
        EXPECT_EQ(VisibilityOf(app.Doc(), format), false);
        // The duct and electrical records now hold "x" in this field and all three hold "TRUE" in
        // the next one. The object still shows its earlier values, because Verify completes the
        // record without reading it back into the members.
        EXPECT_EQ(settings->RectDuctSizeSeparator, "");
        EXPECT_FALSE(settings->Performance_ExtrudeContent);
        EXPECT_EQ(settings->Symbol_EllUp.Kind, eRiseDropSymbol_ElbowUp)
            << "kinds are assigned by the reading";
        EXPECT_EQ(FieldsOf(format), Rows(discipline.fields(), true));
    }
    EXPECT_THAT(app.Alerts(), ::testing::IsEmpty());
}

// Every field gets a value of its own, within its limits; reading must bring each to the member named like
// it, writing must bring each member back to its field and leave the fields the discipline does not carry
// alone. Booleans alternate, twice over, so that a field read into its neighbour's member shows.
TEST_F(SettingsRecordsTest, ReloadAndUpdateCarryEachFieldToItsOwnMember) {
    GlobalSettings::SetProfile(eInstallationProfile_Metric);
    for (const Discipline& discipline : Disciplines()) {
        for (const int parity : {0, 1}) {
            SCOPED_TRACE(std::string(discipline.formatName) + " parity " + std::to_string(parity));
            StartNewDrawing();
            // The temporary object serves only to create the record with all its fields, so that
            // each can be given a value below.
            discipline.make()->Update();
            HostObject* format = Format(discipline.formatName);
            const std::vector<ExpectedField>& fields = discipline.fields();
            std::vector<std::string> values;
            for (size_t i = 0; i < fields.size(); ++i) {
                switch (fields[i].style) {
                case 1: {
                    // Within the field's limits, which the read keeps, and other than its neighbours'.
                    const VWFC::PluginSupport::ParameterLimit* limit =
                        VWFC::PluginSupport::RecordFieldLimit(discipline.formatName, fields[i].name);
                    // Without limits the values start at 100, so field 18 gets 118. With limits 0
                    // to 3 the span is 4 and field 18 gets 0 + 18 % 4 = 2. The modulo keeps every
                    // value inside the limits, because a value outside would not be read back
                    // unchanged.
                    const size_t span = limit ? size_t(limit->greatest - limit->least) + 1 : 1000;
                    values.push_back(std::to_string(int64_t(limit ? limit->least : 100) + int64_t(i % span)));
                    break;
                }
                case 2:
                    // Field 8 gets "FALSE" in the first pass and "TRUE" in the second, so a member
                    // that is never read and stays at a fixed value fails in one of them.
                    values.push_back((i + parity) % 2 ? "TRUE" : "FALSE");
                    break;
                case 3:
                    // A quarter is exact in binary, so the text can be read and written again
                    // without rounding: field 11 gets "11.25".
                    values.push_back(Stored(double(i) + 0.25));
                    break;
                default:
                    values.push_back("v" + std::to_string(i));
                    break;
                }
                // The position in the table is used as the field index, which relies on the record
                // having its fields in table order.
                Standin::Document::SetFieldValue(format, int16_t(i), values.back());
            }

            // Made only now because reading happens on construction; an object made earlier would
            // hold the defaults.
            const std::unique_ptr<MEPSettings> settings = discipline.make();
            for (size_t i = 0; i < fields.size(); ++i) {
                const auto member = Members().find(fields[i].name);
                if (member != Members().end() && !discipline.notCarried.count(fields[i].name)) {
                    EXPECT_EQ(member->second(*settings), values[i]) << fields[i].name;
                }
            }
            // The kinds have no field in the record, so they have to be set by the reading itself,
            // each according to the member it belongs to.
            EXPECT_EQ(settings->Symbol_Rise.Kind, eRiseDropSymbol_Rise);
            EXPECT_EQ(settings->Symbol_Down.Kind, eRiseDropSymbol_Drop);
            EXPECT_EQ(settings->Symbol_EllUp.Kind, eRiseDropSymbol_ElbowUp);
            EXPECT_EQ(settings->Symbol_EllDown.Kind, eRiseDropSymbol_ElbowDown);
            EXPECT_EQ(settings->Symbol_TeeUp.Kind, eRiseDropSymbol_TeeUp);
            EXPECT_EQ(settings->Symbol_TeeDown.Kind, eRiseDropSymbol_TeeDown);

            // Wipes all the fields first. Otherwise the old values would still be there, and a
            // field that Update failed to write would go unnoticed.
            for (size_t i = 0; i < fields.size(); ++i)
                Standin::Document::SetFieldValue(format, int16_t(i), "overwritten");
            // Writes from the members, which still hold what was read before the fields were
            // wiped. Fields the class does not carry must keep the marker text.
            settings->Update();
            for (size_t i = 0; i < fields.size(); ++i) {
                const bool carried = !discipline.notCarried.count(fields[i].name);
                EXPECT_EQ(FieldText(discipline.formatName, fields[i].name),
                          carried ? values[i] : "overwritten")
                    << fields[i].name;
            }
        }
    }
    EXPECT_THAT(app.Alerts(), ::testing::IsEmpty());
}

// The record exists with a single field. Update writes that one and drops the air density, since
// there is no field to hold it; adding missing fields is left to Verify.
TEST_F(SettingsRecordsTest, UpdateCreatesNoMissingFieldAndLaterObjectsSeeIt) {
    app.Doc().AddField(app.Doc().CreateRecordFormat("DuctSettings"), Field("RectDuctSizeSeparator", 4, "x"));
    // Reads "x" before the change, to show at the end that objects do not share their values.
    DuctSettings earlier;
    DuctSettings settings;
    settings.RectDuctSizeSeparator = "*";
    settings.AirDensity = 1.3;
    settings.Update();

    EXPECT_THAT(FieldsOf(Format("DuctSettings")),
                ::testing::ElementsAre(FieldRow{"RectDuctSizeSeparator", 4, "*"}));
    // A new temporary object reads the record again and so sees the written value.
    EXPECT_EQ(DuctSettings().RectDuctSizeSeparator, "*");
    EXPECT_EQ(earlier.RectDuctSizeSeparator, "x") << "an object made before keeps what it read";
}

TEST_F(SettingsRecordsTest, ChangedSettingsSurviveSavingAndLoading) {
    GlobalSettings::SetProfile(eInstallationProfile_Imperial);
    {
        // The writing objects are confined to this block, so the checks further down can use only
        // what objects made after loading have read.
        DuctSettings ducting;
        ducting.Unit_Flow_Volume = eUnit_Volume_Liters;
        ducting.AirViscosity = 1.81e-05;
        ducting.Symbol_TeeDown.Name = "Tee down";
        ducting.Update();
        PipingSettings piping;
        piping.UnitPrecision_Pressure = eUnitPrecision(3);
        piping.CustomAngles = "15;30;45";
        piping.Update();
        ElectricalSettings electrical;
        electrical.PhaseLabel_L2 = "S";
        electrical.TickMark_Spacing = 12.5;
        electrical.Update();
    }
    // Saved as text and parsed again below, so the values have to survive as written JSON and not
    // just as an object in memory.
    const std::string saved = app.Doc().Save().dump();
    // Returning to the empty drawing makes sure that the values checked afterwards come from the
    // loaded text.
    StartNewDrawing();
    EXPECT_EQ(Format("DuctSettings"), nullptr);
    app.Doc().Load(nlohmann::json::parse(saved));

    const DuctSettings ducting;
    EXPECT_EQ(ducting.Unit_Flow_Volume, eUnit_Volume_Liters);
    // Not changed by the test: it is the imperial default that the first Update stored. The
    // pressure unit of the piping settings below is checked for the same reason.
    EXPECT_EQ(ducting.Unit_Flow_Time, eUnit_Time_Minute);
    EXPECT_DOUBLE_EQ(ducting.AirViscosity, 1.81e-05);
    EXPECT_EQ(ducting.Symbol_TeeDown.Name, "Tee down");
    const PipingSettings piping;
    EXPECT_EQ(piping.UnitPrecision_Pressure, 3);
    EXPECT_EQ(piping.CustomAngles, "15;30;45");
    EXPECT_EQ(piping.Unit_Pressure, eUnit_Pressure_Psi);
    const ElectricalSettings electrical;
    EXPECT_EQ(electrical.PhaseLabel_L2, "S");
    EXPECT_DOUBLE_EQ(electrical.TickMark_Spacing, 12.5);
    EXPECT_EQ(VisibilityOf(app.Doc(), Format("ElectricalSettings")), false);
}

// Update and Verify record the format before they change it, so undoing the event restores it; a record
// the first write makes inside an event goes with it.
TEST_F(SettingsRecordsTest, ChangesAreRecordedInTheOpenUndoEvent) {
    GlobalSettings::SetProfile(eInstallationProfile_Metric);
    PipingSettings piping;
    piping.Update();
    // Removes one field so that Verify has something to add back later. The snapshot is taken
    // after this, so undoing must also bring back the gap.
    app.Doc().DeleteField(Format("PipingSettings"), FieldIndex("PipingSettings", "Segmentise"));
    const nlohmann::json before = app.Doc().Save();

    app.Doc().OpenUndoEvent();
    piping.RoundPipeSizePrefix = "DN";
    piping.Update();
    EXPECT_EQ(FieldText("PipingSettings", "RoundPipeSizePrefix"), "DN");
    app.Doc().UndoAndRemove();
    // Compares the whole document, so undoing must leave neither a changed value nor an additional
    // object behind.
    EXPECT_EQ(app.Doc().Save(), before);

    app.Doc().OpenUndoEvent();
    piping.Verify(eInstallationProfile_Imperial);
    // An index of 0 or more shows that the deleted field is there again, so the undo that follows
    // has a real change to take back.
    EXPECT_GE(FieldIndex("PipingSettings", "Segmentise"), 0);
    app.Doc().UndoAndRemove();
    EXPECT_EQ(app.Doc().Save(), before);

    app.Doc().OpenUndoEvent();
    DuctSettings ducting;
    // Built and destroyed at once, for the effect of its reading alone.
    ElectricalSettings{};
    EXPECT_EQ(app.Doc().Save(), before) << "a read makes no record";
    ducting.Update();
    // Shows that the record was really created inside the event; without that, the final
    // comparison would also hold if Update had done nothing.
    ASSERT_NE(Format("DuctSettings"), nullptr);
    app.Doc().UndoAndRemove();
    EXPECT_EQ(app.Doc().Save(), before);
}

} // namespace

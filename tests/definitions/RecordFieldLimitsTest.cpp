// The limits of the module's own records: every number of every record format the module makes has a row of
// the limit table, every row names a field of its record, and a number outside its row, however it came into
// the record (a foreign drawing, a script writing the field), is read within it, written back and reported
// once. Then the cases that went unchecked, record by record.

#include "frame/RecordFieldLimits.h"
#include "SettingsExpectations.h"
#include "definitions/CustomLevel.h"
#include "definitions/FamilyTypeSettings.h"
#include "definitions/FamilyTypes.h"
#include "definitions/GlobalSettings.h"
#include "definitions/Insulation.h"
#include "definitions/InsulationRange.h"
#include "definitions/Lining.h"
#include "host/FieldStyles.h"
#include "host/VWRecordFormatObj.h"
#include "support/HostFixture.h"
#include "support/LimitAlerts.h"
#include "voids/VoidSettings.h"

#include <cctype>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace VWFC::Definitions;
using ::testing::ElementsAre;
using VWFC::PluginSupport::ParameterLimit;
using VWFC::PluginSupport::RecordFieldLimit;
using VWFC::VWObjects::VWRecordFormatObj;

// A record format the module makes, and the name its rows are listed under: the format's own, the family
// types' formats without the type's id.
struct MadeRecord {
    std::string format;
    std::string listedAs;
};

// The name of a field's row: a field of a group of fields ("4_ROUGHNESS") by the suffix after the entry's
// id; the first field of a group, named by the id alone, holds the entry's name.
std::string RowName(const std::string& field) {
    size_t digits = 0;
    while (digits < field.size() && std::isdigit(static_cast<unsigned char>(field[digits])))
        ++digits;
    return field.substr(digits);
}

class RecordFieldLimits : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        GlobalSettings::SetProfile(eInstallationProfile_Metric);
    }

    // Every record format of fields the module makes, each made as the module makes it.
    std::vector<MadeRecord> MakeEveryRecord() {
        for (const SettingsTest::Discipline& discipline : SettingsTest::Disciplines())
            discipline.make()->Verify(eInstallationProfile_Metric);
        FamilyTypes::GetCreateRF_Settings(MEP::kPiping, 0);
        FamilyTypes::GetCreateRF_Settings(MEP::kElectrical, 0);
        TInsulationRanges ranges;
        for (const MEP::eDiscipline discipline : {MEP::kDucting, MEP::kPiping}) {
            sLining lining{-1, "Felt", -1, 0.5};
            Lining::Add(discipline, lining, ranges);
            sInsulation insulation;
            insulation.name = "Wool";
            Insulation::Add(discipline, insulation, ranges);
        }
        sReferenceLevel level{-1, "Ceiling", 2600};
        CustomLevel::Add(level);
        return {{"DuctSettings", "DuctSettings"},
                {"PipingSettings", "PipingSettings"},
                {"ElectricalSettings", "ElectricalSettings"},
                {"FTSettings_Piping_0", "FTSettings_Piping"},
                {"FTSettings_Electrical_0", "FTSettings_Electrical"},
                {"Ducting_Lining", "Ducting_Lining"},
                {"Piping_Lining", "Piping_Lining"},
                {"Ducting_Insulation", "Ducting_Insulation"},
                {"Piping_Insulation", "Piping_Insulation"},
                {"CustomLevels", "CustomLevels"}};
    }

    // Each settings object read once more, as every operation that needs a setting reads them.
    void ReadEverySettings() {
        for (const SettingsTest::Discipline& discipline : SettingsTest::Disciplines())
            discipline.make();
    }
};

TEST_F(RecordFieldLimits, EveryNumberOfEveryRecordTheModuleMakesHasARowAndEveryRowAField) {
    for (const MadeRecord& made : MakeEveryRecord()) {
        SCOPED_TRACE(made.format);
        const VWRecordFormatObj format{TXString(made.format)};
        ASSERT_NE(format.GetThisObject(), nullptr);
        std::set<std::string> rowsFound;
        for (int16_t index = 0; index < format.GetParamCount(); ++index) {
            const std::string row = RowName(format.GetParamName(index).GetStdString());
            if (!FieldStyle::IsNumeric(format.GetParamStyle(index)))
                continue;
            EXPECT_NE(RecordFieldLimit(made.listedAs, row), nullptr)
                << format.GetParamName(index).GetStdString() << ": no row in the limit table";
            rowsFound.insert(row);
        }
        // A misspelt row would check nothing, unseen.
        for (const ParameterLimit& limit : VWFC::PluginSupport::LimitsOfRecord(made.listedAs))
            EXPECT_TRUE(rowsFound.contains(limit.name)) << limit.name << ": no such field";
    }
    // The void settings and the insulation ranges are stores of values by position, each with a row.
    EXPECT_EQ(VWFC::PluginSupport::LimitsOfRecord("VoidSettings").size(), 7u);
    EXPECT_EQ(VWFC::PluginSupport::LimitsOfRecord("InsulationRanges").size(), 3u);
}

// Below the least and above the greatest of every row of the discipline settings, and a text that is no
// number in every real field, as a foreign drawing or a script writes the field: the settings read a
// number within the row, the record holds it, and the user is told once.
TEST_F(RecordFieldLimits, ANumberOutsideItsRowInASettingsRecordIsReadWithinItStoredAndReportedOnce) {
    MakeEveryRecord();
    for (const SettingsTest::Discipline& discipline : SettingsTest::Disciplines()) {
        VWRecordFormatObj format{TXString(discipline.formatName)};
        for (const ParameterLimit& limit : VWFC::PluginSupport::LimitsOfRecord(discipline.formatName)) {
            const bool real = format.GetParamStyle(limit.name) == FieldStyle::kReal;
            std::vector<std::string> outside{std::to_string(limit.least - 1), "1e308"};
            if (limit.greatest < 1e9)
                outside.push_back(std::to_string(limit.greatest + 1));
            if (real)
                outside.push_back("");
            for (const std::string& stored : outside) {
                SCOPED_TRACE(std::string(discipline.formatName) + " " + limit.name + " = \"" + stored + "\"");
                ASSERT_TRUE(format.SetParamString(limit.name, TXString(stored)));
                app.ClearAlerts();
                ReadEverySettings();
                const double held = format.GetParamReal(limit.name);
                EXPECT_TRUE(VWFC::PluginSupport::IsWithin(held, limit)) << held;
                EXPECT_THAT(ReadingsReported(app),
                            ElementsAre(::testing::HasSubstr(std::string(discipline.formatName) + ": " +
                                                             limit.name)));
                app.ClearAlerts();
                ReadEverySettings();
                EXPECT_THAT(ReadingsReported(app), ::testing::IsEmpty()) << "told again";
            }
        }
    }
}

struct SettingsCase {
    const char* name;
    const char* format;
    const char* field;
    const char* stored;
    double read;
};

// The cases that went unchecked: an air density of 0 or none made every duct 0 Pa and "Unknown"; the
// others were stored and used as they were.
const SettingsCase kSettingsCases[] = {
    {"AirDensity0", "DuctSettings", "AirDensity", "0", 0.01},
    {"AirDensityBelow0", "DuctSettings", "AirDensity", "-1", 0.01},
    {"AirDensityNone", "DuctSettings", "AirDensity", "", 1.2026},
    {"AirDensityHuge", "DuctSettings", "AirDensity", "1e308", 30000},
    {"AngleIncrement0", "PipingSettings", "AngleIncrement", "0", 0.01},
    {"AngleIncrementBelow0", "ElectricalSettings", "AngleIncrement", "-5", 0.01},
    {"AngleIncrementPastATurn", "DuctSettings", "AngleIncrement", "361", 360},
    {"FittingLinesHuge", "PipingSettings", "FittingLines_Length", "1e308", 10000},
    {"TickMarksHuge", "ElectricalSettings", "TickMark_Spacing", "1e308", 10000},
    {"UnknownVolumeUnit", "DuctSettings", "Unit_Flow_Volume", "99", 7},
};

class SettingsCases : public RecordFieldLimits, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(SettingsCases, AreReadWithinTheirRowAndReported) {
    const SettingsCase& c = GetParam();
    MakeEveryRecord();
    VWRecordFormatObj format{TXString(c.format)};
    ASSERT_TRUE(format.SetParamString(c.field, c.stored));
    app.ClearAlerts();
    ReadEverySettings();
    EXPECT_DOUBLE_EQ(format.GetParamReal(c.field), c.read);
    EXPECT_EQ(ReadingsReported(app).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Issue, SettingsCases, ::testing::ValuesIn(kSettingsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A lining's roughness below 0 gave a friction factor below a smooth duct's, and a huge one 0 Pa.
TEST_F(RecordFieldLimits, ALiningsRoughnessIsReadWithinItsRow) {
    MakeEveryRecord();
    VWRecordFormatObj format("Ducting_Lining");
    const int16_t roughness = format.GetParamIndex(
        TXString::ToStringInt(Lining::GetLinings(MEP::kDucting).front().id) + "_ROUGHNESS");
    ASSERT_GE(roughness, 0);
    for (const auto& [stored, read] : {std::pair{"-0.1", 0.0}, std::pair{"1e308", 100.0}}) {
        SCOPED_TRACE(stored);
        ASSERT_TRUE(format.SetParamString(roughness, stored));
        app.ClearAlerts();
        EXPECT_DOUBLE_EQ(Lining::GetLinings(MEP::kDucting).front().roughness, read);
        EXPECT_DOUBLE_EQ(format.GetParamReal(roughness), read);
        EXPECT_EQ(ReadingsReported(app).size(), 1u);
        app.ClearAlerts();
        Lining::GetLinings(MEP::kDucting);
        EXPECT_TRUE(ReadingsReported(app).empty());
    }
}

// A level at 1e308 mm is no level of a building.
TEST_F(RecordFieldLimits, ACustomLevelsHeightIsReadWithinItsRow) {
    MakeEveryRecord();
    VWRecordFormatObj format("CustomLevels");
    ASSERT_TRUE(format.SetParamString(int16_t(1), "1e308"));
    app.ClearAlerts();
    EXPECT_DOUBLE_EQ(CustomLevel::Get().front().offset, 1e7);
    EXPECT_EQ(ReadingsReported(app).size(), 1u);
}

// A clearance of 1e15 cut no opening, and from 1e20 the void table printed the clearance wrapped round.
TEST_F(RecordFieldLimits, AVoidsClearancesAreReadWithinTheLargestOpening) {
    sVoidSettings stored = CVoidSettings::Get(nullptr);
    stored.aroundRectangular[sVoidSettings::kMechanical] = 1e15;
    stored.aroundCircular[sVoidSettings::kOther] = -5;
    stored.roundingStep = 1e100;
    CVoidSettings::Set(stored, nullptr);
    app.ClearAlerts();
    const sVoidSettings read = CVoidSettings::Get(nullptr);
    EXPECT_EQ(read.aroundRectangular[sVoidSettings::kMechanical],
              VWFC::PluginSupport::RecordLimitRows::kLargestVoidSize);
    EXPECT_EQ(read.aroundCircular[sVoidSettings::kOther], 0);
    EXPECT_EQ(read.roundingStep, VWFC::PluginSupport::RecordLimitRows::kLargestVoidSize);
    EXPECT_EQ(ReadingsReported(app).size(), 3u);
    app.ClearAlerts();
    EXPECT_EQ(CVoidSettings::Get(nullptr), read) << "written back";
    EXPECT_TRUE(ReadingsReported(app).empty());
}

// A range of -5 mm was reported as taken as 0 at every regeneration while -5 stayed; a thickness of 1e308
// was taken as it was.
TEST_F(RecordFieldLimits, AnInsulationRangeIsTakenWithinItsRowAndStoredSo) {
    InsulationRange::Save(MEP::kPiping, {{0, -5, 1}, {50, 1e308, 1}}, false);
    app.ClearAlerts();
    TInsulationRanges read;
    InsulationRange::Get(MEP::kPiping, read, false);
    EXPECT_EQ(read, (TInsulationRanges{{0, 0, 1}, {50, 10000, 1}}));
    EXPECT_EQ(ReadingsReported(app).size(), 2u);
    app.ClearAlerts();
    InsulationRange::Get(MEP::kPiping, read, false);
    EXPECT_EQ(read, (TInsulationRanges{{0, 0, 1}, {50, 10000, 1}}));
    EXPECT_TRUE(ReadingsReported(app).empty()) << "told again";
}

// The family types' numbers: a filling of 5 (500 %), no circuit per breaker, a breaker of 1e308 A.
TEST_F(RecordFieldLimits, AFamilyTypesNumbersAreReadWithinTheirRows) {
    MakeEveryRecord();
    VWRecordFormatObj piping("FTSettings_Piping_0");
    ASSERT_TRUE(piping.SetParamString("DegreeOfFilling", "5"));
    VWRecordFormatObj electrical("FTSettings_Electrical_0");
    ASSERT_TRUE(electrical.SetParamString("MaxCircuitsPerCircuitBreaker", "0"));
    ASSERT_TRUE(electrical.SetParamString("MinCircuitBreakerSize", "1e308"));
    app.ClearAlerts();
    sFTSettings_Piping pipingRead;
    FamilyTypes::GetSettings(0, pipingRead);
    sFTSettings_Electrical electricalRead;
    FamilyTypes::GetSettings(0, electricalRead);
    EXPECT_EQ(pipingRead.degreeOfFilling, 1);
    EXPECT_EQ(electricalRead.maxCircuitsPerCircuitBreaker, 1);
    EXPECT_EQ(electricalRead.minCircuitBreakerSize, 1e5);
    EXPECT_EQ(ReadingsReported(app).size(), 3u);
}

} // namespace

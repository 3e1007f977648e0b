// The limits of the module's own records: every number of every record format the module makes has a row of
// the limit table, every row names a field of its record, and a number outside its row, however it came into
// the record (a foreign drawing, a script writing the field), is read within it, written back and reported
// once. Then the cases that went unchecked, record by record.

#include "frame/RecordFieldLimits.h"
#include "SettingsExpectations.h"
#include "annotation/CDocumentTagLabelFormat.h"
#include "definitions/CustomLevel.h"
#include "definitions/FamilyTypeSettings.h"
#include "definitions/FamilyTypes.h"
#include "definitions/Fluids.h"
#include "definitions/GlobalSettings.h"
#include "definitions/Insulation.h"
#include "definitions/InsulationRange.h"
#include "definitions/Lining.h"
#include "definitions/RecordFormats.h"
#include "definitions/Systems.h"
#include "definitions/UID.h"
#include "host/FieldStyles.h"
#include "host/VWRecordFormatObj.h"
#include "support/HostFixture.h"
#include "support/LimitAlerts.h"
#include "symbols/VWSymbolObjectObj.h"
#include "voids/VoidSettings.h"

#include <cctype>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace VWFC::Definitions;
using ::testing::ElementsAre;
using VWFC::PluginSupport::ParameterLimit;
using VWFC::PluginSupport::RecordFieldLimit;
using VWFC::VWObjects::VWRecordFormatObj;
using VWFC::VWObjects::VWSymbolObjectObj;
using Zerazuzuro::Data::CDocumentTagLabelFormat;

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
        FamilyTypes::GetCreateRF_PipingFamilyTypes();
        FamilyTypes::GetCreateRF_DuctingFamilyTypes();
        FamilyTypes::GetCreateRF_ElectricalFamilyTypes();
        UID::GetCreateRF_UID("MEP_UID");
        UID::GetCreateRF_UID("VoidCounter");
        return {{"DuctSettings", "DuctSettings"},
                {"PipingSettings", "PipingSettings"},
                {"ElectricalSettings", "ElectricalSettings"},
                {"FTSettings_Piping_0", "FTSettings_Piping"},
                {"FTSettings_Electrical_0", "FTSettings_Electrical"},
                {"Ducting_Lining", "Ducting_Lining"},
                {"Piping_Lining", "Piping_Lining"},
                {"Ducting_Insulation", "Ducting_Insulation"},
                {"Piping_Insulation", "Piping_Insulation"},
                {"CustomLevels", "CustomLevels"},
                {"FamilyTypes_Piping", "FamilyTypes_Piping"},
                {"FamilyTypes_Ducting", "FamilyTypes_Ducting"},
                {"FamilyTypes_Electrical", "FamilyTypes_Electrical"},
                {"MEP_UID", "MEP_UID"},
                {"VoidCounter", "VoidCounter"}};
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

// The name a format's rows are listed under: its own, or for a family type's settings ("FTSettings_Piping_4")
// the name without the type's id.
std::string ListedAs(const std::string& format) {
    if (!VWFC::PluginSupport::LimitsOfRecord(format).empty())
        return format;
    if (format.starts_with(CDocumentTagLabelFormat::kFormatNamePrefix))
        return CDocumentTagLabelFormat::kFormatNamePrefix; // a tag label's defaults, by the type's name

    const size_t stem = format.find_last_not_of("0123456789");
    return stem != std::string::npos && stem + 1 < format.size() && format[stem] == '_'
               ? format.substr(0, stem)
               : format;
}

// Once the module has made every record of its own, every number of every format the drawing holds has a row,
// but for the object types' formats (whose parameters have rows of their own) and those named here with the
// reason their numbers need none: a format made on the way, or a field added to one, without a row fails.
TEST_F(RecordFieldLimits, EveryNumberOfEveryFormatTheDrawingHoldsHasARow) {
    MakeEveryRecord();
    Fluids::GetCreateRF_Fluids();
    Fluids::GetCreateRF_FluidData();
    for (const MEP::eDiscipline discipline : {MEP::kPiping, MEP::kDucting, MEP::kElectrical}) {
        Systems::GetCreateRF_Systems(discipline);
        Systems::GetCreateRF_SystemSettings(discipline, 1);
    }
    RecordFormats::GetCreateRF_Zeruzid();
    RecordFormats::GetCreateRF_PathManager();
    RecordFormats::GetCreateRF_MEPLabel_Fields();
    RecordFormats::GetCreateRF_SymbolObjectLabel();
    RecordFormats::GetCreateRF_OrganisationObjects();
    RecordFormats::GetCreateRF_SymbolObjectFields();
    RecordFormats::GetCreateRF_DuctGroupElements();
    CVoidSettings::Set(CVoidSettings::Get(nullptr), nullptr);
    InsulationRange::Save(MEP::kPiping, {{0, 20, 1}}, false);
    const CDocumentTagLabelFormat tagDefaults("QV_DuctComponent");
    ASSERT_NE(tagDefaults.GetFormat(), nullptr);
    const MCObjectHandle symbolObject = app.ParametricTypes().Create(VWSymbolObjectObj::kUniversalName);
    ASSERT_NE(symbolObject, nullptr);
    gSDK->ResetObject(symbolObject);
    ASSERT_NE(gSDK->GetNamedObject(VWSymbolObjectObj::kLayersRecord), nullptr);
    const std::set<std::string> numbersOfTheirOwn{
        // The fluids' rows: their temperatures, viscosities and densities are read within the fluid rows'
        // limits by the fluids' own reader, as the fluid table file's rows are.
        "Piping_FluidsData",
        // The version of the drawing's formats, written by the module alone at each open.
        "Zeruzid",
        // The organisation dialog's traversal and descent as last chosen: a number its pull-downs do not
        // list is read as their default.
        "OrganisationObjects",
        // The fields a user fills in on each symbol object: any number is the user's own, which the module
        // only shows in the pane and copies into the label.
        "SymbolObject_Fields",
        // The symbol object's number as its label shows it, written at each regeneration from the object's
        // own, whose parameter has its row.
        "SymbolObject_Label",
        // A symbol object's further layers by internal index, -1 ending the list: each is looked up among
        // the drawing's layers, and an index no layer has is no layer.
        VWSymbolObjectObj::kLayersRecord,
    };
    // The numbers of a tag label's defaults that are the host's tag label's own parameters, copied into a
    // new tag as they are, for the host to read.
    const std::set<std::string> tagLabelParameters{"Leader Length",   "Leader Radius",    "AssociationOffX",
                                                   "AssociationOffY", "BezierLenFactor1", "BezierLenFactor2",
                                                   "BezierOffset1",   "BezierOffset2"};
    std::vector<std::string> withoutRow;
    for (HostObject* definition : Standin::Document::Members(app.Doc().Header())) {
        const std::string name = definition->name.GetStdString();
        if (definition->kind != ObjectKinds::RecordFormat || definition->format.parametric ||
            numbersOfTheirOwn.contains(name))
            continue;
        const VWRecordFormatObj format{definition};
        for (int16_t index = 0; index < format.GetParamCount(); ++index) {
            const std::string field = format.GetParamName(index).GetStdString();
            if (ListedAs(name) == CDocumentTagLabelFormat::kFormatNamePrefix &&
                tagLabelParameters.contains(field))
                continue;
            if (FieldStyle::IsNumeric(format.GetParamStyle(index)) &&
                RecordFieldLimit(ListedAs(name), RowName(field)) == nullptr)
                withoutRow.push_back(name + ": " + field);
        }
    }
    EXPECT_THAT(withoutRow, ::testing::IsEmpty());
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
                            ElementsAre(::testing::StartsWith(VWFC::PluginSupport::ReportedFieldName(
                                                                  discipline.formatName, limit.name, limit)
                                                                  .GetStdString() +
                                                              ": ")));
                app.ClearAlerts();
                ReadEverySettings();
                EXPECT_THAT(ReadingsReported(app), ::testing::IsEmpty()) << "told again";
            }
        }
    }
}

// Below the least of every row of the definitions' records, and above the greatest of a row of real numbers,
// as a foreign drawing or a script writes the field of an entry: the definitions read a number within the
// row, the record holds it, and the user is told once, naming the record and the field.
TEST_F(RecordFieldLimits, ANumberOutsideItsRowInADefinitionIsReadWithinItStoredAndReportedOnce) {
    MakeEveryRecord();
    const struct {
        const char* format;
        std::function<void()> read;
    } definitions[] = {
        {"Ducting_Lining", [] { Lining::GetLinings(MEP::kDucting); }},
        {"Piping_Lining", [] { Lining::GetLinings(MEP::kPiping); }},
        {"Ducting_Insulation", [] { Insulation::Get(MEP::kDucting); }},
        {"Piping_Insulation", [] { Insulation::Get(MEP::kPiping); }},
        {"CustomLevels", [] { CustomLevel::Get(); }},
        {"FamilyTypes_Piping", [] { FamilyTypes::Get(MEP::kPiping); }},
        {"FamilyTypes_Ducting", [] { FamilyTypes::Get(MEP::kDucting); }},
        {"FamilyTypes_Electrical", [] { FamilyTypes::Get(MEP::kElectrical); }},
    };
    for (const auto& definition : definitions) {
        VWRecordFormatObj format{TXString(definition.format)};
        ASSERT_NE(format.GetThisObject(), nullptr) << definition.format;
        for (int16_t index = 0; index < format.GetParamCount(); ++index) {
            const std::string field = format.GetParamName(index).GetStdString();
            const ParameterLimit* limit = RecordFieldLimit(definition.format, RowName(field));
            if (!limit)
                continue;
            const bool whole = format.GetParamStyle(index) == FieldStyle::kInteger;
            std::vector<std::string> outside{whole ? std::to_string(int64_t(limit->least) - 1)
                                                   : std::to_string(limit->least - 1)};
            if (!whole)
                outside.push_back("1e308");
            for (const std::string& stored : outside) {
                SCOPED_TRACE(std::string(definition.format) + " " + field + " = \"" + stored + "\"");
                ASSERT_TRUE(format.SetParamString(index, TXString(stored)));
                app.ClearAlerts();
                definition.read();
                const double held = format.GetParamReal(index);
                EXPECT_TRUE(VWFC::PluginSupport::IsWithin(held, *limit)) << held;
                EXPECT_THAT(ReadingsReported(app),
                            ElementsAre(::testing::StartsWith(VWFC::PluginSupport::ReportedFieldName(
                                                                  definition.format, TXString(field), *limit)
                                                                  .GetStdString() +
                                                              ": ")));
                app.ClearAlerts();
                definition.read();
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

// A lining's roughness below 0 gave a friction factor below a smooth duct's, and a huge one 0 Pa. The report
// names the lining and the field as the lining's dialog names it, not the record's field ("1_ROUGHNESS").
TEST_F(RecordFieldLimits, ALiningsRoughnessIsReadWithinItsRow) {
    MakeEveryRecord();
    VWRecordFormatObj format("Ducting_Lining");
    const sLining lining = Lining::GetLinings(MEP::kDucting).front();
    const int16_t roughness = format.GetParamIndex(TXString::ToStringInt(lining.id) + "_ROUGHNESS");
    ASSERT_GE(roughness, 0);
    const std::string named = "Ducting_Lining \"" + lining.name.GetStdString() + "\": Roughness: ";
    const struct {
        const char* stored;
        double read;
        std::string told;
    } cases[] = {
        {"-0.1", 0.0, named + "-0.1 found, taken as 0 (from 0 to 100)"},
        {"1e308", 100.0, named + "1e308 found, taken as 100 (from 0 to 100)"},
    };
    for (const auto& [stored, read, told] : cases) {
        SCOPED_TRACE(stored);
        ASSERT_TRUE(format.SetParamString(roughness, stored));
        app.ClearAlerts();
        EXPECT_DOUBLE_EQ(Lining::GetLinings(MEP::kDucting).front().roughness, read);
        EXPECT_DOUBLE_EQ(format.GetParamReal(roughness), read);
        EXPECT_THAT(ReadingsReported(app), ::testing::ElementsAre(told));
        app.ClearAlerts();
        Lining::GetLinings(MEP::kDucting);
        EXPECT_TRUE(ReadingsReported(app).empty());
    }
}

// A tag's shoulder offset of 1e308 placed a new tag beyond the host's coordinates.
TEST_F(RecordFieldLimits, ATagLabelsShoulderOffsetIsReadWithinTheHostsCoordinates) {
    CDocumentTagLabelFormat defaults("QV_DuctComponent");
    VWRecordFormatObj format(defaults.GetFormat());
    ASSERT_TRUE(format.SetParamString("ShoulderOffX", "1e308"));
    ASSERT_TRUE(format.SetParamString("ShoulderOffY", "-250"));
    app.ClearAlerts();
    const VWFC::Math::VWPoint2D offset = defaults.GetShoulderOffset();
    EXPECT_DOUBLE_EQ(offset.x, kMaxLegalWorldCoord);
    EXPECT_DOUBLE_EQ(offset.y, -250);
    EXPECT_DOUBLE_EQ(format.GetParamReal("ShoulderOffX"), kMaxLegalWorldCoord) << "written back";
    EXPECT_EQ(ReadingsReported(app).size(), 1u);
    app.ClearAlerts();
    defaults.GetShoulderOffset();
    EXPECT_TRUE(ReadingsReported(app).empty());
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

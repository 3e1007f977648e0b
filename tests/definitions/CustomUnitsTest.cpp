// The custom-units service and the worksheet unit translation, reached through the host as the host
// reaches them, against new metric and imperial drawings.

#include "definitions/CustomUnitsSupport.h"
#include "definitions/DefinitionsIdentifiers.h"
#include "definitions/GlobalSettings.h"
#include "definitions/PipingSettings.h"
#include "host/ObjUpdateSupport.h"
#include "support/HostFixture.h"

#include <nlohmann/json.hpp>

namespace {

using namespace VWFC::Definitions;
using VazavaZerev::Extension::IObjUpdateSupport;
using VazavaZerev::Objects::ICustomUnitsSupport;

constexpr auto kNone = MEP::kDisciplineNone;
constexpr auto kPiping = MEP::kPiping;
constexpr auto kDucting = MEP::kDucting;
constexpr auto kElectrical = MEP::kElectrical;

// Lets each case start from the same untouched drawing. SetUp saves the drawing once,
// StartNewDrawing loads it back and picks the metric or imperial profile, and Service then queries
// the units service, which answers from the settings of that drawing.
class CustomUnitsTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        fNewDrawing = app.Doc().Save();
    }

    void StartNewDrawing(bool imperial) {
        // The load comes first because it replaces the drawing; the profile then applies to the
        // drawing the case works on.
        app.Doc().Load(fNewDrawing);
        GlobalSettings::SetProfile(imperial ? eInstallationProfile_Imperial : eInstallationProfile_Metric);
    }

    // The service as other code gets it: queried by its identifier, released after use.
    VCOMPtr<ICustomUnitsSupport> Service() {
        return VCOMPtr<ICustomUnitsSupport>(Zeruzid::IID_ICustomUnitsSupport);
    }

    nlohmann::json fNewDrawing;
};

// The mark expected for one kind of quantity in one discipline. An empty mark is the answer for a
// kind or discipline the service does not know.
struct MarkCase {
    bool imperial;
    MEP::eDiscipline discipline;
    eCustomUnit kind;
    const char* mark;
};

TEST_F(CustomUnitsTest, UnitMarksFollowTheDisciplineSettings) {
    const MarkCase cases[] = {
        {false, kDucting, eCustomUnit_Flow, "m³/h"},
        {false, kPiping, eCustomUnit_Flow, "l/s"},
        {false, kElectrical, eCustomUnit_Flow, "cu in/s"}, // the electrical record has no units: all 0
        {false, kPiping, eCustomUnit_Temperature, "°C"},
        {false, kDucting, eCustomUnit_Velocity, "m/s"},
        {false, kElectrical, eCustomUnit_Velocity, "'/s"},
        {false, kElectrical, eCustomUnit_ApparentPower, "VA"},
        {false, kPiping, eCustomUnit_RealPower, "W"},
        {false, kDucting, eCustomUnit_ElectricalTension, "V"},
        {false, kPiping, eCustomUnit_Pressure, "Pa"},
        {false, kDucting, eCustomUnit_Percentage, "%"},
        {false, kPiping, eCustomUnit_PressureLoss, "Pa/m"},
        {false, kPiping, eCustomUnit(9), ""},
        {false, kPiping, eCustomUnit(1), ""},
        {false, kNone, eCustomUnit_Flow, ""},
        {false, MEP::eDiscipline(4), eCustomUnit_Flow, ""},
        {true, kDucting, eCustomUnit_Flow, "cu ft/min"},
        {true, kPiping, eCustomUnit_Velocity, "'/min"},
        {true, kPiping, eCustomUnit_Temperature, "°F"},
        {true, kDucting, eCustomUnit_Temperature, "°C"}, // ducting does not read its temperature unit
        {true, kDucting, eCustomUnit_Pressure, "psi"},
        {true, kDucting, eCustomUnit_PressureLoss, "psi/'"},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.imperial ? "imperial" : "metric") << " discipline "
                                        << c.discipline << " kind " << c.kind);
        StartNewDrawing(c.imperial);
        // Queries a new service for each case. An instance keeps the settings it has read, so one
        // held across the loop would answer imperial cases with metric marks.
        EXPECT_EQ(Service()->GettUnitString_X({c.kind, c.discipline}), c.mark);
    }
    // Unknown kinds and disciplines must be answered quietly, without an alert to the user.
    EXPECT_THAT(app.Alerts(), ::testing::IsEmpty());
}

// A value in the stored units and the text it must be shown as; withMark adds a space and the unit
// mark.
struct TextCase {
    bool imperial;
    MEP::eDiscipline discipline;
    eCustomUnit kind;
    double value;
    bool withMark;
    const char* text;
};

// With the default precisions (0 decimals) the settled quantities are cut down to whole numbers; the others
// are shown as they convert.
TEST_F(CustomUnitsTest, ValuesAreShownInTheDisplayUnitRoundedDown) {
    // Stored values are in millimetre-based units. A duct flow of 1000000 mm³/s is 3.6 m³/h and
    // shows as 3; in imperial it is about 2.12 cu ft/min and shows as 2. A pressure loss of 0.0125
    // Pa/mm is 12.5 Pa/m and shows as 12. The temperature -0.5 becomes -1, so the cut goes down
    // and not towards zero. Powers, voltage, percentage and the unknown kind 9 keep their
    // decimals.
    const TextCase cases[] = {
        {false, kDucting, eCustomUnit_Flow, 1000000, true, "3 m³/h"},
        {false, kPiping, eCustomUnit_Flow, 2500000, false, "2"},
        {false, kElectrical, eCustomUnit_Flow, 16387.064 * 2.5, false, "2"},
        {false, kPiping, eCustomUnit_Temperature, -0.5, false, "-1"},
        {false, kDucting, eCustomUnit_Velocity, 2500, true, "2 m/s"},
        {false, kElectrical, eCustomUnit_ApparentPower, 1500.75, false, "1500.75"},
        {false, kElectrical, eCustomUnit_RealPower, 1500.75, false, "1500.75"},
        {false, kElectrical, eCustomUnit_ElectricalTension, 230, false, "230"},
        {false, kPiping, eCustomUnit_Pressure, 1234.56, false, "1234"},
        {false, kDucting, eCustomUnit_Percentage, 0.0125, false, "1.25"},
        {false, kPiping, eCustomUnit_PressureLoss, 0.0125, true, "12 Pa/m"},
        {false, kPiping, eCustomUnit(9), 12.345, false, "12.345"},
        {true, kDucting, eCustomUnit_Flow, 1000000, true, "2 cu ft/min"},
        {true, kPiping, eCustomUnit_Temperature, 20, false, "68"},
        {true, kDucting, eCustomUnit_Pressure, 6894.8 * 2.5, false, "2"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.imperial ? "imperial" : "metric") << " discipline "
                                        << c.discipline << " kind " << c.kind << " value " << c.value);
        StartNewDrawing(c.imperial);
        // Starts with a text no case expects, so a call that writes nothing fails the comparison.
        TXString text = "unchanged";
        Service()->ConvertMetric2X({c.kind, c.discipline}, c.value, text, c.withMark);
        EXPECT_EQ(text, c.text);
    }
}

TEST_F(CustomUnitsTest, ThePrecisionOfTheSettingsDecidesTheDecimals) {
    StartNewDrawing(false);
    {
        PipingSettings piping;
        // The precision is the number of decimals kept: with 1, a flow of 1.234567 l/s shows as
        // 1.2; with 2, a velocity of 1.2345678 m/s shows as 1.23. Digits beyond that are cut, not
        // rounded to the nearest.
        piping.UnitPrecision_Flow = eUnitPrecision(1);
        piping.UnitPrecision_Velocity = eUnitPrecision(2);
        piping.UnitPrecision_Pressure = eUnitPrecision_NoRounding;
        // Stores the changed precisions in the drawing, which has to happen before a service
        // answers for the first time.
        piping.Update();
    }
    // Pressure loss is not set above, yet shows 12.5 where a new drawing shows 12. Piping
    // temperature and ducting flow keep the default of no decimals, so 20.7 shows as 20 and 3.6 as
    // 3.
    const TextCase cases[] = {
        {false, kPiping, eCustomUnit_Flow, 1234567, true, "1.2 l/s"},
        {false, kPiping, eCustomUnit_Velocity, 1234.5678, false, "1.23"},
        {false, kPiping, eCustomUnit_Pressure, 1234.56, false, "1234.56"},
        {false, kPiping, eCustomUnit_PressureLoss, 0.0125, false, "12.5"},
        {false, kPiping, eCustomUnit_Temperature, 20.7, false, "20"},
        {false, kDucting, eCustomUnit_Flow, 1000000, false, "3"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        TXString text;
        Service()->ConvertMetric2X({c.kind, c.discipline}, c.value, text, c.withMark);
        EXPECT_EQ(text, c.text);
    }
}

// An instance reads the settings at its first answer and keeps them for the others (a table of values reads
// them once); the next instance queried reads them anew.
TEST_F(CustomUnitsTest, AnInstanceKeepsTheSettingsItReadAndTheNextReadsThemAnew) {
    StartNewDrawing(false);
    // Shows one piping velocity, 1.2345678 m/s, whose text depends on the velocity precision
    // alone, so a change of that setting is visible in the answer.
    const auto text = [](ICustomUnitsSupport& service) {
        TXString shown;
        service.ConvertMetric2X({eCustomUnit_Velocity, kPiping}, 1234.5678, shown, false);
        return shown;
    };
    const VCOMPtr<ICustomUnitsSupport> held = Service();
    // This first answer makes the held instance read the settings. Without it the instance would
    // first read them after the change below, and the test would show nothing about keeping them.
    const TXString before = text(*held);
    {
        PipingSettings piping;
        piping.UnitPrecision_Velocity = eUnitPrecision(1);
        piping.Update();
    }
    // If the default already showed 1.2, the two checks after this one could not tell old settings
    // from new.
    ASSERT_NE(before, "1.2") << "the change must show";
    EXPECT_EQ(text(*held), before) << "the settings as the instance read them";
    EXPECT_EQ(text(*Service()), "1.2") << "a new instance reads the change";
}

// The conversion reads all three settings, and a read makes none of their records.
TEST_F(CustomUnitsTest, AnUnknownDisciplineLeavesTheTextAndTheDrawingAsTheyWere) {
    StartNewDrawing(false);
    const nlohmann::json before = app.Doc().Save();
    TXString text = "unchanged";
    // The mark is asked for too, so this also shows that no lone mark is written for a discipline
    // without settings.
    Service()->ConvertMetric2X({eCustomUnit_Flow, kNone}, 1000000, text, true);
    EXPECT_EQ(text, "unchanged");
    EXPECT_EQ(app.Doc().Save(), before);
}

TEST_F(CustomUnitsTest, PlainConversionsAnswerZeroAndTextsAreReadAsNumbers) {
    StartNewDrawing(false);
    const VCOMPtr<ICustomUnitsSupport> service = Service();
    // The overloads that return a number answer 0 whatever the value; converted values come from
    // the overload that fills a text.
    for (const double value : {0.0, 1.0, -2.5, 1000000.0}) {
        EXPECT_EQ(service->ConvertMetric2X({eCustomUnit_Flow, kPiping}, value), 0.0);
        EXPECT_EQ(service->ConvertX2Metric({eCustomUnit_Pressure, kDucting}, value), 0.0);
    }
    // The text is parsed but not converted: "12.5" stays 12.5 and is not scaled from l/s. Kind and
    // discipline play no part, blanks around the number are accepted, and a text that is no number
    // gives 0.
    EXPECT_EQ(service->ConvertStr2Metric({eCustomUnit_Flow, kPiping}, "12.5"), 12.5);
    EXPECT_EQ(service->ConvertStr2Metric({eCustomUnit(99), kNone}, " -3 "), -3);
    EXPECT_EQ(service->ConvertStr2Metric({eCustomUnit_Flow, kPiping}, "twelve"), 0.0);
}

// Obtains the worksheet translation through the module's own interface call and hands it back the
// same way. SetUp also defines the plug-in types whose record formats the tests pass in. Init is
// left to the tests, because one of them checks the answer before it.
class WorksheetTranslationTest : public CustomUnitsTest {
protected:
    void SetUp() override {
        CustomUnitsTest::SetUp();
        for (const char* type : {"QV_DuctComponent", "QV_PipeComponent", "Pipe Flexible Segment",
                                 "QV_CablecarrierComponent", "QV_MEPLabel"})
            app.Doc().DefineParametricType({type, type, {{"Flow", 3, "0", {}, {}, "Flow"}}});
        IVWUnknown* instance = nullptr;
        Call(kModuleAction_GetInterface, Zeruzid::IID_IObjUpdateSupport_Units, instance);
        fInstance = instance;
        // The call hands out the base interface; the cast gives the translation interface of the
        // same object. fInstance is kept because the release needs the pointer that was handed
        // out.
        fSupport = dynamic_cast<IObjUpdateSupport*>(instance);
    }
    void TearDown() override {
        // Released before the base class takes the host down, as the release still goes through
        // the host.
        Call(kModuleAction_ReleaseInterface, Zeruzid::IID_IObjUpdateSupport_Units, fInstance);
        CustomUnitsTest::TearDown();
    }

    IVWUnknown* fInstance = nullptr;
    // A second view of the object behind fInstance, not a reference of its own; it must not be
    // used after the release.
    IObjUpdateSupport* fSupport = nullptr;
};

// One worksheet cell: a field of an object type, its stored value, whether it is translated, and
// the number shown.
struct TranslationCase {
    bool imperial;
    const char* objectType;
    const char* field;
    double value;
    bool translated;
    double shown;
};

TEST_F(WorksheetTranslationTest, FieldsOfPluginObjectsAreShownInTheirDisciplinesUnits) {
    // Unlike the texts of the service, these numbers are not cut: 1000000 mm³/s in a duct gives
    // 3.6. A slope of 0.01 becomes 1 percent. In imperial, 28316846.592 mm³/s is one cubic foot
    // per second, hence 60 per minute. Field names are case-sensitive, so "flow" is left alone,
    // and so is "Flow" on a label.
    const TranslationCase cases[] = {
        {false, "QV_DuctComponent", "Flow", 1000000, true, 3.6},
        {false, "QV_PipeComponent", "Slope", 0.01, true, 1},
        {false, "QV_PipeComponent", "TotalFlow", 1000000, true, 1},
        {false, "QV_PipeComponent", "__Flow", 2500000, true, 2.5}, // not rounded
        {false, "Pipe Flexible Segment", "AdditionalFlow", 1000000, true, 1},
        {false, "QV_DuctComponent", "Pressure", 250.5, true, 250.5},
        {false, "QV_PipeComponent", "PressureDrop", 100000, true, 100000},
        {false, "QV_DuctComponent", "PressureLoss", 1, true, 1000},
        {false, "QV_PipeComponent", "Temperature", 20, true, 20},
        {false, "QV_DuctComponent", "Velocity", 2500, true, 2.5},
        {false, "QV_CablecarrierComponent", "Flow", 16387.064, true, 1},
        {false, "QV_CablecarrierComponent", "Slope", 0.05, true, 5},
        {false, "QV_DuctComponent", "Length", 500, false, 500},
        {false, "QV_DuctComponent", "flow", 1000000, false, 1000000},
        {false, "QV_MEPLabel", "Flow", 1000000, false, 1000000},
        {true, "QV_DuctComponent", "Flow", 28316846.592, true, 60},
        {true, "QV_DuctComponent", "Pressure", 6894.8, true, 1},
        {true, "QV_PipeComponent", "Temperature", 20, true, 68},
        {true, "QV_PipeComponent", "PressureLoss", 6894.8 / 304.8, true, 1},
    };
    // Called once for all cases: the type lists it fills outlast the drawings loaded in the loop.
    // The settings must not, since the same instance answers metric and imperial cases.
    fSupport->Init(nullptr);
    for (const TranslationCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.imperial ? "imperial " : "metric ") << c.objectType << " " << c.field);
        StartNewDrawing(c.imperial);
        // The call overwrites its argument, so it works on a copy and the case keeps its input.
        double value = c.value;
        EXPECT_EQ(fSupport->WSCustomUnitsTranslate(value, app.Doc().ParametricFormat(c.objectType), c.field),
                  c.translated);
        // The tolerance is relative because the values run from 1 to 1000000 and the conversion
        // factors are not exact in binary.
        EXPECT_NEAR(value, c.shown, 1e-9 * std::abs(c.shown));
    }
}

TEST_F(WorksheetTranslationTest, NothingButARecordFormatOfAListedTypeIsTranslated) {
    StartNewDrawing(false);
    double value = 1000000;
    EXPECT_FALSE(
        fSupport->WSCustomUnitsTranslate(value, app.Doc().ParametricFormat("QV_DuctComponent"), "Flow"))
        << "the lists are filled by Init";

    fSupport->Init(nullptr);
    HostObject* symbol = app.Doc().CreateSymbolDefinition("QV_Radiator");
    HostObject* plain = app.Doc().CreateRecordFormat("Flows");
    // The cast gives the null entry the same type as the other two, which the braced list needs.
    // The handles stand for an object that is no record format, a format of no listed type, and no
    // object at all.
    for (MCObjectHandle handle : {symbol, plain, static_cast<HostObject*>(nullptr)})
        EXPECT_FALSE(fSupport->WSCustomUnitsTranslate(value, handle, "Flow"));
    // One variable goes through all four refused calls, so a change made by any of them shows
    // here.
    EXPECT_EQ(value, 1000000);
    EXPECT_EQ(app.Doc().Find("DuctSettings"), nullptr) << "no settings are read for a value left alone";
}

} // namespace

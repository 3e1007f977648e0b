// The ducting settings dialog as a user meets it: its own controls on the General, Calculation and Units
// pages, the samples that show the marks of the chosen units, what OK copies into the ducting settings, a
// unit the record holds out of range, and the menu command that opens it.

#include "settings_dialogs/SettingsDialogFixture.h"
#include "support/LimitAlerts.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using Duct = VWFC::VWUI::CDuctSettingsDialog;
using Standin::DialogUser;
using UnitIds = VWFC::VWUI::SettingsUnitIds;
using namespace VWFC::Definitions;

// The ducting dialog with its settings open to the test, to see what OK copied into them before the base
// stores them.
class InspectedDuctDialog : public Duct {
public:
    // The reference points into the dialog itself, so read it while the dialog object is still in
    // scope. The tests call this after the dialog has closed, when the fields hold what OK copied.
    const DuctSettings& Settings() const { return fDuctSettings; }
};

// Two ways to run the dialog serve the tests below. RunSettings, from the base fixture, suits
// checks made while the dialog is open or on its record afterwards; RunInspected suits checks on
// the settings fields, because the caller owns the dialog and can still read it after closing.
// Settings have to be stored before either one starts.
class DuctSettingsDialog : public SettingsDialogFixture {
protected:
    // Stores the drawing's ducting settings as changed.
    static void StoreSettings(const std::function<void(DuctSettings&)>& change) {
        // Reload comes before the change so that fields the change leaves alone keep their stored
        // values, and Update comes last to write the result back. This lets a test call
        // StoreSettings twice: the out-of-range test stores metric units, then spoils three
        // fields, and still finds the flow volume in cubic metres.
        DuctSettings settings;
        settings.Verify(eInstallationProfile_Metric);
        settings.Reload();
        change(settings);
        settings.Update();
    }

    // Metric units with distinct precisions and the marks of velocity only.
    static void StoreMetricUnits() {
        StoreSettings([](DuctSettings& settings) {
            settings.Unit_Flow_Volume = eUnit_Volume_CubicMeters;
            settings.Unit_Flow_Time = eUnit_Time_Hour;
            settings.Unit_Velocity_Length = eUnit_Length_Meters;
            settings.Unit_Velocity_Time = eUnit_Time_Second;
            settings.Unit_Pressure = eUnit_Pressure_Pa;
            settings.Unit_PressureDrop_Length = eUnit_Length_Meters;
            // The number is the count of decimals the menu shows: 1 appears as "0.0", 2 as "0.00"
            // and 3 as "0.000". With three different values, a precision read from the wrong group
            // gives a wrong text.
            settings.UnitPrecision_Flow = eUnitPrecision(1);
            settings.UnitPrecision_Velocity = eUnitPrecision(2);
            settings.UnitPrecision_Pressure = eUnitPrecision(3);
            // These flags do not blank the samples on the Units page: flow and pressure are off
            // here, yet the tests still expect "m³/h" and "Pa" there.
            settings.ShowUnitMark_Flow = false;
            settings.ShowUnitMark_Velocity = true;
            settings.ShowUnitMark_Pressure = false;
        });
    }

    // Runs the dialog, keeping it for a look at its settings afterwards.
    int16_t RunInspected(InspectedDuctDialog& dialog, Standin::DialogResponder responder) {
        // The responder has to be in place before the dialog runs, since RunDialogLayout returns
        // only once the responder has closed the dialog. The value returned is the dialog's
        // result, such as kDialogResult_OK.
        app.Dialogs().Respond(std::move(responder));
        return dialog.RunDialogLayout("");
    }

    // What the three samples show: flow, velocity, pressure drop.
    static std::vector<std::string> Samples(DialogUser& user) {
        std::vector<std::string> samples;
        // The order here fixes the order of the expected texts in the tests. The element type is
        // spelled out so that ids taken from two classes end up as one type.
        for (TControlID id : std::initializer_list<TControlID>{UnitIds::kFlowSample, UnitIds::kVelocitySample,
                                                               Duct::kPressureSample})
            samples.push_back(user.Control(id)->label.GetStdString());
        return samples;
    }
};

// Each case opens the dialog anew on the same stored units, makes one choice and compares all
// three samples, so a choice that also altered another group's sample would fail.
TEST_F(DuctSettingsDialog, EachSampleShowsTheMarkOfItsGroupsUnitsAndFollowsOnlyThem) {
    StoreMetricUnits();
    // These follow from StoreMetricUnits: cubic metres and hours give "m³/h", metres and seconds
    // give "m/s". Pressure gives plain "Pa" although a pressure-drop length of metres is stored
    // too.
    const std::vector<std::string> opened{"m³/h", "m/s", "Pa"};
    const struct {
        const char* what;
        TControlID menu;
        // Holds a unit's enum value for the unit menus and a number of decimals for the precision
        // menus, so 4, 0 and 10 in the last three precision rows are decimals.
        int32_t choice;
        std::vector<std::string> samples; // flow, velocity, pressure drop
    } cases[] = {
        {"flow in litres", UnitIds::kFlowVolume, eUnit_Volume_Liters, {"l/h", "m/s", "Pa"}},
        {"flow per second", UnitIds::kFlowTime, eUnit_Time_Second, {"m³/s", "m/s", "Pa"}},
        {"velocity in millimetres",
         UnitIds::kVelocityLength,
         eUnit_Length_Millimeters,
         {"m³/h", "mm/s", "Pa"}},
        {"velocity per minute", UnitIds::kVelocityTime, eUnit_Time_Minute, {"m³/h", "m/min", "Pa"}},
        {"pressure in bar: the mark alone, not per length",
         Duct::kPressure,
         eUnit_Pressure_Bar,
         {"m³/h", "m/s", "bar"}},
        {"pressure-drop length", Duct::kPressureLength, eUnit_Length_Millimeters, opened},
        {"flow precision", UnitIds::kFlowPrecision, 4, opened},
        {"velocity precision", UnitIds::kVelocityPrecision, 0, opened},
        {"pressure precision", Duct::kPressurePrecision, 10, opened},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RunSettings(MEP::kDucting, [&](DialogUser& user) {
            // Checking the starting samples in every case also proves that the previous case's
            // Cancel left nothing behind.
            EXPECT_EQ(Samples(user), opened);
            EXPECT_TRUE(user.Choose(c.menu, c.choice));
            // Read while the dialog is still open, so the sample has to change as soon as the
            // choice is made, not at OK. Choosing seconds for the flow time, for example, turns
            // "m³/h" into "m³/s" and leaves "m/s" and "Pa" alone.
            EXPECT_EQ(Samples(user), c.samples);
            EXPECT_TRUE(user.Cancel());
        });
    }
}

TEST_F(DuctSettingsDialog, UnitsPageShowsTheStoredUnitsMarksAndPrecisions) {
    StoreMetricUnits();
    RunSettings(MEP::kDucting, [](DialogUser& user) {
        // The expected texts mirror StoreMetricUnits field by field; change them together. Check
        // boxes read as "on" or "off", so velocity's mark is the one "on" here.
        const struct {
            TControlID id;
            std::string shown;
        } rows[] = {
            {UnitIds::kFlowVolume, Units::GetUnitName(eUnit_Volume_CubicMeters).GetStdString()},
            {UnitIds::kFlowTime, "Hour"},
            {UnitIds::kFlowPrecision, "0.0"},
            {UnitIds::kFlowUnitMark, "off"},
            {UnitIds::kVelocityLength, Units::GetUnitName(eUnit_Length_Meters).GetStdString()},
            {UnitIds::kVelocityTime, "Second"},
            {UnitIds::kVelocityPrecision, "0.00"},
            {UnitIds::kVelocityUnitMark, "on"},
            {Duct::kPressure, "Pa"},
            {Duct::kPressureLength, Units::GetUnitName(eUnit_Length_Meters).GetStdString()},
            {Duct::kPressurePrecision, "0.000"},
            {Duct::kPressureUnitMark, "off"},
        };
        for (const auto& row : rows)
            EXPECT_EQ(user.Value(row.id), row.shown) << "control " << row.id;
        // The menu sizes are fixed here, so offering another unit means changing its count. The 11
        // precisions are 0 to 10 decimals, which is why the out-of-range test uses 11 as the first
        // value too large.
        EXPECT_EQ(user.Control(UnitIds::kFlowVolume)->choices.size(), 8u);
        EXPECT_EQ(user.Control(UnitIds::kVelocityTime)->choices.size(), 3u);
        EXPECT_EQ(user.Control(Duct::kPressureLength)->choices.size(), 10u);
        EXPECT_EQ(user.Control(Duct::kPressure)->choices.size(), 4u);
        EXPECT_EQ(user.Control(Duct::kPressurePrecision)->choices.size(), 11u);
        EXPECT_TRUE(user.Cancel());
    });
}

// All twelve unit fields are moved away from what StoreMetricUnits stored, so a field that OK
// failed to copy would keep its old value and fail below.
TEST_F(DuctSettingsDialog, OKCopiesTheChosenUnitsMarksAndPrecisionsIntoTheSettings) {
    StoreMetricUnits();
    InspectedDuctDialog dialog;
    EXPECT_EQ(RunInspected(dialog,
                           [](DialogUser& user) {
                               EXPECT_TRUE(user.Choose(UnitIds::kFlowVolume, eUnit_Volume_Liters));
                               EXPECT_TRUE(user.Choose(UnitIds::kFlowTime, eUnit_Time_Second));
                               EXPECT_TRUE(user.Choose(UnitIds::kFlowPrecision, 2));
                               // Press flips the check box instead of setting it, so the result
                               // depends on the stored flag: flow and pressure go from off to on,
                               // velocity from on to off.
                               EXPECT_TRUE(user.Press(UnitIds::kFlowUnitMark));
                               // Feet here and inches for the pressure drop: both lengths start as
                               // metres, and different choices reveal a mix-up between the two
                               // fields.
                               EXPECT_TRUE(user.Choose(UnitIds::kVelocityLength, eUnit_Length_Feet));
                               EXPECT_TRUE(user.Choose(UnitIds::kVelocityTime, eUnit_Time_Minute));
                               EXPECT_TRUE(user.Choose(UnitIds::kVelocityPrecision, 0));
                               EXPECT_TRUE(user.Press(UnitIds::kVelocityUnitMark));
                               EXPECT_TRUE(user.Choose(Duct::kPressure, eUnit_Pressure_Psi));
                               EXPECT_TRUE(user.Choose(Duct::kPressureLength, eUnit_Length_Inches));
                               EXPECT_TRUE(user.Choose(Duct::kPressurePrecision, 5));
                               EXPECT_TRUE(user.Press(Duct::kPressureUnitMark));
                               EXPECT_TRUE(user.OK());
                           }),
              kDialogResult_OK);
    const DuctSettings& settings = dialog.Settings();
    EXPECT_EQ(settings.Unit_Flow_Volume, eUnit_Volume_Liters);
    EXPECT_EQ(settings.Unit_Flow_Time, eUnit_Time_Second);
    EXPECT_EQ(settings.UnitPrecision_Flow, 2);
    EXPECT_TRUE(settings.ShowUnitMark_Flow);
    EXPECT_EQ(settings.Unit_Velocity_Length, eUnit_Length_Feet);
    EXPECT_EQ(settings.Unit_Velocity_Time, eUnit_Time_Minute);
    EXPECT_EQ(settings.UnitPrecision_Velocity, 0);
    EXPECT_FALSE(settings.ShowUnitMark_Velocity);
    EXPECT_EQ(settings.Unit_Pressure, eUnit_Pressure_Psi);
    EXPECT_EQ(settings.Unit_PressureDrop_Length, eUnit_Length_Inches);
    EXPECT_EQ(settings.UnitPrecision_Pressure, 5);
    EXPECT_TRUE(settings.ShowUnitMark_Pressure);
}

// A unit the settings offer none of, as a foreign drawing or a script stores it, is read as the nearest unit
// offered, which the dialog shows, and the user is told once.
TEST_F(DuctSettingsDialog, AUnitOutOfRangeIsReadAsTheNearestOfferedAndShownSo) {
    // Valid units go in first, so that the three values spoiled next are the only ones out of
    // range and the count of reports below is exact.
    StoreMetricUnits();
    StoreSettings([](DuctSettings& settings) {
        // Covers both ends of the range. The pressure menu has four entries, so 9 lies past its
        // end and becomes the last, psi; -3 lies before the first time unit and becomes seconds;
        // 11 decimals is one above the limit and becomes 10.
        settings.Unit_Pressure = eUnit_Pressure(9);
        settings.Unit_Flow_Time = eUnit_Time(-3);
        settings.UnitPrecision_Velocity = eUnitPrecision(11);
    });
    // Alerts raised while the settings were being stored must not count, so they are cleared after
    // the last StoreSettings and before the dialog is made.
    app.ClearAlerts();
    InspectedDuctDialog dialog;
    RunInspected(dialog, [](DialogUser& user) {
        // Comparing with the ends of the menu checks that a real entry is selected; the enum
        // checks after OK then pin down which unit that is.
        EXPECT_EQ(user.Value(Duct::kPressure), user.Control(Duct::kPressure)->choices.back().GetStdString());
        EXPECT_EQ(user.Value(UnitIds::kFlowTime),
                  user.Control(UnitIds::kFlowTime)->choices.front().GetStdString());
        EXPECT_EQ(user.Value(UnitIds::kVelocityPrecision),
                  user.Control(UnitIds::kVelocityPrecision)->choices.back().GetStdString());
        EXPECT_TRUE(user.OK());
    });
    // One report for each of the three spoiled fields, with no repeats from showing the values or
    // pressing OK.
    EXPECT_EQ(ReadingsReported(app).size(), 3u);
    EXPECT_EQ(dialog.Settings().Unit_Pressure, eUnit_Pressure_Psi);
    EXPECT_EQ(dialog.Settings().Unit_Flow_Time, eUnit_Time_Second);
    EXPECT_EQ(dialog.Settings().UnitPrecision_Velocity, 10);
    // A field that was in range passes through the correction unchanged.
    EXPECT_EQ(dialog.Settings().Unit_Flow_Volume, eUnit_Volume_CubicMeters);
}

TEST_F(DuctSettingsDialog, SizeTextsRatioAndAirPropertiesAreBoundToTheSettings) {
    // The five size texts all differ, so a control bound to a neighbour's field would show the
    // wrong one.
    StoreSettings([](DuctSettings& settings) {
        settings.RectDuctSizePrefix = "[";
        settings.RectDuctSizeSeparator = "x";
        settings.RectDuctSizeSuffix = "]";
        settings.RoundDuctSizePrefix = "(";
        settings.RoundDuctSizeSuffix = ")";
        settings.ShowDiameterSymbol = false;
        settings.MaxDimensionRatio = 2.5;
        settings.AirDensity = 1.2;
        settings.AirViscosity = 1.8e-05;
    });
    // The typed texts include the awkward cases: an empty text must clear a stored "[", and the
    // spaces around "×" must survive. The viscosity's expected text comes from the dialog's own
    // number formatter, so no notation for 1.8e-05 is assumed here.
    const struct {
        TControlID id;
        std::string shown;
        const char* typed;
    } rows[] = {
        {Duct::kRectPrefix, "[", ""},
        {Duct::kRectSeparator, "x", " × "},
        {Duct::kRectSuffix, "]", "mm"},
        {Duct::kRoundPrefix, "(", "D"},
        {Duct::kRoundSuffix, ")", ""},
        {Duct::kShowDiameterSymbol, "off", "on"},
        {Duct::kMaxDimensionRatio, "2.5", "3"},
        {Duct::kAirDensity, "1.2", "1.25"},
        {Duct::kAirViscosity, Standin::FormatDialogNumber(1.8e-05).GetStdString(), "0.0000181"},
    };
    InspectedDuctDialog dialog;
    RunInspected(dialog, [&](DialogUser& user) {
        // All rows share one run of the dialog, and each is read before it is changed. A control
        // whose input spilled into a later one would therefore spoil that later row's shown value.
        for (const auto& row : rows) {
            EXPECT_EQ(user.Value(row.id), row.shown) << "control " << row.id;
            EXPECT_TRUE(user.SetValue(row.id, row.typed)) << "control " << row.id;
        }
        EXPECT_TRUE(user.OK());
    });
    const DuctSettings& settings = dialog.Settings();
    EXPECT_EQ(settings.RectDuctSizePrefix, "");
    EXPECT_EQ(settings.RectDuctSizeSeparator, " × ");
    EXPECT_EQ(settings.RectDuctSizeSuffix, "mm");
    EXPECT_EQ(settings.RoundDuctSizePrefix, "D");
    EXPECT_EQ(settings.RoundDuctSizeSuffix, "");
    EXPECT_TRUE(settings.ShowDiameterSymbol);
    EXPECT_DOUBLE_EQ(settings.MaxDimensionRatio, 3);
    EXPECT_DOUBLE_EQ(settings.AirDensity, 1.25);
    EXPECT_DOUBLE_EQ(settings.AirViscosity, 0.0000181);
}

TEST_F(DuctSettingsDialog, TheVerifyLayoutButtonIsNeverShown) {
    RunSettings(MEP::kDucting, [](DialogUser& user) {
        // The control does exist in the layout but is hidden. It is checked here while the dialog
        // is open and again below in the record kept after closing.
        EXPECT_FALSE(user.Control(Duct::kVerifyLayout)->visible);
        EXPECT_TRUE(user.Cancel());
    });
    EXPECT_FALSE(ShownControl(ShownSettings(), Duct::kVerifyLayout).visible);
}

// Duct runs are never split into segments: the ducting settings keep no such switch, so the dialog offers
// none that OK would silently drop.
TEST_F(DuctSettingsDialog, SegmentiseCannotBeSwitchedOnForDucts) {
    RunSettings(MEP::kDucting, [](DialogUser& user) {
        EXPECT_EQ(user.Value(Duct::kSegmentise), "off");
        EXPECT_FALSE(user.Control(Duct::kSegmentise)->enabled);
        // Closes with OK rather than Cancel, so the settings go through a full save before the
        // switch is read again from a new settings object.
        EXPECT_TRUE(user.OK());
    });
    EXPECT_FALSE(VWFC::Definitions::DuctSettings().Segmentise);
}

// The dialog is run and cancelled just to obtain a record of its layout, which is then compared
// row by row.
TEST_F(DuctSettingsDialog, ItsControlsArePlacedWithTheirTextsHelpAndEdges) {
    RunSettings(MEP::kDucting, [](DialogUser& user) { EXPECT_TRUE(user.Cancel()); });
    const Standin::DialogRecord& shown = ShownSettings();
    // Expected labels are looked up in the same string resources, so rewording a string does not
    // break the rows, while a control using the wrong key does.
    const auto text = [](const char* key) { return TXResStr("MEPSettings", key).GetStdString(); };
    const auto global = [](const char* key) { return TXResStr("Global", key).GetStdString(); };
    const std::string unitHelp = text("dialog_GB_SetupUnit");
    // No units are stored in this test, so the sample texts "m³/h" and "Pa" rest on the settings
    // the fixture starts with.
    const struct {
        TControlID id;
        const char* kind;
        std::string label;
        // Names a relation and the number of the control it refers to. The rectangular prefix
        // label is "first in 104", its field is "right of 105" and the next label is "below 105",
        // so the label itself is 105. Renumbering or moving a control means updating the rows that
        // refer to it.
        std::string placement;
        std::string help;
        const char* edges;
    } rows[] = {
        {Duct::kSizeLabelGroup, "group box", "QV_MEPLabel", "first in 6", "", ""},
        {Duct::kRectPrefixLabel, "static text", text("dialog_ST_RectDuctSizePrefix"), "first in 104", "", ""},
        {Duct::kRectPrefix, "edit text", "", "right of 105", "", ""},
        {Duct::kRectSeparatorLabel, "static text", text("dialog_ST_RectDuctSizeSeparator"), "below 105", "",
         ""},
        {Duct::kRoundSuffixLabel, "static text", text("dialog_ST_RoundDuctSizeSuffix"), "below 111", "", ""},
        {Duct::kRoundSuffix, "edit text", "", "right of 113", "", ""},
        {Duct::kShowDiameterSymbol, "check box", text("dialog_CB_ShowDiameterSymbol"), "below 113", "", ""},
        {Duct::kFittingLineGroup, "group box",
         TXResStr("Vazavazerev/Strings/5051 Doc Prefs Tab Names.vwstrings", "1").GetStdString(),
         "right of 104", "", ""},
        {Duct::kReportingGroup, "group box", text("dialog_GB_Reporting"), "below 104", "", ""},
        {Duct::kMaxDimensionRatioLabel, "static text", text("dialog_ST_MaxDimensionRatio"), "first in 116",
         "", ""},
        {Duct::kMaxDimensionRatio, "edit real", "", "right of 117", text("dialog_ER_MaxDimensionRatio_Help"),
         ""},
        {Duct::kAirDensityLabel, "static text", text("dialog_ST_AirDensity"), "below 92", "", "left bottom"},
        {Duct::kAirDensity, "edit real", "", "right of 119", text("dialog_ST_AirDensity_Help"),
         "left bottom"},
        {Duct::kAirViscosityLabel, "static text", text("dialog_ST_AirViscosity"), "below 119", "",
         "left bottom"},
        {Duct::kAirViscosity, "edit real", "", "right of 121", text("dialog_ST_AirViscosity_Help"),
         "left bottom"},
        {UnitIds::kFlowGroup, "group box", global("param_Flow"), "first in 30", unitHelp, ""},
        {UnitIds::kFlowVolumeLabel, "static text",
         TXResStr("Vazavazerev/Strings/700 ObjInfo Palette.vwstrings", "143").GetStdString(), "first in 123",
         "", ""},
        {UnitIds::kFlowVolume, "pull-down menu", "", "right of 124", "", ""},
        {UnitIds::kFlowTimeLabel, "static text", TXResStr("Time", "Time").GetStdString(), "below 124", "",
         ""},
        {UnitIds::kFlowPrecisionLabel, "static text", global("param_DecimalPrecision"), "below 126", "", ""},
        {UnitIds::kFlowUnitMark, "check box", global("param_ShowUnitMark"), "below 129", "", ""},
        {UnitIds::kFlowSample, "static text", "m³/h", "below 130", "", ""},
        {UnitIds::kVelocityGroup, "group box", global("param_Velocity"), "right of 123", unitHelp, ""},
        {UnitIds::kVelocityLengthLabel, "static text", global("param_Length"), "first in 132", "", ""},
        {Duct::kPressureGroup, "group box", global("param_PressureDrop"), "below 123", unitHelp, ""},
        {Duct::kPressureLabel, "static text", global("param_PressureDrop"), "first in 141", "", ""},
        {Duct::kPressureLengthLabel, "static text", global("param_Length"), "below 142", "", ""},
        {Duct::kPressureSample, "static text", "Pa", "below 148", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("control " + std::to_string(row.id));
        const Standin::DialogControlRecord control = ShownControl(shown, row.id);
        EXPECT_EQ(control.kind, row.kind);
        // Edit fields and menus skip the label comparison, so the empty label in their rows is a
        // filler and not an expectation.
        if (control.kind != "edit text" && control.kind != "edit real" && control.kind != "pull-down menu")
            EXPECT_EQ(control.label, row.label);
        EXPECT_EQ(control.placement, row.placement);
        EXPECT_EQ(control.help, row.help);
        EXPECT_EQ(control.edges, row.edges);
    }
}

TEST_F(DuctSettingsDialog, EachSettingsCommandRunsItsDialogOnce) {
    const struct {
        const char* command;
        // The saved category and tag joined together. Ducting has a place of its own, while piping
        // and electrical share one.
        const char* savedPlace;
    } cases[] = {{"DuctingSettings", "Zeruzid/DuctSettings"},
                 {"PipingSettings", "Zeruzid/MEPSettings"},
                 {"ElectricalSettings", "Zeruzid/MEPSettings"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        app.Dialogs().Respond([&](DialogUser& user) {
            EXPECT_EQ(user.Title(), TXResStr(c.command, "menu_title"));
            EXPECT_TRUE(user.Cancel());
        });
        // Counting from here shows that the command opened exactly one dialog. The check on the
        // count is an ASSERT because ShownSettings would otherwise describe a dialog from an
        // earlier case.
        const size_t before = app.Dialogs().Shown().size();
        EXPECT_TRUE(app.RunExtensionMenu(c.command, 0));
        ASSERT_EQ(app.Dialogs().Shown().size(), before + 1);
        EXPECT_EQ(ShownSettings().savedCategory + ShownSettings().savedTag, c.savedPlace);
        EXPECT_EQ(ShownSettings().closedBy, "Cancel");
    }
}

// Pressing OK costs one reset even with nothing changed, and typing a size text adds a second. The
// diameter symbol and a unit choice add none, and Cancel causes none at all.
TEST_F(DuctSettingsDialog, EveryOKRegeneratesTheSegmentLabelsATypedSizeTextOnceMore) {
    const struct {
        const char* what;
        std::function<void(DialogUser&)> change;
        int resets;
    } cases[] = {
        {"nothing changed: the units count as changed", [](DialogUser&) {}, 1},
        {"a size text typed", [](DialogUser& user) { EXPECT_TRUE(user.SetValue(Duct::kRoundPrefix, "D")); },
         2},
        {"the diameter symbol switched",
         [](DialogUser& user) { EXPECT_TRUE(user.Press(Duct::kShowDiameterSymbol)); }, 1},
        {"a unit chosen",
         [](DialogUser& user) { EXPECT_TRUE(user.Choose(Duct::kPressure, eUnit_Pressure_Bar)); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The counter is shared by all runs, so it must be zeroed before each one. The settings
        // are not put back between cases: what one case stores with OK, the next one opens with.
        labelResets = 0;
        RunSettings(MEP::kDucting, [&](DialogUser& user) {
            c.change(user);
            EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(labelResets, c.resets);
    }
    labelResets = 0;
    RunSettings(MEP::kDucting, [](DialogUser& user) {
        // "E" differs from the "D" stored by an earlier case, so there is a real change for Cancel
        // to discard.
        EXPECT_TRUE(user.SetValue(Duct::kRoundPrefix, "E"));
        EXPECT_TRUE(user.Cancel());
    });
    EXPECT_EQ(labelResets, 0);
}

// Three runs of the command: the first stores with OK, the second checks that and cancels further
// changes, and the third checks that those changes are gone.
TEST_F(DuctSettingsDialog, TheCommandRunTwiceShowsWhatTheFirstRunStored) {
    StoreMetricUnits();
    app.Dialogs().Respond([](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(Duct::kRectSeparator, " × "));
        EXPECT_TRUE(user.SetValue(Duct::kAirDensity, "1.25"));
        EXPECT_TRUE(user.SetValue(Duct::kMaxDimensionRatio, "4"));
        EXPECT_TRUE(user.Choose(UnitIds::kFlowVolume, eUnit_Volume_Liters));
        EXPECT_TRUE(user.Choose(UnitIds::kFlowTime, eUnit_Time_Second));
        EXPECT_TRUE(user.Choose(Duct::kPressurePrecision, 1));
        // Turns the mark on because StoreMetricUnits stored it as off; with another starting value
        // the later "on" would be wrong.
        EXPECT_TRUE(user.Press(UnitIds::kFlowUnitMark));
        EXPECT_TRUE(user.OK());
    });
    ASSERT_TRUE(app.RunExtensionMenu("DuctingSettings", 0));
    // Shared by the second and third runs, so both are held to the same state. One decimal shows
    // as "0.0", and litres with seconds make the sample "l/s".
    const auto shown = [](DialogUser& user) {
        EXPECT_EQ(user.Value(Duct::kRectSeparator), " × ");
        EXPECT_EQ(user.Value(Duct::kAirDensity), "1.25");
        EXPECT_EQ(user.Value(Duct::kMaxDimensionRatio), "4");
        EXPECT_EQ(user.Value(UnitIds::kFlowVolume), Units::GetUnitName(eUnit_Volume_Liters).GetStdString());
        EXPECT_EQ(user.Value(UnitIds::kFlowTime), "Second");
        EXPECT_EQ(user.Value(Duct::kPressurePrecision), "0.0");
        EXPECT_EQ(user.Value(UnitIds::kFlowUnitMark), "on");
        EXPECT_EQ(user.Control(UnitIds::kFlowSample)->label, "l/s");
    };
    // Cancel keeps what the first run stored, whatever the second changed.
    app.Dialogs().Respond([&](DialogUser& user) {
        shown(user);
        // Both edits differ from the stored " × " and seconds, so either one leaking through
        // Cancel would show up in the third run and in the final checks.
        EXPECT_TRUE(user.SetValue(Duct::kRectSeparator, "*"));
        EXPECT_TRUE(user.Choose(UnitIds::kFlowTime, eUnit_Time_Hour));
        EXPECT_TRUE(user.Cancel());
    });
    ASSERT_TRUE(app.RunExtensionMenu("DuctingSettings", 0));
    app.Dialogs().Respond([&](DialogUser& user) {
        shown(user);
        EXPECT_TRUE(user.Cancel());
    });
    ASSERT_TRUE(app.RunExtensionMenu("DuctingSettings", 0));
    // A newly made settings object reads the stored values without the dialog, which confirms that
    // the record itself was kept and not just the dialog's view of it.
    const DuctSettings stored;
    EXPECT_EQ(stored.RectDuctSizeSeparator, " × ");
    EXPECT_EQ(stored.Unit_Flow_Time, eUnit_Time_Second);
    EXPECT_TRUE(stored.ShowUnitMark_Flow);
}

} // namespace

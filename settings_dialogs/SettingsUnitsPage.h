#pragma once
// The Units page of the ducting and piping settings dialogs: the display units, precisions and unit marks of
// flow, velocity and pressure drop, and for pipes of temperature. Each group holds its unit rows (a label
// with a pull-down to its right, the precision row last), the unit-mark check box and a sample showing the
// mark of the chosen units. The page reads the settings when filled and writes them back only when stored.
//
// Control ids are consecutive from the first id given: per group (flow, velocity, temperature, pressure)
// the group box, each row's label and pull-down, the check box and the sample.

#include "definitions/MEPSettings.h"
#include "frame/VWCustomPullDownMenuCtrl.h"
#include "host/VWButtonCtrls.h"
#include "host/VWDialog.h"
#include "host/VWGroupCtrls.h"
#include "host/VWTextCtrls.h"

#include <deque>
#include <optional>
#include <vector>

namespace VWFC::VWUI {

// The ids of the flow and velocity groups, which the ducting and piping dialogs place alike; their further
// groups follow.
struct SettingsUnitIds {
    enum EControl : TControlID {
        kFlowGroup = 123,
        kFlowVolumeLabel = 124,
        kFlowVolume = 125,
        kFlowTimeLabel = 126,
        kFlowTime = 127,
        kFlowPrecisionLabel = 128,
        kFlowPrecision = 129,
        kFlowUnitMark = 130,
        kFlowSample = 131,
        kVelocityGroup = 132,
        kVelocityLengthLabel = 133,
        kVelocityLength = 134,
        kVelocityTimeLabel = 135,
        kVelocityTime = 136,
        kVelocityPrecisionLabel = 137,
        kVelocityPrecision = 138,
        kVelocityUnitMark = 139,
        kVelocitySample = 140,
    };
};

class SettingsUnitGroup {
public:
    struct SRow {
        SRow(TControlID labelId, TControlID menuId) : label(labelId), menu(menuId) {}
        VWStaticTextCtrl label;
        VWCustomPullDownMenuCtrl menu;
    };

    SettingsUnitGroup(TControlID groupId, size_t rowCount);

    // The group with one row per label; false when a control cannot be made.
    bool Create(VWDialog& dialog, const TXString& caption, const std::vector<TXString>& rowLabels);
    // The position chosen in the row's pull-down, which is the value of its unit kind; -1 for none.
    int32_t Selected(size_t row) const { return fRows[row].menu.GetSelectedIndex(); }
    VWCustomPullDownMenuCtrl& Menu(size_t row) { return fRows[row].menu; }
    TControlID MenuID(size_t row) const { return fRows[row].menu.GetControlID(); }
    VWGroupBoxCtrl& Group() { return fGroup; }
    VWCheckButtonCtrl& UnitMark() { return fUnitMark; }
    const VWCheckButtonCtrl& UnitMark() const { return fUnitMark; }
    void ShowSample(const TXString& mark) { fSample.SetText(mark); }
    // How many ids a group of that many rows takes.
    static TControlID IdCount(size_t rowCount) { return TControlID(3 + 2 * rowCount); }

private:
    VWGroupBoxCtrl fGroup;
    std::deque<SRow> fRows; // a deque: controls neither move nor copy
    VWCheckButtonCtrl fUnitMark;
    VWStaticTextCtrl fSample;
};

class SettingsUnitsPage {
public:
    SettingsUnitsPage(TControlID firstId, bool withTemperature);

    // Flow first, velocity to its right, temperature (if any) below flow and pressure drop to the right of
    // temperature, or below flow without it. False when a control cannot be made.
    bool Create(VWDialog& dialog, VWTabPaneCtrl& page);
    // Fills every pull-down once, each selecting the stored value, and sets the check boxes.
    void Fill(const VWFC::Definitions::MEPSettings& settings);
    // The chosen units, precisions and unit marks into the settings.
    void Store(VWFC::Definitions::MEPSettings& settings) const;
    // When the control is one of the unit pull-downs whose choice shows in a sample (not a precision),
    // shows that group's sample and answers true; false for any other control.
    bool ShowSample(TControlID controlId);
    // Every group's sample shows the mark of its chosen units.
    void ShowSamples();
    // The unit pull-downs that ShowSample answers for.
    std::vector<TControlID> SampleMenus() const;
    // The temperature unit pull-down; 0 for a page without temperature.
    TControlID TemperatureMenu() const { return fTemperature ? fTemperature->MenuID(0) : 0; }
    // The fallback on a page without temperature or while no unit is chosen.
    VWFC::Definitions::eUnit_Temperature
    ChosenTemperatureUnit(VWFC::Definitions::eUnit_Temperature fallback) const;

private:
    SettingsUnitGroup fFlow;
    SettingsUnitGroup fVelocity;
    std::optional<SettingsUnitGroup> fTemperature;
    SettingsUnitGroup fPressure;
};

} // namespace VWFC::VWUI

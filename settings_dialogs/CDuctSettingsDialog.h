#pragma once
// The settings dialog of the ducting discipline: the shared settings dialog for ducts, with the texts that
// size labels put around duct sizes, the diameter symbol, the maximum dimension ratio of reports, the air
// properties of the duct calculations and the display units of flow, velocity and pressure drop. The size
// texts, the symbol switch, the ratio and the air properties are bound to the ducting settings and so
// change with every event; units, precisions and unit marks are copied into them at OK. The base stores
// the record at OK.
//
// Set-up marks the units as changed (it shows the samples through the same reaction as a changed unit),
// so every OK regenerates the segment labels.

#include "frame/VWCustomPullDownMenuCtrl.h"
#include "settings_dialogs/CMepSettingsDialog.h"
#include "settings_dialogs/SizeLabelGroup.h"

#include <array>

namespace VWFC::VWUI {

class CDuctSettingsDialog : public CMepSettingsDialog {
public:
    enum EDuctControl : TControlID {
        kSizeLabelGroup = 104,
        kRectPrefixLabel = 105,
        kRectPrefix = 106,
        kRectSeparatorLabel = 107,
        kRectSeparator = 108,
        kRectSuffixLabel = 109,
        kRectSuffix = 110,
        kRoundPrefixLabel = 111,
        kRoundPrefix = 112,
        kRoundSuffixLabel = 113,
        kRoundSuffix = 114,
        kShowDiameterSymbol = 115,
        kReportingGroup = 116,
        kMaxDimensionRatioLabel = 117,
        kMaxDimensionRatio = 118,
        kAirDensityLabel = 119,
        kAirDensity = 120,
        kAirViscosityLabel = 121,
        kAirViscosity = 122,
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
        kPressureGroup = 141,
        kPressureLabel = 142,
        kPressure = 143,
        kPressureLengthLabel = 144,
        kPressureLength = 145,
        kPressurePrecisionLabel = 146,
        kPressurePrecision = 147,
        kPressureUnitMark = 148,
        kPressureSample = 149,
    };

    CDuctSettingsDialog();

    void OnSetUpEvent() override;
    void OnDDXInitialize() override;
    // Copies the units, unit marks and precisions into the ducting settings, then the base's OK.
    void OnDefaultButtonEvent() override;
    bool CreateDialogLayout() override;

    void PD_Events(TControlID controlId, VWDialogEventArgs& eventArgs) override;
    void ET_Events(TControlID controlId, VWDialogEventArgs& eventArgs) override;

protected:
    const TEventMap& GetEventMap() const override;

private:
    // A label with a unit pull-down to its right.
    struct SUnitRow {
        VWStaticTextCtrl label;
        VWCustomPullDownMenuCtrl menu;
    };
    // A group of the Units page: two unit rows, the precision row, the unit-mark check box and the sample
    // that shows the mark of the chosen units.
    struct SUnitGroup {
        VWGroupBoxCtrl group;
        std::array<SUnitRow, 3> rows;
        VWCheckButtonCtrl unitMark;
        VWStaticTextCtrl sample;

        // The position chosen in the row's pull-down, which is the value of its unit kind; -1 for none.
        int32_t Selected(size_t row) const { return rows[row].menu.GetSelectedIndex(); }
    };

    bool CreateGeneralPage();
    bool CreateAirFields();
    bool CreateUnitsPage();
    bool CreateUnitGroup(SUnitGroup& unitGroup, const TXString& caption,
                         const std::array<TXString, 3>& rowLabels);
    // Fills the pull-downs from the ducting settings, each selecting its stored value.
    void FillUnitMenus();
    // The sample of the changed unit pull-down shows the mark of its group's units and the units count as
    // changed; false for any other control.
    bool ShowUnitSample(TControlID controlId);

    CSizeLabelGroup fSizeLabels{kSizeLabelGroup, kRectPrefixLabel};
    VWCheckButtonCtrl fShowDiameterSymbol{kShowDiameterSymbol};
    VWGroupBoxCtrl fReportingGroup{kReportingGroup};
    VWStaticTextCtrl fMaxDimensionRatioLabel{kMaxDimensionRatioLabel};
    VWEditRealCtrl fMaxDimensionRatio{kMaxDimensionRatio};
    VWStaticTextCtrl fAirDensityLabel{kAirDensityLabel};
    VWEditRealCtrl fAirDensity{kAirDensity};
    VWStaticTextCtrl fAirViscosityLabel{kAirViscosityLabel};
    VWEditRealCtrl fAirViscosity{kAirViscosity};

    SUnitGroup fFlow{VWGroupBoxCtrl{kFlowGroup},
                     {{{VWStaticTextCtrl{kFlowVolumeLabel}, VWCustomPullDownMenuCtrl{kFlowVolume}},
                       {VWStaticTextCtrl{kFlowTimeLabel}, VWCustomPullDownMenuCtrl{kFlowTime}},
                       {VWStaticTextCtrl{kFlowPrecisionLabel}, VWCustomPullDownMenuCtrl{kFlowPrecision}}}},
                     VWCheckButtonCtrl{kFlowUnitMark},
                     VWStaticTextCtrl{kFlowSample}};
    SUnitGroup fVelocity{
        VWGroupBoxCtrl{kVelocityGroup},
        {{{VWStaticTextCtrl{kVelocityLengthLabel}, VWCustomPullDownMenuCtrl{kVelocityLength}},
          {VWStaticTextCtrl{kVelocityTimeLabel}, VWCustomPullDownMenuCtrl{kVelocityTime}},
          {VWStaticTextCtrl{kVelocityPrecisionLabel}, VWCustomPullDownMenuCtrl{kVelocityPrecision}}}},
        VWCheckButtonCtrl{kVelocityUnitMark},
        VWStaticTextCtrl{kVelocitySample}};
    SUnitGroup fPressure{
        VWGroupBoxCtrl{kPressureGroup},
        {{{VWStaticTextCtrl{kPressureLabel}, VWCustomPullDownMenuCtrl{kPressure}},
          {VWStaticTextCtrl{kPressureLengthLabel}, VWCustomPullDownMenuCtrl{kPressureLength}},
          {VWStaticTextCtrl{kPressurePrecisionLabel}, VWCustomPullDownMenuCtrl{kPressurePrecision}}}},
        VWCheckButtonCtrl{kPressureUnitMark},
        VWStaticTextCtrl{kPressureSample}};
};

} // namespace VWFC::VWUI

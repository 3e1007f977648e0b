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

#include "settings_dialogs/CMepSettingsDialog.h"
#include "settings_dialogs/SettingsUnitsPage.h"
#include "settings_dialogs/SizeLabelGroup.h"

#include <utility>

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
    // Refuses, naming the field and its limits, an air density, air viscosity or maximum dimension ratio
    // outside them, and stays open; otherwise copies the units, unit marks and precisions into the ducting
    // settings, notes changed air data (every duct is calculated with it), then the base's OK.
    void OnDefaultButtonEvent() override;
    bool CreateDialogLayout() override;

    void PD_Events(TControlID controlId, VWDialogEventArgs& eventArgs) override;
    void ET_Events(TControlID controlId, VWDialogEventArgs& eventArgs) override;

protected:
    const TEventMap& GetEventMap() const override;

private:
    bool CreateGeneralPage();
    bool CreateAirFields();
    // The alert for the first number outside its limits; false when all lie within them.
    bool RefuseOutsideLimits() const;

    SizeLabelGroup fSizeLabels{kSizeLabelGroup, kRectPrefixLabel, 5, true};
    VWGroupBoxCtrl fReportingGroup{kReportingGroup};
    VWStaticTextCtrl fMaxDimensionRatioLabel{kMaxDimensionRatioLabel};
    VWEditRealCtrl fMaxDimensionRatio{kMaxDimensionRatio};
    VWStaticTextCtrl fAirDensityLabel{kAirDensityLabel};
    VWEditRealCtrl fAirDensity{kAirDensity};
    VWStaticTextCtrl fAirViscosityLabel{kAirViscosityLabel};
    VWEditRealCtrl fAirViscosity{kAirViscosity};

    SettingsUnitsPage fUnits{SettingsUnitIds::kFlowGroup, false};
    // The air density and viscosity as the dialog found them.
    std::pair<double, double> fAirAtSetUp;
};

} // namespace VWFC::VWUI

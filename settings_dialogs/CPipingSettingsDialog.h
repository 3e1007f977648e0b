#pragma once
// The settings dialog of the piping discipline: the shared settings dialog for pipes, with the texts that
// size labels put around round pipe sizes and the diameter symbol, the display units of flow, velocity,
// temperature and pressure drop, the fluids of the drawing with their temperature rows, the floor-heating
// correction factors, and three family-type columns showing each type's fluid, temperature and degree of
// filling.
//
// Fluids and their rows are stored at once, inside the dialog's undo event, so Cancel takes them back; the
// correction factors are kept in memory and written to their file at OK, with the units, precisions and
// unit marks copied into the piping settings; a file that would not be written back takes no change of its
// rows, refused with its line and reason when the user adds, edits or removes one. Set-up marks the units as
// changed (it shows the samples through the same reaction as a changed unit), so every OK regenerates the
// segment labels.

#include "definitions/FHCorrectionFactor.h"
#include "definitions/Fluids.h"
#include "settings_dialogs/CMepSettingsDialog.h"
#include "settings_dialogs/SettingsUnitsPage.h"
#include "settings_dialogs/SizeLabelGroup.h"

#include <vector>

namespace VWFC::VWUI {

class CPipingSettingsDialog : public CMepSettingsDialog {
public:
    enum EPipingControl : TControlID {
        kSizeLabelGroup = 104,
        kRoundPrefixLabel = 105,
        kRoundPrefix = 106,
        kRoundSuffixLabel = 107,
        kRoundSuffix = 108,
        kShowDiameterSymbol = 109,
        kTemperatureUnitGroup = 141,
        kTemperatureUnitLabel = 142,
        kTemperatureUnit = 143,
        kTemperaturePrecisionLabel = 144,
        kTemperaturePrecision = 145,
        kTemperatureUnitMark = 146,
        kTemperatureSample = 147,
        kPressureGroup = 148,
        kPressureLabel = 149,
        kPressure = 150,
        kPressureLengthLabel = 151,
        kPressureLength = 152,
        kPressurePrecisionLabel = 153,
        kPressurePrecision = 154,
        kPressureUnitMark = 155,
        kPressureSample = 156,
        kFluidsPage = 160,
        kFluidGroup = 161,
        kFluidMenu = 162,
        kAddFluid = 163,
        kEditFluid = 164,
        kRemoveFluid = 165,
        kTemperatureRowGroup = 166,
        kTemperatureList = 167,
        kAddTemperature = 168,
        kEditTemperature = 169,
        kRemoveTemperature = 170,
        kFloorHeatingPage = 171,
        kFloorHeatingTabs = 172,
        kCorrectionFactorsPage = 173,
        kCorrectionFactorList = 174,
        kAddCorrectionFactor = 175,
        kEditCorrectionFactor = 176,
        kRemoveCorrectionFactor = 177,
    };

    CPipingSettingsDialog();
    ~CPipingSettingsDialog() override;

    void OnSetUpEvent() override;
    void OnUpdateUI() override;
    void OnDDXInitialize() override;
    // Copies the units, unit marks and precisions into the piping settings and writes the correction
    // factors, then the base's OK.
    void OnDefaultButtonEvent() override;
    bool CreateDialogLayout() override;

    void PB_Events(TControlID controlId, VWDialogEventArgs& eventArgs) override;
    void PD_Events(TControlID controlId, VWDialogEventArgs& eventArgs) override;
    void SetFTSettings(int32_t row, int32_t familyTypeId) override;
    void AddFamilyTypeColumns() override;
    // The handler of check boxes; the pages' check boxes are read at OK, so no control is routed here.
    virtual void CB_Events(TControlID controlId, VWDialogEventArgs& eventArgs);

    // Refills the fluid pull-down from the drawing, selecting the fluid of that id (none for -1), then the
    // temperature rows.
    void ReloadFluids(int32_t fluidId);
    // The rows of the selected fluid: temperature in the chosen unit, viscosity in the stored pressure unit,
    // density in kg/m³.
    void ReloadTemperatures();
    void ReloadCorrectionFactors();

protected:
    const TEventMap& GetEventMap() const override;

private:
    using sFluid = VWFC::Definitions::sFluid;

    bool CreateFluidsPage();
    bool CreateFloorHeatingPage();
    void SetUpListColumns();
    // The size texts with the piping settings' fields they are bound to.
    std::vector<SizeLabelGroup::SText> SizeTexts();
    // The unit chosen in the temperature pull-down; the stored one while none is.
    VWFC::Definitions::eUnit_Temperature TemperatureUnit() const;
    // The fluid chosen in the pull-down, in the dialog's list; null for "-".
    const sFluid* SelectedFluid() const;
    // The temperature row or correction factor at the first selected row of its list; -1 for none.
    int32_t SelectedTemperature() const;
    int32_t SelectedCorrectionFactor() const;

    // Runs the fluid editor on the fluid and stores what it confirms: a fluid of id -1 is added. The stored
    // fluid is chosen again.
    void EditFluid(const sFluid& start);
    void RemoveFluid();
    // Runs the row editor on a row of the chosen fluid and stores what it confirms: a row of id -1 is
    // added. The fluid stays chosen.
    void EditTemperature(const VWFC::Definitions::sFluidData& start);
    void RemoveTemperature();
    // Runs the correction-factor editor on the factor at that position of the list, or on a new factor for
    // -1; what it confirms replaces the factor or is appended.
    void EditCorrectionFactor(int32_t position);
    void RemoveCorrectionFactor();
    // Whether the correction factors' file will be written at OK; when not, the user learns why before a
    // row is added, edited or removed, and the list stays as it is.
    bool CorrectionFactorsUsable() const;
    // The unit sample of the pull-down, and what follows from a unit changed; false for other controls.
    bool ReactToUnit(TControlID controlId);

    std::vector<sFluid> fFluids;
    std::vector<VWFC::Definitions::sFHCorrectionFactor> fCorrectionFactors;

    SizeLabelGroup fSizeLabels{kSizeLabelGroup, kRoundPrefixLabel, 2, true};
    SettingsUnitsPage fUnits{SettingsUnitIds::kFlowGroup, true};
    VWTabPaneCtrl fFluidsPage{kFluidsPage};
    VWGroupBoxCtrl fFluidGroup{kFluidGroup};
    VWPullDownMenuCtrl fFluidMenu{kFluidMenu};
    VWImageButtonCtrl fAddFluid{kAddFluid};
    VWImageButtonCtrl fEditFluid{kEditFluid};
    VWImageButtonCtrl fRemoveFluid{kRemoveFluid};
    VWGroupBoxCtrl fTemperatureRowGroup{kTemperatureRowGroup};
    VWListBrowserCtrl fTemperatureList{kTemperatureList};
    VWImageButtonCtrl fAddTemperature{kAddTemperature};
    VWImageButtonCtrl fEditTemperature{kEditTemperature};
    VWImageButtonCtrl fRemoveTemperature{kRemoveTemperature};
    VWTabPaneCtrl fFloorHeatingPage{kFloorHeatingPage};
    VWTabCtrl fFloorHeatingTabs{kFloorHeatingTabs};
    VWTabPaneCtrl fCorrectionFactorsPage{kCorrectionFactorsPage};
    VWListBrowserCtrl fCorrectionFactorList{kCorrectionFactorList};
    VWImageButtonCtrl fAddCorrectionFactor{kAddCorrectionFactor};
    VWImageButtonCtrl fEditCorrectionFactor{kEditCorrectionFactor};
    VWImageButtonCtrl fRemoveCorrectionFactor{kRemoveCorrectionFactor};
};

} // namespace VWFC::VWUI

#pragma once
// The sizing-method chooser: before components are sized, the user ticks which of the sizing methods
// offered for the discipline and family apply, whether every chosen method or one must accept a size, the
// maximum velocity and pressure drop handed to the methods, and the width and height locks. The choices
// stay in the calculation service while the host runs: the chosen methods per discipline and one shared
// settings record; nothing goes to the drawing or to files. A maximum velocity outside its limits (from 1
// mm/s to 1,000 m/s, alerted in the unit shown) is refused at OK with the dialog kept open, nothing stored.
//
// Calling order: construct, RunDialogLayout; after OK (1) GetSettings and Get.

#include "definitions/MEPCalculationSupport.h"
#include "definitions/MEPMaterial.h"
#include "definitions/MEPSettings.h"
#include "definitions/SizingMethods.h"
#include "host/VWButtonCtrls.h"
#include "host/VWChoiceCtrls.h"
#include "host/VWDialog.h"
#include "host/VWGroupCtrls.h"
#include "host/VWListBrowserCtrl.h"
#include "host/VWTextCtrls.h"

#include <vector>

namespace VWFC::VWUI {

class CMEPSettingsDialog_ChooseMethod : public VWDialog {
public:
    // The settings record gives the units in which the limits are shown and typed; without one the limits
    // are shown and taken in internal units and the labels carry no unit mark.
    CMEPSettingsDialog_ChooseMethod(MEP::eDiscipline discipline, uint64_t family,
                                    const sMEPMaterial& material,
                                    const VWFC::Definitions::MEPSettings* settings);

    // The offered methods; after OK the chosen ones, in list order.
    void Get(std::vector<VWFC::Definitions::sSizingMethod>& methods) const { methods = fMethods; }
    // The service's settings; unchanged when the service cannot be reached.
    static void GetSettings(VWFC::Definitions::sSizingMethod_Settings& settings);

    bool CreateDialogLayout() override;
    void OnSetUpEvent() override;
    void OnUpdateUI() override;
    void OnDefaultButtonEvent() override;

    // Hooks for the method list's and the OK button's events; the chooser itself reacts in OnUpdateUI and
    // OnDefaultButtonEvent.
    virtual void LB_Events(TControlID, VWDialogEventArgs&) {}
    virtual void PB_Events(TControlID, VWDialogEventArgs&) {}

    // The controls' ids.
    enum EControl : TControlID {
        kMethodGroup = 3,
        kMethodList = 4,
        kAndButton = 5,
        kOrButton = 6,
        kVelocityLabel = 7,
        kVelocityField = 8,
        kPressureDropLabel = 9,
        kPressureDropField = 10,
        kConstraintsGroup = 11,
        kLockWidthBox = 12,
        kWidthMenu = 13,
        kLockHeightBox = 14,
        kHeightMenu = 15,
    };
    static constexpr int32_t kUseColumn = 0;
    static constexpr int32_t kNameColumn = 1;

private:
    // Whether the "Velocity" method, the one that reads the maximum velocity, is ticked.
    bool IsVelocityChosen() const;
    // A velocity in internal units as the field shows it.
    double ShownVelocity(double internal) const;
    // Alerts, naming the field and its limits in the unit shown, and answers true when the typed maximum
    // velocity is outside them.
    bool RefuseVelocity(double shown) const;
    void SetUpLimits(const VWFC::Definitions::sSizingMethod_Settings& settings);
    void CentreRadioButtons();
    void BindEdges();
    void SetUpMethodList(VazavaZerev::Objects::IMEPCalculationSupport& service);
    void SetUpSizeMenus(const VWFC::Definitions::sSizingMethod_Settings& settings);
    bool IsChosen(int32_t row) const;
    int32_t CountChosen() const;

    MEP::eDiscipline fDiscipline;
    uint64_t fFamily;
    sMEPMaterial fMaterial;
    const VWFC::Definitions::MEPSettings* fSettings;
    std::vector<VWFC::Definitions::sSizingMethod> fMethods;
    int32_t fNotChosenImage = -1;
    int32_t fChosenImage = -1;

    VWGroupBoxCtrl fMethodGroup{kMethodGroup};
    VWListBrowserCtrl fMethodList{kMethodList};
    VWRadioButtonCtrl fAndButton{kAndButton};
    VWRadioButtonCtrl fOrButton{kOrButton};
    VWStaticTextCtrl fVelocityLabel{kVelocityLabel};
    VWEditRealCtrl fVelocityField{kVelocityField};
    VWStaticTextCtrl fPressureDropLabel{kPressureDropLabel};
    VWEditRealCtrl fPressureDropField{kPressureDropField};
    VWCheckGroupBoxCtrl fConstraintsGroup{kConstraintsGroup};
    VWCheckButtonCtrl fLockWidthBox{kLockWidthBox};
    VWPullDownMenuCtrl fWidthMenu{kWidthMenu};
    VWCheckButtonCtrl fLockHeightBox{kLockHeightBox};
    VWPullDownMenuCtrl fHeightMenu{kHeightMenu};
};

} // namespace VWFC::VWUI

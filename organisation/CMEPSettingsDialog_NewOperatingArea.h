#pragma once
// The editor of one operating area: its type (none, circle, sector or diamond), name, class, radius in the
// document's length unit, the sector's angle and direction in degrees, and whether it is drawn. OK waits
// for a name and a radius above 0; the angle and direction can be typed only for a sector or a diamond, but
// are given back for every type, as the fields show them. The editor writes nothing: its opener stores what
// Get answers.
//
// Calling order: construct, RunDialogLayout; after OK (1) Get.

#include "definitions/OperatingArea.h"
#include "host/VWButtonCtrls.h"
#include "host/VWChoiceCtrls.h"
#include "host/VWDialog.h"
#include "host/VWGroupCtrls.h"
#include "host/VWTextCtrls.h"

namespace VWFC::VWUI {

class CMEPSettingsDialog_NewOperatingArea : public VWDialog {
public:
    using sOperatingArea = VWFC::Definitions::sOperatingArea;

    // Edits a copy of the area.
    explicit CMEPSettingsDialog_NewOperatingArea(sOperatingArea area);

    // The area as confirmed; the given one until OK.
    const sOperatingArea& Get() const { return fArea; }

    bool CreateDialogLayout() override;
    // Switches on the radio button of the area's type (none for a type the editor does not know), the
    // check box after `active`, and the area's class in the pop-up when the drawing has it.
    void OnSetUpEvent() override;
    void OnUpdateUI() override;
    // Refuses an empty name with an alert, the editor staying open; otherwise takes every field.
    void OnDefaultButtonEvent() override;

    enum EControl : TControlID {
        kTypeGroup = 3,
        kNoneButton = 4,
        kCircleButton = 5,
        kSectorButton = 6,
        kDiamondButton = 7,
        kValueGroup = 8,
        kNameLabel = 9,
        kNameField = 10,
        kClassLabel = 11,
        kClassMenu = 12,
        kRadiusLabel = 13,
        kRadiusField = 14,
        kAngleLabel = 15,
        kAngleField = 16,
        kDirectionLabel = 17,
        kDirectionField = 18,
        kActiveBox = 19,
    };

private:
    bool CreateControls();
    bool PlaceControls();
    // The type of the radio button that is on; none when no button is.
    int32_t ChosenType() const;

    sOperatingArea fArea;

    VWGroupBoxCtrl fTypeGroup{kTypeGroup};
    VWRadioButtonCtrl fNoneButton{kNoneButton};
    VWRadioButtonCtrl fCircleButton{kCircleButton};
    VWRadioButtonCtrl fSectorButton{kSectorButton};
    VWRadioButtonCtrl fDiamondButton{kDiamondButton};
    VWGroupBoxCtrl fValueGroup{kValueGroup};
    VWStaticTextCtrl fNameLabel{kNameLabel};
    VWEditTextCtrl fNameField{kNameField};
    VWStaticTextCtrl fClassLabel{kClassLabel};
    VWClassPullDownMenuCtrl fClassMenu{kClassMenu};
    VWStaticTextCtrl fRadiusLabel{kRadiusLabel};
    VWEditRealCtrl fRadiusField{kRadiusField};
    VWStaticTextCtrl fAngleLabel{kAngleLabel};
    VWEditRealCtrl fAngleField{kAngleField};
    VWStaticTextCtrl fDirectionLabel{kDirectionLabel};
    VWEditRealCtrl fDirectionField{kDirectionField};
    VWCheckButtonCtrl fActiveBox{kActiveBox};
};

} // namespace VWFC::VWUI

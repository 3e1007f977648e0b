#pragma once
// The family-type editor: enters a new family type of a discipline, or edits a copy of a given one, with
// the settings that discipline keeps per type. Every type has a family (fixed once the type exists; OK
// waits for one), a name (every "-" becomes "_", and an empty name is refused with an alert), an
// abbreviation (its "-" likewise), a class and a friction-factor calculation method, "none" first in the
// method list. Piping adds the fluid, its temperature row (shown in the temperature unit of the piping
// settings) and the degree of filling in percent, fixed at 100 % for the gas family. Electrical adds the
// circuit naming and drawing, the tag alignment and the circuit-breaker values, which count only for the
// power family but are read for any. The editor writes nothing: its opener stores what Get and
// GetSettings answer.
//
// Calling order: construct, RunDialogLayout; after OK (1) Get and the GetSettings of the discipline.

#include "definitions/CalculationMethods.h"
#include "definitions/FamilyTypes.h"
#include "definitions/Fluids.h"
#include "definitions/MEPTypes.h"
#include "host/VWButtonCtrls.h"
#include "host/VWChoiceCtrls.h"
#include "host/VWDialog.h"
#include "host/VWGroupCtrls.h"
#include "host/VWTextCtrls.h"

#include <vector>

namespace VWFC::VWUI {

class CMEPSettingsDialog_NewFamilyType : public VWDialog {
public:
    using sFamilyType = VWFC::Definitions::sFamilyType;

    // Edits a copy of the family type (id -1 for a new one) with a copy of the methods the user may choose
    // from. A type with a name and a family starts from its stored settings, made with their defaults
    // when the drawing has none; any other starts from the defaults.
    CMEPSettingsDialog_NewFamilyType(MEP::eDiscipline discipline,
                                     const std::vector<VWFC::Definitions::sCalculationMethod>& methods,
                                     const sFamilyType& familyType);

    // The family type as entered at OK; the given one until then.
    sFamilyType Get() const { return fFamilyType; }
    // The settings as entered at OK, under the id they were read with (-1 for a new type).
    void GetSettings(VWFC::Definitions::sFTSettings_Electrical& settings) const { settings = fElectrical; }
    void GetSettings(VWFC::Definitions::sFTSettings_Ducting& settings) const { settings = fDucting; }
    void GetSettings(VWFC::Definitions::sFTSettings_Piping& settings) const { settings = fPiping; }

    // False for a discipline other than the three, or when the host refuses the window or a control.
    bool CreateDialogLayout() override;
    void OnSetUpEvent() override;
    void OnUpdateUI() override;
    void OnDefaultButtonEvent() override;
    // The fluid pull-down's events.
    virtual void PD_Events(TControlID controlId, VWDialogEventArgs& eventArgs);
    // The alignment button's events.
    virtual void PB_Events(TControlID controlId, VWDialogEventArgs& eventArgs);

    // Lists the temperature rows of the chosen fluid; nothing while no fluid is chosen.
    void Reload_FluidData();

    // The text as family types keep names and abbreviations: every "-" becomes "_", because the settings
    // dialog's list of family types splits family and type at "-".
    static TXString WithoutDashes(TXString text);

    enum EControl : TControlID {
        kFamilyLabel = 3,
        kFamilyMenu = 4,
        kNameLabel = 5,
        kNameField = 6,
        kAbbreviationLabel = 7,
        kAbbreviationField = 8,
        kClassLabel = 9,
        kClassMenu = 10,
        kCircuitPrefixLabel = 11,
        kCircuitPrefixField = 12,
        kCircuitSeparatorLabel = 13,
        kCircuitSeparatorField = 14,
        kMaxComponentsLabel = 15,
        kMaxComponentsField = 16,
        kCreateCircuitsBox = 17,
        kCircuitTypeLabel = 18,
        kCircuitTypeMenu = 19,
        kFluidGroup = 21,
        kFluidLabel = 22,
        kFluidMenu = 23,
        kTemperatureLabel = 24,
        kTemperatureMenu = 25,
        kAlignTagsBox = 26,
        kAlignmentButton = 27,
        kCircuitGroup = 28,
        kMaxCircuitsLabel = 29,
        kMaxCircuitsField = 30,
        kMinBreakerSizeLabel = 31,
        kMinBreakerSizeField = 32,
        kSpareFactorLabel = 33,
        kSpareFactorField = 34,
        kCircuitBreakerGroup = 35,
        kGeneralGroup = 36,
        kMethodLabel = 37,
        kMethodMenu = 38,
        kFillingLabel = 39,
        kFillingField = 40,
    };

private:
    bool CreateControls();
    bool PlaceGeneralGroup();
    bool PlaceFluidGroup();
    bool PlaceCircuitGroups();
    void SetUpFluids();
    void SetUpCircuits();
    // The family the pull-down shows; the type's own while none is shown (-1 for a new type).
    int32_t ChosenFamily() const;
    void StoreGeneral(const TXString& name, const TXString& abbreviation);
    void StorePiping();
    void StoreElectrical();

    // The discipline's numbers within their rows of the family types' limits; an alert names a field refused.
    bool RefuseOutsideLimits() const;
    MEP::eDiscipline fDiscipline;
    sFamilyType fFamilyType;
    VWFC::Definitions::sFTSettings_Electrical fElectrical;
    VWFC::Definitions::sFTSettings_Ducting fDucting;
    VWFC::Definitions::sFTSettings_Piping fPiping;
    std::vector<VWFC::Definitions::sCalculationMethod> fMethods; // "none" first: the pull-down's order
    std::vector<VWFC::Definitions::sFluid> fFluids;              // the fluid pull-down's order

    VWGroupBoxCtrl fGeneralGroup{kGeneralGroup};
    VWStaticTextCtrl fFamilyLabel{kFamilyLabel};
    VWPullDownMenuCtrl fFamilyMenu{kFamilyMenu};
    VWStaticTextCtrl fNameLabel{kNameLabel};
    VWEditTextCtrl fNameField{kNameField};
    VWStaticTextCtrl fAbbreviationLabel{kAbbreviationLabel};
    VWEditTextCtrl fAbbreviationField{kAbbreviationField};
    VWStaticTextCtrl fClassLabel{kClassLabel};
    VWClassPullDownMenuCtrl fClassMenu{kClassMenu};
    VWStaticTextCtrl fMethodLabel{kMethodLabel};
    VWPullDownMenuCtrl fMethodMenu{kMethodMenu};

    VWGroupBoxCtrl fFluidGroup{kFluidGroup};
    VWStaticTextCtrl fFluidLabel{kFluidLabel};
    VWPullDownMenuCtrl fFluidMenu{kFluidMenu};
    VWStaticTextCtrl fTemperatureLabel{kTemperatureLabel};
    VWPullDownMenuCtrl fTemperatureMenu{kTemperatureMenu};
    VWStaticTextCtrl fFillingLabel{kFillingLabel};
    VWEditRealCtrl fFillingField{kFillingField};

    VWGroupBoxCtrl fCircuitGroup{kCircuitGroup};
    VWStaticTextCtrl fCircuitPrefixLabel{kCircuitPrefixLabel};
    VWEditTextCtrl fCircuitPrefixField{kCircuitPrefixField};
    VWStaticTextCtrl fCircuitSeparatorLabel{kCircuitSeparatorLabel};
    VWEditTextCtrl fCircuitSeparatorField{kCircuitSeparatorField};
    VWStaticTextCtrl fCircuitTypeLabel{kCircuitTypeLabel};
    VWPullDownMenuCtrl fCircuitTypeMenu{kCircuitTypeMenu};
    VWStaticTextCtrl fMaxComponentsLabel{kMaxComponentsLabel};
    VWEditIntegerCtrl fMaxComponentsField{kMaxComponentsField};
    VWCheckButtonCtrl fCreateCircuitsBox{kCreateCircuitsBox};
    VWCheckButtonCtrl fAlignTagsBox{kAlignTagsBox};
    VWPushButtonCtrl fAlignmentButton{kAlignmentButton};

    VWGroupBoxCtrl fCircuitBreakerGroup{kCircuitBreakerGroup};
    VWStaticTextCtrl fMaxCircuitsLabel{kMaxCircuitsLabel};
    VWEditIntegerCtrl fMaxCircuitsField{kMaxCircuitsField};
    VWStaticTextCtrl fMinBreakerSizeLabel{kMinBreakerSizeLabel};
    VWEditRealCtrl fMinBreakerSizeField{kMinBreakerSizeField};
    VWStaticTextCtrl fSpareFactorLabel{kSpareFactorLabel};
    VWEditRealCtrl fSpareFactorField{kSpareFactorField};
};

} // namespace VWFC::VWUI

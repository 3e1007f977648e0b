#pragma once
// Edits one void definition: its name (unique among the definitions), its discipline, and how it finds its
// objects: by object (a plug-in object type or "Wall", or a name typed in, with an optional field and value,
// or an IFC entity) or by script. The discipline of an object type that a void-type provider serves is the
// provider's and cannot be changed. The dialog writes nothing to the document; after OK (1) the caller takes
// the definition with Get.
//
// The object and field pull-downs show a custom entry first (its name typed into the text beside it), a
// separator, then the listed entries by display text. A stored name that no entry has opens on the custom
// entry with that name typed in. A pull-down on no entry or on the separator names nothing (an empty name).
//
// Calling order: construct, RunDialogLayout, Get.

#include "host/VWButtonCtrls.h"
#include "host/VWChoiceCtrls.h"
#include "host/VWDialog.h"
#include "host/VWGroupCtrls.h"
#include "host/VWTextCtrls.h"
#include "services/UtilityRecords.h"
#include "voids/VoidDefinition.h"
#include "voids/VoidTypeDefinitions.h"

#include <array>
#include <vector>

namespace VWFC::VWUI {

class CMEPSettingsDialog_ManageVoidDefinition : public VWDialog {
public:
    // The definition to edit and every existing definition (for the duplicate-name test); both are copied.
    CMEPSettingsDialog_ManageVoidDefinition(
        const VWFC::Definitions::sVoidDefinition& definition,
        const std::vector<VWFC::Definitions::sVoidDefinition>& definitions);

    VWFC::Definitions::sVoidDefinition Get() const;

    bool CreateDialogLayout() override;
    void OnSetUpEvent() override;
    void OnUpdateUI() override;
    // Refuses a name that another definition has (an alert; the dialog stays open).
    void OnDefaultButtonEvent() override;

    enum EControl : TControlID {
        kObjectMenu = 5,
        kFilterGroup = 6,
        kFieldMenu = 7,
        kCustomField = 8,
        kCustomObject = 10,
        kValueLabel = 12,
        kValue = 13,
        kEntityMenu = 14,
        kFieldLabel = 15,
        kCustomFieldLabel = 16,
        kArchitectural = 17,
        kStructural = 18,
        kMechanical = 19,
        kPlumbing = 20,
        kElectrical = 21,
        kOther = 22,
        kDisciplineGroup = 23,
        kNameLabel = 24,
        kName = 25,
        kByObject = 26,
        kByScript = 27,
        kScriptLabel = 28,
        kScript = 29,
    };
    // The custom entry of the object and field pull-downs, and the first listed entry after the separator.
    static constexpr int32_t kCustomEntry = 0;
    static constexpr int32_t kFirstListed = 2;

private:
    void ReloadObjects();
    void ReloadFields();
    void ReloadEntities();
    // Fills a pull-down with the custom entry, the separator and the list's display texts, and selects the
    // entry of the key (the custom entry when none has it).
    static void FillNames(VWPullDownMenuCtrl& menu, const Utility::RecordList& list, const TXString& key);
    // The name a pull-down stands for: the custom text on the custom entry, the key of a listed entry,
    // empty otherwise.
    static TXString CurrentName(const VWPullDownMenuCtrl& menu, const VWEditTextCtrl& custom,
                                const Utility::RecordList& list);
    // The key of the listed entry a pull-down is on; null on the custom entry, the separator or none.
    static const TXString* ListedKey(const VWPullDownMenuCtrl& menu, const Utility::RecordList& list);
    TXString CurrentObjectName() const { return CurrentName(fObjectMenu, fCustomObject, fObjects); }
    TXString CurrentFieldName() const { return CurrentName(fFieldMenu, fCustomField, fFields); }
    bool IsEntityMode() const;
    struct SDisciplineRadio {
        VWRadioButtonCtrl* radio;
        int32_t discipline;
    };
    std::array<SDisciplineRadio, 6> DisciplineRadios();
    // Switches on the radio of the discipline and every other one off; an unknown number switches all off.
    void SelectDiscipline(int32_t discipline);
    // The discipline of the radio switched on; 0 (other) when none is.
    int32_t SelectedDiscipline();
    // Fixes the discipline of an object type served by a void-type provider: the provider's discipline
    // selected and the radios disabled. Enables them otherwise.
    void UpdateDiscipline();
    bool IsNameTaken(const TXString& name) const;

    VWFC::Definitions::sVoidDefinition fDefinition;
    std::vector<VWFC::Definitions::sVoidDefinition> fDefinitions;
    std::vector<VWFC::Definitions::sVoidTypeDefinition> fVoidTypes;
    Utility::RecordList fObjects; // (universal name, display text), sorted by display text
    Utility::RecordList fFields;  // (field name, display text) of the current object, sorted by display text

    VWStaticTextCtrl fNameLabel{kNameLabel};
    VWEditTextCtrl fName{kName};
    VWGroupBoxCtrl fDisciplineGroup{kDisciplineGroup};
    VWRadioButtonCtrl fArchitectural{kArchitectural};
    VWRadioButtonCtrl fStructural{kStructural};
    VWRadioButtonCtrl fMechanical{kMechanical};
    VWRadioButtonCtrl fPlumbing{kPlumbing};
    VWRadioButtonCtrl fElectrical{kElectrical};
    VWRadioButtonCtrl fOther{kOther};
    VWRadioGroupBoxCtrl fByObject{kByObject};
    VWRadioGroupBoxCtrl fByScript{kByScript};
    VWPullDownMenuCtrl fObjectMenu{kObjectMenu};
    VWEditTextCtrl fCustomObject{kCustomObject};
    VWCheckGroupBoxCtrl fFilterGroup{kFilterGroup};
    VWStaticTextCtrl fFieldLabel{kFieldLabel};
    VWPullDownMenuCtrl fFieldMenu{kFieldMenu};
    VWStaticTextCtrl fCustomFieldLabel{kCustomFieldLabel};
    VWEditTextCtrl fCustomField{kCustomField};
    VWStaticTextCtrl fValueLabel{kValueLabel};
    VWEditTextCtrl fValue{kValue};
    VWPullDownMenuCtrl fEntityMenu{kEntityMenu};
    VWStaticTextCtrl fScriptLabel{kScriptLabel};
    VWEditTextCtrl fScript{kScript};
};

} // namespace VWFC::VWUI

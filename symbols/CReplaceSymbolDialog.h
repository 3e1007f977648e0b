#pragma once
// The replace-symbol dialog: the selected symbol instances in a list (symbol, layer, class), of which the
// user may drop rows (their instances are deselected in the drawing and stay as they are), the replacement
// symbol chosen with the resource chooser and shown in a thumbnail pop-up, and the options: merge records,
// keep the selection, keep the class or change it. OK replaces the listed instances (SymbolReplacement.h)
// after the dialog closed; Cancel changes nothing in the drawing but the selection the dropped rows left. The
// options and the list's column widths are kept in the user's saved settings whenever the dialog closes, also
// after Cancel, and are the next run's initial state.
//
// Calling order: construct (which collects the selected instances), RunDialogLayout("").

#include "host/VWButtonCtrls.h"
#include "host/VWChoiceCtrls.h"
#include "host/VWDialog.h"
#include "host/VWGroupCtrls.h"
#include "host/VWListBrowserCtrl.h"
#include "symbols/SymbolReplacement.h"

#include <vector>

namespace VWFC::VWUI {

class CReplaceSymbolDialog : public VWDialog {
public:
    enum EControl : TControlID {
        kInputGroup = 3,
        kInstanceList = 4,
        kDeselect = 5,
        kSettingsGroup = 8,
        kRecordsGroup = 9,
        kReplaceRecords = 10,
        kMergeRecords = 11,
        kSelectionGroup = 12,
        kKeepSelection = 13,
        kDeselectNew = 14,
        kClassGroup = 15,
        kOriginalClass = 16,
        kNewClass = 19,
        kClassPopup = 20,
        kOutputGroup = 21,
        kThumbnails = 23,
        kChoose = 24,
    };
    // The list's columns: the instance's symbol, layer and class.
    enum EColumn : int32_t { kSymbolColumn = 0, kLayerColumn = 1, kClassColumn = 2 };

    // Collects the selected symbol instances; every option off and no new class.
    CReplaceSymbolDialog();

    // The instances still listed, row by row.
    const std::vector<MCObjectHandle>& GetInstances() const { return fInstances; }
    const Zeruzid::SReplaceSymbolOptions& GetOptions() const { return fOptions; }

    bool CreateDialogLayout() override;
    // Binds the class pop-up and the radio buttons 11, 13 and 19; the two buttons' handlers.
    void OnDDXInitialize() override;
    // Saved values missing get their defaults; the list, its rows and the options from the saved values.
    void OnSetUpEvent() override;
    // The class pop-up with change class; the deselect button with a selected row; OK with a row and an
    // image of the replacement symbol.
    void OnUpdateUI() override;
    // Closes the dialog, then replaces the listed instances.
    void OnDefaultButtonEvent() override;
    // Keeps the column widths and the options.
    void OnSetDownEvent() override;

private:
    bool CreateControls();
    bool PlaceControls();
    void SetHelpTexts();
    void WriteMissingDefaults();
    void SetUpList();
    void LoadSelectedSymbols();
    void LoadLB_SelectedSymbols();
    void LoadOptions();
    // Button 5: the selected rows, from the last to the first, leave the list and their instances the
    // selection, each deselection recorded in the event the host has open for the command, so that undoing
    // the command selects them again, after Cancel too.
    void DeselectRows();
    // Button 24: the resource chooser from the first instance's symbol; on OK the pop-up shows the chosen
    // symbol when the drawing holds a symbol definition of that name, and stays as it was otherwise.
    void ChooseDefinition();
    // The symbol definition behind the pop-up's selected image; null when none is selected or it is gone.
    MCObjectHandle ReplacementDefinition() const;

    VWGroupBoxCtrl fInputGroup{kInputGroup};
    VWListBrowserCtrl fInstanceList{kInstanceList};
    VWPushButtonCtrl fDeselectButton{kDeselect};
    VWGroupBoxCtrl fSettingsGroup{kSettingsGroup};
    VWGroupBoxCtrl fRecordsGroup{kRecordsGroup};
    VWRadioButtonCtrl fReplaceRecords{kReplaceRecords};
    VWRadioButtonCtrl fMergeRecords{kMergeRecords};
    VWGroupBoxCtrl fSelectionGroup{kSelectionGroup};
    VWRadioButtonCtrl fKeepSelection{kKeepSelection};
    VWRadioButtonCtrl fDeselectNew{kDeselectNew};
    VWGroupBoxCtrl fClassGroup{kClassGroup};
    VWRadioButtonCtrl fOriginalClass{kOriginalClass};
    VWRadioButtonCtrl fNewClass{kNewClass};
    VWClassPullDownMenuCtrl fClassPopup{kClassPopup};
    VWGroupBoxCtrl fOutputGroup{kOutputGroup};
    VWThumbnailPopupCtrl fThumbnails{kThumbnails};
    VWPushButtonCtrl fChooseButton{kChoose};

    std::vector<MCObjectHandle> fInstances;
    Zeruzid::SReplaceSymbolOptions fOptions;
    int16_t fNewClassIndex = -1;
};

} // namespace VWFC::VWUI

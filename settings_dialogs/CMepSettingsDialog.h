#pragma once
// The tabbed settings dialog that the three disciplines share: family types, calculation and sizing
// methods, materials and their sizes, angles, units, symbols, insulations and linings, performance, and,
// for the electrical discipline, reference levels, with the fitting-line group the discipline dialog
// places. It is never shown by itself: a discipline dialog constructs it with its discipline, points the
// current settings at its own settings object, names its event map and adds its own controls.
//
// The dialog is one undo event. Definitions stored in the drawing (family types with their settings,
// systems, insulations, linings, reference levels) change at once inside it, so Cancel takes them back;
// the settings record, the material files and the resets of objects are written only at OK.
//
// Calling order (the host's): CreateDialogLayout, OnDDXInitialize, OnSetUpEvent, events and OnUpdateUI,
// then OnDefaultButtonEvent or OnCancelButtonEvent.

#include "definitions/CalculationMethods.h"
#include "definitions/CustomLevel.h"
#include "definitions/DuctSettings.h"
#include "definitions/ElectricalSettings.h"
#include "definitions/FamilyTypes.h"
#include "definitions/Insulation.h"
#include "definitions/Lining.h"
#include "definitions/MEPMaterial.h"
#include "definitions/PipeData.h"
#include "definitions/PipingSettings.h"
#include "frame/VWUndoDialog.h"
#include "host/VWButtonCtrls.h"
#include "host/VWChoiceCtrls.h"
#include "host/VWGroupCtrls.h"
#include "host/VWListBrowserCtrl.h"
#include "host/VWSymbolDisplayCtrl.h"
#include "host/VWTextCtrls.h"
#include "settings_dialogs/VWLevelsPreviewCtrl.h"

#include <array>
#include <map>
#include <vector>

namespace VWFC::VWUI {

// A symbol slot of the symbols page: the six fitting symbols, then for the electrical discipline the
// three tick marks (kind 6, neither flag).
using sMEPSymbol = VWFC::Definitions::sRiseDropSymbol;

class CMEPSettingsDialog_NewFamilyType;

class CMepSettingsDialog : public VWUndoDialog {
public:
    enum EControl : TControlID {
        kMainTabs = 3,
        kGeneralPage = 6,
        kClassificationPage = 20,
        kFamilyTypeList = 16,
        kNewFamilyType = 17,
        kEditFamilyType = 18,
        kRemoveFamilyType = 19,
        kCalculationPage = 4,
        kMethodTabs = 88,
        kCalculationMethodsPage = 91,
        kCalculationMethodList = 92,
        kSizingMethodsPage = 89,
        kSizingMethodList = 90,
        kMaterialsPage = 5,
        kMaterialGroup = 96,
        kMaterialMenu = 13,
        kNewMaterial = 14,
        kEditMaterial = 99,
        kDuplicateMaterial = 23,
        kRemoveMaterial = 15,
        kRoughnessLabel = 100,
        kRoughnessField = 101,
        kDimensionTabs = 66,
        kGeneralComponentPage = 67,
        kDimensionFlagList = 7,
        kSegmentComponentPage = 68,
        kDimensionSizeList = 72,
        kNewDimension = 8,
        kEditDimension = 9,
        kRemoveDimension = 10,
        kAnglesPage = 46,
        kAnglesByDocument = 47,
        kAnglesByMaterial = 48,
        kAnglesByIncrement = 53,
        kAngleIncrement = 54,
        kAnglesByCustom = 49,
        kCustomAngleList = 50,
        kAddAngle = 51,
        kRemoveAngle = 52,
        kUnitsPage = 30,
        kSymbolsPage = 31,
        kSymbolList = 32,
        kSymbolDisplay = 33,
        kChooseSymbol = 34,
        kEditSymbol = 35,
        kClearSymbol = 102,
        kInsulationPage = 55,
        kInsulationTabs = 93,
        kInsulationsPage = 94,
        kInsulationList = 57,
        kNewInsulation = 58,
        kEditInsulation = 59,
        kRemoveInsulation = 60,
        kLiningsPage = 95,
        kLiningList = 62,
        kNewLining = 63,
        kEditLining = 64,
        kRemoveLining = 65,
        kPerformancePage = 11,
        kPerformanceMode = 29,
        kExtrudeContent = 12,
        kSegmentise = 25,
        kResponsiveDragging = 103,
        kVerifyLayout = 24,
        kLevelsPage = 76,
        kLevelList = 81,
        kLevelsPreview = 77,
        kNewLevel = 78,
        kEditLevel = 79,
        kRemoveLevel = 80,
        kFittingLineGroup = 82,
        kShowFittingLines = 83,
        kFittingLinesBySize = 84,
        kFittingLinesByLength = 85,
        kFittingLineLength = 86,
    };

    // The handlers a control's events go to; a discipline dialog names them in its event map.
    struct SEventHandlers {
        void (CMepSettingsDialog::*dialogEvent)(TControlID, VWDialogEventArgs&) = nullptr;
        void (CMepSettingsDialog::*listBrowserEvent)(TControlID, VWListBrowserEventArgs&) = nullptr;
    };
    using TEventMap = std::map<TControlID, SEventHandlers>;

    // Loads the three settings records (adding the fields they lack); the current settings stay empty
    // until the discipline dialog points them at its own.
    explicit CMepSettingsDialog(MEP::eDiscipline discipline);
    ~CMepSettingsDialog() override;

    void OnSetUpEvent() override;
    void OnInitializeContent() override;
    void OnUpdateUI() override;
    void OnDDXInitialize() override;
    // Stores the settings record and runs the resets whose causes changed while the dialog was open, then
    // closes with OK.
    void OnDefaultButtonEvent() override;
    // Route a control's events to the handlers the class's event map names; nothing without an entry.
    void DispatchEvent(TControlID controlId, VWDialogEventArgs& eventArgs) override;
    void DispatchEvent(TControlID controlId, VWListBrowserEventArgs& eventArgs) override;
    // False without current settings or when the host cannot make the window or a control.
    bool CreateDialogLayout() override;

    virtual void PB_Events(TControlID controlId, VWDialogEventArgs& eventArgs);
    virtual void PD_Events(TControlID controlId, VWDialogEventArgs& eventArgs);
    virtual void ET_Events(TControlID controlId, VWDialogEventArgs& eventArgs);
    virtual void LB_Events(TControlID controlId, VWDialogEventArgs& eventArgs);
    virtual void ER_Events(TControlID controlId, VWDialogEventArgs& eventArgs);
    // The discipline's own cells of one family-type row, and its own family-type columns.
    virtual void SetFTSettings(int32_t row, int32_t familyTypeId);
    virtual void AddFamilyTypeColumns();

    // Refill one page part from the dialog's state or the drawing.
    void ReloadSizingMethods();
    void ReloadCalculationMethods();
    void ReLoadLevels();
    void UpdateLevelDisplay();
    void ReloadInsulation();
    void ReloadLining();
    void ReloadFamilyTypes();
    // Selects the material of that name afterwards, none for an empty name.
    void ReloadMaterials(const TXString& name);
    void ReloadAngles();
    void ReloadSymbols();
    void ReloadDimensions();

    // The index in the dialog's family types of the selected type row; -1 for none, a group row or the
    // first row.
    int32_t GetSelectedFamilyType() const;
    // The size at the one selected row of the list in the chosen material; a default size (empty texts,
    // zero lengths, every flag set) otherwise.
    sMEPSize GetSelectedDimension(VWListBrowserCtrl* list) const;
    void SetMEPSymbol(int32_t row, const sMEPSymbol& symbol);
    sMEPSymbol GetMEPSymbol(int32_t row) const;
    void UpdateSymbolDisplay(const TXString& name);
    // Shows the size at that row of both dimension lists, the rows from it on moving down one.
    void ShowDimension(const sMEPSize& size, int32_t row);
    // Takes the size of that row out of the chosen material and out of both dimension lists.
    void RemoveDimensionAt(int32_t row);
    // Into the chosen material, after every size whose outer size is not greater, and into both dimension
    // lists at the same row.
    void InsertDimension(const sMEPSize& size);
    void AddSizingMethodRow(VWListBrowserCtrl* list, const TXString& name, const TXString& maker,
                            const TXString& description);
    // Hands the working materials to the material service; what it could not write (not complete without
    // the service).
    PipeData::ExportOutcome ExportDimensions();

protected:
    // The event map of the dialog's class, built on first use; the base's has no entries.
    virtual const TEventMap& GetEventMap() const;
    // The base's handlers bound as the ducting and piping dialogs bind them, or as the electrical dialog.
    static TEventMap BaseEventMap(MEP::eDiscipline discipline);

    bool IsElectrical() const { return fDiscipline == MEP::kElectrical; }
    // Adds a column whose cells show one of two images, "Disable" or "Enable", switched by a click, under a
    // centred title.
    static VWListBrowserColumn AddFlagColumn(VWListBrowserCtrl& list, const TXString& title, const char* key,
                                             int16_t width, int32_t disableImage, int32_t enableImage);
    // The material chosen in the pull-down, in the working copy; null for none.
    sMEPMaterial* ChosenMaterial();
    const sMEPMaterial* ChosenMaterial() const;
    // The dimension list of the active page of the dimension tabs.
    VWListBrowserCtrl* ActiveDimensionList();
    // The index of the one selected row of a list that shows `count` definitions in their list's order;
    // -1 without exactly one selected row.
    static int32_t SelectedDefinition(const VWListBrowserCtrl& list, size_t count);

    MEP::eDiscipline fDiscipline;
    VWFC::Definitions::PipingSettings fPipingSettings;
    VWFC::Definitions::DuctSettings fDuctSettings;
    VWFC::Definitions::ElectricalSettings fElectricalSettings;
    // The settings of the dialog's discipline; set by the discipline dialog.
    VWFC::Definitions::MEPSettings* fCurrentSettings = nullptr;

    // Working copies bound to controls.
    bool fExtrudeContent = false;
    bool fPerformanceMode = false;
    bool fResponsiveDragging = false;
    bool fSegmentise = false;
    int32_t fAngleSetting = 0; // 0 by document, 1 by material, 2 by increment, 3 custom
    double fAngleIncrement = 0;

    std::vector<sMEPSymbol> fSymbols;
    std::vector<double> fCustomAngles; // sorted ascending when shown
    std::vector<VWFC::Definitions::sFamilyType> fFamilyTypes;
    std::vector<VWFC::Definitions::sInsulation> fInsulations;
    std::vector<VWFC::Definitions::sLining> fLinings;
    std::vector<VWFC::Definitions::sReferenceLevel> fLevels;
    std::vector<VWFC::Definitions::sCalculationMethod> fCalculationMethods;
    std::vector<sMEPMaterial> fMaterials;
    // The materials as the dialog found them, to tell at OK which components' materials changed.
    std::vector<sMEPMaterial> fMaterialsAtSetUp;

    bool fDimensionsChanged = false;
    bool fLabelsChanged = false;
    bool fUnitsChanged = false;
    bool fSymbolsChanged = false;
    bool fCircuitDisplayChanged = false;
    // The medium every component of the discipline is calculated with (air data, fluids) changed.
    bool fMediumChanged = false;
    std::vector<int32_t> fEditedFamilyTypes;
    std::vector<int32_t> fChangedLevels;

    // Image indexes of the dimension flags and the symbol flags.
    int32_t fDimensionDisableImage = -1;
    int32_t fDimensionEnableImage = -1;
    int32_t fSymbolDisableImage = -1;
    int32_t fSymbolEnableImage = -1;
    int32_t fSymbolNotApplicableImage = -1;

    VWTabCtrl fMainTabs{kMainTabs};
    VWTabPaneCtrl fGeneralPage{kGeneralPage};
    VWTabPaneCtrl fClassificationPage{kClassificationPage};
    VWListBrowserCtrl fFamilyTypeList{kFamilyTypeList};
    VWImageButtonCtrl fNewFamilyType{kNewFamilyType};
    VWImageButtonCtrl fEditFamilyType{kEditFamilyType};
    VWImageButtonCtrl fRemoveFamilyType{kRemoveFamilyType};
    VWTabPaneCtrl fCalculationPage{kCalculationPage};
    VWTabCtrl fMethodTabs{kMethodTabs};
    VWTabPaneCtrl fCalculationMethodsPage{kCalculationMethodsPage};
    VWListBrowserCtrl fCalculationMethodList{kCalculationMethodList};
    VWTabPaneCtrl fSizingMethodsPage{kSizingMethodsPage};
    VWListBrowserCtrl fSizingMethodList{kSizingMethodList};
    VWTabPaneCtrl fMaterialsPage{kMaterialsPage};
    VWGroupBoxCtrl fMaterialGroup{kMaterialGroup};
    VWPullDownMenuCtrl fMaterialMenu{kMaterialMenu};
    VWImageButtonCtrl fNewMaterial{kNewMaterial};
    VWImageButtonCtrl fEditMaterial{kEditMaterial};
    VWImageButtonCtrl fDuplicateMaterial{kDuplicateMaterial};
    VWImageButtonCtrl fRemoveMaterial{kRemoveMaterial};
    VWStaticTextCtrl fRoughnessLabel{kRoughnessLabel};
    VWEditRealCtrl fRoughnessField{kRoughnessField};
    VWTabCtrl fDimensionTabs{kDimensionTabs};
    VWTabPaneCtrl fGeneralComponentPage{kGeneralComponentPage};
    VWListBrowserCtrl fDimensionFlagList{kDimensionFlagList};
    VWTabPaneCtrl fSegmentComponentPage{kSegmentComponentPage};
    VWListBrowserCtrl fDimensionSizeList{kDimensionSizeList};
    VWImageButtonCtrl fNewDimension{kNewDimension};
    VWImageButtonCtrl fEditDimension{kEditDimension};
    VWImageButtonCtrl fRemoveDimension{kRemoveDimension};
    VWTabPaneCtrl fAnglesPage{kAnglesPage};
    VWRadioButtonCtrl fAnglesByDocument{kAnglesByDocument};
    VWRadioButtonCtrl fAnglesByMaterial{kAnglesByMaterial};
    VWRadioButtonCtrl fAnglesByIncrement{kAnglesByIncrement};
    VWEditRealCtrl fAngleIncrementField{kAngleIncrement};
    VWRadioButtonCtrl fAnglesByCustom{kAnglesByCustom};
    VWListBrowserCtrl fCustomAngleList{kCustomAngleList};
    VWImageButtonCtrl fAddAngle{kAddAngle};
    VWImageButtonCtrl fRemoveAngle{kRemoveAngle};
    VWTabPaneCtrl fUnitsPage{kUnitsPage};
    VWTabPaneCtrl fSymbolsPage{kSymbolsPage};
    VWListBrowserCtrl fSymbolList{kSymbolList};
    VWSymbolDisplayCtrl fSymbolDisplay{kSymbolDisplay};
    VWPushButtonCtrl fChooseSymbol{kChooseSymbol};
    VWPushButtonCtrl fEditSymbol{kEditSymbol};
    VWPushButtonCtrl fClearSymbol{kClearSymbol};
    VWTabPaneCtrl fInsulationPage{kInsulationPage};
    VWTabCtrl fInsulationTabs{kInsulationTabs};
    VWTabPaneCtrl fInsulationsPage{kInsulationsPage};
    VWListBrowserCtrl fInsulationList{kInsulationList};
    VWImageButtonCtrl fNewInsulation{kNewInsulation};
    VWImageButtonCtrl fEditInsulation{kEditInsulation};
    VWImageButtonCtrl fRemoveInsulation{kRemoveInsulation};
    VWTabPaneCtrl fLiningsPage{kLiningsPage};
    VWListBrowserCtrl fLiningList{kLiningList};
    VWImageButtonCtrl fNewLining{kNewLining};
    VWImageButtonCtrl fEditLining{kEditLining};
    VWImageButtonCtrl fRemoveLining{kRemoveLining};
    VWTabPaneCtrl fPerformancePage{kPerformancePage};
    VWCheckButtonCtrl fPerformanceModeBox{kPerformanceMode};
    VWCheckButtonCtrl fExtrudeContentBox{kExtrudeContent};
    VWCheckButtonCtrl fSegmentiseBox{kSegmentise};
    VWCheckButtonCtrl fResponsiveDraggingBox{kResponsiveDragging};
    VWPushButtonCtrl fVerifyLayout{kVerifyLayout};
    VWTabPaneCtrl fLevelsPage{kLevelsPage};
    VWListBrowserCtrl fLevelList{kLevelList};
    VWLevelsPreviewCtrl fLevelsPreview{kLevelsPreview, false};
    VWImageButtonCtrl fNewLevel{kNewLevel};
    VWImageButtonCtrl fEditLevel{kEditLevel};
    VWImageButtonCtrl fRemoveLevel{kRemoveLevel};
    VWGroupBoxCtrl fFittingLineGroup{kFittingLineGroup};
    VWCheckGroupBoxCtrl fShowFittingLines{kShowFittingLines};
    VWRadioGroupBoxCtrl fFittingLinesBySize{kFittingLinesBySize};
    VWRadioGroupBoxCtrl fFittingLinesByLength{kFittingLinesByLength};
    VWEditRealCtrl fFittingLineLength{kFittingLineLength};

    // The angle increment and the fitting lines' length within their rows of the settings record's limits;
    // an alert names the field refused. Each discipline asks before it stores anything.
    bool RefuseAnglesOrLinesOutsideLimits() const;

private:
    // Layout of the pages, one each; false when a control cannot be made.
    bool CreateClassificationPage();
    bool CreateCalculationPage();
    bool CreateMaterialsPage();
    bool CreateAnglesPage();
    bool CreateSymbolsPage();
    bool CreateInsulationPage();
    bool CreatePerformancePage();
    bool CreateLevelsPage();
    bool CreateFittingLineGroup();

    // Set-up of the lists' columns and options.
    void SetUpMethodColumns(VWListBrowserCtrl& list);
    void SetUpLevelColumns();
    void SetUpInsulationColumns();
    void SetUpFamilyTypeList();
    void SetUpSymbolList();
    void SetUpAngleList();
    void SetUpDimensionLists();
    // The working values, symbol slots, angles and fitting-line group from the settings record.
    void LoadSettings();
    // The radio buttons of the angle settings 0 to 3, in that order.
    std::array<VWRadioButtonCtrl*, 4> AngleButtons() {
        return {&fAnglesByDocument, &fAnglesByMaterial, &fAnglesByIncrement, &fAnglesByCustom};
    }
    // Appends to the custom angles each part of the record's text (parts separated by ";") that reads as a
    // number; an empty or unreadable part adds none.
    void LoadCustomAngles(const TXString& customAngles);

    // Editing, by page.
    void NewFamilyType();
    void EditFamilyType();
    void RemoveFamilyType();
    // Stores the editor's settings of the discipline under the id (a type that has one).
    void StoreFamilyTypeSettings(const CMEPSettingsDialog_NewFamilyType& editor, int32_t id);
    // Selects the row of the type and opens its group, so that a type just added or edited is in sight.
    void ShowFamilyType(const VWFC::Definitions::sFamilyType& type);
    void NewDimension();
    void EditDimension();
    void RemoveDimension();
    // The size at the one selected row of the list in the chosen material; null without one.
    const sMEPSize* SizeAtSelection(VWListBrowserCtrl* list) const;
    void NewMaterial();
    void EditMaterial();
    void RemoveMaterial();
    void DuplicateMaterial();
    // The name given when it can name a file and no other working material than `except` has it (letter
    // case ignored); otherwise asks for one until it can, telling why each name typed was refused, and
    // answers it, or empty when the user cancels. A duplicate's name, which the user did not type, is
    // asked for without telling why (`typed` false).
    TXString AskMaterialName(const TXString& name, const sMEPMaterial* except, bool typed = true);
    // Why the name cannot be that of a working material other than `except`: the key of the alert that
    // tells the user; null when it can.
    const char* MaterialNameFault(const TXString& name, const sMEPMaterial* except) const;
    void ChooseSymbol();
    void EditSymbol();
    void ClearSymbol();
    // Shows the slot's symbol in the display and refills the symbol list with the slot selected again.
    void ShowSymbolSlot(int32_t slot);
    // The slot of the first selected row of the symbol list; -1 without a selection.
    int32_t SelectedSymbolSlot() const;
    void AddAngle();
    void RemoveAngle();
    void EditInsulation(bool isNew);
    void RemoveInsulation();
    void EditLining(bool isNew);
    void RemoveLining();
    void EditLevel(bool isNew);
    void RemoveLevel();
    void DimensionFlagClicked(VWDialogEventArgs& eventArgs);
    void FamilyTypeRowClicked(VWDialogEventArgs& eventArgs);
    void SymbolRowClicked(VWDialogEventArgs& eventArgs);
    void LevelSelectionChanged();

    // Confirming: the record's fields from the pages, and the resets.
    void StoreSettings();
    void RunResets(bool extrudeContentChanged);
    // Resets the components whose family type was edited or whose material differs from the one found at
    // set-up.
    void ResetComponentsOfChangedTypes();
    // Writes the working materials through the material service, telling the user what could not be.
    void StoreMaterials();
};

} // namespace VWFC::VWUI

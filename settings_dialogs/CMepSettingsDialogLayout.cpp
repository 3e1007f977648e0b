/*
 * Builds the control tree of the discipline settings dialog: a row of main tabs, a pane for each
 * page that suits the discipline, and the controls inside the panes. CreateDialogLayout makes the
 * tabs and panes first, then calls one builder per page, each of which hangs its controls on a
 * pane that must already exist. Within a builder, one chain of conditions creates a control and
 * then places it inside, beside or below one made earlier. Evaluation runs left to right and stops
 * at the first failure, so the order of the terms is the order of construction. Help texts and
 * edge bindings come after the chain, once the controls they touch exist.
 */
#include "frame/DialogLayoutSteps.h"
#include "host/TXResStr.h"
#include "settings_dialogs/CMepSettingsDialog.h"
#include "settings_dialogs/SettingsPageSteps.h"

namespace VWFC::VWUI {

namespace {

// Two texts on the symbols page come from this table, the tab title "450" and the choose button
// "328", so changing the path changes both.
constexpr const char* kHostObjectInfoTable = "Vazavazerev/Strings/700 ObjInfo Palette.vwstrings";

} // namespace

// A false result means some step failed and the rest were skipped; controls made up to that point
// are not taken back here. The page builders rely on the panes made in the loop, so none of them
// may be called before it.
bool CMepSettingsDialog::CreateDialogLayout() {
    // The settings are checked before the first tab is made, so a dialog without current settings
    // fails with no pages built.
    if (!CreateEditorDialog(*this, "", true) || !fCurrentSettings)
        return false;
    if (!fMainTabs.CreateControl(this) || !AddFirstGroupControl(&fMainTabs))
        return false;
    struct TabPage {
        // Being a reference, the pane can still be created and bound through the const entries of
        // the table; a copy would leave the dialog's own member untouched.
        VWTabPaneCtrl& pane;
        TXString title;
        bool shown;
    };
    // The order of the entries is the order of the tabs. Of the ten, an electrical discipline
    // shows eight: units and insulation drop out, and reference levels come last, after
    // performance. Any other discipline shows nine, all but reference levels. The general and
    // units entries get only their pane in this function.
    const TabPage pages[] = {
        {fGeneralPage, SettingsText("dialog_TP_General"), true},
        {fClassificationPage, TXResStr("Global", "param_Classification"), true},
        {fCalculationPage, SettingsText("dialog_TP_Calculation"), true},
        {fMaterialsPage, SettingsText("dialog_TP_Materials"), true},
        {fAnglesPage, TXResStr("Global", "param_Angles"), true},
        {fUnitsPage, TXResStr("Global", "param_Units"), !IsElectrical()},
        {fSymbolsPage, TXResStr(kHostObjectInfoTable, "450"), true},
        {fInsulationPage, TXResStr("Global", "param_Insulation"), !IsElectrical()},
        {fPerformancePage, SettingsText("dialog_TP_Performance"), true},
        {fLevelsPage, TXResStr("Global", "param_ReferenceLevels"), IsElectrical()},
    };
    // A page that is not shown never gets its control, so nothing later in this function may add
    // to it or bind it.
    for (const TabPage& page : pages)
        if (page.shown &&
            (!page.pane.CreateControl(this, page.title) || !AddTabPaneControl(&fMainTabs, &page.pane)))
            return false;
    if (!CreateClassificationPage() || !CreateCalculationPage() || !CreateMaterialsPage() ||
        !CreateAnglesPage() || !CreateSymbolsPage() || !CreatePerformancePage() || !CreateFittingLineGroup())
        return false;
    // The choice must agree with the shown flags in the table: the levels pane exists only for an
    // electrical discipline and the insulation pane only for the others. Calling the wrong builder
    // would place controls in a pane that was never created.
    if (IsElectrical() ? !CreateLevelsPage() : !CreateInsulationPage())
        return false;
    fMainTabs.SetEdgeBinding(true, true, true, true);
    // The same flag is tested again because a pane that was skipped above has no control to bind.
    for (const TabPage& page : pages)
        if (page.shown)
            page.pane.SetEdgeBinding(true, true, true, true);
    return true;
}

// The list fills the pane and the three buttons are arranged from it, so it has to be created and
// placed before CreateListButtons gets it.
bool CMepSettingsDialog::CreateClassificationPage() {
    if (!fFamilyTypeList.CreateControl(this, 130, 30) ||
        !AddFirstGroupControl(&fClassificationPage, &fFamilyTypeList) ||
        !CreateListButtons(*this, fFamilyTypeList, fNewFamilyType, fEditFamilyType, fRemoveFamilyType))
        return false;
    fNewFamilyType.SetHelpText(SettingsText("dialog_Btn_NewSystem_Help"));
    fRemoveFamilyType.SetHelpText(SettingsText("dialog_Btn_RemoveSystem_Help"));
    fFamilyTypeList.SetEdgeBinding(true, true, true, true);
    return true;
}

// Puts a second level of tabs inside the calculation pane. Each inner pane is created and attached
// to the inner tabs before its list becomes its first control.
bool CMepSettingsDialog::CreateCalculationPage() {
    if (!fMethodTabs.CreateControl(this) || !AddFirstGroupControl(&fCalculationPage, &fMethodTabs) ||
        !fCalculationMethodsPage.CreateControl(this, SettingsText("CalculationMethods")) ||
        !fSizingMethodsPage.CreateControl(this, SettingsText("SizingMethods")) ||
        !AddTabPaneControl(&fMethodTabs, &fCalculationMethodsPage) ||
        !AddTabPaneControl(&fMethodTabs, &fSizingMethodsPage) ||
        !fCalculationMethodList.CreateControl(this, 130, 15) ||
        !AddFirstGroupControl(&fCalculationMethodsPage, &fCalculationMethodList) ||
        !fSizingMethodList.CreateControl(this, 130, 15) ||
        !AddFirstGroupControl(&fSizingMethodsPage, &fSizingMethodList))
        return false;
    BindEdges({&fMethodTabs, &fCalculationMethodsPage, &fSizingMethodsPage}, true, true, true, true);
    return true;
}

bool CMepSettingsDialog::CreateMaterialsPage() {
    // The caption is kept in a variable because it also sets the label's width: a caption of nine
    // characters asks for a width of 9, so a longer translation gets a wider label.
    const TXString roughness = TXResStr("Global", "param_Roughness");
    // Each button is placed to the right of the one before it, starting from the menu. A button
    // put in or taken out of the row therefore means changing the neighbour named by the next one.
    // The roughness row starts again from the menu, which puts it under the menu and not under the
    // last button.
    if (!fMaterialGroup.CreateControl(this, "", true) ||
        !AddFirstGroupControl(&fMaterialsPage, &fMaterialGroup) || !fMaterialMenu.CreateControl(this, 50) ||
        !AddFirstGroupControl(&fMaterialGroup, &fMaterialMenu) ||
        !fNewMaterial.CreateControl(this, DialogImage("Add")) ||
        !AddRightControl(&fMaterialMenu, &fNewMaterial) ||
        !fEditMaterial.CreateControl(this, DialogImage("Edit")) ||
        !AddRightControl(&fNewMaterial, &fEditMaterial) ||
        !fDuplicateMaterial.CreateControl(this, DialogImage("Duplicate")) ||
        !AddRightControl(&fEditMaterial, &fDuplicateMaterial) ||
        !fRemoveMaterial.CreateControl(this, DialogImage("Remove")) ||
        !AddRightControl(&fDuplicateMaterial, &fRemoveMaterial) ||
        !fRoughnessLabel.CreateControl(this, roughness, int16_t(roughness.GetLength())) ||
        !AddBelowControl(&fMaterialMenu, &fRoughnessLabel) ||
        !fRoughnessField.CreateControl(this, 0, 25, kEditControlDimension) ||
        !AddRightControl(&fRoughnessLabel, &fRoughnessField))
        return false;
    fMaterialMenu.SetHelpText(SettingsText("dialog_LB_Materials_Help"));
    fNewMaterial.SetHelpText(SettingsText("dialog_Btn_NewMaterial_Help"));
    fDuplicateMaterial.SetHelpText(SettingsText("dialog_Btn_DuplicateMaterial_Help"));
    fRemoveMaterial.SetHelpText(SettingsText("dialog_Btn_DeleteMaterial_Help"));

    // The tabs are placed below the material group, so this block has to follow the one above. The
    // buttons are made from the tab control, not from either list, so one set of new, edit and
    // remove serves both inner pages.
    if (!fDimensionTabs.CreateControl(this) || !AddBelowControl(&fMaterialGroup, &fDimensionTabs) ||
        !fGeneralComponentPage.CreateControl(this, SettingsText("GeneralComponent")) ||
        !fSegmentComponentPage.CreateControl(this, SettingsText("SegmentComponent")) ||
        !AddTabPaneControl(&fDimensionTabs, &fGeneralComponentPage) ||
        !AddTabPaneControl(&fDimensionTabs, &fSegmentComponentPage) ||
        !fDimensionFlagList.CreateControl(this, 130, 15) ||
        !AddFirstGroupControl(&fGeneralComponentPage, &fDimensionFlagList) ||
        !fDimensionSizeList.CreateControl(this, 130, 15) ||
        !AddFirstGroupControl(&fSegmentComponentPage, &fDimensionSizeList) ||
        !CreateListButtons(*this, fDimensionTabs, fNewDimension, fEditDimension, fRemoveDimension))
        return false;
    fNewDimension.SetHelpText(SettingsText("dialog_Btn_NewDimension_Help"));
    fEditDimension.SetHelpText(SettingsText("dialog_Btn_EditDimension_Help"));
    fRemoveDimension.SetHelpText(SettingsText("dialog_Btn_DeleteDimension_Help"));
    BindEdges({&fDimensionTabs, &fGeneralComponentPage, &fSegmentComponentPage}, true, true, true, true);
    return true;
}

bool CMepSettingsDialog::CreateAnglesPage() {
    // The boxes form one column, each anchored to the box above. The increment field stands beside
    // its box, and the next box still hangs on the box, not on the field, which keeps the column
    // straight.
    if (!fAnglesByDocument.CreateControl(this, SettingsText("dialog_CB_Angles_ByDocument")) ||
        !AddFirstGroupControl(&fAnglesPage, &fAnglesByDocument) ||
        !fAnglesByMaterial.CreateControl(this, SettingsText("dialog_CB_Angles_ByMaterial")) ||
        !AddBelowControl(&fAnglesByDocument, &fAnglesByMaterial) ||
        !fAnglesByIncrement.CreateControl(this, SettingsText("dialog_CB_Angles_ByIncrement")) ||
        !AddBelowControl(&fAnglesByMaterial, &fAnglesByIncrement) ||
        !fAngleIncrementField.CreateControl(this, 15, 10, kEditControlAngle) ||
        !AddRightControl(&fAnglesByIncrement, &fAngleIncrementField) ||
        !fAnglesByCustom.CreateControl(this, SettingsText("dialog_CB_Angles_ByCustom")) ||
        !AddBelowControl(&fAnglesByIncrement, &fAnglesByCustom) ||
        !fCustomAngleList.CreateControl(this, 60, 20) ||
        !AddBelowControl(&fAnglesByCustom, &fCustomAngleList) ||
        !fAddAngle.CreateControl(this, DialogImage("Add")) ||
        !AddRightControl(&fCustomAngleList, &fAddAngle) ||
        !fRemoveAngle.CreateControl(this, DialogImage("Remove")) ||
        !AddBelowControl(&fAddAngle, &fRemoveAngle))
        return false;
    // Both buttons show only an image, so the help text is what puts their action into words.
    fAddAngle.SetHelpText(TXResStr("Vazavazerev/Strings/2103 Misc (for GetMiscStr).vwstrings", "143"));
    fRemoveAngle.SetHelpText(TXResStr("Dialog", "Remove"));
    // Bound to the right and top only, the buttons keep their size and move with the right edge
    // when the dialog is resized.
    BindEdges({&fAddAngle, &fRemoveAngle}, false, true, true, false);
    return true;
}

bool CMepSettingsDialog::CreateSymbolsPage() {
    // The display stands to the right of the list and the three buttons are stacked under it, each
    // anchored to the one above.
    if (!fSymbolList.CreateControl(this, 80, 20) || !AddFirstGroupControl(&fSymbolsPage, &fSymbolList) ||
        !fSymbolDisplay.CreateControl(this, 150, 150, 10) ||
        !AddRightControl(&fSymbolList, &fSymbolDisplay) ||
        !fChooseSymbol.CreateControl(this, TXResStr(kHostObjectInfoTable, "328")) ||
        !AddBelowControl(&fSymbolDisplay, &fChooseSymbol) ||
        !fEditSymbol.CreateControl(this, TXResStr("Vazavazerev/Strings/4003 Edit Symbol.vwstrings", "15")) ||
        !AddBelowControl(&fChooseSymbol, &fEditSymbol) ||
        !fClearSymbol.CreateControl(this, TXResStr("Dialog", "Remove")) ||
        !AddBelowControl(&fEditSymbol, &fClearSymbol))
        return false;
    // The help is put together from two texts, with a space between them and a full stop after the
    // second: "A." and "B" give "A. B.".
    fSymbolsPage.SetHelpText(
        SettingsText("dialog_LB_Symbols_Help") + " " +
        TXResStr("Vazavazerev/Strings/4071 Create Viewport dlg - projection Type .vwstrings", "1") + ".");
    fSymbolList.SetEdgeBinding(true, true, true, true);
    // The list above is bound to all four edges and takes up the extra space; this column keeps
    // its size at the right.
    BindEdges({&fSymbolDisplay, &fChooseSymbol, &fEditSymbol, &fClearSymbol}, false, true, true, false);
    return true;
}

// Runs only for disciplines that are not electrical. Unlike the dimension tabs, each inner page
// has its own three buttons, made from its own list, because insulations and linings are edited by
// separate handlers.
bool CMepSettingsDialog::CreateInsulationPage() {
    if (!fInsulationTabs.CreateControl(this) || !AddFirstGroupControl(&fInsulationPage, &fInsulationTabs) ||
        !fInsulationsPage.CreateControl(this, TXResStr("Global", "param_Insulation")) ||
        !fLiningsPage.CreateControl(this, TXResStr("Global", "param_Lining")) ||
        !AddTabPaneControl(&fInsulationTabs, &fInsulationsPage) ||
        !AddTabPaneControl(&fInsulationTabs, &fLiningsPage) ||
        !fInsulationList.CreateControl(this, 120, 15) ||
        !AddFirstGroupControl(&fInsulationsPage, &fInsulationList) ||
        !CreateListButtons(*this, fInsulationList, fNewInsulation, fEditInsulation, fRemoveInsulation) ||
        !fLiningList.CreateControl(this, 120, 15) || !AddFirstGroupControl(&fLiningsPage, &fLiningList) ||
        !CreateListButtons(*this, fLiningList, fNewLining, fEditLining, fRemoveLining))
        return false;
    SetDefinitionButtonHelp(fNewInsulation, fEditInsulation, fRemoveInsulation);
    SetDefinitionButtonHelp(fNewLining, fEditLining, fRemoveLining);
    BindEdges({&fInsulationTabs, &fInsulationsPage, &fLiningsPage, &fInsulationList, &fLiningList}, true,
              true, true, true);
    return true;
}

bool CMepSettingsDialog::CreatePerformancePage() {
    // One column in which every control is anchored to the one above it, so a new box in the
    // middle also changes the anchor of the box that follows.
    if (!fPerformanceModeBox.CreateControl(this, SettingsText("dialog_CB_PerformanceMode")) ||
        !AddFirstGroupControl(&fPerformancePage, &fPerformanceModeBox) ||
        !fExtrudeContentBox.CreateControl(this, SettingsText("dialog_CB_ExtrudeContent")) ||
        !AddBelowControl(&fPerformanceModeBox, &fExtrudeContentBox) ||
        !fSegmentiseBox.CreateControl(this, SettingsText("dialog_Btn_Segmentise")) ||
        !AddBelowControl(&fExtrudeContentBox, &fSegmentiseBox) ||
        !fResponsiveDraggingBox.CreateControl(this, SettingsText("dialog_ResponsiveDragging")) ||
        !AddBelowControl(&fSegmentiseBox, &fResponsiveDraggingBox) ||
        !fVerifyLayout.CreateControl(this, SettingsText("dialog_Btn_VerifyLayout")) ||
        !AddBelowControl(&fResponsiveDraggingBox, &fVerifyLayout))
        return false;
    fPerformanceModeBox.SetHelpText(SettingsText("dialog_CB_PerformanceMode_Help"));
    fSegmentiseBox.SetHelpText(SettingsText("dialog_Btn_Segmentise_Help"));
    fResponsiveDraggingBox.SetHelpText(SettingsText("dialog_ResponsiveDragging_Help"));
    fVerifyLayout.SetHelpText(SettingsText("dialog_Btn_VerifyLayout_Help"));
    return true;
}

// Runs only for an electrical discipline, the only case in which the levels pane has been created.
bool CMepSettingsDialog::CreateLevelsPage() {
    if (!fLevelList.CreateControl(this, 40, 25) || !AddFirstGroupControl(&fLevelsPage, &fLevelList) ||
        !fLevelsPreview.CreateControl(this, 600, 322) || !AddRightControl(&fLevelList, &fLevelsPreview) ||
        !CreateListButtons(*this, fLevelList, fNewLevel, fEditLevel, fRemoveLevel))
        return false;
    SetDefinitionButtonHelp(fNewLevel, fEditLevel, fRemoveLevel);
    fLevelList.SetEdgeBinding(true, true, true, true);
    // Without a binding to the left edge the preview keeps its width and follows the right edge,
    // so extra width goes to the list, while both grow in height.
    fLevelsPreview.SetEdgeBinding(false, true, true, true);
    return true;
}

// The group is made here and filled; the discipline dialog places it.
bool CMepSettingsDialog::CreateFittingLineGroup() {
    // The groups are nested: the outer group holds the show group, which holds by size with by
    // length below it, and the length field sits inside by length. Each parent is created before
    // its child is added. No pane is named here, so creating the group does not yet put it on a
    // page.
    return fFittingLineGroup.CreateControl(
               this, TXResStr("Vazavazerev/Strings/5051 Doc Prefs Tab Names.vwstrings", "1"), true) &&
           fShowFittingLines.CreateControl(this, SettingsText("ShowFittingLines"), true) &&
           AddFirstGroupControl(&fFittingLineGroup, &fShowFittingLines) &&
           fFittingLinesBySize.CreateControl(this, SettingsText("BySize"), true) &&
           AddFirstGroupControl(&fShowFittingLines, &fFittingLinesBySize) &&
           fFittingLinesByLength.CreateControl(this, SettingsText("ByLength"), true) &&
           AddBelowControl(&fFittingLinesBySize, &fFittingLinesByLength) &&
           fFittingLineLength.CreateControl(this, 0, 25, kEditControlDimension) &&
           AddFirstGroupControl(&fFittingLinesByLength, &fFittingLineLength);
}

} // namespace VWFC::VWUI

/*
 * Lets the user replace the selected symbol instances by another symbol, and carries the choices
 * from one run to the next. The constructor gathers the instances; at set-up the saved values fill
 * the list and fOptions, the bound controls then exchange their values with fOptions, and set-down
 * writes it back. fInstances and the list's rows run in parallel, row n standing for element n, so
 * both must shrink together. The replacement lives only as the pop-up's image, kept as a reference
 * number and turned back into a handle when OK hands everything to ReplaceSymbolInstances.
 */
#include "symbols/CReplaceSymbolDialog.h"

#include "frame/CChooseResourceDialog.h"
#include "frame/DialogSavedValues.h"
#include "frame/UndoSupport.h"
#include "host/CRGBColor.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "services/SearchObjects.h"
#include "services/UtilityLayers.h"
#include "services/UtilityReferenceNumbers.h"
#include "services/UtilityResources.h"

#include <limits>

namespace VWFC::VWUI {

namespace {

// These keys and the ones below name values in the user's saved settings; under a changed key the
// values stored by earlier runs are no longer found.
constexpr const char* kMergeRecordsKey = "MergeRecords";
constexpr const char* kKeepSelectionKey = "KeepSelection";
constexpr const char* kChangeClassKey = "ChangeClass";
constexpr const char* kNewClassNameKey = "NewClassName";
// Indexed by column in the order of EColumn, for reading in SetUpList and for writing in
// OnSetDownEvent.
constexpr const char* kColumnWidthKeys[] = {"LB_COL1_WIDTH", "LB_COL2_WIDTH", "LB_COL3_WIDTH"};
constexpr const char* kDefaultColumnWidth = "175";
// LoadOptions compares the saved flags with this text; whatever does not equal it, such as the
// empty text given for a missing key, reads as off.
constexpr const char* kTrue = "TRUE";
constexpr const char* kFalse = "FALSE";

constexpr const char* kHostObjectInfoTexts = "Vazavazerev/Strings/700 ObjInfo Palette.vwstrings";
constexpr const char* kHostDialogTitles = "Vazavazerev/Strings/5300 Dialog Titles.vwstrings";

// The first column's text colours, which alternate at each change of symbol down the list.
constexpr VWFC::Tools::CRGBColor kGrey(128, 128, 128);
constexpr VWFC::Tools::CRGBColor kBlack(0, 0, 0);

TXString Text(const char* key) {
    return TXResStr("ReplaceSymbol", key);
}

const char* FlagText(bool on) {
    return on ? kTrue : kFalse;
}

// A saved width that is no positive integer a column can take gives the default.
int16_t ColumnWidth(const TXString& saved) {
    // Text that is no integer becomes 0 and so takes the default together with the zero and
    // negative widths.
    const int64_t width = saved.IsInteger() ? saved.atoi64() : 0;
    // The range is checked in 64 bits before the narrowing: 240 passes, while 40000 lies above
    // 32767 and gives 175 instead of wrapping to a negative width.
    if (width <= 0 || width > std::numeric_limits<int16_t>::max())
        return int16_t(TXString(kDefaultColumnWidth).atoi());
    return int16_t(width);
}

// An instance without a symbol definition gives an empty name, so no name is asked of a null
// handle.
TXString DefinitionName(MCObjectHandle instance) {
    const MCObjectHandle definition = gSDK->GetSymbolDefinition(instance);
    return definition ? gSDK->GetObjectName(definition) : TXString();
}

} // namespace

CReplaceSymbolDialog::CReplaceSymbolDialog() {
    SetSavedSettingsTag("Zeruzid", "/ReplaceSymbolDialog");
    LoadSelectedSymbols();
}

// The order in which the search returns the instances becomes the row order, and the first of them
// decides which symbol the chooser starts from.
void CReplaceSymbolDialog::LoadSelectedSymbols() {
    fInstances = SearchObjects().Search(TraversalOptions::AllSelected, ObjectKinds::SymbolInstance);
}

bool CReplaceSymbolDialog::CreateDialogLayout() {
    if (!CreateDialog(Text("menu_title"), TXResource(kHostObjectInfoTexts, "328"),
                      TXResStr("Dialog", "Cancel"), true, false, false))
        return false;
    if (!CreateControls() || !PlaceControls())
        return false;
    SetHelpTexts();
    return true;
}

// The chain stops at the first control that fails, and its false travels up through
// CreateDialogLayout, so nothing is placed while a control is missing.
bool CReplaceSymbolDialog::CreateControls() {
    const TXString chooseText = TXResource(kHostDialogTitles, "1");
    return fInputGroup.CreateControl(this, Text("Dialog_GB_Input"), true) &&
           fInstanceList.CreateControl(this, 75, 10) &&
           fDeselectButton.CreateControl(this, Text("Dialog_PB_DeSelect")) &&
           fSettingsGroup.CreateControl(
               this, TXResource("Vazavazerev/Strings/2103 Misc (for GetMiscStr).vwstrings", "49"), true) &&
           fRecordsGroup.CreateControl(this, Text("Dialog_GB_Records"), true) &&
           fReplaceRecords.CreateControl(this, TXResource(kHostObjectInfoTexts, "328")) &&
           fMergeRecords.CreateControl(this, Text("Dialog_RB_MergeRecords")) &&
           fSelectionGroup.CreateControl(
               this, TXResource("Vazavazerev/Strings/4353 AppTools.vwstrings", "240"), true) &&
           fKeepSelection.CreateControl(this, Text("Dialog_RB_Select")) &&
           fDeselectNew.CreateControl(this,
                                      TXResource("Vazavazerev/Strings/4351 AppMenus.vwstrings", "185")) &&
           fClassGroup.CreateControl(this, Text("Dialog_GB_ClassSettings"), true) &&
           fOriginalClass.CreateControl(this, Text("Dialog_RB_OriginalClass")) &&
           fNewClass.CreateControl(this, Text("Dialog_RB_NewClass")) && fClassPopup.CreateControl(this, 25) &&
           fOutputGroup.CreateControl(this, Text("Dialog_GB_Output"), true) &&
           fThumbnails.CreateControl(this) && fChooseButton.CreateControl(this, chooseText);
}

// Each control is placed against one that is already placed, so a step may refer only to controls
// further up in the chain. The two radio buttons of a pair sit in the same group box.
bool CReplaceSymbolDialog::PlaceControls() {
    return AddFirstGroupControl(&fInputGroup) && AddFirstGroupControl(&fInputGroup, &fInstanceList) &&
           AddRightControl(&fInstanceList, &fDeselectButton) &&
           AddBelowControl(&fInputGroup, &fSettingsGroup) &&
           AddFirstGroupControl(&fSettingsGroup, &fRecordsGroup) &&
           AddFirstGroupControl(&fRecordsGroup, &fReplaceRecords) &&
           AddBelowControl(&fReplaceRecords, &fMergeRecords) &&
           AddRightControl(&fRecordsGroup, &fSelectionGroup) &&
           AddFirstGroupControl(&fSelectionGroup, &fKeepSelection) &&
           AddBelowControl(&fKeepSelection, &fDeselectNew) && AddBelowControl(&fRecordsGroup, &fClassGroup) &&
           AddFirstGroupControl(&fClassGroup, &fOriginalClass) &&
           AddBelowControl(&fOriginalClass, &fNewClass) && AddRightControl(&fNewClass, &fClassPopup) &&
           AddRightControl(&fSettingsGroup, &fOutputGroup) &&
           AddFirstGroupControl(&fOutputGroup, &fThumbnails) && AddRightControl(&fThumbnails, &fChooseButton);
}

void CReplaceSymbolDialog::SetHelpTexts() {
    fInstanceList.SetHelpText(Text("Dialog_LB1_Help"));
    fDeselectButton.SetHelpText(Text("Dialog_PB_DeSelect_Help"));
    fRecordsGroup.SetHelpText(Text("Dialog_GB_RSupport_Help"));
    fSelectionGroup.SetHelpText(Text("Dialog_GB_SSupport_Help"));
    fThumbnails.SetHelpText(TXResource(kHostDialogTitles, "1"));
}

// Of each radio pair only the button that stands for true is bound; LoadOptions sets its partner
// by hand. The bindings take pointers to members and the handlers capture this, so the object has
// to outlive the running dialog.
void CReplaceSymbolDialog::OnDDXInitialize() {
    AddDDX_ClassPulldownMenu(kClassPopup, &fOptions.newClassName, &fNewClassIndex);
    AddDDX_RadioButton(kMergeRecords, &fOptions.mergeRecords);
    AddDDX_RadioButton(kKeepSelection, &fOptions.keepSelection);
    AddDDX_RadioButton(kNewClass, &fOptions.changeClass);
    AddEventHandler(kDeselect, [this](TControlID, VWDialogEventArgs&) { DeselectRows(); });
    AddEventHandler(kChoose, [this](TControlID, VWDialogEventArgs&) { ChooseDefinition(); });
}

// The order matters: the columns must exist before LoadLB_SelectedSymbols fills their cells, and
// LoadOptions must run before the class is selected and the bound values are pushed, since both
// work from fOptions.
void CReplaceSymbolDialog::OnSetUpEvent() {
    VWDialog::OnSetUpEvent();
    WriteMissingDefaults();
    SetUpList();
    LoadLB_SelectedSymbols();
    LoadOptions();
    if (fOptions.changeClass && !fOptions.newClassName.IsEmpty())
        fClassPopup.SelectItem(fOptions.newClassName);
    PushBoundValues();
}

// Only absent keys are written, so an earlier choice of the user stands. On a first run this gives
// merge records on and the other two options off. The new class name gets no default here;
// LoadOptions reads a missing one as empty.
void CReplaceSymbolDialog::WriteMissingDefaults() {
    const std::pair<const char*, const char*> defaults[] = {{kMergeRecordsKey, kTrue},
                                                            {kKeepSelectionKey, kFalse},
                                                            {kChangeClassKey, kFalse},
                                                            {kColumnWidthKeys[0], kDefaultColumnWidth},
                                                            {kColumnWidthKeys[1], kDefaultColumnWidth},
                                                            {kColumnWidthKeys[2], kDefaultColumnWidth}};
    for (const auto& [key, value] : defaults)
        if (!HasDialogValue(*this, key))
            WriteDialogValue(*this, key, value);
}

void CReplaceSymbolDialog::SetUpList() {
    // The rows must stay in the order of fInstances, because DeselectRows uses a row number as an
    // index into it.
    fInstanceList.EnableSorting(false);
    fInstanceList.EnableSingleLineSelection(true);
    fInstanceList.ShowColumnLines(true);
    fInstanceList.EnableClickAllDataChange(false);
    fInstanceList.EnableDragAndDrop(false);
    fInstanceList.EnableUpdates(true);
    const TXString titles[] = {TXResStr("Global", "param_Name"), TXResStr("Global", "param_Layer"),
                               TXResStr("Global", "param_Class")};
    // The titles, the width keys and EColumn share one column order; a column moved in one of them
    // has to move in all three.
    for (size_t column = 0; column < std::size(titles); ++column)
        fInstanceList.AddColumn(titles[column], ColumnWidth(ReadDialogValue(*this, kColumnWidthKeys[column],
                                                                            kDefaultColumnWidth)));
    fInstanceList.SetEdgeBinding(true, true, true, true);
}

void CReplaceSymbolDialog::LoadLB_SelectedSymbols() {
    TXString previous;
    // Turned over before the row is coloured, so a first symbol with a name is grey: the names A,
    // A, B, A give grey, grey, black, grey. The colour marks a run of equal names, not a symbol.
    bool grey = false;
    for (const MCObjectHandle instance : fInstances) {
        const TXString name = DefinitionName(instance);
        if (name != previous)
            grey = !grey;
        previous = name;
        const int32_t row = fInstanceList.AddRow(name);
        fInstanceList.GetItem(row, kSymbolColumn)
            .SetItemTextColor(grey ? TRGBColor(kGrey) : TRGBColor(kBlack));
        fInstanceList.GetItem(row, kLayerColumn)
            .SetItemText(gSDK->GetObjectName(Utility::GetLayer(instance)));
        fInstanceList.GetItem(row, kClassColumn)
            .SetItemText(gSDK->ClassIndexToName(gSDK->GetObjectClass(instance)));
    }
}

void CReplaceSymbolDialog::LoadOptions() {
    fOptions.mergeRecords = ReadDialogValue(*this, kMergeRecordsKey, "") == kTrue;
    // The partner button has no binding, so its state is set here as the opposite of the flag; the
    // two pairs below work the same way.
    fReplaceRecords.SetState(!fOptions.mergeRecords);
    fOptions.keepSelection = ReadDialogValue(*this, kKeepSelectionKey, "") == kTrue;
    fDeselectNew.SetState(!fOptions.keepSelection);
    fOptions.changeClass = ReadDialogValue(*this, kChangeClassKey, "") == kTrue;
    fOriginalClass.SetState(!fOptions.changeClass);
    fOptions.newClassName = ReadDialogValue(*this, kNewClassNameKey, "");
}

void CReplaceSymbolDialog::OnUpdateUI() {
    VWDialog::OnUpdateUI();
    fClassPopup.Enable(fOptions.changeClass);
    fDeselectButton.Enable(!fInstanceList.GetSelectedRows().empty());
    // Nothing but ChooseDefinition adds an image, so OK waits for a chosen symbol, and it is
    // disabled again once the last row has been dropped.
    EnableControl(kDefaultButtonID, fInstanceList.GetNumRows() > 0 && fThumbnails.GetImageCount() > 0);
}

void CReplaceSymbolDialog::DeselectRows() {
    const std::vector<int32_t> rows = fInstanceList.GetSelectedRows();
    CUndoSupport undo;
    // Goes from the highest row down, because each removal moves the rows behind it up by one:
    // with rows 1 and 3 selected, removing 1 first would leave the wanted element 3 at index 2.
    // This relies on GetSelectedRows listing the rows in ascending order.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        // A row number with no instance behind it is passed over. The sign is tested before the
        // cast, which would turn -1 into a huge index.
        if (*row < 0 || size_t(*row) >= fInstances.size())
            continue;
        // Recorded while the instance is still selected, ahead of the call that deselects it.
        undo.AddUndoDeselectObj(fInstances[size_t(*row)]);
        gSDK->SetSelected(fInstances[size_t(*row)], false);
        // The vector and the list lose the same position in the same pass, which keeps the
        // remaining rows matched to their instances.
        fInstances.erase(fInstances.begin() + *row);
        fInstanceList.DeleteRow(*row);
    }
}

void CReplaceSymbolDialog::ChooseDefinition() {
    // Once every row is dropped there is no front element to take a name from, so the chooser gets
    // an empty one.
    const TXString initialName = fInstances.empty() ? TXString() : DefinitionName(fInstances.front());
    CChooseResourceDialog chooser("", initialName, "", "", VazavaZerev::Filing::eFolderSpecifier_None, "");
    if (chooser.RunDialogLayout("") != kDialogResult_OK)
        return;
    const MCObjectHandle definition = Utility::SymbolDefinitionNamed(chooser.GetSelectedSymbol());
    if (!definition)
        return;
    // Cleared only after a definition was found, so a failed choice keeps the former image. The
    // pop-up then holds just the latest choice, which is selected at once because
    // ReplacementDefinition reads the selected image.
    fThumbnails.RemoveAllImages();
    fThumbnails.SelectImage(fThumbnails.AddImage(Utility::AssignOrGetRefNumber(definition)));
}

MCObjectHandle CReplaceSymbolDialog::ReplacementDefinition() const {
    const int32_t image = fThumbnails.GetSelectedImage();
    if (image < 0)
        return nullptr;
    // The image carries a reference number, not a handle, so the definition is looked up afresh on
    // each call.
    return Utility::GetObjectByRefNumber(fThumbnails.GetImageDefinition(image));
}

void CReplaceSymbolDialog::OnDefaultButtonEvent() {
    VWDialog::OnDefaultButtonEvent();
    Zeruzid::ReplaceSymbolInstances(fInstances, ReplacementDefinition(), fOptions);
}

void CReplaceSymbolDialog::OnSetDownEvent() {
    // The widths are read from the list itself, so they include what the user dragged, and this is
    // done before the base class's own set-down.
    for (int32_t column = 0; column < int32_t(std::size(kColumnWidthKeys)); ++column)
        WriteDialogValue(*this, kColumnWidthKeys[column],
                         TXString::ToStringInt(fInstanceList.GetColumn(column).GetColumnWidth()));
    WriteDialogValue(*this, kMergeRecordsKey, FlagText(fOptions.mergeRecords));
    WriteDialogValue(*this, kKeepSelectionKey, FlagText(fOptions.keepSelection));
    WriteDialogValue(*this, kChangeClassKey, FlagText(fOptions.changeClass));
    // The name is kept only together with its option: a run closed with change class off stores an
    // empty name, and the next run starts without a class.
    WriteDialogValue(*this, kNewClassNameKey, fOptions.changeClass ? fOptions.newClassName : TXString());
    VWDialog::OnSetDownEvent();
}

} // namespace VWFC::VWUI

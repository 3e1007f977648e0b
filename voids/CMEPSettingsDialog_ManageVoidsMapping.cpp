// The "Mapping" pane of the manage-voids dialog: the void mappings (list 32) and the void definitions (list
// 7, a tree by names grouped under the names of their disciplines), whose "Use" column shows and sets what
// the selected mapping makes of each definition: nothing, a host or a collider. The pane edits the dialog's
// copies of the definitions and mappings; OK writes them.

#include "host/CStandardEditTextBoxDlg.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/UUID.h"
#include "services/UtilityNames.h"
#include "voids/CMEPSettingsDialog_ManageVoidDefinition.h"
#include "voids/CMEPSettingsDialog_ManageVoids.h"

#include <algorithm>

namespace VWFC::VWUI {

using VWFC::Definitions::sVoidDefinition;
using VWFC::Definitions::sVoidMap;

namespace {

constexpr const char* kMappingTable = "ProvisionForVoids";
constexpr const char* kAddImage = "Zeruzid/Images/Dialog/Add.png";
constexpr const char* kEditImage = "Zeruzid/Images/Dialog/Edit.png";
constexpr const char* kDuplicateImage = "Zeruzid/Images/Dialog/Duplicate.png";
constexpr const char* kRemoveImage = "Zeruzid/Images/Dialog/Remove.png";
constexpr int16_t kMappingListWidth = 50;
constexpr int16_t kMappingListHeight = 25;
constexpr int16_t kMappingColumnWidth = 250;
constexpr int16_t kNameColumnWidth = 200;
constexpr int16_t kUseColumnWidth = 150;

// Column 0 of the definitions list shows the tree by names; column 1 the definition's use in the mapping.
constexpr int32_t kNameColumn = 0;
constexpr int32_t kUseColumn = 1;
// The host's further setting that the column of the tree by names takes.
constexpr int32_t kTreeColumnSetting = 3;

// The tree by names splits a row's text at every "-". A name keeps its own dashes as non-breaking hyphens,
// which read the same, so that a definition such as "Walls-1" stays one row under its discipline and every
// row of the tree is either a discipline or a definition.
TXString TreePart(TXString name) {
    name.Replace("-", "\u2011");
    return name;
}

TXString DefinitionRowText(const sVoidDefinition& definition) {
    return TreePart(Utility::GetDisciplineName2(definition.discipline)) + "-" + TreePart(definition.name);
}

// Every row of the tree that is no group is a definition.
bool IsDefinitionRow(const VWListBrowserCtrl& list, int32_t row) {
    return !list.IsContainerRow(row);
}

bool Contains(const std::vector<TXString>& identifiers, const TXString& identifier) {
    return std::ranges::find(identifiers, identifier) != identifiers.end();
}

// The definition moves to the list of its new use (none: neither list); every entry it had goes first.
enum class EUse { None, Host, Collider };
void SetUse(sVoidMap& mapping, const TXString& identifier, EUse use) {
    std::erase(mapping.hostDefinitions, identifier);
    std::erase(mapping.colliderDefinitions, identifier);
    if (use == EUse::Host)
        mapping.hostDefinitions.push_back(identifier);
    if (use == EUse::Collider)
        mapping.colliderDefinitions.push_back(identifier);
}

// The name, or the first of "name-1", "name-2" ... that no definition has.
TXString UnusedName(const std::vector<sVoidDefinition>& definitions, const TXString& name) {
    const auto used = [&definitions](const TXString& candidate) {
        return std::ranges::find(definitions, candidate, &sVoidDefinition::name) != definitions.end();
    };
    TXString unused = name;
    for (int64_t k = 1; used(unused); ++k)
        unused = name + "-" + TXString::ToStringInt(k);
    return unused;
}

} // namespace

bool CMEPSettingsDialog_ManageVoids::CreateMappingPage() {
    if (!fMappingGroup.CreateControl(this, TXResStr(kMappingTable, "Mapping"), true) ||
        !fMappingList.CreateControl(this, kMappingListWidth, kMappingListHeight) ||
        !fNewMappingButton.CreateControl(this, kAddImage) ||
        !fRemoveMappingButton.CreateControl(this, kRemoveImage) ||
        !fFiltersGroup.CreateControl(this, TXResStr(kMappingTable, "Filters"), true) ||
        !fDefinitionList.CreateControl(this, kMappingListWidth, kMappingListHeight) ||
        !fNewDefinitionButton.CreateControl(this, kAddImage) ||
        !fEditDefinitionButton.CreateControl(this, kEditImage) ||
        !fDuplicateDefinitionButton.CreateControl(this, kDuplicateImage) ||
        !fRemoveDefinitionButton.CreateControl(this, kRemoveImage))
        return false;
    if (!AddFirstGroupControl(&fMappingPane, &fMappingGroup) ||
        !AddFirstGroupControl(&fMappingGroup, &fMappingList) ||
        !AddBelowControl(&fMappingList, &fNewMappingButton) ||
        !AddRightControl(&fNewMappingButton, &fRemoveMappingButton) ||
        !AddRightControl(&fMappingGroup, &fFiltersGroup) ||
        !AddFirstGroupControl(&fFiltersGroup, &fDefinitionList) ||
        !AddBelowControl(&fDefinitionList, &fNewDefinitionButton) ||
        !AddRightControl(&fNewDefinitionButton, &fEditDefinitionButton) ||
        !AddRightControl(&fEditDefinitionButton, &fDuplicateDefinitionButton) ||
        !AddRightControl(&fDuplicateDefinitionButton, &fRemoveDefinitionButton))
        return false;
    for (VWImageButtonCtrl* button :
         {&fNewMappingButton, &fRemoveMappingButton, &fNewDefinitionButton, &fEditDefinitionButton,
          &fDuplicateDefinitionButton, &fRemoveDefinitionButton})
        button->SetEdgeBinding(true, false, false, true);
    return true;
}

void CMEPSettingsDialog_ManageVoids::SetUpMappingPage() {
    const TXString description = TXResStr("Global", "param_Description");
    fMappingList.EnableSorting(false);
    fMappingList.EnableSingleLineSelection(true);
    fMappingList.AddColumn(description, kMappingColumnWidth);

    fDefinitionList.EnableSorting(false);
    fDefinitionList.EnableSingleLineSelection(true);
    fDefinitionList.EnableHierarchicalDisplay(true);
    VWListBrowserColumn names =
        fDefinitionList.GetColumn(fDefinitionList.AddColumn(description, kNameColumnWidth));
    names.SetColumnKey(description);
    fDefinitionList.SetHierarchicalColumn(names.GetIndex());
    names.AddListSetting(kTreeColumnSetting);

    const TXString none = TXResStr("Global", "choice_None");
    const int32_t unusedImage = fDefinitionList.AddImageStandard(kListBrowserImageWhiteCheckmark);
    const int32_t usedImage = fDefinitionList.AddImageStandard(kListBrowserImageCheckmark);
    VWListBrowserColumn use =
        fDefinitionList.GetColumn(fDefinitionList.AddColumn(none + " | Host | Collider", kUseColumnWidth));
    use.SetColumnKey(TXResStr("Global", "param_Use"));
    use.SetColumnType(kListBrowserControlRadio);
    // The choice shows its text beside its image: Host and Collider share the check mark.
    use.SetEditDisplayType(kListBrowserDisplayTextAndImage);
    use.SetItemDisplayType(kListBrowserDisplayTextAndImage);
    use.SetRadioColumnLines(true);
    fUseNone = use.InsertColumnChoice(none, unusedImage);
    fUseHost = use.InsertColumnChoice("Host", usedImage);
    fUseCollider = use.InsertColumnChoice("Collider", usedImage);
}

void CMEPSettingsDialog_ManageVoids::UpdateMappingPage() {
    fRemoveMappingButton.Enable(SelectedMappingRow() != -1);
    const bool definition = GetSelectedDefinitionIndex() != -1;
    fEditDefinitionButton.Enable(definition);
    fDuplicateDefinitionButton.Enable(definition);
    fRemoveDefinitionButton.Enable(definition);
}

void CMEPSettingsDialog_ManageVoids::MappingLists_Events(TControlID item, VWDialogEventArgs& eventArgs) {
    if (item == kMappingList) {
        ReloadMappingDefinitions();
        return;
    }
    if (item != kDefinitionList || eventArgs.GetListBrowserEventType() != kListBrowserEvent_DataChangeClick)
        return;
    if (eventArgs.GetListBrowserColumn() == kNameColumn)
        OpenOrCloseDefinitionGroup(eventArgs.GetListBrowserRow());
    else
        UseChosen(eventArgs.GetListBrowserRow(), eventArgs.GetListBrowserColumn());
}

void CMEPSettingsDialog_ManageVoids::Mapping_Events(TControlID item, VWDialogEventArgs&) {
    switch (item) {
    case kNewDefinition:
        NewDefinition();
        break;
    case kEditDefinition:
        EditDefinition();
        break;
    case kDuplicateDefinition:
        DuplicateDefinition();
        break;
    case kRemoveDefinition:
        RemoveDefinition();
        break;
    case kNewMapping:
        NewMapping();
        break;
    case kRemoveMapping:
        RemoveMapping();
        break;
    default:
        break;
    }
}

void CMEPSettingsDialog_ManageVoids::ReloadMappings(const TXString& name) {
    const int32_t remembered = SelectedMappingRow();
    fMappingList.DeleteAllRows();
    for (const sVoidMap& mapping : fMappings)
        fMappingList.AddRow(mapping.name);
    if (name.IsEmpty()) {
        if (remembered != -1 && remembered < fMappingList.GetNumRows())
            fMappingList.SelectRow(remembered);
        return;
    }
    for (int32_t row = 0; row < int32_t(fMappings.size()); ++row)
        if (fMappings[size_t(row)].name == name)
            fMappingList.SelectRow(row);
}

void CMEPSettingsDialog_ManageVoids::ReloadMappingDefinitions() {
    // Every discipline shows open after a refill: the host keeps the open state of each by its name while
    // the list lives.
    for (int32_t row = 0; row < fDefinitionList.GetNumRows(); ++row)
        if (!IsDefinitionRow(fDefinitionList, row) && !fDefinitionList.IsRowExpanded(row))
            fDefinitionList.ExpandRow(row, true);
    fDefinitionList.DeleteAllRows();

    const sVoidMap* shown = SelectedMapping();
    std::ranges::stable_sort(fDefinitions, sVoidDefinition::SortUsingDiscipline);
    for (const sVoidDefinition& definition : fDefinitions) {
        const int32_t row = fDefinitionList.AddRow(DefinitionRowText(definition));
        int32_t use = fUseNone;
        if (shown && Contains(shown->hostDefinitions, definition.identifier))
            use = fUseHost;
        else if (shown && Contains(shown->colliderDefinitions, definition.identifier))
            use = fUseCollider;
        fDefinitionList.GetItem(row, kUseColumn).SetItemChoice(use);
    }
    fDefinitionList.EnableHierarchicalDisplay(true);
}

int32_t CMEPSettingsDialog_ManageVoids::GetSelectedDefinitionIndex() {
    const std::vector<int32_t> selected = fDefinitionList.GetSelectedRows();
    if (selected.empty() || !IsDefinitionRow(fDefinitionList, selected.front()))
        return -1;
    // The definition is found by its row's text, and among definitions of one text (a discipline holding
    // two of one name) by how many rows of that text come before it: the tree orders its rows itself.
    const int32_t row = selected.front();
    const TXString text = fDefinitionList.GetItemOriginalName(row);
    int32_t before = 0;
    for (int32_t above = 0; above < row; ++above)
        if (IsDefinitionRow(fDefinitionList, above) && fDefinitionList.GetItemOriginalName(above) == text)
            ++before;
    for (size_t index = 0; index < fDefinitions.size(); ++index)
        if (DefinitionRowText(fDefinitions[index]) == text && before-- == 0)
            return int32_t(index);
    return -1;
}

int32_t CMEPSettingsDialog_ManageVoids::SelectedMappingRow() const {
    const std::vector<int32_t> selected = fMappingList.GetSelectedRows();
    return selected.empty() || selected.back() >= int32_t(fMappings.size()) ? -1 : selected.back();
}

VWFC::Definitions::sVoidMap* CMEPSettingsDialog_ManageVoids::SelectedMapping() {
    const int32_t row = SelectedMappingRow();
    if (row == -1)
        return nullptr;
    const TXString name = fMappingList.GetItem(row, 0).GetItemText();
    sVoidMap* named = nullptr;
    for (sVoidMap& mapping : fMappings)
        if (mapping.name == name)
            named = &mapping;
    return named;
}

void CMEPSettingsDialog_ManageVoids::OpenOrCloseDefinitionGroup(int32_t row) {
    if (fDefinitionList.IsRowExpanded(row)) {
        fDefinitionList.ExpandRow(row, false);
        return;
    }
    fDefinitionList.ExpandRow(row, true);
    ReloadMappingDefinitions();
}

void CMEPSettingsDialog_ManageVoids::UseChosen(int32_t row, int32_t column) {
    VWListBrowserItem cell = fDefinitionList.GetItem(row, column);
    const int32_t index = GetSelectedDefinitionIndex();
    sVoidMap* mapping = SelectedMapping();
    if (index == -1 || !mapping) {
        // Nothing to change: a definition shows None again, a discipline nothing.
        if (IsDefinitionRow(fDefinitionList, row)) {
            cell.SetItemChoice(fUseNone);
            return;
        }
        cell.SetItemText("");
        cell.SetItemImage(-1);
        return;
    }
    const int32_t choice = fDefinitionList.GetColumn(column).FindColumnChoice(cell.GetItemText());
    if (choice == -1)
        return;
    const EUse use = choice == fUseHost ? EUse::Host : choice == fUseCollider ? EUse::Collider : EUse::None;
    SetUse(*mapping, fDefinitions[size_t(index)].identifier, use);
}

void CMEPSettingsDialog_ManageVoids::NewDefinition() {
    CMEPSettingsDialog_ManageVoidDefinition editor(sVoidDefinition{}, fDefinitions);
    if (editor.RunDialogLayout("") != kDialogResult_OK)
        return;
    fDefinitions.push_back(editor.Get());
    ReloadMappingDefinitions();
}

void CMEPSettingsDialog_ManageVoids::EditDefinition() {
    const int32_t index = GetSelectedDefinitionIndex();
    if (index == -1)
        return;
    CMEPSettingsDialog_ManageVoidDefinition editor(fDefinitions[size_t(index)], fDefinitions);
    if (editor.RunDialogLayout("") != kDialogResult_OK)
        return;
    fDefinitions[size_t(index)] = editor.Get();
    ReloadMappingDefinitions();
}

void CMEPSettingsDialog_ManageVoids::DuplicateDefinition() {
    const int32_t index = GetSelectedDefinitionIndex();
    if (index == -1)
        return;
    sVoidDefinition copy = fDefinitions[size_t(index)];
    copy.identifier = VWFC::Tools::UUID().ToString(true);
    copy.name = UnusedName(fDefinitions, copy.name);
    fDefinitions.push_back(copy);
    ReloadMappingDefinitions();
}

void CMEPSettingsDialog_ManageVoids::RemoveDefinition() {
    const int32_t index = GetSelectedDefinitionIndex();
    if (index == -1)
        return;
    fDefinitions.erase(fDefinitions.begin() + index);
    ReloadMappingDefinitions();
}

void CMEPSettingsDialog_ManageVoids::NewMapping() {
    for (;;) {
        CStandardEditTextBoxDlg entry(TXResStr(kMappingTable, "Mapping"), TXResStr("Global", "param_Name"),
                                      "", TXResStr("Dialog", "Ok"), TXResStr("Dialog", "Cancel"), "");
        entry.SetAllowEmptyResult(false, true);
        if (entry.RunDialogLayout() != kDialogResult_OK)
            return;
        const TXString name = entry.GetValue();
        const auto inUse = std::ranges::count(fMappings, name, &sVoidMap::name);
        if (inUse == 0) {
            fMappings.push_back({name, {}, {}});
            std::ranges::stable_sort(fMappings, {}, &sVoidMap::name);
            ReloadMappings(name);
            ReloadMappingDefinitions();
            return;
        }
        for (auto shown = inUse; shown > 0; --shown)
            gSDK->AlertInform(TXResStr(kMappingTable, "Mapping"), "Name in use", false);
    }
}

void CMEPSettingsDialog_ManageVoids::RemoveMapping() {
    const int32_t row = SelectedMappingRow();
    if (row == -1)
        return;
    fMappings.erase(fMappings.begin() + row);
    ReloadMappings("");
    ReloadMappingDefinitions();
}

} // namespace VWFC::VWUI

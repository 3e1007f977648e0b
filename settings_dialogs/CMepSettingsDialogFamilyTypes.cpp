// The Classification page of the discipline settings dialog: the family types of the discipline as a tree
// by names in list 16 (a group row per family, a type row under it), and the buttons that add, edit and
// remove a type. Types, their settings and their systems change in the drawing at once, inside the
// dialog's undo event, so Cancel takes them back. The components of a removed type take another type of
// the discipline, which the user is told before; the discipline's last type is not removed while used.

#include "components/VWMEPComponentObj.h"
#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"
#include "definitions/Families.h"
#include "definitions/Systems.h"
#include "electrical/VWCircuitObj.h"
#include "equipment/VWMEPEquipmentObj.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMImpl.h"
#include "host/VWClass.h"
#include "settings_dialogs/CMEPSettingsDialog_NewFamilyType.h"
#include "settings_dialogs/CMepSettingsDialog.h"

#include <algorithm>
#include <optional>

namespace VWFC::VWUI {

using VazavaZerev::Objects::IMEPSystemSupport;
using VWFC::Definitions::Families;
using VWFC::Definitions::FamilyTypes;
using VWFC::Definitions::sFamilyType;
using VWFC::Definitions::sSystem;
using VWFC::Definitions::Systems;
using VWFC::Definitions::TSystems;
using Editor = CMEPSettingsDialog_NewFamilyType;

namespace {

// Column 0 shows the tree by names, the text each row is added with.
enum EFamilyTypeColumn : int32_t { kClassColumn = 1, kMethodColumn = 2 };

// The host's further settings of the column that shows the tree by names, in the order it wants them.
constexpr int32_t kTreeColumnSettings[] = {3, 8};
// Looked up without a family type, which never draws circuits: a circuit without an object does not get
// one made only to be deleted.
constexpr int32_t kNoFamilyType = -1;
constexpr int16_t kRemoveButton = 1;

// The text the row of the type is added with: family, "-", the type's name and its abbreviation in
// parentheses. The tree by names splits it at "-", so a "-" inside a part shows as "_", the family-type
// editor's rule for what it stores; a family name ("Fire Protection Pre-Action") and a type stored before
// the rule may still hold one.
TXString FamilyTypeRowText(MEP::eDiscipline discipline, const sFamilyType& type) {
    TXString text = Editor::WithoutDashes(Families::GetName(discipline, type.family)) + "-" +
                    Editor::WithoutDashes(type.name);
    if (!type.abbreviation.IsEmpty())
        text += " (" + Editor::WithoutDashes(type.abbreviation) + ")";
    return text;
}

// Calls `use` with a family-type settings record of the discipline's kind; nothing for another discipline.
template <class Use> void WithSettingsOf(MEP::eDiscipline discipline, Use use) {
    switch (discipline) {
    case MEP::kPiping: {
        VWFC::Definitions::sFTSettings_Piping settings;
        use(settings);
        break;
    }
    case MEP::kDucting: {
        VWFC::Definitions::sFTSettings_Ducting settings;
        use(settings);
        break;
    }
    case MEP::kElectrical: {
        VWFC::Definitions::sFTSettings_Electrical settings;
        use(settings);
        break;
    }
    case MEP::kDisciplineNone:
        break;
    }
}

// Asks before a type with systems or components goes, telling what becomes of them.
bool ConfirmRemoval(bool withSystems, size_t components, const TXString& successor) {
    TXString advice;
    if (withSystems)
        advice = TXResStr("MEPSystem", "Alert_RemoveFamilyType_Advice");
    if (components > 0) {
        if (!advice.IsEmpty())
            advice += " ";
        advice += FillResourceText(TXResStr("MEPSystem", "Alert_FamilyTypeUsers_Advice"),
                                   TXString::ToStringInt(int32_t(components))) +
                  " " +
                  FillResourceText(TXResStr("MEPSystem", "Alert_FamilyTypeTakenOver_Advice"), successor);
    }
    const TXString title = withSystems ? TXResStr("MEPSystem", "Alert_RemoveFamilyType_Title")
                                       : TXResStr("MEPSystem", "Alert_RemoveUsedFamilyType_Title");
    return gSDK->AlertQuestion(title, advice, kRemoveButton, "", "", "", "") == kRemoveButton;
}

// The components of the discipline of that family type.
std::vector<MCObjectHandle> ComponentsOfType(MEP::eDiscipline discipline, int32_t typeId) {
    std::vector<MCObjectHandle> found;
    const TXString id = TXString::ToStringInt(typeId);
    for (const MCObjectHandle object : VWFC::VWObjects::VWMEPComponentObj::GetAll(discipline))
        if (VWFC::VWObjects::VWParametricObj(object).GetParamString("FamilyType") == id)
            found.push_back(object);
    return found;
}

// The type that takes over the components of a removed one: the first other type of its family, else the
// first other type of the discipline; none when it is the discipline's only type.
std::optional<sFamilyType> Successor(const std::vector<sFamilyType>& types, const sFamilyType& removed) {
    std::optional<sFamilyType> other;
    for (const sFamilyType& type : types) {
        if (type.id == removed.id)
            continue;
        if (type.family == removed.family)
            return type;
        if (!other)
            other = type;
    }
    return other;
}

// Each component takes the type, recorded in the undo event already open, and is regenerated with it.
void GiveType(const std::vector<MCObjectHandle>& components, const sFamilyType& type) {
    CUndoSupport undo;
    for (const MCObjectHandle object : components) {
        undo.AddBothSwapObject(object);
        VWFC::VWObjects::VWParametricObj component(object);
        component.SetParamString("Family", TXString::ToStringInt(type.family));
        component.SetParamString("FamilyType", TXString::ToStringInt(type.id));
        gSDK->ResetObject(object);
    }
}

// Each equipment object once, in the order first listed (the service lists one per member connector).
IMEPSystemSupport::THandles EachOnce(IMEPSystemSupport::THandles objects) {
    IMEPSystemSupport::THandles once;
    for (MCObjectHandle object : objects)
        if (std::ranges::find(once, object) == once.end())
            once.push_back(object);
    return once;
}

// Takes the system out of the drawing: its circuit object (electrical), its connectors in equipment, which
// is then regenerated, the members left outside equipment, and the stored system. Without the systems
// service only the circuit object and the stored system go.
void RemoveSystem(MEP::eDiscipline discipline, const sSystem& system, IMEPSystemSupport* service) {
    if (discipline == MEP::kElectrical) {
        if (MCObjectHandle circuit =
                VWFC::VWObjects::VWCircuitObj::GetCircuitObject(kNoFamilyType, system.id)) {
            CUndoSupport().AddBeforeSwapObject(circuit);
            gSDK->DeleteObject(circuit);
        }
    }
    if (service) {
        for (MCObjectHandle equipment : EachOnce(service->GetSystemEquipment(discipline, system))) {
            VWFC::VWObjects::VWMEPEquipmentObj::RemoveEquipmentFromSystem(equipment, discipline, system);
            CUndoSupport().AddBothSwapObject(equipment);
            gSDK->ResetObject(equipment);
        }
        service->ClearSystemObjects(discipline, system);
    }
    Systems::Remove_(discipline, system);
}

} // namespace

void CMepSettingsDialog::SetUpFamilyTypeList() {
    const TXString typeTitle =
        TXResStr("Global", "param_Family") + " - " + TXResStr("Global", "param_FamilyType");
    VWListBrowserColumn tree = fFamilyTypeList.GetColumn(fFamilyTypeList.AddColumn(typeTitle, 300));
    tree.SetColumnKey("FamilyType");
    fFamilyTypeList.GetColumn(fFamilyTypeList.AddColumn(TXResStr("Global", "param_Class"), 100))
        .SetColumnKey("Class");
    fFamilyTypeList.GetColumn(fFamilyTypeList.AddColumn(TXResStr("MEPSettings", "CalculationMethod"), 100))
        .SetColumnKey("CalculationMethod");
    AddFamilyTypeColumns();
    fFamilyTypeList.EnableSorting(false);
    fFamilyTypeList.EnableHierarchicalDisplay(true);
    fFamilyTypeList.ShowColumnLines(true);
    fFamilyTypeList.SetHierarchicalColumn(tree.GetIndex());
    for (const int32_t setting : kTreeColumnSettings)
        tree.AddListSetting(setting);
}

void CMepSettingsDialog::ReloadFamilyTypes() {
    fFamilyTypes = FamilyTypes::Get(fDiscipline);
    // The host keeps the open state of every group by its name while the list lives, so the list is
    // emptied as it stands: a group the user closed shows closed again, one opened stays open.
    fFamilyTypeList.DeleteAllRows();
    for (const sFamilyType& type : fFamilyTypes) {
        const int32_t row = fFamilyTypeList.AddRow(FamilyTypeRowText(fDiscipline, type));
        const auto method = std::ranges::find_if(
            fCalculationMethods, [&type](const VWFC::Definitions::sCalculationMethod& m) {
                return !type.calculationMethod.IsEmpty() && m.iidText == type.calculationMethod;
            });
        fFamilyTypeList.GetItem(row, kMethodColumn)
            .SetItemText(method != fCalculationMethods.end() ? method->name
                                                             : TXResStr("Global", "choice_None"));
        if (type.classIndex != -1 && VWFC::VWObjects::VWClass::IsValidClassIndex(type.classIndex)) {
            const VWFC::VWObjects::VWClass typeClass(type.classIndex);
            VWListBrowserItem cell = fFamilyTypeList.GetItem(row, kClassColumn);
            cell.SetItemText(typeClass.GetName());
            cell.SetItemTextColor(typeClass.GetPenColorFore());
        }
        SetFTSettings(row, type.id);
    }
    fFamilyTypeList.EnableHierarchicalDisplay(true);
}

int32_t CMepSettingsDialog::GetSelectedFamilyType() const {
    const std::vector<int32_t> selected = fFamilyTypeList.GetSelectedRows();
    // A group row has no parent; a type row sits in the group of its family.
    if (selected.empty() || fFamilyTypeList.GetRowParent(selected.front()) == -1)
        return -1;
    // The row's text names the family as well as the type, so a type is never taken for one of the same
    // name in another family.
    const TXString text = fFamilyTypeList.GetItemOriginalName(selected.front());
    for (size_t index = 0; index < fFamilyTypes.size(); ++index)
        if (FamilyTypeRowText(fDiscipline, fFamilyTypes[index]) == text)
            return int32_t(index);
    return -1;
}

void CMepSettingsDialog::FamilyTypeRowClicked(VWDialogEventArgs& eventArgs) {
    // A click on a group row: the host leaves opening and closing it to the dialog.
    const int32_t row = eventArgs.GetListBrowserRow();
    if (row < 0 || row >= fFamilyTypeList.GetNumRows() || fFamilyTypeList.GetRowParent(row) != -1)
        return;
    if (fFamilyTypeList.IsRowExpanded(row)) {
        fFamilyTypeList.ExpandRow(row, false);
        return;
    }
    fFamilyTypeList.ExpandRow(row, true);
    ReloadFamilyTypes();
}

void CMepSettingsDialog::NewFamilyType() {
    Editor editor(fDiscipline, fCalculationMethods, sFamilyType{});
    if (editor.RunDialogLayout("") != kDialogResult_OK)
        return;
    sFamilyType type = editor.Get();
    FamilyTypes::Add(fDiscipline, type);
    // Add stores nothing for a type without a name or a family, and then gives it no id: its settings
    // would belong to no type.
    if (type.id != -1)
        StoreFamilyTypeSettings(editor, type.id);
    ReloadFamilyTypes();
    ShowFamilyType(type);
}

void CMepSettingsDialog::EditFamilyType() {
    const int32_t index = GetSelectedFamilyType();
    if (index == -1)
        return;
    Editor editor(fDiscipline, fCalculationMethods, fFamilyTypes[size_t(index)]);
    if (editor.RunDialogLayout("") != kDialogResult_OK)
        return;
    sFamilyType type = editor.Get();
    FamilyTypes::Edit(fDiscipline, type);
    StoreFamilyTypeSettings(editor, type.id);
    fEditedFamilyTypes.push_back(type.id);
    ReloadFamilyTypes();
    ShowFamilyType(type);
}

void CMepSettingsDialog::StoreFamilyTypeSettings(const CMEPSettingsDialog_NewFamilyType& editor, int32_t id) {
    WithSettingsOf(fDiscipline, [&](auto& settings) {
        editor.GetSettings(settings);
        settings.id = id;
        FamilyTypes::Edit(settings);
    });
}

void CMepSettingsDialog::RemoveFamilyType() {
    const int32_t index = GetSelectedFamilyType();
    if (index == -1)
        return;
    sFamilyType type = fFamilyTypes[size_t(index)];
    const std::vector<MCObjectHandle> components = ComponentsOfType(fDiscipline, type.id);
    const std::optional<sFamilyType> successor = Successor(fFamilyTypes, type);
    if (!components.empty() && !successor) {
        gSDK->AlertCritical(TXResStr("MEPSystem", "Alert_FamilyTypeInUse_Title"),
                            FillResourceText(TXResStr("MEPSystem", "Alert_FamilyTypeLast_Advice"),
                                             TXString::ToStringInt(int32_t(components.size()))));
        return;
    }
    CUndoSupport undo(kUndoMethod, "Remove family type");
    const TSystems systems = Systems::Get(fDiscipline, static_cast<unsigned long>(type.id));
    if ((!systems.empty() || !components.empty()) &&
        !ConfirmRemoval(!systems.empty(), components.size(),
                        successor ? FamilyTypeRowText(fDiscipline, *successor) : TXString()))
        return;
    VCOMPtr<IMEPSystemSupport> service(Zeruzid::IID_IMEPSystemSupport);
    for (const sSystem& system : systems)
        RemoveSystem(fDiscipline, system, service.Get());
    if (!components.empty())
        GiveType(components, *successor);
    FamilyTypes::Remove(fDiscipline, type);
    WithSettingsOf(fDiscipline, [&type](auto& settings) {
        settings.id = type.id;
        FamilyTypes::Remove(settings);
    });
    ReloadFamilyTypes();
}

void CMepSettingsDialog::ShowFamilyType(const sFamilyType& type) {
    const TXString text = FamilyTypeRowText(fDiscipline, type);
    for (int32_t row = 0; row < fFamilyTypeList.GetNumRows(); ++row) {
        const int32_t group = fFamilyTypeList.GetRowParent(row);
        if (group == -1 || fFamilyTypeList.GetItemOriginalName(row) != text)
            continue;
        fFamilyTypeList.ExpandRow(group, true);
        fFamilyTypeList.SelectRow(row);
        return;
    }
}

} // namespace VWFC::VWUI

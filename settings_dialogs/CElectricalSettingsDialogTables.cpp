// The electrical definition tables of the "LoadCalculations" page: their lists, refilled whole from the
// working copies so that list row n always shows element n of its copy, and the four buttons under the
// sub-pages, which add, duplicate, edit and remove a row of the table shown through the table's editor.
// References between the tables are by index; the buttons keep them sound.

#include "definitions/ContentFolder.h"
#include "definitions/ElectricalNames.h"
#include "definitions/Units.h"
#include "host/ISDK.h"
#include "host/SDKListBrowser.h"
#include "host/TXResStr.h"
#include "services/Alerts.h"
#include "settings_dialogs/CElectricalSettingsDialog.h"
#include "settings_dialogs/FileNotWrittenAlert.h"
#include "settings_dialogs/SettingsPageSteps.h"

#include <algorithm>
#include <initializer_list>

namespace VWFC::VWUI {

using MEP::Electrical::sCircuitBreakerSize;
using MEP::Electrical::sDemandFactor;
using MEP::Electrical::sDistributionSystem;
using MEP::Electrical::sLoadClassification;
using MEP::Electrical::sVoltageDefinition;
using VWFC::Definitions::Alerts;
using VWFC::Definitions::Units;

namespace {

// One column of a table list as SetUpTableLists describes it.
struct SColumn {
    TXString header;
    const char* name; // the framework keeps the column's width under it
    int16_t width;
    int32_t justification;
};

// Rows stand for the elements of the working copy by position, so the user may not sort them.
void SetUpList(VWListBrowserCtrl& list, std::initializer_list<SColumn> columns) {
    // Columns are added in the order given, and Refill writes its cells by position, so each list
    // here must keep the order of the texts its Reload method returns.
    for (const SColumn& column : columns) {
        VWListBrowserColumn added = list.GetColumn(list.AddColumn(column.header, column.width));
        added.SetColumnKey(column.name);
        added.SetHeaderJustification(column.justification);
    }
    list.EnableSingleLineSelection(true);
    list.EnableSorting(false);
}

// Refills the list with one row per element, the cells as `cells` gives them; the cells from `firstNumber`
// on hold numbers and are right-aligned.
template <class Row, class Cells>
void Refill(VWListBrowserCtrl& list, const std::vector<Row>& rows, size_t firstNumber, Cells cells) {
    // Starting from an empty list keeps row n on element n after an insertion or a removal,
    // without tracking what changed.
    list.DeleteAllRows();
    for (const Row& row : rows) {
        // `cells` must return at least one text, since the first creates the row, and no more
        // texts than the list has columns.
        const std::vector<TXString> texts = cells(row);
        const int32_t added = list.AddRow(texts.front());
        for (size_t column = 0; column < texts.size(); ++column) {
            VWListBrowserItem cell = list.GetItem(added, int32_t(column));
            cell.SetItemText(texts[column]);
            // With firstNumber 1 the name in column 0 keeps its alignment and columns 1 onwards go
            // right; with 0, as for the breaker sizes, the first column goes right too.
            if (column >= firstNumber)
                cell.SetItemJustification(kListBrowserJustifyRight);
        }
    }
}

// Gives the bare number; callers add the unit through WithMark.
TXString Number(double value) {
    return gSDK->NumberToStyledText(value, kNumberStyleGeneral, 0, 0);
}

// Joins the text and the unit mark with a space, so "120" and "V" give "120 V".
TXString WithMark(const TXString& text, const TXString& mark) {
    return text + " " + mark;
}

TXString Global(const char* key) {
    return TXResStr("Global", key);
}

} // namespace

// Gives the five lists their columns, in the order in which CreateLoadCalculationsPage made the
// pages. The second text of each column is a storage key and is not shown.
void CElectricalSettingsDialog::SetUpTableLists() {
    const int32_t left = kListBrowserJustifyLeft;
    const int32_t right = kListBrowserJustifyRight;
    SetUpList(fTablePages[0].list,
              {{Global("param_Name"), "Name", 200, left},
               {SettingsText("DemandFactor"), "DemandFactor", 150, right},
               {SettingsText("LoadClassificationType"), "ClassificationType", 150, right}});
    SetUpList(fTablePages[1].list, {{Global("param_Name"), "Name", 200, left},
                                    {SettingsText("DemandFactor"), "DemandFactor", 150, right},
                                    {SettingsText("AdditionalLoad"), "AdditionalLoad", 150, right}});
    SetUpList(fTablePages[2].list, {{Global("param_Name"), "Name", 150, left},
                                    {SettingsText("Phase"), "Phase", 50, right},
                                    {SettingsText("PhaseConfiguration"), "PhaseConfiguration", 150, right},
                                    {SettingsText("NumWires"), "NumWires", 100, right},
                                    {SettingsText("LtoLVoltage"), "LtoLVoltage", 100, right},
                                    {SettingsText("LToGVoltage"), "LToGVoltage", 100, right}});
    SetUpList(fTablePages[3].list, {{Global("param_Name"), "Name", 200, left},
                                    {Global("param_Minimum"), "Min", 150, right},
                                    {Global("param_Value"), "Val", 150, right},
                                    {Global("param_Maximum"), "Max", 150, right}});
    SetUpList(fTablePages[4].list, {{Global("param_Size"), "Size", 50, right}});
}

// Refills the demand factors and then the load classifications, because a classification's row
// shows the name of its demand factor, which may just have been edited.
void CElectricalSettingsDialog::Reload_DemandFactors() {
    const TXString percent = Units::GetUnitMark(VWFC::Definitions::eUnit_Percentage_Percent);
    const TXString voltAmpere = Units::GetUnitMark(VWFC::Definitions::eUnit_ApparentPower_VoltAmpere);
    Refill(*TableList(kDemandFactorsSubPage), fDemandFactors, 1, [&](const sDemandFactor& factor) {
        return std::vector<TXString>{factor.name, WithMark(Number(factor.factor), percent),
                                     WithMark(Number(factor.additionalLoad), voltAmpere)};
    });
    Reload_LoadClassifications();
}

// The demand factor's name is looked up in fDemandFactors at each refill, not stored in the
// classification, so the text is only as fresh as the last call.
void CElectricalSettingsDialog::Reload_LoadClassifications() {
    Refill(*TableList(kLoadClassificationsSubPage), fLoadClassifications, 1,
           [&](const sLoadClassification& classification) {
               return std::vector<TXString>{
                   classification.name, classification.GetFactor(fDemandFactors).name,
                   MEP::Electrical::GetLoadClassifcationTypeName(classification.type)};
           });
}

void CElectricalSettingsDialog::Reload_VoltageDefinitions() {
    const TXString volt = Units::GetUnitMark(VWFC::Definitions::eUnit_ElectricalTension_Volt);
    Refill(*TableList(kVoltageDefinitionsSubPage), fVoltageDefinitions, 1,
           [&](const sVoltageDefinition& definition) {
               return std::vector<TXString>{definition.name, WithMark(Number(definition.min), volt),
                                            WithMark(Number(definition.value), volt),
                                            WithMark(Number(definition.max), volt)};
           });
}

// A voltage definition that is gone, or has no name, shows as none, its unit mark kept.
void CElectricalSettingsDialog::Reload_DistributionSystems() {
    const TXString volt = Units::GetUnitMark(VWFC::Definitions::eUnit_ElectricalTension_Volt);
    // Looks the voltage up by its index in the working copy. The result's index is -1 when no
    // definition matches, which is one of the two cases shown as none.
    const auto voltage = [&](int32_t index) {
        const sVoltageDefinition definition =
            sVoltageDefinition::GetDefinition(static_cast<unsigned long>(index), fVoltageDefinitions);
        return WithMark(definition.index == -1 || definition.name.IsEmpty() ? Global("choice_None")
                                                                            : definition.name,
                        volt);
    };
    Refill(*TableList(kDistributionSystemsSubPage), fDistributionSystems, 1,
           [&](const sDistributionSystem& system) {
               return std::vector<TXString>{
                   system.name,
                   MEP::Electrical::GetPhaseName(system.phase),
                   MEP::Electrical::GetPhaseConfigurationName(system.phaseConfiguration),
                   TXString::ToStringInt(system.numWires),
                   voltage(system.lineToLine),
                   voltage(system.lineToGround)};
           });
}

void CElectricalSettingsDialog::Reload_CircuitBreakerSizes() {
    const TXString ampere = Units::GetUnitMark(VWFC::Definitions::eUnit_Current_Ampere);
    Refill(*TableList(kCircuitBreakerSizesSubPage), fCircuitBreakerSizes, 0,
           [&](const sCircuitBreakerSize& size) {
               return std::vector<TXString>{WithMark(Number(size.value), ampere)};
           });
}

void CElectricalSettingsDialog::PB_Events(TControlID controlId, VWDialogEventArgs& eventArgs) {
    // Whatever the family-type editor or the removal then do, the circuits of the types are redrawn at OK.
    if (controlId == kEditFamilyType || controlId == kRemoveFamilyType)
        fFamilyTypesEdited = true;
    // While another page is shown, the event belongs to the base. On the load calculations page
    // the base is not called, and ids outside the row buttons are ignored.
    if (!LoadCalculationsShown()) {
        CMepSettingsDialog::PB_Events(controlId, eventArgs);
        return;
    }
    // The range test relies on the ids of the four row buttons being consecutive, with kAddRow
    // first and kRemoveRow last.
    if (controlId >= kAddRow && controlId <= kRemoveRow)
        TableButton(ActiveLoadPage(), controlId);
}

// Picks the rows, the changed flag and the reload method that belong to the sub-page shown.
// ChangeRows then does the same work for each table, and the row type selects the matching
// RunEditor and InUse overloads.
void CElectricalSettingsDialog::TableButton(int32_t loadPage, TControlID button) {
    // The order of the tests matters: a sub-page without a table leaves at the first one, so
    // TableUsable, which turns the page into an array position, is reached for table pages alone.
    if (!TableList(loadPage) || !TableUsable(loadPage))
        return;
    using Self = CElectricalSettingsDialog;
    switch (loadPage) {
    case kLoadClassificationsSubPage:
        ChangeRows(button, loadPage, fLoadClassifications, fLoadClassificationsChanged,
                   &Self::Reload_LoadClassifications);
        break;
    case kDemandFactorsSubPage:
        ChangeRows(button, loadPage, fDemandFactors, fDemandFactorsChanged, &Self::Reload_DemandFactors);
        break;
    case kDistributionSystemsSubPage:
        ChangeRows(button, loadPage, fDistributionSystems, fDistributionSystemsChanged,
                   &Self::Reload_DistributionSystems);
        break;
    case kVoltageDefinitionsSubPage:
        ChangeRows(button, loadPage, fVoltageDefinitions, fVoltageDefinitionsChanged,
                   &Self::Reload_VoltageDefinitions);
        break;
    case kCircuitBreakerSizesSubPage:
        ChangeRows(button, loadPage, fCircuitBreakerSizes, fCircuitBreakerSizesChanged,
                   &Self::Reload_CircuitBreakerSizes);
        break;
    default:
        break;
    }
}

// Tells whether the table can be worked on now. It runs before the button is looked at, so its
// refusals hold for adding, duplicating, editing and removing alike.
bool CElectricalSettingsDialog::TableUsable(int32_t loadPage) {
    // A table whose file will not be written takes no change: the user learns why before editing it.
    const char* const files[] = {sLoadClassification::kFileName, sDemandFactor::kFileName,
                                 sDistributionSystem::kFileName, sVoltageDefinition::kFileName,
                                 sCircuitBreakerSize::kFileName};
    // The file is found by the distance from the first table page: the load classifications are at
    // 0 and the breaker sizes at 4. The sub-page ids must therefore be consecutive and in the
    // order of `files`.
    if (RefuseTableChange(VWFC::Definitions::ContentFolder::kElectricalTables,
                          files[loadPage - kLoadClassificationsSubPage]))
        return false;
    // A classification refers to a demand factor, so without one there is nothing to choose in its
    // editor. The user is told and another pane is selected, and the button press ends there.
    if (loadPage == kLoadClassificationsSubPage && fDemandFactors.empty()) {
        Alerts::NoDemandFactorsFound();
        fLoadTabs.SelectPane(kDemandFactorsPage);
        return false;
    }
    // The same holds for a distribution system, whose line-to-line and line-to-ground voltages
    // refer to voltage definitions.
    if (loadPage == kDistributionSystemsSubPage && fVoltageDefinitions.empty()) {
        Alerts::NoVoltageDefinitionsFound();
        fLoadTabs.SelectPane(kVoltageDefinitionsPage);
        return false;
    }
    return true;
}

// A new row and a duplicate go to the end; an edited row keeps its place and takes the editor's index.
template <class Row>
void CElectricalSettingsDialog::ChangeRows(TControlID button, int32_t loadPage, std::vector<Row>& rows,
                                           bool& changed, void (CElectricalSettingsDialog::*reload)()) {
    // The selected list row is used directly as a position in `rows`, which works because the
    // lists are refilled whole and cannot be sorted.
    const int32_t selected = SelectedDefinition(*TableList(loadPage), rows.size());
    // Adding needs no selection; the other three buttons do nothing without one.
    if (button != kAddRow && selected == -1)
        return;
    if (button == kRemoveRow) {
        // InUse comes before the erase, so an element that others refer to stays, and the rows,
        // the flag and the list are left as they were.
        if (InUse(rows[size_t(selected)]))
            return;
        // Later rows move up by one. References survive this because they are compared with an
        // element's index field and not with its position in the vector.
        rows.erase(rows.begin() + selected);
    } else {
        // The editor works on a copy: an empty row for Add, otherwise the selected one. Cancelling
        // therefore leaves `rows` untouched.
        Row start = button == kAddRow ? Row{} : rows[size_t(selected)];
        // A duplicate must not share the original's index, or references could not tell the two
        // apart. Setting it to -1 marks the copy as having none yet.
        if (button == kDuplicateRow)
            start.index = -1;
        // The result is empty after Cancel, and the return then skips both the changed flag and
        // the reload.
        const std::optional<Row> edited = RunEditor(start);
        if (!edited)
            return;
        if (button == kEditRow)
            rows[size_t(selected)] = *edited;
        else
            rows.push_back(*edited);
    }
    // Reached only after a removal or a confirmed editor, so the flag stays as it was when the
    // user backed out. It is set before the list is refilled from the new rows.
    changed = true;
    (this->*reload)();
}

// Besides answering, this shows the alert that explains the refusal, so it should be called for an
// actual removal and not as a silent query.
bool CElectricalSettingsDialog::InUse(const sDemandFactor& factor) const {
    const bool used =
        std::ranges::any_of(fLoadClassifications, [&](const sLoadClassification& classification) {
            // Compares index fields: a factor with index 3 is in use if some classification's
            // demandFactor is 3, wherever either stands in its table.
            return classification.demandFactor == factor.index;
        });
    if (used)
        Alerts::DemandFactorInUse();
    return used;
}

bool CElectricalSettingsDialog::InUse(const sVoltageDefinition& definition) const {
    const bool used = std::ranges::any_of(fDistributionSystems, [&](const sDistributionSystem& system) {
        // Either voltage is enough: a definition with index 4 is in use by a system whose
        // lineToLine is 7 and lineToGround is 4.
        return system.lineToLine == definition.index || system.lineToGround == definition.index;
    });
    if (used)
        Alerts::VoltageInUse();
    return used;
}

} // namespace VWFC::VWUI

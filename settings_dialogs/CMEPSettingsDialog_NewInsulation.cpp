#include "settings_dialogs/CMEPSettingsDialog_NewInsulation.h"

#include "host/ISDK.h"
#include "host/SDKListBrowser.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"

namespace VWFC::VWUI {

using VWFC::Definitions::sInsulation;
using VWFC::Definitions::sLining;
using VWFC::Definitions::TInsulationRanges;

namespace {

bool IsDefinition(int32_t id, const TXString& name) {
    return id != -1 && !name.IsEmpty();
}

void AddRightAlignedColumn(VWListBrowserCtrl& list, const TXString& title, const TXString& key) {
    VWListBrowserColumn column = list.GetColumn(list.AddColumn(title, 200));
    column.SetColumnKey(key);
    column.SetHeaderJustification(kListBrowserJustifyRight);
}

void SetCell(VWListBrowserCtrl& list, int32_t row, int32_t column, double value) {
    VWListBrowserItem item = list.GetItem(row, column);
    item.SetItemText(gSDK->MeasureToText(value, EMeasureKind::Dimension));
    item.SetItemJustification(kListBrowserJustifyRight);
}

} // namespace

CMEPSettingsDialog_NewInsulation::CMEPSettingsDialog_NewInsulation(MEP::eDiscipline,
                                                                   const sInsulation& insulation) {
    if (IsDefinition(insulation.id, insulation.name))
        fInsulation = insulation;
    fLining.name = fInsulation.name;
}

CMEPSettingsDialog_NewInsulation::CMEPSettingsDialog_NewInsulation(MEP::eDiscipline, const sLining& lining) {
    if (IsDefinition(lining.id, lining.name))
        fLining = lining;
    fInsulation.name = fLining.name;
}

int16_t CMEPSettingsDialog_NewInsulation::RunDialogLayout(const TXString&) {
    return kDialogResult_Failed;
}

sInsulation CMEPSettingsDialog_NewInsulation::Get(TInsulationRanges& ranges) const {
    ranges = fRanges;
    return fInsulation;
}

sLining CMEPSettingsDialog_NewInsulation::GetLining(TInsulationRanges& ranges) const {
    ranges = fRanges;
    return fLining;
}

void CMEPSettingsDialog_NewInsulation::Ranges_OnSetupEvent(VWListBrowserCtrl* list) {
    if (!list)
        return;
    list->EnableSingleLineSelection(true);
    list->EnableSorting(false);
    list->ShowColumnLines(true);
    AddRightAlignedColumn(*list, TXResStr("InsulationObject", "StartingFrom"), "StartingFrom");
    const TXString thickness = TXResStr("Global", "param_Thickness");
    AddRightAlignedColumn(*list, thickness, thickness);
}

void CMEPSettingsDialog_NewInsulation::Ranges_Reload(VWListBrowserCtrl* list,
                                                     const TInsulationRanges& ranges) {
    if (!list)
        return;
    list->DeleteAllRows();
    for (const VWFC::Definitions::sInsulationRange& range : ranges) {
        const int32_t row = list->AddRow(gSDK->MeasureToText(range.from, EMeasureKind::Dimension));
        SetCell(*list, row, 0, range.from);
        SetCell(*list, row, 1, range.thickness);
    }
}

} // namespace VWFC::VWUI

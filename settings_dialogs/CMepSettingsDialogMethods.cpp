// The Calculation page of the discipline settings dialog: the sizing methods (list 90) and the
// friction-factor calculation methods (list 92) registered with the host for the discipline, by this module
// or another, each with its maker and description. The lists only show the methods; family types choose them.

#include "definitions/SizingMethods.h"
#include "host/TXResStr.h"
#include "settings_dialogs/CMepSettingsDialog.h"

namespace VWFC::VWUI {

namespace {

// Column 0 holds the name, the text each row is added with.
enum EMethodColumn : int32_t { kMakerColumn = 1, kDescriptionColumn = 2 };

struct SMethodColumn {
    const char* titleKey; // of "Global"
    const char* key;
    int16_t width;
};

constexpr SMethodColumn kMethodColumns[] = {
    {"param_Name", "CMethod_Name", 150},
    {"param_ProvidedBy", "CMethod_ProvidedBy", 150},
    {"param_Description", "CMethod_Description", 600},
};

} // namespace

void CMepSettingsDialog::SetUpMethodColumns(VWListBrowserCtrl& list) {
    for (const SMethodColumn& column : kMethodColumns)
        list.GetColumn(list.AddColumn(TXResStr("Global", column.titleKey), column.width))
            .SetColumnKey(column.key);
}

void CMepSettingsDialog::ReloadSizingMethods() {
    fSizingMethodList.DeleteAllRows();
    std::vector<VWFC::Definitions::sSizingMethod> methods;
    VWFC::Definitions::SizingMethods::Get(methods, fDiscipline, {});
    for (const VWFC::Definitions::sSizingMethod& method : methods)
        AddSizingMethodRow(&fSizingMethodList, method.name, method.maker, method.description);
}

void CMepSettingsDialog::ReloadCalculationMethods() {
    fCalculationMethodList.DeleteAllRows();
    // The dialog's list is the one the family types name their method from, so it is refreshed with the rows.
    fCalculationMethods.clear();
    VWFC::Definitions::CalculationMethods::Get(fCalculationMethods, {fDiscipline});
    for (const VWFC::Definitions::sCalculationMethod& method : fCalculationMethods)
        AddSizingMethodRow(&fCalculationMethodList, method.name, method.maker, method.description);
}

void CMepSettingsDialog::AddSizingMethodRow(VWListBrowserCtrl* list, const TXString& name,
                                            const TXString& maker, const TXString& description) {
    if (!list)
        return;
    const int32_t row = list->AddRow(name);
    list->GetItem(row, kMakerColumn).SetItemText(maker);
    list->GetItem(row, kDescriptionColumn).SetItemText(description);
}

} // namespace VWFC::VWUI

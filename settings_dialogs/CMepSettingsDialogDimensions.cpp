// The size half of the Materials page: the two lists that show the sizes of the chosen material (list 7
// their use flags, list 72 their lengths), the size buttons and the clicks on the flags. Sizes change only in
// the dialog's working materials; OK writes them to the material files.

#include "host/ISDK.h"
#include "host/SDKListBrowser.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "settings_dialogs/CMEPSettingsDialog_NewDimension.h"
#include "settings_dialogs/CMepSettingsDialog.h"

#include <algorithm>

namespace VWFC::VWUI {

namespace {

constexpr int16_t kSizeWidth = 75;
constexpr int16_t kWideWidth = 100;

// The columns of list 7 after the nominal size, in column order, with the flag each shows.
struct SFlagColumn {
    const char* titleKey;
    const char* key;
    bool sMEPSize::*flag;
};
constexpr SFlagColumn kFlagColumns[] = {{"param_UseAsWidth", "W", &sMEPSize::useAsWidth},
                                        {"param_UseAsHeight", "H", &sMEPSize::useAsHeight},
                                        {"param_UseInLists", "Lists", &sMEPSize::useInLists},
                                        {"param_UseForSizing", "Sizing", &sMEPSize::useForSizing}};

VWListBrowserColumn AddColumn(VWListBrowserCtrl& list, const char* titleKey, const char* key, int16_t width,
                              int32_t justification) {
    VWListBrowserColumn column = list.GetColumn(list.AddColumn(TXResStr("Global", titleKey), width));
    column.SetColumnKey(key);
    column.SetHeaderJustification(justification);
    return column;
}

void SetLength(VWListBrowserCtrl& list, int32_t row, int32_t column, double millimetres) {
    VWListBrowserItem item = list.GetItem(row, column);
    item.SetItemText(gSDK->MeasureToText(millimetres, EMeasureKind::Dimension));
    item.SetItemJustification(kListBrowserJustifyRight);
}

} // namespace

void CMepSettingsDialog::SetUpDimensionLists() {
    fDimensionDisableImage = fDimensionFlagList.AddImageStandard(kListBrowserImageInvisible);
    fDimensionEnableImage = fDimensionFlagList.AddImageStandard(kListBrowserImageCheckmark);
    fDimensionFlagList.EnableSingleLineSelection(true);
    AddColumn(fDimensionFlagList, "param_ND", "ND", kSizeWidth, kListBrowserJustifyRight);
    for (const SFlagColumn& column : kFlagColumns)
        AddFlagColumn(fDimensionFlagList, TXResStr("Global", column.titleKey), column.key, kWideWidth,
                      fDimensionDisableImage, fDimensionEnableImage);
    fDimensionFlagList.EnableSorting(false);
    fDimensionFlagList.SetHelpText(FillResourceText(
        TXResStr("MEPSettings", "dialog_LB_Dim_GeneralComponent_Help"), gSDK->GetLengthUnitMark()));

    const struct {
        const char* titleKey;
        const char* key;
        int16_t width;
    } lengthColumns[] = {{"param_ND", "ND", kSizeWidth},
                         {"param_OD", "OD", kSizeWidth},
                         {"param_ID", "ID", kSizeWidth},
                         {"param_Thickness", "T", kWideWidth},
                         {"param_MaxLength", "ML", kWideWidth}};
    for (const auto& column : lengthColumns)
        AddColumn(fDimensionSizeList, column.titleKey, column.key, column.width, kListBrowserJustifyRight);
}

void CMepSettingsDialog::ReloadDimensions() {
    fDimensionFlagList.DeleteAllRows();
    fDimensionSizeList.DeleteAllRows();
    const sMEPMaterial* material = ChosenMaterial();
    // Without a material the field shows its initial value rather than that of a material no longer chosen.
    fRoughnessField.SetValue(material ? material->roughness : 0.0, kEditControlDimension);
    if (!material)
        return;
    int32_t row = 0;
    for (const sMEPSize& size : material->sizes)
        ShowDimension(size, row++);
}

// Each list shows the chosen material's sizes in their order, row for row, which a click on a flag and the
// size buttons rely on: a size added, edited or removed changes its own row of both lists, never the others.
void CMepSettingsDialog::ShowDimension(const sMEPSize& size, int32_t row) {
    const int32_t flagRow = fDimensionFlagList.InsertRow(row, size.nominal);
    fDimensionFlagList.GetItem(flagRow, 0).SetItemJustification(kListBrowserJustifyRight);
    int32_t column = 1;
    for (const SFlagColumn& flag : kFlagColumns)
        fDimensionFlagList.GetItem(flagRow, column++)
            .SetItemImage(size.*flag.flag ? fDimensionEnableImage : fDimensionDisableImage);

    const int32_t sizeRow = fDimensionSizeList.InsertRow(row, size.nominal);
    fDimensionSizeList.GetItem(sizeRow, 0).SetItemJustification(kListBrowserJustifyRight);
    column = 1;
    for (const double length : {size.outer, size.inner, size.thickness, size.maxLength})
        SetLength(fDimensionSizeList, sizeRow, column++, length);
}

sMEPSize CMepSettingsDialog::GetSelectedDimension(VWListBrowserCtrl* list) const {
    const sMEPSize* size = SizeAtSelection(list);
    return size ? *size : sMEPSize{};
}

const sMEPSize* CMepSettingsDialog::SizeAtSelection(VWListBrowserCtrl* list) const {
    const sMEPMaterial* material = ChosenMaterial();
    const std::vector<int32_t> rows = list ? list->GetSelectedRows() : std::vector<int32_t>();
    if (!material || rows.size() != 1 || size_t(rows.front()) >= material->sizes.size())
        return nullptr;
    return &material->sizes[size_t(rows.front())];
}

void CMepSettingsDialog::InsertDimension(const sMEPSize& size) {
    sMEPMaterial& material = *ChosenMaterial();
    const auto row = std::ranges::find_if(material.sizes,
                                          [&](const sMEPSize& other) { return other.outer > size.outer; }) -
                     material.sizes.begin();
    material.sizes.insert(material.sizes.begin() + row, size);
    ShowDimension(size, int32_t(row));
}

// A nominal size an old file lists twice names two rows, so the size is taken by its row, never found again
// by its nominal.
void CMepSettingsDialog::RemoveDimensionAt(int32_t row) {
    sMEPMaterial& material = *ChosenMaterial();
    material.sizes.erase(material.sizes.begin() + row);
    fDimensionFlagList.DeleteRow(row);
    fDimensionSizeList.DeleteRow(row);
}

VWListBrowserCtrl* CMepSettingsDialog::ActiveDimensionList() {
    VWListBrowserCtrl& list =
        fDimensionTabs.GetSelectedPane() == kSegmentComponentPage ? fDimensionSizeList : fDimensionFlagList;
    return list.GetModel() ? &list : nullptr;
}

void CMepSettingsDialog::NewDimension() {
    fDimensionsChanged = true;
    const sMEPMaterial* material = ChosenMaterial();
    if (!ActiveDimensionList() || !material)
        return;
    CMEPSettingsDialog_NewDimension editor;
    editor.SetMaterialSizes(material->sizes, nullptr);
    if (editor.RunDialogLayout("") != kDialogResult_OK)
        return;
    InsertDimension(editor.GetDimension());
}

void CMepSettingsDialog::EditDimension() {
    fDimensionsChanged = true;
    const sMEPSize* selected = SizeAtSelection(ActiveDimensionList());
    if (!selected)
        return;
    sMEPMaterial& material = *ChosenMaterial();
    // The editor refuses the nominal of every other row: a row of a nominal an old file lists twice takes
    // a nominal of its own.
    CMEPSettingsDialog_NewDimension editor;
    editor.SetDimension(*selected);
    editor.SetMaterialSizes(material.sizes, selected);
    if (editor.RunDialogLayout("") != kDialogResult_OK)
        return;
    RemoveDimensionAt(int32_t(selected - material.sizes.data()));
    InsertDimension(editor.GetDimension());
}

void CMepSettingsDialog::RemoveDimension() {
    fDimensionsChanged = true;
    const sMEPSize* selected = SizeAtSelection(ActiveDimensionList());
    if (!selected)
        return;
    RemoveDimensionAt(int32_t(selected - ChosenMaterial()->sizes.data()));
}

void CMepSettingsDialog::DimensionFlagClicked(VWDialogEventArgs& eventArgs) {
    const int32_t column = eventArgs.GetListBrowserColumn();
    sMEPMaterial* material = ChosenMaterial();
    if (!material || column < 1 || size_t(column) > std::size(kFlagColumns))
        return;
    bool sMEPSize::*const flag = kFlagColumns[column - 1].flag;
    for (const int32_t row : fDimensionFlagList.GetSelectedRows()) {
        if (size_t(row) >= material->sizes.size())
            continue;
        material->sizes[size_t(row)].*flag =
            fDimensionFlagList.GetItem(row, column).GetItemImage() == fDimensionEnableImage;
    }
    fDimensionsChanged = true;
}

} // namespace VWFC::VWUI

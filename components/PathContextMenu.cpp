#include "components/PathContextMenu.h"

#include "components/VWPathObj.h"
#include "definitions/Units.h"
#include "frame/CRealDialog.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"

namespace Zeruzid {

using VWFC::Definitions::Units;
using VWFC::VWObjects::VWPathObj;

void PathContextMenu::Init(VazavaZerev::Extension::IContextMenuProvider* provider) {
    if (!provider)
        return;
    provider->AddSeparator();
    fIDs[kSelectUpwards] = provider->AddItem(TXResStr("Global", "ContextMenu_SelectUpwards"));
    fIDs[kSelectDownwards] = provider->AddItem(TXResStr("Global", "ContextMenu_SelectDownwards"));
    fIDs[kReverse] = provider->AddItem(TXResStr("Vazavazerev/Strings/700 ObjInfo Palette.vwstrings", "210"));
    fIDs[kDivideSlope] = provider->AddItem(TXResStr("Global", "ContextMenu_DivideSlope"));
    fIDs[kApplySlope] = provider->AddItem(TXResStr("Global", "ContextMenu_ApplySlope"));
    provider->AddSeparator();
}

PathContextMenu::eItem PathContextMenu::Chosen(int32_t itemID) const {
    for (size_t item = 0; item < kItems; ++item)
        if (fIDs[item] != -1 && int16_t(fIDs[item]) == int16_t(itemID))
            return eItem(item);
    return kItems;
}

void PathContextMenu::DivideSlope(MCObjectHandle object) {
    VWPathObj(object).DivideSlope();
    gSDK->ResetObject(object);
}

void PathContextMenu::ApplySlopeFromDialog(MCObjectHandle object) {
    VWPathObj path(object);
    const double shown = -Units::WorldPercentageToDouble(VWFC::Definitions::eUnit_Percentage_Percent,
                                                         path.GetParamReal("Slope"),
                                                         VWFC::Definitions::eUnitPrecision_NoRounding);
    VWFC::VWUI::CRealDialog dialog(TXResStr("Global", "dialog_ChooseSlope"), shown, kEditControlReal);
    if (dialog.RunDialogLayout("") != kDialogResult_OK)
        return;
    path.ApplySlope(dialog.GetValue() / 100);
    gSDK->ResetObject(object);
}

} // namespace Zeruzid

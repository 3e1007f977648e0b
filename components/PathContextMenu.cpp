#include "components/PathContextMenu.h"

#include "components/VWPathObj.h"
#include "definitions/Units.h"
#include "frame/CRealDialog.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"

#include <algorithm>
#include <cmath>

namespace Zeruzid {

using VWFC::Definitions::Units;
using VWFC::VWObjects::VWPathObj;

namespace {

// A dialog field keeps a dozen significant digits: a value within this share of the one shown is the one
// shown.
constexpr double kUnchangedTolerance = 1e-9;

} // namespace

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
    const double shown =
        Units::WorldPercentageToDouble(VWFC::Definitions::eUnit_Percentage_Percent, path.GetPlanFall(),
                                       VWFC::Definitions::eUnitPrecision_NoRounding);
    VWFC::VWUI::CRealDialog dialog(TXResStr("Global", "dialog_ChooseSlope"), shown, kEditControlReal);
    if (dialog.RunDialogLayout("") != kDialogResult_OK)
        return;
    // The field gives back the number it showed, to its own precision: applying that would even out a
    // path that falls unevenly.
    const double entered = dialog.GetValue();
    if (std::abs(entered - shown) <= kUnchangedTolerance * std::max(1.0, std::abs(shown)))
        return;
    path.ApplySlope(entered / 100);
    gSDK->ResetObject(object);
}

} // namespace Zeruzid

// The context menu of a component: selecting the network up or down from the selection, reversing the
// path and giving it an even or a chosen slope.

#include "components/MEPComponent_EventSink.h"

#include "components/VWMEPComponentObj.h"
#include "components/VWPathObj.h"
#include "definitions/Units.h"
#include "frame/CRealDialog.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"

namespace Zeruzid {

using VWFC::Definitions::Units;
using VWFC::VWObjects::VWMEPComponentObj;
using VWFC::VWObjects::VWPathObj;

void MEPComponent_EventSink::OnContextMenuInit(VazavaZerev::Extension::IContextMenuProvider* provider) {
    if (!provider)
        return;
    provider->AddSeparator();
    fMenuItemIDs[kSelectUpwards] = provider->AddItem(TXResStr("Global", "ContextMenu_SelectUpwards"));
    fMenuItemIDs[kSelectDownwards] = provider->AddItem(TXResStr("Global", "ContextMenu_SelectDownwards"));
    fMenuItemIDs[kReverse] =
        provider->AddItem(TXResStr("Vazavazerev/Strings/700 ObjInfo Palette.vwstrings", "210"));
    fMenuItemIDs[kDivideSlope] = provider->AddItem(TXResStr("Global", "ContextMenu_DivideSlope"));
    fMenuItemIDs[kApplySlope] = provider->AddItem(TXResStr("Global", "ContextMenu_ApplySlope"));
    provider->AddSeparator();
}

EventResult
MEPComponent_EventSink::OnContextMenuEvent(const VazavaZerev::Extension::ObjectContextMenuEvent& event) {
    // Ids are compared as the host's 16-bit item numbers; an item never added (-1) matches no choice.
    const auto chosen = [&event, this](eMenuItem item) {
        return fMenuItemIDs[item] != -1 && int16_t(fMenuItemIDs[item]) == int16_t(event.itemID);
    };
    const MCObjectHandle object = GetParametricHandle();
    if (chosen(kSelectDownwards)) {
        VWMEPComponentObj::SelectNetwork(true);
    } else if (chosen(kSelectUpwards)) {
        VWMEPComponentObj::SelectNetwork(false);
    } else if (chosen(kReverse)) {
        VWPathObj::ReversePath(object);
    } else if (chosen(kDivideSlope)) {
        VWPathObj(object).DivideSlope();
        gSDK->ResetObject(object);
        return kParametricEventResult_Done;
    } else if (chosen(kApplySlope)) {
        ApplySlopeFromDialog(object);
        return kParametricEventResult_Done;
    }
    return event.itemID;
}

// The dialog shows the negated slope, so that a run falling along its path shows a positive value.
void MEPComponent_EventSink::ApplySlopeFromDialog(MCObjectHandle object) {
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

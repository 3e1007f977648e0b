/*
 * Carries out the four insulation commands in two stages: it first settles on one change, built
 * from the chooser's answer or as a plain removal, and then applies that change to each selected
 * component and placeholder of one discipline. The first selected object fixes the discipline and,
 * for an addition, the size given to the chooser. Because asking and applying are apart, the user
 * answers once however many objects are selected, and a cancelled dialog ends the command before
 * any object is touched.
 */
#include "components/CMenu_ManageInsulation.h"

#include "components/ComponentsIdentifiers.h"
#include "components/VWInsulationContainerObject.h"
#include "components/VWMEPComponentObj.h"
#include "definitions/DefinitionsIdentifiers.h"
#include "definitions/MEPMaterialSupport.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "placeholders/VWMEPPlaceholderObj.h"
#include "services/Alerts.h"
#include "services/SearchObjects.h"
#include "settings_dialogs/CMEPSettingsDialog_SelectInsulation.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace Zeruzid {

using VWFC::VWObjects::VWInsulationContainerObject;
using VWFC::VWObjects::VWMEPComponentObj;
using VWFC::VWObjects::VWMEPPlaceholderObj;

namespace {

// The values are the item numbers that DoInterface receives, so they must follow the order of the
// item list in the menu's constructor: moving an entry there without moving it here would run the
// wrong command.
enum EManageInsulationItem : int32_t {
    kItemAddInsulation = 1,
    kItemAddLining = 2,
    kItemRemoveInsulation = 3,
    kItemRemoveLining = 4,
};

using Change = std::function<void(VWInsulationContainerObject&)>;

// The size the chooser matches the ranges with: the larger of the width and height rows, outer for an
// insulation and inner for a lining. A round component's height row measures nothing: its width alone.
double SizeForChooser(const sMEPDimension& dimension, bool lining) {
    // A rectangular duct with outer width 300 and outer height 400 gives 400 for an insulation; if
    // its inner sides are 280 and 380, a lining gets 380. A round one of outer width 110 returns
    // 110 whatever its height row holds.
    const double width = lining ? dimension.width.inner : dimension.width.outer;
    if (dimension.shape == MEP::kRound)
        return width;
    return std::max(width, lining ? dimension.height.inner : dimension.height.outer);
}

// The first object's start dimension and its by-range flag of the insulation or lining: a placeholder's
// from its wrapper, a component's from its wrapper with the discipline's materials; false for a component
// without the material service.
bool FirstObjectSizes(MCObjectHandle first, MEP::eDiscipline discipline, MEP::eComponentType kind,
                      bool lining, sMEPDimension& dimension, bool& byRange) {
    // Placeholders are dealt with first because their wrapper needs no material service; only the
    // component path below can fail.
    if (kind == MEP::kPlaceholder) {
        const VWMEPPlaceholderObj placeholder(first, false);
        placeholder.GetDimensions(dimension);
        byRange = placeholder.GetThicknessByRange(lining);
        return true;
    }
    VCOMPtr<VazavaZerev::Objects::IMEPMaterialSupport> materials(IID_IMEPMaterialSupport);
    if (!materials)
        return false;
    const VWMEPComponentObj component(first, materials->GetMaterials(discipline));
    component.GetDimensions(dimension, false);
    byRange = component.GetThicknessByRange(lining);
    return true;
}

// Asks the chooser for the definition to add and makes the change; none when the user does not confirm,
// or without the material service for a component.
std::optional<Change> AskForAddition(MCObjectHandle first, MEP::eDiscipline discipline,
                                     MEP::eComponentType kind, bool lining) {
    sMEPDimension dimension;
    bool byRangeNow = false;
    if (!FirstObjectSizes(first, discipline, kind, lining, dimension, byRangeNow))
        return std::nullopt;

    // The flag read from the first object is passed in as the current by-range state; the user's
    // answer comes back separately through byRange below.
    VWFC::VWUI::CMEPSettingsDialog_SelectInsulation dialog(discipline, SizeForChooser(dimension, lining),
                                                           lining, byRangeNow);
    if (dialog.RunDialogLayout("") != kDialogResult_OK)
        return std::nullopt;
    double thickness = 0;
    bool byRange = false;
    if (lining) {
        const VWFC::Definitions::sLining chosen = dialog.GetLining(thickness, byRange);
        // The closure captures by value, since the dialog and these locals are gone by the time
        // DoInterface calls it. Every selected object thus gets the same definition and thickness,
        // including those whose size differs from the first one's. The last argument of
        // SetThicknessByRange picks the lining's flag here and the insulation's flag in the other
        // closure.
        return [=](VWInsulationContainerObject& object) {
            object.AddLining(chosen, thickness);
            object.SetThicknessByRange(byRange, true);
        };
    }
    const VWFC::Definitions::sInsulation chosen = dialog.Get(thickness, byRange);
    return [=](VWInsulationContainerObject& object) {
        object.AddInsulation(chosen, thickness);
        object.SetThicknessByRange(byRange, false);
    };
}

} // namespace

void CMenu_ManageInsulation_EventSink::DoInterface(int32_t item) {
    SearchObjects search;
    const SearchObjects::Results selected = search.Search(TraversalOptions::AllSelected);
    MEP::eDiscipline discipline = MEP::kDisciplineNone;
    MEP::eComponentType componentType = MEP::kComponentNone;
    // The emptiness test must stay first, as front() on an empty result is undefined. The
    // placeholder query runs only when the component query says no, and whichever succeeds has
    // filled in the discipline and the kind.
    if (selected.empty() ||
        !(VWMEPComponentObj::GetComponentType(selected.front(), discipline, componentType) ||
          VWMEPPlaceholderObj::GetType(selected.front(), discipline, componentType))) {
        VWFC::Definitions::Alerts::NoObjectsSelected();
        return;
    }
    // The lists are gathered by discipline and not by selection, so the loop at the end filters
    // them. In a mixed selection whose first object is a pipe, selected ducts are left as they
    // are.
    std::vector<MCObjectHandle> candidates = VWMEPComponentObj::GetAll(discipline);
    const std::vector<MCObjectHandle> placeholders =
        VWMEPPlaceholderObj::GetAll(discipline, TraversalOptions::AllDrawing);
    candidates.insert(candidates.end(), placeholders.begin(), placeholders.end());
    if (candidates.empty()) {
        VWFC::Definitions::Alerts::NoObjectsSelected();
        return;
    }

    std::optional<Change> change;
    switch (item) {
    case kItemAddInsulation:
    case kItemAddLining:
        // Both disciplines are loaded before the chooser opens, whichever one is selected, so the
        // record formats that loading creates exist by then.
        fDuctLinings = VWFC::Definitions::Lining::GetLinings(MEP::kDucting);
        fPipeLinings = VWFC::Definitions::Lining::GetLinings(MEP::kPiping);
        fDuctInsulations = VWFC::Definitions::Insulation::Get(MEP::kDucting);
        fPipeInsulations = VWFC::Definitions::Insulation::Get(MEP::kPiping);
        change = AskForAddition(selected.front(), discipline, componentType, item == kItemAddLining);
        break;
    case kItemRemoveInsulation:
        // A removal needs no answer from the user, so its change captures nothing and is always
        // present.
        change = [](VWInsulationContainerObject& object) { object.RemoveInsulation(); };
        break;
    case kItemRemoveLining:
        change = [](VWInsulationContainerObject& object) { object.RemoveLining(); };
        break;
    default:
        break;
    }
    // The change is empty after a cancelled chooser, a missing material service or an unknown item
    // number. Leaving here, before the undo support is constructed, keeps such a run from opening
    // an undo event.
    if (!change)
        return;

    CUndoSupport undo(kUndoMethod, "Modify Insulation");
    for (MCObjectHandle object : candidates) {
        if (!gSDK->IsSelected(object))
            continue;
        // The object goes to the undo support before it is changed, because the event has to hold
        // its earlier state; the reset follows the change so that the regenerated geometry shows
        // it.
        undo.AddBothSwapObject(object);
        VWInsulationContainerObject container(object);
        (*change)(container);
        container.ResetObject();
    }
}

CMenu_ManageInsulation::CMenu_ManageInsulation(CallBackBlock* callbackBlock)
    : VWExtensionMenu(callbackBlock, "qf_ManageInsulation", 0,
                      {"ManageInsulation", "menu_title", "menu_category", "menu_help", 22, 28, 0},
                      {{"AddInsulation", "menu_help"},
                       {"AddLining", "menu_help"},
                       {"RemoveInsulation", "menu_help"},
                       {"RemoveLining", "menu_help"}}) {}

const VWIID& CMenu_ManageInsulation::_GetIID() {
    return IID_CMenu_ManageInsulation;
}

VWFC::PluginSupport::VWMenu_EventSink* CMenu_ManageInsulation::CreateMenuEventSink() {
    // The definition lists are members of the sink, so one sink's loaded lists are not shared with
    // another's.
    return new CMenu_ManageInsulation_EventSink(this);
}

} // namespace Zeruzid

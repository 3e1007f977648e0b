// The equipment pane's reactions to the user's edits, after every row has seen the edit: the symbol
// buttons, the connector selectors, the connector group, editing a connector's system and taking a connector
// out of its system. Every matching button runs, in pane order.

#include "equipment/CProviderShapePane_MEPEquipment.h"

#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"
#include "connectors/VWMEPConnectorObj.h"
#include "definitions/Systems.h"
#include "frame/UndoSupport.h"
#include "host/CGenericParamProvider.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWParametricObj.h"
#include "services/UtilityContents.h"
#include "services/UtilityLayers.h"
#include "services/UtilityResources.h"

#include <memory>
#include <vector>

namespace Zeruzid {

using VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange;
using VWFC::Tools::CGenericParamProvider;
using VWFC::VWObjects::VWParametricObj;

namespace {

constexpr ResourceType kSymbolDefinitions = 16;
// Every equipment type chooses its symbols from the air terminals' library folder.
constexpr const char* kSymbolFolder = "Zeruzid/Duct - Air Terminals";
constexpr int16_t kProfileGroup = 4;

} // namespace

bool CProviderShapePane_MEPEquipment::OnWidgetChange(SShapePaneWidgetOnWidgetChange& change, bool& needsReset,
                                                     bool& changeAccepted) {
    changeAccepted = true;
    if (!fObject)
        return true;
    fWidgets.OnWidgetChange(fObject, change, needsReset);
    const int32_t id = change.fWidgetID;
    if (fWidgets.IsWidget(id, "ButtonSelectSymbol"))
        SelectSymbol(change, needsReset);
    if (fWidgets.IsWidget(id, "ButtonModifySymbol")) {
        ModifySymbol();
        needsReset = false;
    }
    for (const Section& section : kSections)
        if (IsSectionWidget(id, section, "ButtonToggleConnectors")) {
            needsReset = false;
            StepConnectors(section, change);
        }
    if (fWidgets.IsWidget(id, "ButtonManageConnectors") && IsParametric())
        gSDK->EnterSpecialGroup(fObject, kProfileGroup);
    for (const Section& section : kSections) {
        if (IsSectionWidget(id, section, "ButtonEditSystem")) {
            needsReset = false;
            EditSystem(section);
        }
        if (IsSectionWidget(id, section, "ButtonRemoveFromSystem")) {
            needsReset = true;
            RemoveFromSystem(section);
        }
    }
    return true;
}

// The chosen symbol goes to the pane's object and to the other selected objects of its type that the host's
// walk through the selection names, before and after it; a style's record format takes it alone.
void CProviderShapePane_MEPEquipment::SelectSymbol(const SShapePaneWidgetOnWidgetChange& change,
                                                   bool& needsReset) {
    needsReset = false;
    if (!fSymbols)
        return;
    fSymbols->InitByType(kSymbolDefinitions);
    fSymbols->AddLocation(VazavaZerev::Filing::eFolderSpecifier_PluginContent, kSymbolFolder);
    fSymbols->SetSelectedItem(CGenericParamProvider(fObject).GetParamString("Symbol"));
    VWFC::VWUI::CChooseResourceDialog chooser(fSymbols, {});
    if (chooser.RunDialogLayout("") != kDialogResult_OK)
        return;
    std::vector<MCObjectHandle> objects{fObject};
    if (!IsRecordFormat()) {
        const TXString typeName = gSDK->GetParametricName(fObject);
        for (const bool forward : {true, false}) {
            if (!(forward ? change.fForward : change.fBackward))
                continue;
            for (MCObjectHandle object = NextSelectedObject(fObject, forward); object;
                 object = NextSelectedObject(object, forward))
                if (VWParametricObj::IsParametricObject(object, typeName))
                    objects.push_back(object);
        }
    }
    const TXString symbol = chooser.GetSelectedSymbol();
    CUndoSupport undo;
    for (const MCObjectHandle object : objects) {
        undo.AddBeforeSwapObject(object);
        CGenericParamProvider params(object);
        params.SetParamString("Symbol", symbol);
        if (VWParametricObj::IsParametricObject(object)) {
            params.SetParamBool("__ReloadConnectors", true);
            gSDK->ResetObject(object);
        }
        undo.AddAfterSwapObject(object);
    }
    needsReset = true;
}

void CProviderShapePane_MEPEquipment::ModifySymbol() {
    if (const MCObjectHandle symbol =
            Utility::SymbolDefinitionNamed(CGenericParamProvider(fObject).GetParamString("Symbol")))
        Utility::EnterObjectGroup(symbol);
}

void CProviderShapePane_MEPEquipment::StepConnectors(const Section& section,
                                                     SShapePaneWidgetOnWidgetChange& change) {
    const CurrentConnector current = Current(section.discipline);
    if (current.count == 0)
        return;
    uint64_t& index = CurrentIndex(section.discipline);
    const uint64_t at = current.position - 1;
    switch (change.fPartCode) {
    case kSelectorPartMarkAgain:
        index = at;
        break;
    case kSelectorPartPrevious:
        index = at == 0 ? current.count - 1 : at - 1;
        break;
    case kSelectorPartNext:
        index = (at + 1) % current.count;
        break;
    default:
        change.fAnswer = change.fDefaultAnswer;
        return;
    }
    if (!change.fMarker)
        return;
    VWFC::Math::VWPoint3D position = Current(section.discipline).base->position;
    position.z += Utility::GetLayerElevation(nullptr);
    change.fMarker->MarkPoint(position.AsWorldPt3());
}

void CProviderShapePane_MEPEquipment::EditSystem(const Section& section) {
    VCOMPtr<VazavaZerev::Objects::IMEPSystemSupport> service(IID_IMEPSystemSupport);
    const VWFC::VWObjects::sConnectorBaseData* connector = Current(section.discipline).base;
    if (!service || !connector)
        return;
    const int32_t systemIndex = VWFC::VWObjects::VWMEPConnectorObj::GetAssignedSystemIndex(connector->object);
    VWFC::Definitions::sSystem system;
    if (systemIndex < 0 ||
        !VWFC::Definitions::Systems::Get(section.discipline, static_cast<unsigned long>(systemIndex), system))
        return;
    service->SetActiveSystem(section.discipline, system);
    service->ActivateTool(section.discipline);
}

void CProviderShapePane_MEPEquipment::RemoveFromSystem(const Section& section) {
    const VWFC::VWObjects::sConnectorBaseData* connector = Current(section.discipline).base;
    if (!connector)
        return;
    const std::unique_ptr<VWFC::VWObjects::VWMEPConnectorObj> wrapper(
        VWFC::VWObjects::VWMEPConnectorObj::GetConnectorPointer(connector->object));
    if (!wrapper)
        return;
    CUndoSupport undo;
    undo.AddBeforeSwapObject(fObject);
    wrapper->RemoveFromSystem();
    undo.AddAfterSwapObject(fObject);
}

} // namespace Zeruzid

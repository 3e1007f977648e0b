// The pieces of the connector panes that the equipment pane and the electrical device pane share.

#include "equipment/ConnectorPaneSupport.h"

#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"
#include "connectors/VWMEPConnectorObj.h"
#include "definitions/Systems.h"
#include "frame/IProviderShapePaneExt.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "host/VWParametricObj.h"
#include "services/UtilityContents.h"
#include "services/UtilityLayers.h"
#include "services/UtilityResources.h"

#include <memory>

namespace Zeruzid {

using VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange;
using VWFC::PluginSupport::CWidgetsEditProvider;
using VWFC::VWObjects::VWParametricObj;

// Passes an empty text as the label and sets the indent alone, so the pane itself has to fill in
// the value.
CWidgetsEditProvider::CWidget UnlabelledPopup::OnAddWidget(CWidgetsEditProvider& rows, int indent) {
    CWidgetsEditProvider::CWidget row = rows.AddWidget(GetWidgetID(), kWidgetPopUp, TXString());
    row.SetIndent(indent);
    return row;
}

TXString HostText(const char* file, const char* key) {
    return TXString(TXResource(file, key));
}

std::vector<sTXString2TXStringSTLUnsortedMap> NumberedChoices(std::initializer_list<const char*> keys) {
    std::vector<sTXString2TXStringSTLUnsortedMap> pairs;
    // The key is the list's size before the push, so the first text gets "0" and the third "2".
    // The order of the keys therefore fixes the values; putting a new one in the middle renumbers
    // those after it.
    for (const char* key : keys)
        pairs.push_back({TXString::ToStringInt(int32_t(pairs.size())), TXResStr("Global", key)});
    return pairs;
}

// Prints the position as given, so a caller holding a zero-based index has to add one first.
TXString ConnectorCounterText(size_t position, size_t count) {
    return TXString::ToStringInt(int32_t(position)) + "/" + TXString::ToStringInt(int32_t(count));
}

bool StepConnectorIndex(SShapePaneWidgetOnWidgetChange& change, uint64_t& index, size_t count) {
    // The stored index may lie past the end, for instance after the list got shorter, so it is
    // reduced first. With index 7 and count 3, at is 1: previous gives 0, next gives 2, and mark
    // again stores 1. A count of 0 would divide by zero.
    const uint64_t at = index % count;
    switch (change.fPartCode) {
    case kSelectorPartMarkAgain:
        index = at;
        return true;
    case kSelectorPartPrevious:
        // The index is unsigned, so 0 - 1 would become a huge number; the first connector is
        // handled apart.
        index = at == 0 ? count - 1 : at - 1;
        return true;
    case kSelectorPartNext:
        index = (at + 1) % count;
        return true;
    default:
        // The index stays as it was, unreduced, since this part does not belong to the selector.
        change.fAnswer = change.fDefaultAnswer;
        return false;
    }
}

void MarkConnector(SShapePaneWidgetOnWidgetChange& change,
                   const VWFC::VWObjects::sConnectorBaseData& connector) {
    if (!change.fMarker)
        return;
    // A copy is lifted, so the connector record keeps its own height.
    VWFC::Math::VWPoint3D position = connector.position;
    position.z += Utility::GetLayerElevation(nullptr);
    change.fMarker->MarkPoint(position.AsWorldPt3());
}

std::vector<MCObjectHandle> ObjectsOfChange(MCObjectHandle object,
                                            const SShapePaneWidgetOnWidgetChange& change, bool recordFormat) {
    std::vector<MCObjectHandle> objects{object};
    if (recordFormat)
        return objects;
    const TXString typeName = gSDK->GetParametricName(object);
    // Each direction starts again from the object shown. The result holds that object first, then
    // the matches after it, then those before it, nearest first in the order of the walk.
    for (const bool forward : {true, false}) {
        if (!(forward ? change.fForward : change.fBackward))
            continue;
        // The walk goes on from the object just found even when its type differs, so a selected
        // wall between two matching objects is passed over and does not end the search.
        for (MCObjectHandle next =
                 VazavaZerev::Extension::IProviderShapePaneExt::NextSelectedObject(object, forward);
             next; next = VazavaZerev::Extension::IProviderShapePaneExt::NextSelectedObject(next, forward))
            if (VWParametricObj::IsParametricObject(next, typeName))
                objects.push_back(next);
    }
    return objects;
}

void ChangeSymbolParameters(const std::vector<MCObjectHandle>& objects,
                            const std::function<void(VWFC::Tools::CGenericParamProvider&)>& set,
                            bool reloadConnectors) {
    // Lives through the whole loop, which is what puts the changes of all the objects into one
    // undo step.
    CUndoSupport undo;
    for (const MCObjectHandle object : objects) {
        undo.AddBeforeSwapObject(object);
        VWFC::Tools::CGenericParamProvider params(object);
        set(params);
        // An object that is no plug-in object keeps just what set wrote. For the others the flag
        // is written after set, so set cannot override it, and before the reset, so the
        // regeneration finds it in place.
        if (VWParametricObj::IsParametricObject(object)) {
            params.SetParamBool("__ReloadConnectors", reloadConnectors);
            gSDK->ResetObject(object);
        }
        // Recorded after the reset, so that redo brings back the regenerated object and not just
        // its changed parameters.
        undo.AddAfterSwapObject(object);
    }
}

// The parameter holds a symbol name; when no definition is found for it, no group is entered.
void EditSymbolNamedBy(MCObjectHandle object, const char* parameter) {
    if (const MCObjectHandle symbol = Utility::SymbolDefinitionNamed(
            VWFC::Tools::CGenericParamProvider(object).GetParamString(parameter)))
        Utility::EnterObjectGroup(symbol);
}

void EditConnectorSystem(MEP::eDiscipline discipline, const VWFC::VWObjects::sConnectorBaseData* connector) {
    VCOMPtr<VazavaZerev::Objects::IMEPSystemSupport> service(IID_IMEPSystemSupport);
    if (!service || !connector)
        return;
    // A negative index means there is no system to look up. It is tested before the cast, as -1
    // would turn into a very large unsigned number.
    const int32_t systemIndex = VWFC::VWObjects::VWMEPConnectorObj::GetAssignedSystemIndex(connector->object);
    VWFC::Definitions::sSystem system;
    if (systemIndex < 0 ||
        !VWFC::Definitions::Systems::Get(discipline, static_cast<unsigned long>(systemIndex), system))
        return;
    // The system is made active before the tool is chosen, so the tool starts with the connector's
    // system already set.
    service->SetActiveSystem(discipline, system);
    service->ActivateTool(discipline);
}

bool RemoveConnectorFromSystem(MCObjectHandle connector, MCObjectHandle recorded) {
    if (!connector)
        return false;
    // The wrapper is owned here and deleted on return; the connector object in the drawing is not.
    const std::unique_ptr<VWFC::VWObjects::VWMEPConnectorObj> wrapper(
        VWFC::VWObjects::VWMEPConnectorObj::GetConnectorPointer(connector));
    if (!wrapper)
        return false;
    // Opened after both checks, so a call that returns false records nothing.
    CUndoSupport undo;
    undo.AddBeforeSwapObject(recorded);
    wrapper->RemoveFromSystem();
    undo.AddAfterSwapObject(recorded);
    return true;
}

} // namespace Zeruzid

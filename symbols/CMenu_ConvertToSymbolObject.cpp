/*
 * Exchanges selected symbol instances for symbol objects that carry over their placement and data.
 * The instances are collected first and converted one at a time inside a single undo event. For
 * each, the new object is completely set up before the old instance is deleted, so a failure on
 * the way leaves the instance in the drawing.
 */
#include "symbols/CMenu_ConvertToSymbolObject.h"

#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "services/Alerts.h"
#include "services/SearchObjects.h"
#include "services/UtilityLayers.h"
#include "services/UtilityResources.h"
#include "symbols/SymbolObjectRecords.h"
#include "symbols/VWSymbolObjectObj.h"

namespace Zeruzid {

using VWFC::VWObjects::VWSymbolObjectObj;

namespace {

// Replaces the instance by a symbol object; the instance stays when its definition is missing or the host
// makes no symbol object.
void ConvertInstance(MCObjectHandle instance) {
    const MCObjectHandle definition = gSDK->GetSymbolDefinition(instance);
    if (!definition)
        return;
    // Matrix, scale, layer, class and records are all read from the instance, which therefore has
    // to exist until the copying is done.
    TransformMatrix matrix;
    gSDK->GetEntityMatrix(instance, matrix);
    const Utility::SymbolInstanceScale scale = Utility::GetSymbolInstanceScale(instance);
    // Created at the default place; the instance's matrix, set below, brings it to its position
    // and rotation.
    const MCObjectHandle object = gSDK->CreateCustomObject(VWSymbolObjectObj::kUniversalName, {}, 0);
    if (!VWSymbolObjectObj::IsSymbolObjectObj(object))
        return;
    if (const MCObjectHandle layer = Utility::GetLayer(instance))
        gSDK->AddObjectToContainer(object, layer);
    {
        VWSymbolObjectObj symbolObject(object);
        symbolObject.SetReferenceSymbol(gSDK->GetObjectName(definition));
        gSDK->SetEntityMatrix(object, matrix);
        symbolObject.SetSymbolScale(scale.type, scale.x, scale.y, scale.z);
        symbolObject.ResetLabelPosition();
        symbolObject.SetSymbolObjectClass(gSDK->ClassIndexToName(gSDK->GetObjectClass(instance)));
    }
    CopyPlainRecords(instance, object);
    // The reset follows the parameters and the records, so the object is rebuilt from its final
    // values.
    gSDK->ResetObject(object);
    // The instance is handed to the undo event before its deletion, so that undo can bring it
    // back.
    gSDK->AddBeforeSwapObject(instance);
    gSDK->DeleteObject(instance);
}

} // namespace

int32_t CMenu_ConvertToSymbolObject_EventSink::ConvertToSymbolObject() {
    SearchObjects search;
    const SearchObjects::Results instances =
        search.Search(TraversalOptions::AllSelectedAndEditable, ObjectKinds::SymbolInstance);
    // A second, wider search tells an empty selection from one without editable instances. With
    // only walls selected the run goes on, converts nothing and reports 0.
    if (SearchObjects().Search(TraversalOptions::AllSelected).empty()) {
        VWFC::Definitions::Alerts::NoObjectsSelected();
        return 0;
    }
    CUndoSupport undo(kUndoMethod, "Convert to SymbolObject");
    for (const MCObjectHandle instance : instances)
        ConvertInstance(instance);
    // The number is that of the instances found: if 5 were found and 1 has no definition, the text
    // still says 5.
    gSDK->AlertInform(FillResourceText(TXResStr("SymbolObject", "Alert_Converted_Title"),
                                       TXString::ToStringInt(int32_t(instances.size()))),
                      "", true);
    return 0;
}

void CMenu_ConvertToSymbolObject_EventSink::DoInterface(int32_t) {
    ConvertToSymbolObject();
}

CMenu_ConvertToSymbolObject::CMenu_ConvertToSymbolObject(CallBackBlock* callbackBlock)
    : VWExtensionMenu(callbackBlock, "ConvertToSymbolObject", 1,
                      {"SymbolObject", "menu_title", "menu_category", "menu_help", 20, 28, 0}) {}

VWFC::PluginSupport::VWMenu_EventSink* CMenu_ConvertToSymbolObject::CreateMenuEventSink() {
    return new CMenu_ConvertToSymbolObject_EventSink(this);
}

} // namespace Zeruzid

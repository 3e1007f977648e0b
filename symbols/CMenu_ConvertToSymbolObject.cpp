#include "symbols/CMenu_ConvertToSymbolObject.h"

#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "services/Alerts.h"
#include "services/SearchObjects.h"
#include "symbols/SymbolObjectRecords.h"
#include "symbols/VWSymbolObjectObj.h"

namespace Zeruzid {

using VWFC::VWObjects::VWSymbolObjectObj;

namespace {

// The instance's scale as the host keeps it: object variable 101 the scale type (a 16-bit value), 102 to 104
// the factors along X, Y and Z (reals); a value of another type counts as 0.
constexpr int16_t kObjectVariableScaleType = 101;
constexpr int16_t kObjectVariableScaleX = 102;

struct InstanceScale {
    int16_t type = 0;
    double factors[3] = {0, 0, 0};
};

InstanceScale ScaleOf(MCObjectHandle instance) {
    InstanceScale scale;
    for (int16_t axis = 0; axis < 3; ++axis) {
        TVariableBlock value;
        if (gSDK->GetObjectVariable(instance, int16_t(kObjectVariableScaleX + axis), value))
            value.GetReal(scale.factors[axis]);
    }
    TVariableBlock type;
    if (gSDK->GetObjectVariable(instance, kObjectVariableScaleType, type))
        type.GetInt16(scale.type);
    return scale;
}

// The layer that holds the instance directly; null inside a group or another container.
MCObjectHandle LayerHolding(MCObjectHandle object) {
    const MCObjectHandle parent = gSDK->ParentObject(object);
    return parent && gSDK->GetObjectType(parent) == ObjectKinds::Layer ? parent : nullptr;
}

// Replaces the instance by a symbol object; the instance stays when its definition is missing or the host
// makes no symbol object.
void ConvertInstance(MCObjectHandle instance) {
    const MCObjectHandle definition = gSDK->GetSymbolDefinition(instance);
    if (!definition)
        return;
    TransformMatrix matrix;
    gSDK->GetEntityMatrix(instance, matrix);
    const InstanceScale scale = ScaleOf(instance);
    const MCObjectHandle object = gSDK->CreateCustomObject(VWSymbolObjectObj::kUniversalName, {}, 0);
    if (!VWSymbolObjectObj::IsSymbolObjectObj(object))
        return;
    if (const MCObjectHandle layer = LayerHolding(instance))
        gSDK->AddObjectToContainer(object, layer);
    {
        VWSymbolObjectObj symbolObject(object);
        symbolObject.SetReferenceSymbol(gSDK->GetObjectName(definition));
        gSDK->SetEntityMatrix(object, matrix);
        symbolObject.SetSymbolScale(scale.type, scale.factors[0], scale.factors[1], scale.factors[2]);
        symbolObject.ResetLabelPosition();
        symbolObject.SetSymbolObjectClass(gSDK->ClassIndexToName(gSDK->GetObjectClass(instance)));
    }
    CopyPlainRecords(instance, object);
    gSDK->ResetObject(object);
    gSDK->AddBeforeSwapObject(instance);
    gSDK->DeleteObject(instance);
}

} // namespace

int32_t CMenu_ConvertToSymbolObject_EventSink::ConvertToSymbolObject() {
    SearchObjects search;
    const SearchObjects::Results instances =
        search.Search(TraversalOptions::AllSelectedAndEditable, ObjectKinds::SymbolInstance);
    if (SearchObjects().Search(TraversalOptions::AllSelected).empty()) {
        VWFC::Definitions::Alerts::NoObjectsSelected();
        return 0;
    }
    CUndoSupport undo(kUndoMethod, "Convert to SymbolObject");
    for (const MCObjectHandle instance : instances)
        ConvertInstance(instance);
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

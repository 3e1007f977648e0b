// The further layers a symbol object is shown on: their internal indices in the object's hidden record
// "SymbolObject_Layers" (fields "Layer1" onwards, -1 ends the list) and the layer references made there.

#include "symbols/VWSymbolObjectObj.h"

#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWRecordFormatObj.h"
#include "host/VWRecordObj.h"
#include "services/UtilityLayers.h"
#include "services/UtilityRecords.h"
#include "symbols/SymbolObjectRecords.h"

#include <algorithm>

namespace VWFC::VWObjects {

namespace {

constexpr int32_t kNoLayer = -1;
constexpr int16_t kInitialLayerFields = 10;

TXString LayerFieldName(size_t index) {
    return "Layer" + TXString::ToStringInt(int64_t(index) + 1);
}

// The format "SymbolObject_Layers", made hidden with its first ten fields when no object bears the name.
void EnsureLayersFormat() {
    bool created = false;
    const MCObjectHandle handle = Utility::GetFormat(created, VWSymbolObjectObj::kLayersRecord, false);
    if (!created)
        return;
    VWRecordFormatObj format(handle);
    for (int16_t index = 0; index < kInitialLayerFields; ++index)
        format.AddParamLong(LayerFieldName(size_t(index)), kNoLayer, true);
}

} // namespace

// A record attached here holds -1 throughout: reading it from the next regeneration on gives the same
// empty list.
void VWSymbolObjectObj::ReadLayerList() {
    EnsureLayersFormat();
    if (!gSDK->GetRecordByName(fObject, kLayersRecord)) {
        VWRecordObj(fObject, kLayersRecord, true);
        return;
    }
    fLayerList = Zeruzid::StoredLayerList(fObject);
}

// A listed layer of another kind than the object's own gets no reference, unless the object lies in a
// container rather than directly in a layer. Layers that are gone, and the layer that holds the object
// (through its containers too), are skipped.
void VWSymbolObjectObj::MakeLayerReferences() {
    const MCObjectHandle directLayer = Utility::GetLayer(fObject);
    const int16_t ownType = directLayer ? gSDK->GetLayerType(directLayer) : int16_t(eLayerType_All);
    const MCObjectHandle ownLayer = Utility::GetHoldingLayer(fObject);
    for (const int32_t index : fLayerList) {
        const MCObjectHandle layer = InternalIndex2Handle(index);
        const int16_t type = gSDK->GetLayerType(layer);
        if (type == 0 || layer == ownLayer)
            continue;
        if (ownType != eLayerType_All && ownType != type)
            continue;
        if (gSDK->CreateLayerReference(fObject, layer))
            ++fReferenceCount;
    }
}

// The fields that are missing count from the format's own: an object without its record adds no second
// "Layer1".
void VWSymbolObjectObj::SetLayerList(const std::vector<int32_t>& layers) {
    CUndoSupport undo;
    fLayerList = layers;
    VWRecordFormatObj format{TXString(kLayersRecord)};
    const size_t fieldCount = size_t(std::max<int16_t>(format.GetParamCount(), 0));
    const MCObjectHandle handle = gSDK->GetRecordByName(fObject, kLayersRecord);
    VWRecordObj record(handle);
    if (handle) {
        undo.AddBothSwapObject(handle);
        for (size_t index = 0; index < size_t(record.GetParamCount()); ++index)
            record.SetParamLong(int16_t(index), index < layers.size() ? layers[index] : kNoLayer);
    }
    if (layers.size() <= fieldCount || !format.GetThisObject())
        return;
    undo.AddBothSwapObject(format);
    for (size_t index = fieldCount; index < layers.size(); ++index) {
        const int16_t field = format.AddParamLong(LayerFieldName(index), kNoLayer, true);
        if (handle && field >= 0)
            record.SetParamLong(field, layers[index]);
    }
}

} // namespace VWFC::VWObjects

/*
 * Reads, strips and copies the records attached to an object. Removal and copying both walk a list
 * of handles gathered by RecordsOf, but they sort the records by different tests: removal spares
 * the parametric record and two records known by name, while copying leaves out parametric records
 * alone.
 */
#include "symbols/SymbolObjectRecords.h"

#include "host/ISDK.h"
#include "host/VWRecordObj.h"
#include "symbols/VWSymbolObjectObj.h"

namespace Zeruzid {

using VWFC::VWObjects::VWSymbolObjectObj;

namespace {

// A layer field's value that ends the list.
constexpr int32_t kSymbolObjectNoLayer = -1;

bool IsParametricRecord(MCObjectHandle record) {
    return gSDK->IsParametricFormat(gSDK->GetRecordFormat(record));
}

TXString FormatNameOf(MCObjectHandle record) {
    return gSDK->GetObjectName(gSDK->GetRecordFormat(record));
}

// The records the object keeps when its reference symbol changes.
bool IsOwnRecord(MCObjectHandle record) {
    const TXString name = FormatNameOf(record);
    return IsParametricRecord(record) || name == VWSymbolObjectObj::kLayersRecord ||
           name == kSymbolObjectFieldsRecord;
}

// Gathers the handles before anything changes: detaching a record while counting through GetRecord
// would shift the later indices and skip the record after it. Null answers are left out.
std::vector<MCObjectHandle> RecordsOf(MCObjectHandle object) {
    std::vector<MCObjectHandle> records;
    const int16_t count = gSDK->GetNumRecords(object);
    for (int16_t index = 0; index < count; ++index)
        if (const MCObjectHandle record = gSDK->GetRecord(object, index))
            records.push_back(record);
    return records;
}

} // namespace

std::vector<int32_t> StoredLayerList(MCObjectHandle object) {
    std::vector<int32_t> layers;
    const VWFC::VWObjects::VWRecordObj record(
        gSDK->GetRecordByName(object, VWSymbolObjectObj::kLayersRecord));
    const int16_t count = record.GetParamCount();
    for (int16_t index = 0; index < count; ++index) {
        const int32_t layer = record.GetParamLong(index);
        // Fields holding 4, 7, -1, 9 give {4, 7}: whatever follows the first -1 is ignored.
        if (layer == kSymbolObjectNoLayer)
            break;
        layers.push_back(layer);
    }
    return layers;
}

void RemoveReferenceSymbolRecords(MCObjectHandle object) {
    for (const MCObjectHandle record : RecordsOf(object)) {
        if (IsOwnRecord(record))
            continue;
        // Must come before the detaching, while the record still hangs on the object.
        gSDK->AddBeforeSwapObject(record);
        gSDK->DetachRecord(object, record);
    }
}

// A layers or fields record of the source is copied too, since IsOwnRecord plays no part here.
void CopyPlainRecords(MCObjectHandle source, MCObjectHandle target) {
    for (const MCObjectHandle record : RecordsOf(source))
        if (!IsParametricRecord(record))
            gSDK->AttachRecordCopy(target, record);
}

} // namespace Zeruzid

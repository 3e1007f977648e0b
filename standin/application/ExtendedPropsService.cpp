/*
 * Appends each property setting to one list and answers lookups from that list. Both setters go
 * through Record, which adds the program variable's value at that moment; earlier entries stay, so
 * a property set twice has two. Object handles are checked against the open document before they
 * are used.
 */
#include "standin/application/ExtendedPropsService.h"

#include "standin/application/Application.h"

namespace Standin {

int32_t ExtendedPropsService::GetObjectReferenceNumber(MCObjectHandle object) {
    return fApp.Doc().Contains(object) ? fApp.Doc().ReferenceNumber(object) : 0;
}

bool ExtendedPropsService::SetObjectProperty(int32_t objectID, int16_t propertyID, bool value) {
    Record(objectID, propertyID, false, value ? 1 : 0);
    return true;
}

bool ExtendedPropsService::SetObjectPropertyChar(int32_t objectID, int16_t propertyID, uint8_t value) {
    Record(objectID, propertyID, true, value);
    return true;
}

IWidgetsEditor* ExtendedPropsService::RecreateWidgets(MCObjectHandle object) {
    return fApp.Doc().Contains(object) ? fApp.ObjectInfo().RecreateRows(object) : nullptr;
}

std::optional<int32_t> ExtendedPropsService::Value(int32_t objectID, int16_t propertyID) const {
    // Searched from the back: after setting 1 and then 0, the answer is 0.
    for (auto record = fRecords.rbegin(); record != fRecords.rend(); ++record)
        if (record->objectID == objectID && record->propertyID == propertyID)
            return record->value;
    return std::nullopt;
}

void ExtendedPropsService::Record(int32_t objectID, int16_t propertyID, bool oneByte, int32_t value) {
    // Stays empty when the variable cannot be fetched or its block does not read as a 16-bit
    // integer, which keeps that case apart from a value of 0.
    std::optional<int16_t> variable590;
    TVariableBlock block;
    int16_t current = 0;
    if (fApp.Doc().GetProgramVariable(VazavaZerev::Extension::kProgramVariable_ExtendedProps, block) &&
        block.GetInt16(current))
        variable590 = current;
    fRecords.push_back({objectID, propertyID, oneByte, value, variable590});
}

std::vector<ExtendedPropertyRecord> ExtendedPropsService::RecordsOf(int32_t objectID) const {
    std::vector<ExtendedPropertyRecord> records;
    for (const ExtendedPropertyRecord& record : fRecords)
        if (record.objectID == objectID)
            records.push_back(record);
    return records;
}

} // namespace Standin

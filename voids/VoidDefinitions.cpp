/*
 * Carries void definitions between a list in memory and the tagged rows on the settings record.
 * ReadDefinition and WriteDefinition handle one row each and are handed to the row helpers of
 * VoidStores, so the two must agree on every value id and type.
 */
#include "voids/VoidDefinitions.h"

#include "voids/VoidSettings.h"
#include "voids/VoidStores.h"

namespace VWFC::Definitions {

using VoidStores::Value;
using VWFC::Tools::VWDataSerializerSimple;

namespace {

// Load and Save must use the same tag; under a changed one, definitions already stored in
// documents would not be found.
constexpr OSType kDefinitionsTag = MakeOSType("QVVD");

// A member kept as 16 bits in the store, widened when read.
bool ReadNarrow(const VWDataSerializerSimple& store, int16_t id, uint32_t row, int32_t& member) {
    // The getter fills a 16-bit variable, so the value passes through this local; when it fails,
    // the member keeps what it held.
    int16_t stored = 0;
    if (!store.GetValueOutSint16(Value(id), row, stored))
        return false;
    member = stored;
    return true;
}

// The chain stops at the first value that fails, so a false result can leave the definition partly
// filled.
bool ReadDefinition(const VWDataSerializerSimple& store, uint32_t row, sVoidDefinition& definition) {
    return store.GetValueOutTXString(Value(1), row, definition.identifier) &&
           store.GetValueOutTXString(Value(2), row, definition.name) &&
           store.GetValueOutSint16(Value(3), row, definition.objectType) &&
           store.GetValueOutTXString(Value(4), row, definition.objectName) &&
           ReadNarrow(store, 5, row, definition.discipline) &&
           store.GetValueOutTXString(Value(6), row, definition.value) &&
           store.GetValueOutTXString(Value(7), row, definition.fieldName) &&
           store.GetValueOutTXString(Value(8), row, definition.recordName) &&
           ReadNarrow(store, 9, row, definition.filterKind) &&
           store.GetValueOutTXString(Value(10), row, definition.scriptName);
}

void WriteDefinition(VWDataSerializerSimple& store, uint32_t row, const sVoidDefinition& definition) {
    store.SetValueTXString(Value(1), row, definition.identifier);
    store.SetValueTXString(Value(2), row, definition.name);
    store.SetValueSint16(Value(3), row, definition.objectType);
    store.SetValueTXString(Value(4), row, definition.objectName);
    // The cast suits members from -32768 to 32767: discipline 5 reads back as 5, while 40000 would
    // come back as -25536.
    store.SetValueSint16(Value(5), row, int16_t(definition.discipline));
    store.SetValueTXString(Value(6), row, definition.value);
    store.SetValueTXString(Value(7), row, definition.fieldName);
    store.SetValueTXString(Value(8), row, definition.recordName);
    store.SetValueSint16(Value(9), row, int16_t(definition.filterKind));
    store.SetValueTXString(Value(10), row, definition.scriptName);
}

} // namespace

bool CVoidDefinitions::Load(std::vector<sVoidDefinition>& definitions) {
    if (const MCObjectHandle record = CVoidSettings::GetCreateRF_VoidSettings()) {
        const std::vector<sVoidDefinition> stored =
            VoidStores::ReadRows<sVoidDefinition>(record, kDefinitionsTag, ReadDefinition);
        // Appending keeps what the caller passed in: two entries and three stored rows give five,
        // and loading twice into one list doubles the definitions.
        definitions.insert(definitions.end(), stored.begin(), stored.end());
    }
    return !definitions.empty();
}

void CVoidDefinitions::Save(const std::vector<sVoidDefinition>& definitions) {
    if (const MCObjectHandle record = CVoidSettings::GetCreateRF_VoidSettings())
        VoidStores::RewriteRows(record, kDefinitionsTag, definitions, WriteDefinition,
                                VoidStores::eUndoRecord::kByCaller);
}

} // namespace VWFC::Definitions

#pragma once
// The extended properties an object type declares when the host initialises it: booleans and one-byte
// values by property id, set in the order of the type's list after program variable 590 has been set to 3.

#include "host/HostTypes.h"

#include <cstdint>
#include <span>

namespace Zeruzid {

struct sExtendedProperty {
    int16_t id = 0;
    bool oneByte = false; // a one-byte value; a boolean (0 or 1) otherwise
    uint8_t value = 0;
};

constexpr sExtendedProperty BooleanProperty(int16_t id, bool value) {
    return {id, false, uint8_t(value ? 1 : 0)};
}
constexpr sExtendedProperty ByteProperty(int16_t id, uint8_t value) {
    return {id, true, value};
}

// Sets program variable 590 to 3, then each property of the list for the object type, in order; only the
// program variable when the host offers no extended-properties interface.
void DeclareExtendedProperties(int32_t objectTypeID, std::span<const sExtendedProperty> properties);

} // namespace Zeruzid

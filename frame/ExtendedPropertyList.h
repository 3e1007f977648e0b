#pragma once
// The extended properties an object type declares when the host initialises it: booleans and one-byte
// values by property id, set in the order of the type's list, for most types after program variable 590 has
// been set to 3.

#include "host/HostTypes.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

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

// Properties 2 to 53 as the connectors and the segment label declare them, in their order.
inline constexpr sExtendedProperty kPointObjectProperties[] = {
    BooleanProperty(2, false),  ByteProperty(3, 0),         BooleanProperty(4, false),
    BooleanProperty(5, false),  BooleanProperty(6, false),  BooleanProperty(7, true),
    BooleanProperty(8, false),  BooleanProperty(9, false),  ByteProperty(10, 3),
    ByteProperty(11, 8),        BooleanProperty(14, false), BooleanProperty(15, false),
    BooleanProperty(17, true),  BooleanProperty(18, false), BooleanProperty(19, false),
    BooleanProperty(20, false), BooleanProperty(21, false), BooleanProperty(22, false),
    BooleanProperty(23, false), ByteProperty(24, 3),        BooleanProperty(25, true),
    BooleanProperty(26, false), BooleanProperty(27, false), BooleanProperty(28, false),
    BooleanProperty(29, false), BooleanProperty(30, false), BooleanProperty(31, false),
    ByteProperty(32, 0),        BooleanProperty(35, false), BooleanProperty(36, false),
    BooleanProperty(38, false), BooleanProperty(39, false), BooleanProperty(40, true),
    BooleanProperty(41, false), BooleanProperty(42, false), BooleanProperty(44, true),
    BooleanProperty(45, false), ByteProperty(46, 1),        BooleanProperty(47, false),
    BooleanProperty(53, true),
};

// The lists one after another.
std::vector<sExtendedProperty>
JoinedProperties(std::initializer_list<std::span<const sExtendedProperty>> lists);

// Sets program variable 590 to 3, then each property of the list for the object type, in order; only the
// program variable when the host offers no extended-properties interface.
void DeclareExtendedProperties(int32_t objectTypeID, std::span<const sExtendedProperty> properties);
// Each property of the list for the object type, in order, program variable 590 left as it is; nothing when
// the host offers no extended-properties interface.
void SetExtendedProperties(int32_t objectTypeID, std::span<const sExtendedProperty> properties);

} // namespace Zeruzid

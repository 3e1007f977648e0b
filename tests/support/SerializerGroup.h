#pragma once
// How the host numbers a data serializer's group in an object's tagged values.

#include <cstdint>

// Group n without sub-group: the group number in the low half, sub-group 0xFFFF in the high half.
constexpr int32_t SerializerGroup(int32_t n) {
    return int32_t(0xFFFF0000u | uint32_t(n));
}

#pragma once
// Numbered host requests that the module makes through GS_Kludge, with the blocks they take. Each answers
// 0 when the host did what was asked.

#include "host/HostTypes.h"

#include <array>
#include <cstddef>
#include <variant>

// Dashed 3D segments: in, an SDashedSegment3D; out, nothing.
inline constexpr int16_t kHostRequest_DashedSegment3D = 18;
// Associations between objects: in, an SVariantRequest; out, nothing.
inline constexpr int16_t kHostRequest_Association = 3463;
// A notification to every listener of the host: in, an SNotification; out, nothing.
inline constexpr int16_t kHostRequest_Notify = 5573;

// One argument slot of a request: empty, an object, an integer or a number.
using VariantSlot = std::variant<std::monostate, MCObjectHandle, int16_t, int32_t, double>;

// A request with an operation code and its arguments in order.
struct SVariantRequest {
    int16_t operation = 0;
    std::array<VariantSlot, 8> arguments;
};

// Association operations and kinds. An association request takes three arguments: the first object, the
// kind and the second object. A reset association regenerates the second object whenever the first is
// reset; a delete association deletes the second object together with the first.
inline constexpr int16_t kAssociationOperation_Add = 19;
inline constexpr int16_t kAssociationOperation_Remove = 20;
inline constexpr int16_t kAssociationKind_Delete = 5;
inline constexpr int16_t kAssociationKind_ResetBy =
    6; // how the second object of a reset association lists it
inline constexpr int16_t kAssociationKind_Reset = 17;

// A dashed line in space: its ends and the lengths of its dashes and of the gaps between them.
struct SDashedSegment3D {
    WorldPt3 start;
    WorldPt3 end;
    double dashLength = 0;
    double gapLength = 0;
};

// The block of a notification: the four-character code, then a 64-bit value at the next 8-byte boundary.
struct SNotification {
    OSType code = 0;
    int64_t data = 0;
};
static_assert(offsetof(SNotification, data) == 8);

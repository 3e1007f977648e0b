#pragma once
// The extended properties the path-based plug-in types declare to the host (the routing placeholders as
// they stand; the components add one more), in the order the host is told them.

#include "frame/ExtendedPropertyList.h"

namespace Zeruzid {

inline constexpr sExtendedProperty kPathObjectProperties[] = {
    ByteProperty(1, 2),         BooleanProperty(2, false),  ByteProperty(3, 3),
    BooleanProperty(4, false),  BooleanProperty(5, false),  BooleanProperty(6, false),
    BooleanProperty(7, true),   BooleanProperty(8, false),  BooleanProperty(9, true),
    ByteProperty(10, 0),        ByteProperty(11, 8),        BooleanProperty(14, true),
    BooleanProperty(15, false), BooleanProperty(17, true),  BooleanProperty(18, true),
    BooleanProperty(19, true),  BooleanProperty(20, true),  BooleanProperty(21, true),
    BooleanProperty(22, false), BooleanProperty(23, false), ByteProperty(24, 3),
    BooleanProperty(25, true),  BooleanProperty(26, false), BooleanProperty(27, false),
    BooleanProperty(28, false), BooleanProperty(29, false), BooleanProperty(30, false),
    BooleanProperty(31, false), BooleanProperty(35, false), BooleanProperty(36, false),
    BooleanProperty(38, false), BooleanProperty(39, true),  BooleanProperty(40, false),
    BooleanProperty(41, true),  BooleanProperty(42, false), BooleanProperty(44, true),
    BooleanProperty(45, false), BooleanProperty(47, true),  ByteProperty(81, 2),
};

} // namespace Zeruzid

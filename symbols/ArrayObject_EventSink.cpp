#include "symbols/ArrayObject_EventSink.h"

#include "frame/ExtendedPropertyList.h"
#include "symbols/VWArrayObj.h"

namespace Zeruzid {

namespace {

// Declared before program variable 590 is set to 3, then after it.
constexpr sExtendedProperty kArrayObjectPropertiesBefore[] = {
    ByteProperty(81, 2),      BooleanProperty(30, false), ByteProperty(1, 1),         ByteProperty(24, 0),
    BooleanProperty(8, true), BooleanProperty(12, true),  BooleanProperty(17, false),
};
constexpr sExtendedProperty kArrayObjectPropertiesAfter[] = {
    BooleanProperty(18, true),  BooleanProperty(19, false), BooleanProperty(40, false),
    BooleanProperty(45, false), BooleanProperty(50, true),
};

// What the array answers the host once its properties are declared.
constexpr EventResult kArrayObjectPropertiesDeclared = -12;

} // namespace

EventResult ArrayObject_EventSink::Recalculate() {
    return VWFC::VWObjects::VWArrayObj(GetParametricHandle()).Recalculate();
}

EventResult ArrayObject_EventSink::OnInitXProperties(int32_t objectTypeID) {
    SetExtendedProperties(objectTypeID, kArrayObjectPropertiesBefore);
    DeclareExtendedProperties(objectTypeID, kArrayObjectPropertiesAfter);
    return kArrayObjectPropertiesDeclared;
}

} // namespace Zeruzid

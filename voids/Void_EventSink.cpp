/*
 * Regenerates a void through VWVoidObj and sets up its type's extended properties from two fixed
 * tables.
 */
#include "voids/Void_EventSink.h"

#include "frame/ExtendedPropertyList.h"
#include "frame/ParameterLimits.h"
#include "voids/VWVoidObj.h"

namespace Zeruzid {

namespace {

constexpr sExtendedProperty kPropertiesBefore590[] = {
    BooleanProperty(7, false), BooleanProperty(30, false), ByteProperty(1, 1),         ByteProperty(24, 0),
    BooleanProperty(8, false), BooleanProperty(12, false), BooleanProperty(17, false),
};
constexpr sExtendedProperty kPropertiesAfter590[] = {
    BooleanProperty(18, true),  BooleanProperty(19, true),  BooleanProperty(40, false),
    BooleanProperty(45, false), BooleanProperty(50, false), ByteProperty(81, 2),
};

} // namespace

EventResult Void_EventSink::Recalculate() {
    // Comes first because the regeneration below works on the same object and sees the parameters
    // as this call leaves them.
    VWFC::PluginSupport::ReadWithinTypeLimits(GetParametricHandle());
    return VWFC::VWObjects::VWVoidObj(GetParametricHandle()).Recalculate();
}

EventResult Void_EventSink::OnInitXProperties(int32_t objectTypeID) {
    // The order of the two calls matters: moving a property between the tables changes whether it
    // is declared before or after variable 590 is set.
    SetExtendedProperties(objectTypeID, kPropertiesBefore590);
    DeclareExtendedProperties(objectTypeID, kPropertiesAfter590);
    return kParametricEventResult_Done;
}

} // namespace Zeruzid

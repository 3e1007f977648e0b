/*
 * Answers the host's events for insulation and lining objects. The property table is fixed at
 * compile time and handed over when the type is initialised, while a regenerate event goes through
 * the limits check and then to the wrapper, whose result is returned to the host.
 */
#include "components/InsulationObject_EventSink.h"

#include "components/VWInsulationObj.h"
#include "frame/ExtendedPropertyList.h"
#include "frame/ParameterLimits.h"

namespace Zeruzid {

namespace {

// The one-byte properties by ascending id, then the boolean ones by ascending id.
constexpr sExtendedProperty kProperties[] = {
    ByteProperty(1, 2),         ByteProperty(3, 3),         ByteProperty(10, 0),
    ByteProperty(11, 8),        ByteProperty(24, 3),        ByteProperty(81, 2),
    BooleanProperty(2, false),  BooleanProperty(4, false),  BooleanProperty(5, false),
    BooleanProperty(6, false),  BooleanProperty(7, true),   BooleanProperty(8, false),
    BooleanProperty(9, true),   BooleanProperty(14, true),  BooleanProperty(15, false),
    BooleanProperty(17, true),  BooleanProperty(18, true),  BooleanProperty(19, true),
    BooleanProperty(20, false), BooleanProperty(21, false), BooleanProperty(22, false),
    BooleanProperty(23, false), BooleanProperty(25, true),  BooleanProperty(26, false),
    BooleanProperty(27, false), BooleanProperty(28, false), BooleanProperty(29, false),
    BooleanProperty(30, false), BooleanProperty(31, false), BooleanProperty(35, false),
    BooleanProperty(36, false), BooleanProperty(38, false), BooleanProperty(39, true),
    BooleanProperty(40, false), BooleanProperty(41, true),  BooleanProperty(42, false),
    BooleanProperty(44, true),  BooleanProperty(45, false), BooleanProperty(47, false)};

} // namespace

EventResult InsulationObject_EventSink::Recalculate() {
    // The limits are applied before the wrapper is made, so that the body is drawn from parameters
    // that have already passed them.
    VWFC::PluginSupport::ReadWithinTypeLimits(GetParametricHandle());
    VWFC::VWObjects::VWInsulationObj insulation(GetParametricHandle());
    return insulation.Recalculate();
}

EventResult InsulationObject_EventSink::OnInitXProperties(int32_t objectTypeID) {
    // The whole table is declared in one call for the type, not for a single object.
    DeclareExtendedProperties(objectTypeID, kProperties);
    return kParametricEventResult_Done;
}

EventResult InsulationObject_EventSink::OnAddState(const ParametricObjectState& state) {
    // Only the type is kept, and each state overwrites the one before; until the first arrives the
    // value is -1.
    fLastState = state.type;
    return kParametricEventResult_Done;
}

} // namespace Zeruzid

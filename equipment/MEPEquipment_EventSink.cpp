/*
 * Answers the host's events for defining an equipment object type and for its plug-in styles.
 * Defining a type declares the property table below through the base sink. The style events keep
 * no state here: each passes the handle of the event's object to VWStyledParametricObj and returns
 * what the framework's default handler answers. Only the end of a style's creation does more, as
 * it hands over the style map before that default runs.
 */
#include "equipment/MEPEquipment_EventSink.h"

#include "equipment/VWEquipmentKinds.h"
#include "frame/VWStyledParametricObj.h"

namespace Zeruzid {

namespace {

using VWFC::PluginSupport::VWStyledParametricObj;

// Each entry pairs a property id with the value it is declared with, as a boolean or a byte. The
// order of the entries is the order of declaration, so 49, 54 and 55 come before the ascending
// rest; keep it when adding an entry.
constexpr sExtendedProperty kEquipmentProperties[] = {
    BooleanProperty(49, true),  BooleanProperty(54, false), BooleanProperty(55, false),
    ByteProperty(1, 1),         BooleanProperty(2, false),  ByteProperty(3, 0),
    BooleanProperty(4, false),  BooleanProperty(5, false),  BooleanProperty(6, false),
    BooleanProperty(7, true),   BooleanProperty(8, true),   ByteProperty(10, 0),
    ByteProperty(11, 8),        BooleanProperty(12, true),  BooleanProperty(14, false),
    BooleanProperty(15, false), BooleanProperty(17, true),  BooleanProperty(18, true),
    BooleanProperty(19, true),  BooleanProperty(20, true),  BooleanProperty(21, false),
    BooleanProperty(22, false), BooleanProperty(23, false), ByteProperty(24, 3),
    BooleanProperty(25, true),  BooleanProperty(26, false), BooleanProperty(27, false),
    BooleanProperty(28, false), BooleanProperty(29, false), BooleanProperty(30, false),
    BooleanProperty(31, false), ByteProperty(32, 2),        BooleanProperty(35, false),
    BooleanProperty(36, false), BooleanProperty(38, false), BooleanProperty(39, false),
    BooleanProperty(40, true),  BooleanProperty(41, false), BooleanProperty(42, false),
    BooleanProperty(44, true),  BooleanProperty(45, false), BooleanProperty(50, true),
    BooleanProperty(53, true),  ByteProperty(81, 2),
};

} // namespace

std::span<const sExtendedProperty> MEPEquipment_EventSink::EquipmentProperties() {
    // The span views the namespace-level table, which lives as long as the program, so a derived
    // sink may keep it.
    return kEquipmentProperties;
}

EventResult MEPEquipment_EventSink::OnInitXProperties(int32_t objectTypeID) {
    DeclareExtendedProperties(objectTypeID, EquipmentProperties());
    return kParametricEventResult_Done;
}

EventResult MEPEquipment_EventSink::OnCreatePluginStyle() {
    return VWStyledParametricObj::OnCreatePluginStyle_Default(GetParametricHandle());
}

EventResult MEPEquipment_EventSink::OnFinalizeCreatePluginStyle() {
    // The style map comes first, so its settings are in place when the default handler finishes
    // the style; the host is given the default handler's answer alone.
    VWStyledParametricObj::OnFinalizeCreatePluginStyle(GetParametricHandle(),
                                                       VWFC::VWObjects::VWDuctFittingObj::GetStyleMap());
    return VWStyledParametricObj::OnFinalizeCreatePluginStyle_Default(GetParametricHandle());
}

EventResult MEPEquipment_EventSink::OnEditPluginStyle() {
    return VWStyledParametricObj::OnEditPluginStyle_Default(GetParametricHandle());
}

EventResult MEPEquipment_EventSink::OnUpdateStyledObject() {
    return VWStyledParametricObj::OnUpdateStyledObject_Default(GetParametricHandle());
}

EventResult MEPEquipment_EventSink::OnFinalizeUpdateStyledObject() {
    return VWStyledParametricObj::OnFinalizeUpdateStyledObject_Default(GetParametricHandle());
}

} // namespace Zeruzid

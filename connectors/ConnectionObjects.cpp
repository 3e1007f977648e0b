/*
 * Describes a line object and a spot object to the host: their parameters, extended properties and
 * tools. The constructors pass the constant tables on to the host's base classes. When the host
 * regenerates an object, the sink wraps the object's handle in a temporary and returns the
 * wrapper's result, so no state stays in the sink between calls. Each tool is tied to its object
 * by the object's universal name.
 */
#include "connectors/ConnectionObjects.h"

#include "connectors/Connection_ProviderSpecialGroups.h"
#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/VWConnectedObj.h"
#include "equipment/PlainToolRecord.h"
#include "frame/ExtendedPropertyList.h"
#include "host/ProviderSpecialGroups.h"

namespace Zeruzid {

using namespace VWFC::PluginSupport;

namespace {

constexpr const char* kToolIcon = "Zeruzid/Images/Tools/Tool_ClassLegend.png";
constexpr const char* kToolCursor = "Vazavazerev/Cursors/SmallCrosshair.png";

const SParametricDef kLineDefinition{{"ConnectionLine", "localized_name"}, {kParametricObjectType_3DPath}};
const SParametricDef kSpotDefinition{{"ConnectionSpot", "localized_name"}, {kParametricObjectType_Point}};

// The empty last row marks the end of the table, so a new row goes before it.
const SParametricParamDef kLineParameters[] = {
    {"Class", {"Global", "param_Class"}, "", "", 18, 0},
    {"test", {"Global", "param_Name"}, "", "", 4, 0},
    {"__Version", {"Global", "param_DoNotChange"}, "2023.04.01", "2023.04.01", 14, 0},
    {},
};

// A new spot starts with the path index -1, which keeps an index not yet set apart from 0, the
// first index of a zero-based count.
const SParametricParamDef kSpotParameters[] = {
    {"Class", {"Global", "param_Class"}, "", "", 18, 0},
    {"MinDistance", {"ConnectionSpot", "MinDistance"}, "0", "0", 7, 0},
    {"PathIndex", {"ConnectionSpot", "PathIndex"}, "-1", "-1", 1, 0},
    {"__Version", {"Global", "param_DoNotChange"}, "2023.04.01", "2023.04.01", 14, 0},
    {},
};

// List 128 is kept for drawings that name it; no parameter uses it.
const SParametricParamChcsDef kChoices[] = {
    {128, "0", {"Vazavazerev/Strings/700 ObjInfo Palette.vwstrings", "292"}},
    {128, "1", {"Vazavazerev/Strings/700 ObjInfo Palette.vwstrings", "293"}},
    {},
};

// The numbers are the host's property ids. The spot's list differs from this one in two ways:
// property 49 is false there, and 18 and 19 are not set at all.
constexpr sExtendedProperty kLineProperties[] = {
    ByteProperty(81, 2),        BooleanProperty(49, true),  BooleanProperty(54, false),
    BooleanProperty(55, false), BooleanProperty(45, false), BooleanProperty(18, true),
    BooleanProperty(19, true),
};

constexpr sExtendedProperty kSpotProperties[] = {
    ByteProperty(81, 2),        BooleanProperty(49, false), BooleanProperty(54, false),
    BooleanProperty(55, false), BooleanProperty(45, false),
};

// Both tools share icon and cursor, so the two names and the tool type are the whole difference
// between them: 5 for the line, 1 for the spot. The type is set afterwards because PlainToolRecord
// is not given one.
SToolDef ToolRecord(const char* parametricName, const char* stringTable, int16_t toolType) {
    SToolDef record = PlainToolRecord(parametricName, stringTable, kToolIcon, kToolCursor, {});
    record.toolType = toolType;
    return record;
}

} // namespace

// The order lies in this one expression: the wrapper's constructor has placed the spots by the
// time its Recalculate runs.
EventResult Connection_EventSink::Recalculate() {
    return VWFC::VWObjects::VWConnectedObj(GetParametricHandle()).Recalculate();
}

EventResult Connection_EventSink::OnInitXProperties(int32_t objectTypeID) {
    SetExtendedProperties(objectTypeID, kLineProperties);
    return kParametricEventResult_Done;
}

CConnectionObj::CConnectionObj(CallBackBlock* callbackBlock)
    : VWExtensionParametric(callbackBlock, kLineDefinition, kLineParameters, kChoices) {}

const VWIID& CConnectionObj::_GetIID() {
    return IID_CConnectionObj;
}

// The sink is offered under the host's general interface id, while the class behind it is the
// line's own. The spot class has no such override.
void CConnectionObj::DefineSinks() {
    OfferSink<Connection_ProviderSpecialGroups>(VazavaZerev::Extension::IID_ProviderSpecialGroups);
}

EventResult ConnectionSpot_EventSink::Recalculate() {
    return VWFC::VWObjects::VWConnectionSpotObj(GetParametricHandle()).Recalculate();
}

EventResult ConnectionSpot_EventSink::OnInitXProperties(int32_t objectTypeID) {
    SetExtendedProperties(objectTypeID, kSpotProperties);
    return kParametricEventResult_Done;
}

CConnectionSpotObj::CConnectionSpotObj(CallBackBlock* callbackBlock)
    : VWExtensionParametric(callbackBlock, kSpotDefinition, kSpotParameters, kChoices) {}

const VWIID& CConnectionSpotObj::_GetIID() {
    return IID_CConnectionSpotObj;
}

// The first name must stay equal to CConnectionObj's universal name, since it tells the tool which
// object to make. The second picks the string table.
CConnectionObj_DefTool::CConnectionObj_DefTool(CallBackBlock* callbackBlock)
    : VWExtensionTool(callbackBlock, ToolRecord("QV_ConnectionLine", "ConnectionLine", 5)) {}

const VWIID& CConnectionObj_DefTool::_GetIID() {
    return IID_CConnectionObj_DefTool;
}

CConnectionSpotObj_DefTool::CConnectionSpotObj_DefTool(CallBackBlock* callbackBlock)
    : VWExtensionTool(callbackBlock, ToolRecord("QV_ConnectionSpot", "ConnectionSpot", 1)) {}

const VWIID& CConnectionSpotObj_DefTool::_GetIID() {
    return IID_CConnectionSpotObj_DefTool;
}

} // namespace Zeruzid

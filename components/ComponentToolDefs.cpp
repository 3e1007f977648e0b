/*
 * Builds the definition records of the drawing tools and connects each tool with its event sink.
 * The records are made in layers: the texts, icon and cursor first, then the behaviour shared by
 * component tools, then the two changes a point tool needs. A tool's constructor hands its record
 * and universal name to the base class. When an event sink is asked for, the tool creates one that
 * is bound to the same object type and sets the discipline.
 */
#include "components/ComponentToolDefs.h"

namespace Zeruzid {

using VWFC::PluginSupport::SToolDef;
using VWFC::PluginSupport::VWTool_EventSink;

namespace {

// Shared by every record that ComponentToolRecord makes, point tools included, so raising it marks
// them all as modified.
constexpr int16_t kVersionModified = 28;

} // namespace

SToolDef ToolTextsRecord(const char* stringTable, const char* icon) {
    SToolDef record;
    record.stringTable = stringTable;
    // These four are keys, not texts: a string table passed to this function has to contain all of
    // them.
    record.message = "tool_message";
    record.title = "tool_title";
    record.category = "tool_category";
    record.help = "tool_help";
    record.iconImage = icon;
    record.cursorImage = "Vazavazerev/Cursors/SmallCrosshair.png";
    return record;
}

// Fills the fields on top of the text record. The version given serves twice, as creation version
// and as oldest compatible version: 22 gives 22 for both, with 28 as the modified version.
SToolDef ComponentToolRecord(const char* componentName, const char* stringTable, const char* icon,
                             int16_t versionCreated) {
    SToolDef record = ToolTextsRecord(stringTable, icon);
    record.toolType = 0;
    record.parametricName = componentName;
    record.pickAndUpdate = true;
    record.use2DCursor = true;
    record.constrainCursor = true;
    record.showScreenHints = true;
    record.waitMoveDistance = 0;
    record.constraintFlags = 0;
    record.barDisplay = 1;
    record.minimumCompatibleVersion = versionCreated;
    record.versionCreated = versionCreated;
    record.versionModified = kVersionModified;
    record.versionRetired = 0;
    return record;
}

SToolDef PointToolRecord(const char* objectName, const char* stringTable, const char* icon,
                         int16_t versionCreated) {
    // The overrides must follow this call, which sets the tool type to 0. Pick-and-update, the
    // cursor settings and the versions carry over unchanged.
    SToolDef record = ComponentToolRecord(objectName, stringTable, icon, versionCreated);
    record.toolType = 1;
    record.isPlanarContext = true;
    return record;
}

namespace {

// The record is a local static: it is built on the first call, once, and lives until the program
// ends, so the reference handed to the base constructor stays valid. The pipe and cable carrier
// records work alike.
const SToolDef& DuctToolRecord() {
    static const SToolDef record =
        ComponentToolRecord("QV_DuctComponent", "DuctComponent", "Zeruzid/Images/Tools/Tool_Duct.png", 22);
    return record;
}

const SToolDef& PipeToolRecord() {
    static const SToolDef record =
        ComponentToolRecord("QV_PipeComponent", "PipeComponent", "Zeruzid/Images/Tools/Tool_Pipe.png", 22);
    return record;
}

const SToolDef& CableCarrierToolRecord() {
    // Created in version 20, so its oldest compatible version is 20 as well, against 22 for duct
    // and pipe.
    static const SToolDef record = ComponentToolRecord("QV_CablecarrierComponent", "CableCarrierComponent",
                                                       "Zeruzid/Images/Tools/Tool_CableCarrier.png", 20);
    return record;
}

} // namespace

// The object type given to the base must be the one in the tool's record. The discipline is an
// inherited member, so it is assigned in the body and can't stand in the initializer list.
CDuctComponentToolDef_EventSink::CDuctComponentToolDef_EventSink(IVWUnknown* parent)
    : VWToolDefault3DLine_EventSink(parent, "QV_DuctComponent") {
    fDiscipline = MEP::kDucting;
}

CPipeComponentToolDef_EventSink::CPipeComponentToolDef_EventSink(IVWUnknown* parent)
    : VWToolDefault3DLine_EventSink(parent, "QV_PipeComponent") {
    fDiscipline = MEP::kPiping;
}

CCableCarrierToolDef_EventSink::CCableCarrierToolDef_EventSink(IVWUnknown* parent)
    : VWToolDefault3DLine_EventSink(parent, "QV_CablecarrierComponent") {
    fDiscipline = MEP::kElectrical;
}

// The tool's universal name ("qf_...") is separate from the name of the object type it draws
// ("QV_..."); the two aren't interchangeable.
CDuctComponentToolDef::CDuctComponentToolDef(CallBackBlock* callbackBlock)
    : CComponentToolDef(callbackBlock, DuctToolRecord(), "qf_DuctComponent Tool") {}

// Returns a newly allocated sink with each call; the tool keeps no pointer to it, so it passes to
// the caller.
VWTool_EventSink* CDuctComponentToolDef::CreateToolEventSink(IVWUnknown* parent) {
    return new CDuctComponentToolDef_EventSink(parent);
}

CPipeComponentToolDef::CPipeComponentToolDef(CallBackBlock* callbackBlock)
    : CComponentToolDef(callbackBlock, PipeToolRecord(), "qf_PipeComponent Tool") {}

VWTool_EventSink* CPipeComponentToolDef::CreateToolEventSink(IVWUnknown* parent) {
    return new CPipeComponentToolDef_EventSink(parent);
}

CCableCarrierToolDef::CCableCarrierToolDef(CallBackBlock* callbackBlock)
    : CComponentToolDef(callbackBlock, CableCarrierToolRecord(), "qf_Cable Carrier Tool") {}

VWTool_EventSink* CCableCarrierToolDef::CreateToolEventSink(IVWUnknown* parent) {
    return new CCableCarrierToolDef_EventSink(parent);
}

} // namespace Zeruzid

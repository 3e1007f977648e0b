/*
 * Supplies the flexible duct and pipe tools with their records and event sinks. Each definition
 * passes its record to CComponentToolDef, and CreateToolEventSink makes the sink that goes with
 * it. The sink constructors give the shared base the type's name and then set the discipline,
 * which is all that differs between the two sinks here.
 */
#include "components/FlexibleSegmentTools.h"

namespace Zeruzid {

using VWFC::PluginSupport::SToolDef;
using VWFC::PluginSupport::VWTool_EventSink;

namespace {

// The component tools' record with the flexible tools' help and no cursor image of their own.
SToolDef FlexibleToolRecord(const char* parametricName, const char* stringTable, const char* icon,
                            int16_t versionCreated) {
    // Starts from the common component record, so a change to that one reaches these tools as
    // well, except for the two fields replaced below.
    SToolDef record = ComponentToolRecord(parametricName, stringTable, icon, versionCreated);
    record.overrideHelpID = "Contextual help";
    record.cursorImage = "";
    return record;
}

const SToolDef& DuctFlexibleToolRecord() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for the tool definition that receives it.
    static const SToolDef record = FlexibleToolRecord("Duct Flexible Segment", "DuctFlexSegment",
                                                      "Zeruzid/Images/Tools/Tool_FlexibleDuct.png", 21);
    return record;
}

const SToolDef& PipeFlexibleToolRecord() {
    static const SToolDef record = FlexibleToolRecord("Pipe Flexible Segment", "PipeFlexibleSegment",
                                                      "Zeruzid/Images/Tools/FlexibleDuct.png", 20);
    return record;
}

} // namespace

DuctFlexSegment_DefTool_EventSink::DuctFlexSegment_DefTool_EventSink(IVWUnknown* parent)
    : VWMEPFlexibleTool_EventSink(parent, "Duct Flexible Segment") {
    // Assigned in the body because a constructor's initialiser list cannot name a member inherited
    // from a base class.
    fDiscipline = MEP::kDucting;
}

PipeFlexibleSegment_DefTool_EventSink::PipeFlexibleSegment_DefTool_EventSink(IVWUnknown* parent)
    : VWMEPFlexibleTool_EventSink(parent, "Pipe Flexible Segment") {
    fDiscipline = MEP::kPiping;
}

DuctFlexSegment_DefTool::DuctFlexSegment_DefTool(CallBackBlock* callbackBlock)
    : CComponentToolDef(callbackBlock, DuctFlexibleToolRecord(), "qf_Duct Flexible Segment Tool") {}

VWTool_EventSink* DuctFlexSegment_DefTool::CreateToolEventSink(IVWUnknown* parent) {
    return new DuctFlexSegment_DefTool_EventSink(parent);
}

PipeFlexibleSegment_DefTool::PipeFlexibleSegment_DefTool(CallBackBlock* callbackBlock)
    : CComponentToolDef(callbackBlock, PipeFlexibleToolRecord(), "qf_Pipe Flexible Segment Tool") {}

VWTool_EventSink* PipeFlexibleSegment_DefTool::CreateToolEventSink(IVWUnknown* parent) {
    return new PipeFlexibleSegment_DefTool_EventSink(parent);
}

} // namespace Zeruzid

/*
 * Pairs an event sink with a tool definition for each equipment type. The sink gives the host's
 * point tool the universal name of the object to place; the definition gives its base the tool's
 * record, fetched through EquipmentToolRecord, and the tool's own universal name. The object name
 * is written twice, here in the sink and in the record table of EquipmentToolDefs.cpp, so both
 * must change together.
 */
#pragma once
// The tools of the five point-placed equipment object types. A click places one object of the tool's type
// with the type's defaults: the host's point tool does it.

#include "components/ComponentToolDefs.h"
#include "equipment/EquipmentIdentifiers.h"
#include "host/VWToolDefaultPoint_EventSink.h"

namespace Zeruzid {

// Adds nothing to the host's point tool but the object name; clicks and placing stay with the base
// class.
class MechanicalEquipmentDefTool_EventSink : public VWFC::PluginSupport::VWToolDefaultPoint_EventSink {
public:
    explicit MechanicalEquipmentDefTool_EventSink(IVWUnknown* parent)
        : VWToolDefaultPoint_EventSink(parent, "QV_MechanicalEquipment") {}
};

// The object name is "QV_AirTerminal", without the "Duct" of the class name, so it cannot be
// derived from the class.
class DuctAirTerminalDefTool_EventSink : public VWFC::PluginSupport::VWToolDefaultPoint_EventSink {
public:
    explicit DuctAirTerminalDefTool_EventSink(IVWUnknown* parent)
        : VWToolDefaultPoint_EventSink(parent, "QV_AirTerminal") {}
};

class DuctAccessoryDefTool_EventSink : public VWFC::PluginSupport::VWToolDefaultPoint_EventSink {
public:
    explicit DuctAccessoryDefTool_EventSink(IVWUnknown* parent)
        : VWToolDefaultPoint_EventSink(parent, "QV_DuctAccessory") {}
};

class PipeAccessoryDefTool_EventSink : public VWFC::PluginSupport::VWToolDefaultPoint_EventSink {
public:
    explicit PipeAccessoryDefTool_EventSink(IVWUnknown* parent)
        : VWToolDefaultPoint_EventSink(parent, "QV_PipeAccessory") {}
};

class PlumbingFixtureDefTool_EventSink : public VWFC::PluginSupport::VWToolDefaultPoint_EventSink {
public:
    explicit PlumbingFixtureDefTool_EventSink(IVWUnknown* parent)
        : VWToolDefaultPoint_EventSink(parent, "QV_PlumbingFixture") {}
};

// The definition records of the tools, by tool.
enum class EquipmentTool { MechanicalEquipment, AirTerminal, DuctAccessory, PipeAccessory, PlumbingFixture };
// The reference points into a static table and stays valid until the module's statics are
// destroyed. The argument must be one of the enumerators, as it is used directly as an index.
const VWFC::PluginSupport::SToolDef& EquipmentToolRecord(EquipmentTool tool);

// The sink type goes in as the template argument and the record as a constructor argument. Nothing
// checks that the two belong to the same tool, so a new tool copied from this one needs both
// replaced, along with the name and the interface id.
class MechanicalEquipmentDefTool : public ComponentToolDefWithSink<MechanicalEquipmentDefTool_EventSink> {
public:
    explicit MechanicalEquipmentDefTool(CallBackBlock* callbackBlock)
        : ComponentToolDefWithSink(callbackBlock, EquipmentToolRecord(EquipmentTool::MechanicalEquipment),
                                   "qf_MechanicalEquipment TOOL") {}
    static const VWIID& _GetIID() { return IID_MechanicalEquipmentDefTool; }
};

// Its tool name, "qf_Air Terminal Tool", is spelled with spaces and mixed case, unlike the "TOOL"
// ending of its neighbours.
class DuctAirTerminalDefTool : public ComponentToolDefWithSink<DuctAirTerminalDefTool_EventSink> {
public:
    explicit DuctAirTerminalDefTool(CallBackBlock* callbackBlock)
        : ComponentToolDefWithSink(callbackBlock, EquipmentToolRecord(EquipmentTool::AirTerminal),
                                   "qf_Air Terminal Tool") {}
    static const VWIID& _GetIID() { return IID_DuctAirTerminalDefTool; }
};

// MEPAccessory_EventSink::OnGetToolName returns this same tool name for duct accessories, so a
// change here has to be made there too.
class DuctAccessoryDefTool : public ComponentToolDefWithSink<DuctAccessoryDefTool_EventSink> {
public:
    explicit DuctAccessoryDefTool(CallBackBlock* callbackBlock)
        : ComponentToolDefWithSink(callbackBlock, EquipmentToolRecord(EquipmentTool::DuctAccessory),
                                   "qf_DuctAccessory TOOL") {}
    static const VWIID& _GetIID() { return IID_DuctAccessoryDefTool; }
};

// The tool name is repeated in MEPAccessory_EventSink::OnGetToolName for pipe accessories and must
// stay equal to it.
class PipeAccessoryDefTool : public ComponentToolDefWithSink<PipeAccessoryDefTool_EventSink> {
public:
    explicit PipeAccessoryDefTool(CallBackBlock* callbackBlock)
        : ComponentToolDefWithSink(callbackBlock, EquipmentToolRecord(EquipmentTool::PipeAccessory),
                                   "qf_PipeAccessory TOOL") {}
    static const VWIID& _GetIID() { return IID_PipeAccessoryDefTool; }
};

class PlumbingFixtureDefTool : public ComponentToolDefWithSink<PlumbingFixtureDefTool_EventSink> {
public:
    explicit PlumbingFixtureDefTool(CallBackBlock* callbackBlock)
        : ComponentToolDefWithSink(callbackBlock, EquipmentToolRecord(EquipmentTool::PlumbingFixture),
                                   "qf_PlumbingFixture TOOL") {}
    static const VWIID& _GetIID() { return IID_PlumbingFixtureDefTool; }
};

} // namespace Zeruzid

#pragma once
// The three component drawing tools (duct, pipe, cable carrier) and their event sinks. The tools differ
// only in their definition record, their discipline and the component object type they draw.

#include "components/ComponentsIdentifiers.h"
#include "components/VWToolDefault3DLine_EventSink.h"
#include "host/VWExtensionTool.h"

namespace Zeruzid {

// A tool's record with its texts as the keys "tool_message", "tool_title", "tool_category" and "tool_help"
// of its string table, its icon and the small crosshair as its cursor; everything else is the default.
VWFC::PluginSupport::SToolDef ToolTextsRecord(const char* stringTable, const char* icon);

// The definition record the component tools and the flexible-segment tools share but for the object type
// they draw, their texts' table, their icon and the version they came with.
VWFC::PluginSupport::SToolDef ComponentToolRecord(const char* componentName, const char* stringTable,
                                                  const char* icon, int16_t versionCreated);
// The same record for a tool that places one object of the type a click on the plane (tool type 1, planar
// context). Every point tool's record comes from here: the records store pick-and-update 1 and 0 for the
// other mode words, and the framework answers a 0 as true for the 2D cursor, the cursor constraint, the
// screen hints and the planar context.
VWFC::PluginSupport::SToolDef PointToolRecord(const char* objectName, const char* stringTable,
                                              const char* icon, int16_t versionCreated);

// A component tool: its definition record, its universal name and its version (1 unless given).
class CComponentToolDef : public VWFC::PluginSupport::VWExtensionTool {
public:
    CComponentToolDef(CallBackBlock* callbackBlock, const VWFC::PluginSupport::SToolDef& toolDef,
                      const TXString& universalName, int16_t version = 1)
        : VWExtensionTool(callbackBlock, toolDef), fUniversalName(universalName), fVersion(version) {}

    TXString GetUniversalName() override { return fUniversalName; }
    int16_t GetVersion() override { return fVersion; }

private:
    TXString fUniversalName;
    int16_t fVersion;
};

// A tool whose event sinks are of the class Sink.
template <class Sink> class ComponentToolDefWithSink : public CComponentToolDef {
public:
    using CComponentToolDef::CComponentToolDef;

protected:
    VWFC::PluginSupport::VWTool_EventSink* CreateToolEventSink(IVWUnknown* parent) override {
        return new Sink(parent);
    }
};

class CDuctComponentToolDef_EventSink : public VWFC::PluginSupport::VWToolDefault3DLine_EventSink {
public:
    explicit CDuctComponentToolDef_EventSink(IVWUnknown* parent);
};

class CPipeComponentToolDef_EventSink : public VWFC::PluginSupport::VWToolDefault3DLine_EventSink {
public:
    explicit CPipeComponentToolDef_EventSink(IVWUnknown* parent);
};

class CCableCarrierToolDef_EventSink : public VWFC::PluginSupport::VWToolDefault3DLine_EventSink {
public:
    explicit CCableCarrierToolDef_EventSink(IVWUnknown* parent);
};

class CDuctComponentToolDef : public CComponentToolDef {
public:
    explicit CDuctComponentToolDef(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID() { return IID_CDuctComponentToolDef; }

protected:
    VWFC::PluginSupport::VWTool_EventSink* CreateToolEventSink(IVWUnknown* parent) override;
};

class CPipeComponentToolDef : public CComponentToolDef {
public:
    explicit CPipeComponentToolDef(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID() { return IID_CPipeComponentToolDef; }

protected:
    VWFC::PluginSupport::VWTool_EventSink* CreateToolEventSink(IVWUnknown* parent) override;
};

class CCableCarrierToolDef : public CComponentToolDef {
public:
    explicit CCableCarrierToolDef(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID() { return IID_CCableCarrierToolDef; }

protected:
    VWFC::PluginSupport::VWTool_EventSink* CreateToolEventSink(IVWUnknown* parent) override;
};

} // namespace Zeruzid

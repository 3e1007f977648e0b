#pragma once
// The host framework's base of a tool definition: it describes the tool from a static record whose texts
// are keys of one string table of the module, and makes its event sink once, on the host's first request.

#include "host/ExtensionTool.h"
#include "host/VCOMImpl.h"

#include <memory>

namespace VWFC::PluginSupport {

class VWTool_EventSink;

// The tool's record as the module writes it: the definition whose texts message, title, category and help
// are keys of the module's string table `stringTable`; images are resource paths.
struct SToolDef : ToolDefinition {
    TXString stringTable;
};

class VWExtensionTool : public VCOMImpl<IExtensionTool> {
public:
    VWExtensionTool(CallBackBlock* callbackBlock, const SToolDef& toolDef);
    ~VWExtensionTool() override;

    // The definition with its texts looked up in the record's string table.
    ToolDefinition GetToolDefinition() override;
    IToolEventSink* GetToolEventSink() override;

    const SToolDef& GetToolDef() const { return fToolDef; }

protected:
    // Makes the tool's event sink; the extension owns it.
    virtual VWTool_EventSink* CreateToolEventSink(IVWUnknown* parent) = 0;

private:
    SToolDef fToolDef;
    VWTool_EventSink* fEventSink = nullptr;
};

} // namespace VWFC::PluginSupport

#pragma once
// The host framework's base of a tool definition: it describes the tool from a static record whose texts
// are keys of one string table of the module, and makes its event sink once, on the host's first request.

#include "host/ExtensionTool.h"
#include "host/VCOMImpl.h"

#include <memory>

namespace VWFC::PluginSupport {

class VWTool_EventSink;

// The tool's record as the module writes it: the texts message, title, category and help are keys of
// `stringTable`; images are resource paths.
struct SToolDef {
    int16_t toolType = 0;
    TXString parametricName;
    bool pickAndUpdate = false;
    bool needsScreenPlane = false;
    bool need3DProjection = false;
    bool use2DCursor = false;
    bool constrainCursor = false;
    bool needPerspective = false;
    bool showScreenHints = false;
    bool isPlanarContext = false;
    int16_t waitMoveDistance = 0;
    int32_t constraintFlags = 0;
    int16_t barDisplay = 0;
    TXString overrideHelpID;
    TXString stringTable;
    TXString messageKey;
    TXString titleKey;
    TXString categoryKey;
    TXString helpKey;
    TXString iconImage;
    TXString cursorImage;
    int16_t minimumCompatibleVersion = 0;
    int16_t versionCreated = 0;
    int16_t versionModified = 0;
    int16_t versionRetired = 0;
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

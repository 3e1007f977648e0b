#include "host/VWExtensionTool.h"

#include "host/TXResStr.h"
#include "host/VWToolDefault_EventSink.h"

namespace VWFC::PluginSupport {

VWExtensionTool::VWExtensionTool(CallBackBlock*, const SToolDef& toolDef) : fToolDef(toolDef) {}

VWExtensionTool::~VWExtensionTool() {
    delete fEventSink;
}

ToolDefinition VWExtensionTool::GetToolDefinition() {
    ToolDefinition definition;
    definition.toolType = fToolDef.toolType;
    definition.parametricName = fToolDef.parametricName;
    definition.pickAndUpdate = fToolDef.pickAndUpdate;
    definition.needsScreenPlane = fToolDef.needsScreenPlane;
    definition.need3DProjection = fToolDef.need3DProjection;
    definition.use2DCursor = fToolDef.use2DCursor;
    definition.constrainCursor = fToolDef.constrainCursor;
    definition.needPerspective = fToolDef.needPerspective;
    definition.showScreenHints = fToolDef.showScreenHints;
    definition.isPlanarContext = fToolDef.isPlanarContext;
    definition.waitMoveDistance = fToolDef.waitMoveDistance;
    definition.constraintFlags = fToolDef.constraintFlags;
    definition.barDisplay = fToolDef.barDisplay;
    definition.overrideHelpID = fToolDef.overrideHelpID;
    definition.message = TXResStr(fToolDef.stringTable, fToolDef.messageKey);
    definition.title = TXResStr(fToolDef.stringTable, fToolDef.titleKey);
    definition.category = TXResStr(fToolDef.stringTable, fToolDef.categoryKey);
    definition.help = TXResStr(fToolDef.stringTable, fToolDef.helpKey);
    definition.iconImage = fToolDef.iconImage;
    definition.cursorImage = fToolDef.cursorImage;
    definition.minimumCompatibleVersion = fToolDef.minimumCompatibleVersion;
    definition.versionCreated = fToolDef.versionCreated;
    definition.versionModified = fToolDef.versionModified;
    definition.versionRetired = fToolDef.versionRetired;
    return definition;
}

IToolEventSink* VWExtensionTool::GetToolEventSink() {
    if (!fEventSink)
        fEventSink = CreateToolEventSink(this);
    return fEventSink;
}

} // namespace VWFC::PluginSupport

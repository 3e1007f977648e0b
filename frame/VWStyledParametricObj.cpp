/*
 * Answers style questions about a parametric object from what the host holds: its style reference,
 * its parent and the setting of each parameter. ObjectIsStyled and StyleIsEdited work out the two
 * conditions that UpdateWidgetVisibility takes as flags, so a pane can ask once and then go
 * through its rows. The class keeps no state. The _Default methods are fixed answers to style
 * events and do not look at the object.
 */
#include "frame/VWStyledParametricObj.h"

#include "host/ExtensionParametric.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWObject.h"

namespace VWFC::PluginSupport {

namespace {

// The setting of a parameter whose value the style fixes.
constexpr int16_t kStyleSettingByStyle = 1;

} // namespace

// An empty list writes nothing and gives the same answer.
int32_t VWStyledParametricObj::OnFinalizeCreatePluginStyle(MCObjectHandle object,
                                                           const std::vector<sStyleParameter>& parameters) {
    for (const sStyleParameter& parameter : parameters)
        gSDK->SetPluginStyleSetting(object, parameter.paramName, parameter.styleSetting);
    return kStyleEventDone;
}

// The reference number is not looked at: inside the definition the object is the style itself.
bool VWStyledParametricObj::StyleIsEdited(MCObjectHandle object) {
    if (!object)
        return false;
    int32_t styleReference = 0;
    if (!gSDK->GetPluginStyleForObject(object, styleReference))
        return false;
    // Only the direct parent counts: an object in a group inside the definition has the group as
    // parent and gives false.
    const MCObjectHandle parent = gSDK->ParentObject(object);
    return parent && gSDK->GetObjectType(parent) == ObjectKinds::SymbolDefinition;
}

bool VWStyledParametricObj::ObjectIsStyled(MCObjectHandle object) {
    if (!object)
        return false;
    int32_t styleReference = 0;
    // The call can succeed with reference 0, which still means no style.
    return gSDK->GetPluginStyleForObject(object, styleReference) && styleReference != 0;
}

MCObjectHandle VWStyledParametricObj::StyleInstanceOf(MCObjectHandle object) {
    int32_t styleReference = 0;
    if (!object || !gSDK->GetPluginStyleForObject(object, styleReference))
        return nullptr;
    // The style reference is an internal index, so it must become a handle before the definition's
    // members can be read.
    const MCObjectHandle style = VWFC::VWObjects::VWObject::InternalIndex2Handle(styleReference);
    return style ? gSDK->FirstMemberObj(style) : nullptr;
}

void VWStyledParametricObj::UpdateWidgetVisibility(MCObjectHandle object, IWidgetsProvider* widgets,
                                                   const bool& objectIsStyled, const bool& styleIsEdited,
                                                   const TXString& paramName, const int& widgetId) {
    bool fixedByStyle = objectIsStyled;
    if (!paramName.IsEmpty()) {
        // Starting from 0 leaves the row unfixed if the host writes no setting.
        int16_t setting = 0;
        gSDK->GetPluginStyleSetting(object, paramName, setting);
        fixedByStyle = objectIsStyled && setting == kStyleSettingByStyle;
    }
    // For a styled object with setting 1, the row is hidden when styleIsEdited is false and shown
    // when it is true; with setting 0 it is shown either way.
    const bool visible = !fixedByStyle || styleIsEdited;
    if (widgets)
        if (SShapePaneWidget* row = widgets->GetWidgetByID(widgetId))
            row->fVisible = visible;
}

int32_t VWStyledParametricObj::OnEditPluginStyle_Default(MCObjectHandle) {
    return kStyleEventNotHandled;
}

int32_t VWStyledParametricObj::OnCreatePluginStyle_Default(MCObjectHandle) {
    return kStyleEventDone;
}

int32_t VWStyledParametricObj::OnUpdateStyledObject_Default(MCObjectHandle) {
    return kStyleEventDefault;
}

int32_t VWStyledParametricObj::OnFinalizeCreatePluginStyle_Default(MCObjectHandle) {
    return kStyleEventDefault;
}

int32_t VWStyledParametricObj::OnFinalizeUpdateStyledObject_Default(MCObjectHandle) {
    return kStyleEventDefault;
}

} // namespace VWFC::PluginSupport

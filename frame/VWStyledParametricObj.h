#pragma once
// The plug-in style operations that the object event sinks and Object-Info panes share: whether an object
// follows a style or is the style's own instance being edited, the rows a style fixes, the style settings
// written when a style is made, and the answers to the host's style events of sinks that have nothing to
// do.

#include "frame/StyleParameter.h"
#include "host/WidgetsProvider.h"

#include <vector>

namespace VWFC::PluginSupport {

class VWStyledParametricObj {
public:
    VWStyledParametricObj() = delete;

    // Sets each parameter's setting on the object's style, in list order. Answers 0.
    static int32_t OnFinalizeCreatePluginStyle(MCObjectHandle object,
                                               const std::vector<sStyleParameter>& parameters);
    // True for the style's own instance inside the style's definition.
    static bool StyleIsEdited(MCObjectHandle object);
    // True when the object follows a style.
    static bool ObjectIsStyled(MCObjectHandle object);
    // The first member of the definition of the style the object follows: the style's own instance. Null
    // when the object follows no style or the definition is empty.
    static MCObjectHandle StyleInstanceOf(MCObjectHandle object);
    // Shows the row of a parameter the style fixes (setting 1), and a row given without parameter, only
    // while the style itself is edited, when the object is styled; every other row is shown.
    static void UpdateWidgetVisibility(MCObjectHandle object, IWidgetsProvider* widgets,
                                       const bool& objectIsStyled, const bool& styleIsEdited,
                                       const TXString& paramName, const int& widgetId);

    static int32_t OnEditPluginStyle_Default(MCObjectHandle object);
    static int32_t OnCreatePluginStyle_Default(MCObjectHandle object);
    static int32_t OnUpdateStyledObject_Default(MCObjectHandle object);
    static int32_t OnFinalizeCreatePluginStyle_Default(MCObjectHandle object);
    static int32_t OnFinalizeUpdateStyledObject_Default(MCObjectHandle object);
};

} // namespace VWFC::PluginSupport

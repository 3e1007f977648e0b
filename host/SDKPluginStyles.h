#pragma once
// Plug-in styles, as the host keeps them: a named style fixes some parameters of the plug-in objects that
// follow it. For each parameter the style keeps a setting of how the parameter follows it: 1 the parameter
// takes the style's value, 0 every object keeps its own value; the host gives other values meanings of its
// own and keeps them as they are set.

#include "host/HostTypes.h"

class ISDKPluginStyles {
public:
    // True when the plug-in object follows a plug-in style; the style's reference number, 0 when it
    // follows none (false then).
    virtual bool GetPluginStyleForObject(MCObjectHandle object, int32_t& styleReference) = 0;
    // The setting of the parameter (letter case ignored) on the style the object follows. False, with the
    // setting 0, when the object follows no style or the style keeps no setting for the parameter.
    virtual bool GetPluginStyleSetting(MCObjectHandle object, const TXString& paramName,
                                       int16_t& setting) = 0;
    // Sets the setting of the parameter on the style the object follows. False, with nothing changed, when
    // the object follows no style or its type has no parameter of that name.
    virtual bool SetPluginStyleSetting(MCObjectHandle object, const TXString& paramName, int16_t setting) = 0;

protected:
    ~ISDKPluginStyles() = default;
};

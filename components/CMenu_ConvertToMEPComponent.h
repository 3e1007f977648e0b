#pragma once
// The menu command "ConvertToMEPComponent": turns the selected lines, rectangles, ovals, polygons, arcs,
// rounded rectangles, polylines, 3D polygons and NURBS curves into pipe (items 1 and 2), duct (3 and 4) or
// cable-carrier (5) components along them: segment groups, or flexible segments for items 2 and 4. Each
// component takes its source's layer and height above that layer; the whole run is one undo event
// "Convert To MEP Component". Other selected objects are deselected and reported once at the end.

#include "definitions/MEPTypes.h"
#include "host/VWExtensionMenu.h"

namespace Zeruzid {

class CMenu_ConvertToMEPComponent_EventSink : public VWFC::PluginSupport::VWMenu_EventSink {
public:
    using VWMenu_EventSink::VWMenu_EventSink;
    void DoInterface(int32_t item) override;
};

class CMenu_ConvertToMEPComponent : public VWFC::PluginSupport::VWExtensionMenu {
public:
    explicit CMenu_ConvertToMEPComponent(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID();

    // Converts the selection into components of the object type with the universal name and "ComponentType"
    // `kind`. A source object is deleted only once its component exists: when the host makes no curve or
    // no component of it, it stays as it was and the curve made for it is deleted. A source without length
    // (a polyline of equal points, a line from a point to itself) makes none either; it stays selected and
    // is named in one alert after the rest.
    static void ConvertSelectedObjectsToMEPComponent(const TXString& universalName, MEP::eComponentType kind);

protected:
    VWFC::PluginSupport::VWMenu_EventSink* CreateMenuEventSink() override;
};

} // namespace Zeruzid

#pragma once
// Host commands that act as the user would: menu commands run by name, functions of the host's script
// language, selection as a whole, the redrawing and scrolling of the view.

#include "host/HostTypes.h"

#include <vector>

class ISDKCommands {
public:
    // Runs the host menu command of that name on the current selection; false for a command the host does
    // not know or cannot run now.
    virtual bool DoMenuName(const TXString& name) = 0;
    // Calls a function of the host's script language with its arguments; false when it fails.
    virtual bool CallScriptFunction(const TXString& name, const std::vector<TVariableBlock>& arguments) = 0;
    virtual void DeselectAll() = 0;
    // Brings the world rectangle to the active layer's view and redraws that part of the drawing area.
    virtual void RedrawRect(const WorldRect& worldRect) = 0;
    // Scrolls the view so that its centre shows the point, at the same zoom.
    virtual void SetViewCenter(const WorldPt& center) = 0;

protected:
    ~ISDKCommands() = default;
};

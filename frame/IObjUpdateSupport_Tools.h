#pragma once
// Tool activation from the resource browser: a double-click on a symbol that holds one of the plug-in's
// connector, equipment, symbol-object, class-legend or electrical device objects names the tool that places
// such objects, and the host activates that tool with the symbol.

#include "host/ObjUpdateSupport.h"
#include "host/VCOMImpl.h"

namespace VazavaZerev::Extension {

class IObjUpdateSupport_Tools : public VCOMImmediateImpl<IObjUpdateSupport> {
public:
    explicit IObjUpdateSupport_Tools(CallBackBlock* callbackBlock);

    // Subscribes the resource browser's double-click on symbols.
    void Init(IObjUpdateSupportContext* context) override;
    // When the symbol's first member is a plug-in object of a type with a tool, writes the tool's name.
    // True when toolName is not empty then and the member's extended property 59 could be set; false when
    // the symbol has no plug-in object first.
    bool OnResourceBrowserDoubleClickOnSymbol(IObjUpdateSupportContext* context, TXString& toolName) override;
};

} // namespace VazavaZerev::Extension

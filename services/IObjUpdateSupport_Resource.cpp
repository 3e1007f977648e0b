/*
 * Init tells the context that double-clicks are wanted; the later callback passes the clicked
 * symbol to the manager and returns its answer, with toolName handed through for filling.
 */
#include "services/IObjUpdateSupport_Resource.h"

namespace VazavaZerev::Extension {

void IObjUpdateSupport_Resource::Init(IObjUpdateSupportContext* context) {
    context->AcceptResourceBrowserDoubleClick();
}

bool IObjUpdateSupport_Resource::OnResourceBrowserDoubleClickOnSymbol(IObjUpdateSupportContext* context,
                                                                      TXString& toolName) {
    return fManager.OnResourceDoubleClick(context->GetDoubleClickedSymbol(), toolName);
}

} // namespace VazavaZerev::Extension

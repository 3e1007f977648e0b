#pragma once
// The host's web dialog: a modal window that shows a web page, with a navigation element beside the page
// and a second address that the user can switch to. A host interface object: every query by its identifier
// makes a new instance, deleted when its last reference is released.

#include "host/HostTypes.h"
#include "host/VCOM.h"
#include "host/VWIID.h"

#include <cstdint>

namespace VazavaZerev::UI {

inline constexpr VWIID IID_WebDialog = MakeVWIID("B02736E2-3A52-4DD7-A5F7-F5803928A5B8");

// Layout options of the window, combined by "or".
enum EWebDialogLayout : uint32_t {
    eWebDialogLayout_Plain = 0,
    eWebDialogLayout_Resizable = 1,
    eWebDialogLayout_NavigationLeft = 2, // the navigation element left of the page instead of above it
    eWebDialogLayout_AddressBar = 4,
};

class IWebDialog : public IVWUnknown {
public:
    virtual void SetTitle(const TXString& title) = 0;
    virtual void SetNavigationText(const TXString& text) = 0;
    // The window's size in screen points; kVCOMError_InvalidArg unless both are positive.
    virtual VCOMError SetSize(int32_t width, int32_t height) = 0;
    virtual void SetLayoutOptions(uint32_t options) = 0;
    virtual void SetSecondAddress(const TXString& url) = 0;
    // The page shown when the dialog runs; kVCOMError_InvalidArg for an empty address.
    virtual VCOMError LoadURL(const TXString& url) = 0;
    // Shows the dialog until the user closes it: kDialogResult_OK (1), or kDialogResult_Failed (0) when no
    // page was loaded.
    virtual int16_t RunModal() = 0;
};

} // namespace VazavaZerev::UI

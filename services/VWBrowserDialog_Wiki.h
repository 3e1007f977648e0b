#pragma once
// The release information: the plug-in's local page "test/index.html" of the user's help folder, with the
// maker's web site as the dialog's second address.

#include "services/VWBrowserDialog.h"

class VWBrowserDialog_Wiki : public VWBrowserDialog {
public:
    // The web dialog's result; 0 when nothing was shown (no web dialog, or the page is missing).
    int16_t RunModalDialog();
};

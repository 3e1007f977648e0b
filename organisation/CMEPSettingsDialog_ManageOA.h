#pragma once
// The dialog that manages the operating areas stored on one object. The list of operating areas, its
// editing and storing are not built yet: RunDialogLayout shows nothing and answers Cancel, so the object is
// left as it is and callers take their Cancel path.

#include "host/HostTypes.h"
#include "host/VWDialog.h"

namespace VWFC::VWUI {

class CMEPSettingsDialog_ManageOA : public VWDialog {
public:
    explicit CMEPSettingsDialog_ManageOA(MCObjectHandle object) : fObject(object) {}

    // Answers kDialogResult_Cancel without showing a dialog.
    int16_t RunDialogLayout(const TXString& contextualHelp = "") override;
    // There is no layout to make yet.
    bool CreateDialogLayout() override { return false; }

    MCObjectHandle GetObject() const { return fObject; }

private:
    MCObjectHandle fObject;
};

} // namespace VWFC::VWUI

#pragma once
// A question dialog laid out by the host's layout file "4148 Organization Dialog"; its events are the host
// dialog's own. Where the host has no such layout the dialog does not open (RunDialogLayout answers
// kDialogResult_Failed).

#include "host/VWDialog.h"

namespace VWFC::VWUI {

class CAlertQuestionDialog : public VWDialog {
public:
    CAlertQuestionDialog();

    bool CreateDialogLayout() override;
};

} // namespace VWFC::VWUI

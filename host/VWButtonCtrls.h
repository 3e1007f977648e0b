#pragma once
// Buttons of the host framework: check boxes, radio buttons and push buttons. A radio button that the
// user switches on switches off the other radio buttons of its group (the group box or pane it was placed
// in, or the dialog).

#include "host/VWControl.h"

namespace VWFC::VWUI {

class VWCheckButtonCtrl : public VWControl {
public:
    using VWControl::VWControl;
    virtual bool CreateControl(VWDialog* dialog, const TXString& text, bool threeState = false);
    void SetState(bool on);
    bool GetState() const;
    // Three-state check boxes: 0 off, 1 on, 2 mixed.
    void SetThreeState(int32_t state);
    int32_t GetThreeState() const;
};

class VWRadioButtonCtrl : public VWControl {
public:
    using VWControl::VWControl;
    virtual bool CreateControl(VWDialog* dialog, const TXString& text);
    void SetState(bool on);
    bool GetState() const;
};

class VWPushButtonCtrl : public VWControl {
public:
    using VWControl::VWControl;
    virtual bool CreateControl(VWDialog* dialog, const TXString& text);
    void SetText(const TXString& text);
    // Shows the image of the resources ("Zeruzid/Images/Dialog/Add.png") in place of the text.
    void SetImage(const TXString& imageSpec);
};

// A push button that shows an image of the resources instead of a text.
class VWImageButtonCtrl : public VWControl {
public:
    using VWControl::VWControl;
    virtual bool CreateControl(VWDialog* dialog, const TXString& imageSpec);
};

} // namespace VWFC::VWUI

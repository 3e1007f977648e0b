#pragma once
// Containers of the host framework: group boxes, check group boxes (a group box with a check box in its
// title), radio group boxes (with a radio button in its title), tab controls and their panes. Controls go
// into them with VWDialog::AddFirstGroupControl and VWDialog::AddTabPaneControl.

#include "host/VWControl.h"

namespace VWFC::VWUI {

class VWGroupBoxCtrl : public VWControl {
public:
    using VWControl::VWControl;
    virtual bool CreateControl(VWDialog* dialog, const TXString& text, bool hasFrame);
    void SetText(const TXString& text);
};

class VWCheckGroupBoxCtrl : public VWControl {
public:
    using VWControl::VWControl;
    virtual bool CreateControl(VWDialog* dialog, const TXString& text, bool hasFrame);
    void SetState(bool on);
    bool GetState() const;
};

// A group box whose title is a radio button: on, it switches off the radio buttons and radio group boxes
// placed beside it.
class VWRadioGroupBoxCtrl : public VWControl {
public:
    using VWControl::VWControl;
    virtual bool CreateControl(VWDialog* dialog, const TXString& text, bool hasFrame);
    void SetState(bool on);
    bool GetState() const;
};

class VWTabPaneCtrl : public VWControl {
public:
    using VWControl::VWControl;
    virtual bool CreateControl(VWDialog* dialog, const TXString& title);
};

class VWTabCtrl : public VWControl {
public:
    using VWControl::VWControl;
    virtual bool CreateControl(VWDialog* dialog);
    void SelectPane(TControlID paneId);
    TControlID GetSelectedPane() const;
};

} // namespace VWFC::VWUI

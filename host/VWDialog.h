#pragma once
// The host framework's dialog built in code. A subclass creates its layout in CreateDialogLayout
// (CreateDialog, then its controls, placed with AddFirstGroupControl, AddRightControl and AddBelowControl),
// binds values to controls in OnDDXInitialize, and reacts to the events that the host sends while
// RunDialogLayout runs the dialog modally:
//   set-up:             OnDDXInitialize, OnSetUpEvent, then every bound value is shown in its control;
//   then                OnInitializeContent, OnUpdateUI;
//   a control event:    bound values are read back from their controls, then OnControlEvent and
//                       DispatchEvent (handlers registered with AddEventHandler), then OnUpdateUI; the
//                       events of a list browser (clicks, selection, drops) skip OnControlEvent and go only
//                       to the list's own handler;
//   a list-browser event (a cell's menu, a direct edit): the same, through the list-browser DispatchEvent;
//   a timer event:      OnDialogTimer, sent only to a dialog that set up a timer with the host (this
//                       layer offers no timer, so the module's dialogs never receive one);
//   OK:                 bound values are read back, OnDefaultButtonEvent; a handler that calls
//                       SetDialogClose(false) keeps the dialog open (OnUpdateUI follows);
//   Cancel:             OnCancelButtonEvent;
//   after OK or Cancel: OnSetDownEvent.
// RunDialogLayout answers kDialogResult_OK (1) or kDialogResult_Cancel (2); kDialogResult_Failed (0) when
// the layout could not be built, in which case the dialog does not open.

#include "host/SDKDialogs.h"
#include "host/VWDialogEventArgs.h"

#include <functional>
#include <map>
#include <vector>

namespace VWFC::VWUI {

class VWControl;
class VWTabCtrl;
class VWTabPaneCtrl;

class VWDialog : private IDialogEventHandler {
public:
    using TDialogEventHandler = std::function<void(TControlID, VWDialogEventArgs&)>;
    using TListBrowserEventHandler = std::function<void(TControlID, VWListBrowserEventArgs&)>;

    VWDialog() = default;
    VWDialog(const VWDialog&) = delete;
    VWDialog& operator=(const VWDialog&) = delete;
    virtual ~VWDialog();

    // The host's events (see above); the base's handling of each is described at its declaration.
    virtual void OnSetUpEvent() {}
    virtual void OnSetDownEvent() {}
    virtual void OnInitializeContent() {}
    virtual void OnUpdateUI() {}
    virtual void OnDDXInitialize() {}
    // Reads every bound value back from its control; the dialog closes with OK unless SetDialogClose(false)
    // was called during the event.
    virtual void OnDefaultButtonEvent();
    virtual void OnCancelButtonEvent() {}
    // Hands the event to the handler registered for the control; nothing when there is none.
    virtual void DispatchEvent(TControlID controlId, VWDialogEventArgs& eventArgs);
    virtual void DispatchEvent(TControlID controlId, VWListBrowserEventArgs& eventArgs);
    // Builds the layout (false when the host could not make the dialog or a control), then runs the dialog.
    virtual int16_t RunDialogLayout(const TXString& contextualHelp = "");
    virtual bool CreateDialogLayout() = 0;
    // Every control event of a control other than a list browser, before DispatchEvent.
    virtual void OnControlEvent(TControlID, VWDialogEventArgs&) {}
    // The host's timer event (see above).
    virtual void OnDialogTimer() {}

    // The dialog with its OK and Cancel buttons (controls 1 and 2), OK alone for an empty Cancel text; false
    // when the host cannot make it.
    bool CreateDialog(const TXString& title, const TXString& okText, const TXString& cancelText,
                      bool helpButton, bool resizeWidth, bool resizeHeight);
    // The dialog laid out by a host layout file.
    bool CreateDialogLayoutFromVWR(const TXString& layoutPath);
    int32_t GetDialogID() const { return fDialogID; }
    // A new title, once the dialog is made (at set-up, for instance).
    void SetTitle(const TXString& title);

    // The host remembers the dialog's window (position and size) under this saved-settings category and
    // tag between runs; no value of the dialog is stored there. An empty tag remembers nothing.
    void SetSavedSettingsTag(const TXString& category, const TXString& tag);
    const TXString& GetSavedSettingsCategory() const { return fSavedCategory; }
    const TXString& GetSavedSettingsTag() const { return fSavedTag; }

    // Placement: the first control of the dialog, of a group box or of a tab pane; a control right of or
    // below another. indent and space are extra distances.
    bool AddFirstGroupControl(VWControl* control);
    bool AddFirstGroupControl(VWControl* group, VWControl* control);
    bool AddRightControl(VWControl* reference, VWControl* control, int16_t indent = 0, int16_t space = 0);
    bool AddBelowControl(VWControl* reference, VWControl* control, int16_t indent = 0, int16_t space = 0);
    bool AddTabPaneControl(VWTabCtrl* tabControl, VWTabPaneCtrl* pane);

    // Any control by id, the OK and Cancel buttons included.
    bool SetHelpText(TControlID controlId, const TXString& text);
    bool EnableControl(TControlID controlId, bool enable);
    bool IsControlEnabled(TControlID controlId) const;
    bool ShowControl(TControlID controlId, bool show);

    // Controls created through their classes register here; null for an id never registered.
    void RegisterControl(VWControl* control);
    VWControl* GetControl(TControlID controlId) const;

    // Handlers of control events and of list-browser events, one per control; a later one replaces it.
    void AddEventHandler(TControlID controlId, TDialogEventHandler handler);
    void AddListBrowserEventHandler(TControlID controlId, TListBrowserEventHandler handler);

    // During OnDefaultButtonEvent: false keeps the dialog open.
    void SetDialogClose(bool close) { fCloseOnDefault = close; }
    // While the dialog runs: confirm (OK, which may still be refused) or cancel it after this event.
    void CloseDialog(bool confirm);

    // Data exchange: the value is shown in its control when the dialog is set up and read back from it
    // before every control event and OK. The saved-value name is the host framework's; the stand-in keeps
    // no dialog values, so it is not used.
    void AddDDX_CheckButton(TControlID controlId, bool* value, const TXString& savedName = "");
    void AddDDX_RadioButton(TControlID controlId, bool* value, const TXString& savedName = "");
    void AddDDX_EditText(TControlID controlId, TXString* value, const TXString& savedName = "");
    void AddDDX_EditReal(TControlID controlId, double* value, EEditControlType type,
                         const TXString& savedName = "");
    void AddDDX_EditInteger(TControlID controlId, int32_t* value, const TXString& savedName = "");
    void AddDDX_PulldownMenu(TControlID controlId, int32_t* selectedIndex, const TXString& savedName = "");
    void AddDDX_Slider(TControlID controlId, int32_t* value, const TXString& savedName = "");
    // A class pop-up: the class of the name is shown (the item of the index while the name is empty, none
    // for a name the pop-up does not list), and the class shown is read back as its name and item index
    // (empty and -1 while none is).
    void AddDDX_ClassPulldownMenu(TControlID controlId, TXString* className, int16_t* classIndex,
                                  const TXString& savedName = "");
    // Shows every bound value in its control again, after the dialog changed the values itself.
    void PushBoundValues() { ShowBoundValues(); }

private:
    struct Binding {
        std::function<void()> show; // value into the control
        std::function<void()> read; // control into the value
    };

    bool HandleDialogEvent(int32_t dialog, SDialogEvent& event) override;
    void AddBinding(Binding binding) { fBindings.push_back(std::move(binding)); }
    void ShowBoundValues();
    void ReadBoundValues();

    int32_t fDialogID = 0;
    TXString fSavedCategory;
    TXString fSavedTag;
    bool fCloseOnDefault = true;
    std::map<TControlID, VWControl*> fControls;
    std::map<TControlID, TDialogEventHandler> fEventHandlers;
    std::map<TControlID, TListBrowserEventHandler> fListBrowserHandlers;
    std::vector<Binding> fBindings;
};

} // namespace VWFC::VWUI

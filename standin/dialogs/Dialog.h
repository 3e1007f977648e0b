#pragma once
// A dialog of the stand-in host: made by the module, filled with controls, run modally by the dialog
// engine, disposed after the run.

#include "standin/dialogs/DialogControl.h"
#include "standin/dialogs/DialogRecord.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Standin {

// Where the dialog's window is and how large it is, in screen points.
struct WindowPlacement {
    int32_t left = 100;
    int32_t top = 100;
    int32_t width = 400;
    int32_t height = 300;

    std::string Text() const; // "left top width height"
    static std::optional<WindowPlacement> Parse(const std::string& text);
    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// What the host's file chooser asks of the user.
struct FileChoice {
    bool save = false;    // the save form: one file, which need not exist
    bool several = false; // the open form takes several files
    TXString filter;      // the extension the files have (".xlsx"), ignoring letter case; empty for any
    TXString defaultName;
    TXString defaultFolder; // a full path; empty for none
};

class Dialog {
public:
    Dialog(int32_t id, DialogRecord::Kind kind, const TXString& title)
        : fId(id), fKind(kind), fTitle(title) {}

    int32_t Id() const { return fId; }
    DialogRecord::Kind Kind() const { return fKind; }
    const TXString& Title() const { return fTitle; }
    void SetTitle(const TXString& title) { fTitle = title; }
    bool resizeWidth = false;
    bool resizeHeight = false;

    // A new control, or null when the id is taken or not positive.
    DialogControl* AddControl(ControlKind kind, TControlID id, const TXString& label);
    DialogControl* Find(TControlID id) const;
    const std::vector<std::unique_ptr<DialogControl>>& Controls() const { return fControls; }
    // The radio buttons and radio group boxes placed in the same container as the control, the control
    // excluded.
    std::vector<DialogControl*> RadioSiblings(const DialogControl& control) const;

    // The run.
    enum class Pending { None, Confirm, Cancel };
    IDialogEventHandler* handler = nullptr;
    WindowPlacement window;
    bool open = false;
    int16_t result = kDialogResult_Cancel;
    Pending pending = Pending::None;
    size_t recordIndex = 0;
    TXString chosenFolder; // folder choosers
    FileChoice fileChoice; // file choosers
    std::vector<TXString> chosenFiles;

    // "Title: control 3 (edit real)".
    std::string Describe(const DialogControl& control) const;
    std::string Name() const { return fTitle.IsEmpty() ? "untitled dialog" : fTitle.GetStdString(); }
    std::vector<DialogControlRecord> ControlRecords() const;

private:
    int32_t fId;
    DialogRecord::Kind fKind;
    TXString fTitle;
    std::vector<std::unique_ptr<DialogControl>> fControls;
    // The controls by id, as the module and the user look them up at every event.
    std::unordered_map<TControlID, DialogControl*> fById;
};

} // namespace Standin

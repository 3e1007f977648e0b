// The host's text-entry dialog, run like a dialog built in code. The host's own handler refuses OK while
// the field is empty (unless empty answers are allowed) and reads the field when the dialog closes, since
// the run disposes the dialog.

#include "standin/dialogs/DialogEngine.h"

namespace Standin {

namespace {

constexpr TControlID kField = 3;
constexpr TControlID kLabel = 4;

class TextEntryHandler : public IDialogEventHandler {
public:
    TextEntryHandler(const DialogEngine& engine, bool emptyAllowed)
        : fEngine(engine), fEmptyAllowed(emptyAllowed) {}

    bool HandleDialogEvent(int32_t dialog, SDialogEvent& event) override {
        const Dialog* shown = fEngine.Find(dialog);
        const TXString entered = shown ? shown->Find(kField)->text : TXString();
        if (event.kind == SDialogEvent::Kind::SetDown)
            fEntered = entered;
        return event.kind != SDialogEvent::Kind::DefaultButton || fEmptyAllowed || !entered.IsEmpty();
    }

    const TXString& Entered() const { return fEntered; }

private:
    const DialogEngine& fEngine;
    bool fEmptyAllowed;
    TXString fEntered;
};

} // namespace

std::optional<TXString> DialogEngine::EnterText(const TXString& title, const TXString& label,
                                                const TXString& okText, const TXString& cancelText,
                                                const TXString& savedTag, const TXString& text,
                                                bool emptyAllowed) {
    const int32_t id = Create(DialogRecord::Kind::Dialog, title);
    Dialog& dialog = *Find(id);
    dialog.AddControl(ControlKind::DefaultButton, kDefaultButtonID, okText);
    dialog.AddControl(ControlKind::CancelButton, kCancelButtonID, cancelText);
    dialog.AddControl(ControlKind::StaticText, kLabel, label);
    dialog.AddControl(ControlKind::EditText, kField, "")->text = text;
    TextEntryHandler handler(*this, emptyAllowed);
    if (Run(id, &handler, "", savedTag, "") != kDialogResult_OK)
        return std::nullopt;
    return handler.Entered();
}

} // namespace Standin

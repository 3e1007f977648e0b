/*
 * Runs dialogs to their end with a responder acting as the user. Run opens a record, restores the
 * window, lays out the controls, sends the opening events and paints, then Play lets the responder
 * act; choosers and questions go through the same Open and Play without a handler. A close that a
 * handler requests is only marked and is carried out once its event has been dealt with. Confirm
 * and Cancel both end in Finish, which completes the record, and the dialog is erased after Play,
 * so its results must be read before that.
 */
#include "standin/dialogs/DialogEngine.h"

#include "standin/application/Application.h"
#include "standin/dialogs/DialogLayout.h"
#include "standin/dialogs/DialogUser.h"

namespace Standin {

void DialogEngine::RespondTo(const TXString& titleOrTag, DialogResponder responder) {
    fKeyed.emplace_back(titleOrTag, std::move(responder));
}

// Keyed responders come first, in the order they were added, and match the title, the tag or
// category and tag joined: "Stair" and "Edit" match the key "StairEdit". Only then, and only with
// queueToo, does the front of the queue serve. A responder is removed as it is taken, so it
// answers one dialog.
DialogResponder DialogEngine::TakeResponder(const TXString& title, const TXString& category,
                                            const TXString& tag, bool queueToo) {
    for (auto it = fKeyed.begin(); it != fKeyed.end(); ++it)
        if (it->first == title || (!tag.IsEmpty() && (it->first == tag || it->first == category + tag))) {
            // Moved out first, because erase destroys the entry.
            DialogResponder responder = std::move(it->second);
            fKeyed.erase(it);
            return responder;
        }
    if (!queueToo || fQueue.empty())
        return nullptr;
    DialogResponder responder = std::move(fQueue.front());
    fQueue.pop_front();
    return responder;
}

int32_t DialogEngine::Add(std::unique_ptr<Dialog> dialog) {
    // Read before the move, which leaves the pointer empty.
    const int32_t id = dialog->Id();
    fDialogs[id] = std::move(dialog);
    return id;
}

void DialogEngine::Forget() {
    fQueue = {};
    fKeyed = {};
    fRejections = {};
    fUnanswered = {};
    fWebPages = {};
    // Open dialogs find their record by index, so the records stay while a dialog exists.
    if (fDialogs.empty())
        fRecords = {};
}

int32_t DialogEngine::Create(DialogRecord::Kind kind, const TXString& title) {
    const int32_t id = fNextId++;
    return Add(std::make_unique<Dialog>(id, kind, title));
}

Dialog* DialogEngine::Find(int32_t id) const {
    const auto found = fDialogs.find(id);
    return found == fDialogs.end() ? nullptr : found->second.get();
}

// An open dialog is left alone because its run still uses it; Run erases it at the end.
void DialogEngine::Dispose(int32_t id) {
    const Dialog* dialog = Find(id);
    if (dialog && !dialog->open)
        fDialogs.erase(id);
}

void DialogEngine::Reject(Dialog& dialog, const std::string& message) {
    fRejections.push_back(message);
    // recordIndex means something only after Open; before that it is 0 and could point to another
    // dialog's record.
    if (dialog.open)
        fRecords[dialog.recordIndex].rejected.push_back(message);
}

// The dialog must have been opened, since its recordIndex is used unchecked.
void DialogEngine::Note(Dialog& dialog, std::string note) {
    fRecords[dialog.recordIndex].notes.push_back(std::move(note));
}

// A dialog without a handler answers true, so Confirm can close choosers and questions.
bool DialogEngine::Send(Dialog& dialog, SDialogEvent& event) {
    return !dialog.handler || dialog.handler->HandleDialogEvent(dialog.Id(), event);
}

// The order matters: UpdateUI lets the handler bring its controls up to date, then controls that
// asked are painted, and a requested close comes last so that the record shows the final state.
void DialogEngine::SendUserEvent(Dialog& dialog, SDialogEvent& event) {
    Send(dialog, event);
    if (!dialog.open)
        return;
    SDialogEvent update(SDialogEvent::Kind::UpdateUI);
    Send(dialog, update);
    PaintCustomControls(dialog, false);
    ApplyPendingClose(dialog);
}

// Goes to the control's own handler rather than the dialog's, which must be set; no UpdateUI
// follows.
void DialogEngine::SendCustomEvent(Dialog& dialog, DialogControl& control, const SCustomControlEvent& event) {
    control.custom->handler->HandleCustomControlEvent(event);
    if (!dialog.open)
        return;
    PaintCustomControls(dialog, false);
    ApplyPendingClose(dialog);
}

void DialogEngine::PaintCustomControls(Dialog& dialog, bool all) {
    for (const auto& control : dialog.Controls())
        if (control->custom && (all || control->custom->paintAsked))
            control->custom->Paint();
}

// Only marks the request, so the dialog is not closed underneath the handler that asks. A second
// request before the first is applied replaces it.
void DialogEngine::RequestClose(int32_t id, bool confirm) {
    if (Dialog* dialog = Find(id); dialog && dialog->open)
        dialog->pending = confirm ? Dialog::Pending::Confirm : Dialog::Pending::Cancel;
}

void DialogEngine::ApplyPendingClose(Dialog& dialog) {
    // Cleared before acting, so a confirm that the handler refuses is not tried again after the
    // next event.
    const Dialog::Pending pending = std::exchange(dialog.pending, Dialog::Pending::None);
    if (pending == Dialog::Pending::Confirm)
        Confirm(dialog);
    else if (pending == Dialog::Pending::Cancel)
        Cancel(dialog, "Cancel (by the dialog)");
}

// The handler's answer decides: false keeps the dialog open, notes the refusal and refreshes the
// controls as after a user event.
bool DialogEngine::Confirm(Dialog& dialog) {
    SDialogEvent event(SDialogEvent::Kind::DefaultButton, kDefaultButtonID);
    if (Send(dialog, event)) {
        Finish(dialog, kDialogResult_OK, "OK");
        return true;
    }
    Note(dialog, "OK refused by the dialog");
    SDialogEvent update(SDialogEvent::Kind::UpdateUI);
    Send(dialog, update);
    PaintCustomControls(dialog, false);
    return false;
}

void DialogEngine::Cancel(Dialog& dialog, const std::string& closedBy) {
    SDialogEvent event(SDialogEvent::Kind::CancelButton, kCancelButtonID);
    // The answer is ignored, so a cancel cannot be refused.
    Send(dialog, event);
    Finish(dialog, kDialogResult_Cancel, closedBy);
}

void DialogEngine::Finish(Dialog& dialog, int16_t result, const std::string& closedBy) {
    // Set before SetDown goes out, so a close requested during that event is ignored by
    // RequestClose.
    dialog.open = false;
    dialog.result = result;
    SDialogEvent event(SDialogEvent::Kind::SetDown);
    Send(dialog, event);
    // Looked up and filled after SetDown, so changes the handler makes there are recorded, and
    // records added by a dialog it opens cannot leave a stale reference.
    DialogRecord& record = fRecords[dialog.recordIndex];
    record.title = dialog.Title(); // the dialog may have changed it while it ran
    record.controls = dialog.ControlRecords();
    record.result = result;
    record.closedBy = closedBy;
    record.window = dialog.window.Text();
    if (fClosedListener)
        fClosedListener(record);
}

DialogRecord& DialogEngine::Open(Dialog& dialog, const TXString& category, const TXString& tag) {
    DialogRecord record;
    record.kind = dialog.Kind();
    record.title = dialog.Title();
    record.savedCategory = category;
    record.savedTag = tag;
    record.depth = fDepth;
    // The size before push_back is the index of the new record.
    dialog.recordIndex = fRecords.size();
    dialog.open = true;
    fRecords.push_back(record);
    return fRecords.back();
}

// Ends with the dialog closed in each case: one the responder left open is cancelled, and one
// without a responder is also listed as unanswered. The raised depth marks dialogs opened
// meanwhile as nested.
void DialogEngine::Play(Dialog& dialog, const DialogResponder& responder) {
    ++fDepth;
    if (dialog.open && responder) {
        DialogUser user(*this, dialog);
        responder(user);
    }
    if (dialog.open && responder) {
        Cancel(dialog, "left open, cancelled");
    } else if (dialog.open) {
        fUnanswered.push_back(dialog.Name());
        Cancel(dialog, "unanswered, cancelled");
    }
    --fDepth;
}

int16_t DialogEngine::Run(int32_t id, IDialogEventHandler* handler, const TXString& category,
                          const TXString& tag, const TXString& helpContext) {
    Dialog* dialog = Find(id);
    if (!dialog || dialog->open)
        return kDialogResult_Failed;
    // This reference is used only before the first event, as a handler may open further dialogs
    // and so add records.
    DialogRecord& record = Open(*dialog, category, tag);
    record.helpContext = helpContext;
    auto& settings = fApp.SavedSettings();
    // An empty tag or a saved text that Parse refuses leaves the window at its default.
    if (const auto saved = settings.find({category, tag}); !tag.IsEmpty() && saved != settings.end())
        if (const auto placement = WindowPlacement::Parse(saved->second.GetStdString())) {
            dialog->window = *placement;
            record.restored = placement->Text();
        }
    dialog->handler = handler;
    LayOutDialog(*dialog);

    for (const SDialogEvent::Kind kind :
         {SDialogEvent::Kind::SetUp, SDialogEvent::Kind::InitializeContent, SDialogEvent::Kind::UpdateUI}) {
        SDialogEvent event(kind);
        Send(*dialog, event);
    }
    PaintCustomControls(*dialog, true);
    // A close requested during the three opening events waits until here, after all of them and
    // the first paint.
    ApplyPendingClose(*dialog);
    // The title is read now because the opening events may have changed it. A dialog that has
    // already closed itself takes no responder, which stays for a later one.
    Play(*dialog, dialog->open ? TakeResponder(dialog->Title(), category, tag, true) : nullptr);

    // Saved whatever the result, so a cancelled dialog keeps its window placement too.
    if (!tag.IsEmpty())
        settings[{category, tag}] = TXString(dialog->window.Text().c_str());
    const int16_t result = dialog->result;
    fDialogs.erase(id);
    return result;
}

int16_t DialogEngine::ShowWebPage(WebDialogRecord record) {
    record.result = kDialogResult_OK;
    fWebPages.push_back(std::move(record));
    return kDialogResult_OK;
}

std::optional<TXString> DialogEngine::ChooseFolder(const TXString& title, const TXString& prompt,
                                                   const TXString& startFolder) {
    const int32_t id = Create(DialogRecord::Kind::FolderChooser, title);
    Dialog& dialog = *Find(id);
    dialog.AddControl(ControlKind::StaticText, 3, prompt);
    dialog.AddControl(ControlKind::StaticText, 4, startFolder);
    Open(dialog, "", "");
    // The prompt stands in for the tag, so a responder can be keyed by title or by prompt.
    Play(dialog, TakeResponder(title, "", prompt, true));
    std::optional<TXString> chosen;
    if (dialog.result == kDialogResult_OK)
        chosen = dialog.chosenFolder;
    fDialogs.erase(id);
    return chosen;
}

std::optional<std::vector<TXString>> DialogEngine::ChooseFiles(const TXString& title,
                                                               const FileChoice& choice) {
    const int32_t id = Create(DialogRecord::Kind::FileChooser, title);
    Dialog& dialog = *Find(id);
    dialog.fileChoice = choice;
    dialog.AddControl(ControlKind::StaticText, 3, choice.filter.IsEmpty() ? TXString("*") : choice.filter);
    dialog.AddControl(ControlKind::StaticText, 4, choice.defaultName);
    dialog.AddControl(ControlKind::StaticText, 5, choice.defaultFolder);
    Open(dialog, "", "");
    Play(dialog, TakeResponder(title, "", "", true));
    std::optional<std::vector<TXString>> chosen;
    // Stays empty unless confirmed, which tells a cancelled choice from a confirmed one with no
    // files.
    if (dialog.result == kDialogResult_OK)
        chosen = dialog.chosenFiles;
    fDialogs.erase(id);
    return chosen;
}

std::optional<DialogEngine::QuestionAnswer>
DialogEngine::AskQuestion(const TXString& question, const TXString& okText, const TXString& cancelText,
                          const TXString& customText, const TXString& rememberText) {
    // The queue is not consulted: without a responder keyed to the question there is no dialog and
    // no record, and the caller gets none.
    DialogResponder responder = TakeResponder(question, "", "", false);
    if (!responder)
        return std::nullopt;
    const int32_t id = Create(DialogRecord::Kind::Question, question);
    Dialog& dialog = *Find(id);
    dialog.AddControl(ControlKind::DefaultButton, kDefaultButtonID, okText);
    dialog.AddControl(ControlKind::CancelButton, kCancelButtonID, cancelText);
    if (!customText.IsEmpty())
        dialog.AddControl(ControlKind::PushButton, kQuestionCustomButton, customText);
    if (!rememberText.IsEmpty())
        dialog.AddControl(ControlKind::CheckBox, kQuestionRememberBox, rememberText);
    Open(dialog, "", "");
    Play(dialog, responder);
    // The question's buttons answer 1 (OK), 0 (Cancel) and 2 (the custom button, closed with result 3).
    QuestionAnswer answer;
    answer.answer = dialog.result == kDialogResult_OK ? 1 : dialog.result == 3 ? 2 : 0;
    // Without a remember text there is no such box, and the answer is false.
    const DialogControl* remember = dialog.Find(kQuestionRememberBox);
    answer.remember = remember && remember->state == 1;
    // Replaces the dialog result that Finish stored; the closed listener has already run and saw
    // that earlier value.
    fRecords[dialog.recordIndex].result = answer.answer;
    fDialogs.erase(id);
    return answer;
}

} // namespace Standin

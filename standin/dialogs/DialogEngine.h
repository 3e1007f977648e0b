#pragma once
// The stand-in's dialogs, run modally as a host runs them. The engine keeps the dialogs that the module
// made, sends their events in the host's order and lets a responder play the user:
//   Run:  set-up, initialise content, update UI, then every custom-drawn control is painted; then the
//         responder acts (DialogUser), each action followed by its control or list-browser event and update
//         UI, and the custom controls that asked to be painted meanwhile are; OK sends the default-button
//         event, which the dialog may refuse (it stays open, update UI follows); Cancel sends the cancel
//         event; set-down follows either. A dialog still open when its responder returns is cancelled.
//   Responders: one keyed by the dialog's title or saved-settings tag (the tag alone or the category
//         followed by the tag) is taken first (each answers one dialog), else the first of the queue. A
//         dialog that none answers is cancelled and reported.
//   Windows: a saved-settings tag makes the host remember the window's position and size between runs,
//         as the saved setting (category, tag) = "left top width height"; no value of the dialog.
// The host's folder and file choosers answer through the same responders; a question alert takes a responder
// keyed by its text (after the answers pushed to the application).

#include "standin/dialogs/Dialog.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace Standin {

class Application;
class DialogUser;

using DialogResponder = std::function<void(DialogUser&)>;

class DialogEngine {
public:
    explicit DialogEngine(Application& app) : fApp(app) {}
    DialogEngine(const DialogEngine&) = delete;
    DialogEngine& operator=(const DialogEngine&) = delete;
    Application& App() const { return fApp; }

    // --- who plays the user
    void Respond(DialogResponder responder) { fQueue.push_back(std::move(responder)); }
    void RespondTo(const TXString& titleOrTag, DialogResponder responder);
    size_t WaitingResponders() const { return fQueue.size() + fKeyed.size(); }
    // The responders still waiting, taken and put back whole: a check that undoes a step and plays it
    // again hands it the responders it had the first time.
    struct Waiting {
        std::deque<DialogResponder> queue;
        std::vector<std::pair<TXString, DialogResponder>> keyed;
    };
    Waiting WaitingAnswers() const { return {fQueue, fKeyed}; }
    void SetWaitingAnswers(Waiting waiting) {
        fQueue = std::move(waiting.queue);
        fKeyed = std::move(waiting.keyed);
    }

    // --- what the user saw: every dialog shown, in the order they opened; every action refused, as
    // "<dialog>: control <id> (<kind>): <reason>"; the titles of the dialogs that no responder answered.
    const std::vector<DialogRecord>& Shown() const { return fRecords; }
    const std::vector<std::string>& Rejections() const { return fRejections; }
    const std::vector<std::string>& Unanswered() const { return fUnanswered; }
    // Forgets the responders still waiting and what the user saw, as a new session starts without them; the
    // records stay while a dialog is open, as it writes into its own.
    void Forget();
    // Called with the record of every dialog as it closes, such as a console showing what the user saw.
    void OnClosed(std::function<void(const DialogRecord&)> listener) {
        fClosedListener = std::move(listener);
    }

    // --- the host's side
    int32_t Create(DialogRecord::Kind kind, const TXString& title);
    Dialog* Find(int32_t id) const;
    void Dispose(int32_t id);
    int16_t Run(int32_t id, IDialogEventHandler* handler, const TXString& category, const TXString& tag,
                const TXString& helpContext);
    void RequestClose(int32_t id, bool confirm);
    // The host's folder chooser: static texts 3 (the prompt) and 4 (the folder it starts in, empty for the
    // host's choice). The chosen folder's full path; none when the user cancelled.
    std::optional<TXString> ChooseFolder(const TXString& title, const TXString& prompt,
                                         const TXString& startFolder = "");
    // The host's file chooser: static texts 3 (the filter, "*" for any file), 4 (the default name) and 5
    // (the default folder). The chosen files' full paths in the user's order, each noted in the record as
    // "chose <path>"; none when the user cancelled.
    std::optional<std::vector<TXString>> ChooseFiles(const TXString& title, const FileChoice& choice);
    // The host's text-entry dialog: the label (control 4), an edit field showing `text` (control 3), OK and
    // Cancel; unless empty answers are allowed OK is refused while the field is empty. The window is
    // remembered under the tag. The text entered on OK; none on Cancel.
    std::optional<TXString> EnterText(const TXString& title, const TXString& label, const TXString& okText,
                                      const TXString& cancelText, const TXString& savedTag,
                                      const TXString& text, bool emptyAllowed);
    // The host's web dialog shows its page until the user closes it: recorded, answering 1 (OK).
    int16_t ShowWebPage(WebDialogRecord record);
    const std::vector<WebDialogRecord>& WebPagesShown() const { return fWebPages; }
    // A question's answer: 1 OK, 0 Cancel, 2 the custom button, and whether the user ticked the box that
    // asks the host to remember it.
    struct QuestionAnswer {
        int16_t answer = 0;
        bool remember = false;
    };
    static constexpr TControlID kQuestionCustomButton = 3;
    static constexpr TControlID kQuestionRememberBox = 4;
    // None when no responder is keyed by the question. With a remember text the question shows that check
    // box (kQuestionRememberBox).
    std::optional<QuestionAnswer> AskQuestion(const TXString& question, const TXString& okText,
                                              const TXString& cancelText, const TXString& customText,
                                              const TXString& rememberText = "");

    // --- what the user's actions do (DialogUser)
    void Reject(Dialog& dialog, const std::string& message);
    void Note(Dialog& dialog, std::string note);
    // One event to the dialog's handler; the handler's answer (true without a handler).
    bool Send(Dialog& dialog, SDialogEvent& event);
    // A control or list-browser event, then update UI and a close that the dialog asked for meanwhile.
    void SendUserEvent(Dialog& dialog, SDialogEvent& event);
    // What the user does over a custom-drawn control: the event reaches the control alone (no control
    // event of the dialog); then the controls that asked to be painted are, and a close the dialog asked for
    // meanwhile is made.
    void SendCustomEvent(Dialog& dialog, DialogControl& control, const SCustomControlEvent& event);
    // Paints the custom controls that asked for it, each once; every one of them with `all`.
    void PaintCustomControls(Dialog& dialog, bool all);
    // OK: false when the dialog refused to close.
    bool Confirm(Dialog& dialog);
    void Cancel(Dialog& dialog, const std::string& closedBy = "Cancel");
    // Closes the dialog with the result: set-down, then the record of its final state.
    void Finish(Dialog& dialog, int16_t result, const std::string& closedBy);

private:
    DialogResponder TakeResponder(const TXString& title, const TXString& category, const TXString& tag,
                                  bool queueToo);
    // Marks the dialog open and starts its record.
    DialogRecord& Open(Dialog& dialog, const TXString& category, const TXString& tag);
    // Lets the responder play and cancels the dialog if it stays open.
    void Play(Dialog& dialog, const DialogResponder& responder);
    void ApplyPendingClose(Dialog& dialog);
    int32_t Add(std::unique_ptr<Dialog> dialog);

    Application& fApp;
    std::map<int32_t, std::unique_ptr<Dialog>> fDialogs;
    int32_t fNextId = 1;
    std::deque<DialogResponder> fQueue;
    std::vector<std::pair<TXString, DialogResponder>> fKeyed;
    std::vector<DialogRecord> fRecords;
    std::vector<std::string> fRejections;
    std::vector<std::string> fUnanswered;
    std::vector<WebDialogRecord> fWebPages;
    std::function<void(const DialogRecord&)> fClosedListener;
    int fDepth = 0;
};

} // namespace Standin

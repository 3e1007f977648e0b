// Alerts, string resources and saved settings.

#include "standin/application/Application.h"

namespace Standin {

// Hands the alert to the application's record. The last field, where Ask puts the answer to a
// question, is a fixed 1 here.
void HostSDK::AlertCritical(const TXString& text, const TXString& advice) {
    fApp.RecordAlert(AlertRecord{AlertRecord::Kind::Critical, text, advice, 1});
}

// The unnamed flag has no effect: a minor alert is recorded like any other.
void HostSDK::AlertInform(const TXString& text, const TXString& advice, bool) {
    fApp.RecordAlert(AlertRecord{AlertRecord::Kind::Inform, text, advice, 1});
}

// The stand-in's user leaves the check box clear: only a choice saved before keeps the alert away.
void HostSDK::AlertInformDontShowAgain(const TXString& text, const TXString& advice, bool minorAlert,
                                       const TXString& category, const TXString& item, const TXString&) {
    TXString choice;
    // A missing setting and any text other than "1" both let the alert through. Nothing is saved
    // here, so the alert is recorded on each call until the setting is made "1" elsewhere.
    if (GetSavedSetting(category, item, choice) && choice == "1")
        return;
    AlertInform(text, advice, minorAlert);
}

namespace {

// A remembered answer as the host keeps it: "0", "1" or "2".
std::optional<int16_t> RememberedAnswer(const TXString& text) {
    // The whole text is compared before it is converted, so "3", "01" or "1 " gives no answer
    // instead of a number that was never a remembered one.
    if (text == "0" || text == "1" || text == "2")
        return int16_t(text.atoi());
    return std::nullopt;
}

} // namespace

// Answered by the answers pushed to the application, else by a dialog responder keyed by the question,
// else with the default button.
int16_t HostSDK::AlertQuestion(const TXString& question, const TXString& advice, int16_t defaultButton,
                               const TXString& okText, const TXString& cancelText,
                               const TXString& customButtonText, const TXString&) {
    // Takes only the answer and drops the remember flag, so this call saves nothing.
    return Ask(question, advice, defaultButton, okText, cancelText, customButtonText, "").answer;
}

// A pushed answer leaves the box clear; a responder may tick it.
int16_t HostSDK::AlertQuestionDontShowAgain(const TXString& question, const TXString& advice,
                                            int16_t defaultButton, const TXString& okText,
                                            const TXString& cancelText, const TXString& customButtonText,
                                            const TXString& category, const TXString& item,
                                            const TXString& checkBoxText) {
    TXString saved;
    // A remembered answer returns before Ask, so no alert is recorded and a pushed answer stays
    // waiting for a later question. A saved text that RememberedAnswer does not accept leads to
    // the question being asked as usual.
    if (GetSavedSetting(category, item, saved))
        if (const auto remembered = RememberedAnswer(saved))
            return *remembered;
    const TXString boxText = checkBoxText.IsEmpty() ? TXString("Do not ask again") : checkBoxText;
    const DialogEngine::QuestionAnswer asked =
        Ask(question, advice, defaultButton, okText, cancelText, customButtonText, boxText);
    // Saved as the plain number that RememberedAnswer reads back: an answer of 2 is kept as "2",
    // and the next call with the same category and item returns 2 without asking.
    if (asked.remember)
        SetSavedSetting(category, item, TXString(std::to_string(asked.answer)));
    return asked.answer;
}

DialogEngine::QuestionAnswer HostSDK::Ask(const TXString& question, const TXString& advice,
                                          int16_t defaultButton, const TXString& okText,
                                          const TXString& cancelText, const TXString& customButtonText,
                                          const TXString& rememberText) {
    // Empty in two cases: pushed answers are waiting, so the responders are not consulted at all,
    // or no responder answered. The advice is not passed to the responder; it goes only into the
    // record.
    const auto played =
        fApp.HasQuestionAnswers()
            ? std::nullopt
            : fApp.Dialogs().AskQuestion(question, okText, cancelText, customButtonText, rememberText);
    // Both empty cases end in TakeQuestionAnswer, which is given the default button, and neither
    // sets the remember flag.
    const DialogEngine::QuestionAnswer answer =
        played ? *played : DialogEngine::QuestionAnswer{fApp.TakeQuestionAnswer(defaultButton), false};
    // Recorded only now because the record holds the answer.
    fApp.RecordAlert(AlertRecord{AlertRecord::Kind::Question, question, advice, answer.answer});
    return answer;
}

// When the key is not found, the caller's text stays as it was.
bool HostSDK::GetResourceString(const TXString& tablePath, const TXString& key, TXString& text) {
    const auto found = fApp.Strings().Find(tablePath, key);
    if (!found)
        return false;
    text = *found;
    return true;
}

bool HostSDK::GetSavedSetting(const TXString& category, const TXString& key, TXString& value) {
    const auto& settings = fApp.SavedSettings();
    // Looked up with find, since indexing the map would add an empty setting for each key merely
    // asked about. A missing key leaves the value untouched.
    const auto found = settings.find({category, key});
    if (found == settings.end())
        return false;
    value = found->second;
    return true;
}

void HostSDK::SetSavedSetting(const TXString& category, const TXString& key, const TXString& value) {
    Log("SetSavedSetting(" + category.GetStdString() + ", " + key.GetStdString() + ")");
    // Replaces a value already saved under the same category and key; the log line names both but
    // not the value.
    fApp.SavedSettings()[{category, key}] = value;
}

} // namespace Standin

// Alerts, string resources and saved settings.

#include "standin/application/Application.h"

namespace Standin {

void HostSDK::AlertCritical(const TXString& text, const TXString& advice) {
    fApp.RecordAlert(AlertRecord{AlertRecord::Kind::Critical, text, advice, 1});
}

void HostSDK::AlertInform(const TXString& text, const TXString& advice, bool) {
    fApp.RecordAlert(AlertRecord{AlertRecord::Kind::Inform, text, advice, 1});
}

// The stand-in's user leaves the check box clear: only a choice saved before keeps the alert away.
void HostSDK::AlertInformDontShowAgain(const TXString& text, const TXString& advice, bool minorAlert,
                                       const TXString& category, const TXString& item, const TXString&) {
    TXString choice;
    if (GetSavedSetting(category, item, choice) && choice == "1")
        return;
    AlertInform(text, advice, minorAlert);
}

// Answered by the answers pushed to the application, else by a dialog responder keyed by the question,
// else with the default button.
int16_t HostSDK::AlertQuestion(const TXString& question, const TXString& advice, int16_t defaultButton,
                               const TXString& okText, const TXString& cancelText,
                               const TXString& customButtonText, const TXString&) {
    const auto played = fApp.HasQuestionAnswers()
                            ? std::nullopt
                            : fApp.Dialogs().AskQuestion(question, okText, cancelText, customButtonText);
    const int16_t answer = played ? *played : fApp.TakeQuestionAnswer(defaultButton);
    fApp.RecordAlert(AlertRecord{AlertRecord::Kind::Question, question, advice, answer});
    return answer;
}

bool HostSDK::GetResourceString(const TXString& tablePath, const TXString& key, TXString& text) {
    const auto found = fApp.Strings().Find(tablePath, key);
    if (!found)
        return false;
    text = *found;
    return true;
}

bool HostSDK::GetSavedSetting(const TXString& category, const TXString& key, TXString& value) {
    const auto& settings = fApp.SavedSettings();
    const auto found = settings.find({category, key});
    if (found == settings.end())
        return false;
    value = found->second;
    return true;
}

void HostSDK::SetSavedSetting(const TXString& category, const TXString& key, const TXString& value) {
    Log("SetSavedSetting(" + category.GetStdString() + ", " + key.GetStdString() + ")");
    fApp.SavedSettings()[{category, key}] = value;
}

} // namespace Standin

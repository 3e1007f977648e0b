#pragma once
// What the host shows the user and remembers for the user: alerts, string resources and saved settings.

#include "host/HostTypes.h"

class ISDKUserInterface {
public:
    virtual void AlertCritical(const TXString& text, const TXString& advice) = 0;
    virtual void AlertInform(const TXString& text, const TXString& advice, bool minorAlert) = 0;
    // An informational alert that offers the user not to show it again, with the check box's text (the
    // host's own when empty). The choice is kept as the saved setting of the category and item: "1" once
    // the user chose not to see the alert again, which from then on is not shown.
    virtual void AlertInformDontShowAgain(const TXString& text, const TXString& advice, bool minorAlert,
                                          const TXString& category, const TXString& item,
                                          const TXString& checkBoxText) = 0;
    // Answers 1 for the OK button, 0 for Cancel, 2 for the custom button; defaultButton is the one the
    // user gets by pressing Return.
    virtual int16_t AlertQuestion(const TXString& question, const TXString& advice, int16_t defaultButton,
                                  const TXString& okText, const TXString& cancelText,
                                  const TXString& customButtonText, const TXString& customText) = 0;
    // A question whose answer the user may have remembered: the question shows a check box (labelled with
    // checkBoxText, the host's own text when empty), and the answer given with the box ticked is kept as
    // the saved setting of the category and item (the answer's number as text). A remembered answer is
    // answered at once, without showing the question.
    virtual int16_t AlertQuestionDontShowAgain(const TXString& question, const TXString& advice,
                                               int16_t defaultButton, const TXString& okText,
                                               const TXString& cancelText, const TXString& customButtonText,
                                               const TXString& category, const TXString& item,
                                               const TXString& checkBoxText) = 0;

    // A text of a string table, by the table's path ("Zeruzid/Strings/Global.vwstrings") and key. False,
    // and the miss recorded, when the table or key is missing.
    virtual bool GetResourceString(const TXString& tablePath, const TXString& key, TXString& text) = 0;

    // The user's saved settings, by category and key; false when nothing is saved.
    virtual bool GetSavedSetting(const TXString& category, const TXString& key, TXString& value) = 0;
    virtual void SetSavedSetting(const TXString& category, const TXString& key, const TXString& value) = 0;

protected:
    ~ISDKUserInterface() = default;
};

#pragma once
// What the host made of the dialog actions a scenario plays. Every refusal (a control that does not exist,
// is hidden or disabled, a path a chooser does not take, a dialog already closed ...) is printed as it
// happens: "  refused: <reason>", or "  refused as expected: <reason>" for an action marked
// "expect": "refused". A refusal the action did not expect fails the run, and so does an action marked so
// that the host takes. The failure names the answer-dialog step that queued the action, as the scenario's
// author has to mend that step; the user plays no further action of that dialog.
//
// An answer-dialog step whose dialog never opens fails the run too when the scenario ends: its author
// believed the user did something in a dialog the commands never showed. Answers queued for the same dialog
// wait in turn, one for each time it opens, so a later one is no fault while an earlier one still waits;
// only those left waiting at the end are.

#include <cstddef>
#include <map>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <utility>

namespace VzHost {

// A dialog action as an answer-dialog step queued it.
struct QueuedAction {
    size_t step = 0;  // the answer-dialog step's number, from 1
    size_t index = 0; // the action's place among the step's actions, from 0
    std::string what; // its kind: "set", "choose-file" ...
    bool refusalExpected = false;
};

// Why the run fails: the number of the answer-dialog step to name and the reason.
struct RefusalFailure {
    size_t step = 0;
    std::string reason;
};

class ActionRefusals {
public:
    explicit ActionRefusals(std::ostream& console) : fConsole(&console) {}

    // Notes the answer that the answer-dialog step `step` queued for the next dialog of that title or tag
    // (of any name when `dialog` is empty), until its dialog opens.
    void Queue(size_t step, std::string dialog);
    // The dialog of the answer of step `step` opened: its actions are played now.
    void Opened(size_t step);
    // The action was played during the step `during` ("step 14"); `refusals` holds the host's reasons for
    // refusing it, none when it took it. Prints each refusal; false when the run fails for it (the first
    // such failure is kept for TakeFailure).
    bool Played(const QueuedAction& action, std::span<const std::string> refusals, const std::string& during);
    // The first failure kept since the last call, once.
    std::optional<RefusalFailure> TakeFailure();
    // For the end of the scenario: the answer of the lowest step whose dialog never opened, none when every
    // answer was played.
    std::optional<RefusalFailure> NeverPlayed() const;

private:
    void Fail(const QueuedAction& action, std::string reason);

    std::ostream* fConsole;
    std::map<size_t, std::string> fWaiting; // the step of each answer not yet played to its dialog's name
    std::optional<RefusalFailure> fFailure;
};

// "actions[2] \"set\"": the action as its step lists it.
std::string ActionPlace(const QueuedAction& action);

} // namespace VzHost

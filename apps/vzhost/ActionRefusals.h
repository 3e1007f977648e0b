#pragma once
// What the host made of the dialog actions a scenario plays. Every refusal (a control that does not exist,
// is hidden or disabled, a path a chooser does not take, a dialog already closed ...) is printed as it
// happens: "  refused: <reason>", or "  refused as expected: <reason>" for an action marked
// "expect": "refused". A refusal the action did not expect fails the run, and so does an action marked so
// that the host takes, or that the scenario never gets to play (its dialog never opened). The failure names
// the answer-dialog step that queued the action, as the scenario's author has to mend that step; the user
// plays no further action of that dialog.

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
    explicit ActionRefusals(std::ostream& console) : fConsole(console) {}

    // Notes an action that expects a refusal, until it is played.
    void Queue(const QueuedAction& action);
    // The action was played during the step `during` ("step 14"); `refusals` holds the host's reasons for
    // refusing it, none when it took it. Prints each refusal; false when the run fails for it (the first
    // such failure is kept for TakeFailure).
    bool Played(const QueuedAction& action, std::span<const std::string> refusals, const std::string& during);
    // The first failure kept since the last call, once.
    std::optional<RefusalFailure> TakeFailure();
    // For the end of the scenario: the first queued action that expects a refusal and was never played.
    std::optional<RefusalFailure> NeverPlayed() const;

private:
    void Fail(const QueuedAction& action, std::string reason);

    std::ostream& fConsole;
    std::map<std::pair<size_t, size_t>, std::string> fWaiting; // (step, index) to the action's kind
    std::optional<RefusalFailure> fFailure;
};

// "actions[2] (set)": the action as its step lists it.
std::string ActionPlace(const QueuedAction& action);

} // namespace VzHost

#include "ActionRefusals.h"

namespace VzHost {

std::string ActionPlace(const QueuedAction& action) {
    return "actions[" + std::to_string(action.index) + "] \"" + action.what + "\"";
}

void ActionRefusals::Queue(const QueuedAction& action) {
    if (action.refusalExpected)
        fWaiting[{action.step, action.index}] = action.what;
}

bool ActionRefusals::Played(const QueuedAction& action, std::span<const std::string> refusals,
                            const std::string& during) {
    fWaiting.erase({action.step, action.index});
    for (const std::string& refusal : refusals)
        fConsole << (action.refusalExpected ? "  refused as expected: " : "  refused: ") << refusal << "\n";
    const std::string where = ActionPlace(action) + ", in " + during;
    if (!refusals.empty() && !action.refusalExpected)
        Fail(action, "refused: " + refusals.front() + " (" + where + ")");
    else if (refusals.empty() && action.refusalExpected)
        Fail(action, "not refused: the host took " + where + ", which expects a refusal");
    else
        return true;
    return false;
}

void ActionRefusals::Fail(const QueuedAction& action, std::string reason) {
    if (!fFailure)
        fFailure = RefusalFailure{action.step, std::move(reason)};
}

std::optional<RefusalFailure> ActionRefusals::TakeFailure() {
    return std::exchange(fFailure, std::nullopt);
}

std::optional<RefusalFailure> ActionRefusals::NeverPlayed() const {
    if (fWaiting.empty())
        return std::nullopt;
    const auto& [place, what] = *fWaiting.begin();
    const QueuedAction action{place.first, place.second, what, true};
    return RefusalFailure{action.step, "not refused: " + ActionPlace(action) +
                                           ", which expects a refusal, was never played: its dialog "
                                           "did not open"};
}

} // namespace VzHost

/*
 * Keeps two independent records between calls: the answers still waiting for their dialog, keyed
 * by step number, and the first failure of a played action. A step enters the waiting map when
 * queued and leaves it when its dialog opens, so whatever remains at the end was never played.
 * Played only stores a failure; the caller learns the reason through TakeFailure.
 */
#include "ActionRefusals.h"

namespace VzHost {

std::string ActionPlace(const QueuedAction& action) {
    return "actions[" + std::to_string(action.index) + "] \"" + action.what + "\"";
}

void ActionRefusals::Queue(size_t step, std::string dialog) {
    fWaiting[step] = std::move(dialog);
}

void ActionRefusals::Opened(size_t step) {
    fWaiting.erase(step);
}

bool ActionRefusals::Played(const QueuedAction& action, std::span<const std::string> refusals,
                            const std::string& during) {
    for (const std::string& refusal : refusals)
        *fConsole << (action.refusalExpected ? "  refused as expected: " : "  refused: ") << refusal << "\n";
    const std::string where = ActionPlace(action) + ", in " + during;
    // An action passes in two cases: refused when a refusal was expected, or taken when none was.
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
    // The map is ordered by step number, so its first entry is the lowest step.
    const auto& [step, dialog] = *fWaiting.begin();
    return RefusalFailure{step, "no dialog " + (dialog.empty() ? std::string() : "\"" + dialog + "\" ") +
                                    "opened to play its actions"};
}

} // namespace VzHost

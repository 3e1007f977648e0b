// The steps that show and extend the selection as a user does: the host's own select similar and a list of
// the objects selected, each by the name the scenario gave it (ReadableName).

#include "ScenarioPlayer.h"
#include "standin/tools/HostSelectSimilar.h"

namespace VzHost {

nlohmann::json ScenarioPlayer::Names(const std::vector<HostObject*>& objects, std::string& line) const {
    nlohmann::json names = nlohmann::json::array();
    for (const HostObject* object : objects) {
        names.push_back(ReadableName(object));
        line += (names.size() == 1 ? "" : ", ") + names.back().get<std::string>();
    }
    return names;
}

nlohmann::json ScenarioPlayer::SelectSimilar(const nlohmann::json&) {
    const std::vector<HostObject*> selected = fApp.Doc().Traverse(TraversalOptions::AllSelected);
    if (selected.empty()) {
        fConsole << "select similar: nothing is selected\n";
        return {{"from", nullptr}, {"selected", nlohmann::json::array()}};
    }
    const std::string from = ReadableName(selected.front());
    std::string line;
    const nlohmann::json labels = Names(Standin::HostSelectSimilar(fApp), line);
    fConsole << "select similar from " << from << ": " << labels.size() << " selected: " << line << "\n";
    return {{"from", from}, {"selected", labels}};
}

nlohmann::json ScenarioPlayer::ListSelection(const nlohmann::json&) {
    std::string line;
    const nlohmann::json labels = Names(fApp.Doc().Traverse(TraversalOptions::AllSelected), line);
    fConsole << "selected (" << labels.size() << "): " << line << "\n";
    return {{"selected", labels}};
}

} // namespace VzHost

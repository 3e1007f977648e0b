// The steps that show and extend the selection as a user does: the host's own select similar and a list of
// the objects selected.

#include "ScenarioPlayer.h"
#include "standin/tools/HostSelectSimilar.h"

namespace VzHost {

namespace {

// The objects' labels, as the console shows them and the report keeps them.
nlohmann::json Labels(const std::vector<HostObject*>& objects, std::string& line) {
    nlohmann::json labels = nlohmann::json::array();
    for (const HostObject* object : objects) {
        line += (labels.empty() ? "" : ", ") + Standin::Document::Label(object);
        labels.push_back(Standin::Document::Label(object));
    }
    return labels;
}

} // namespace

nlohmann::json ScenarioPlayer::SelectSimilar(const nlohmann::json&) {
    const std::vector<HostObject*> selected = fApp.Doc().Traverse(TraversalOptions::AllSelected);
    if (selected.empty()) {
        fConsole << "select similar: nothing is selected\n";
        return {{"from", nullptr}, {"selected", nlohmann::json::array()}};
    }
    const std::string from = Standin::Document::Label(selected.front());
    std::string line;
    const nlohmann::json labels = Labels(Standin::HostSelectSimilar(fApp), line);
    fConsole << "select similar from " << from << ": " << labels.size() << " selected: " << line << "\n";
    return {{"from", from}, {"selected", labels}};
}

nlohmann::json ScenarioPlayer::ListSelection(const nlohmann::json&) {
    std::string line;
    const nlohmann::json labels = Labels(fApp.Doc().Traverse(TraversalOptions::AllSelected), line);
    fConsole << "selected (" << labels.size() << "): " << line << "\n";
    return {{"selected", labels}};
}

} // namespace VzHost

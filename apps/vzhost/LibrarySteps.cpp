// The step that imports symbol definitions from a library file of the plug-ins' content folder into the
// drawing, as a user drags them in from the resource browser.

#include "ScenarioPlayer.h"
#include "StepValues.h"

#include <string>
#include <vector>

namespace VzHost {

namespace {

using Json = nlohmann::json;

constexpr ResourceType kSymbolResource = 16;
constexpr int32_t kContentFolder = 13;

} // namespace

Json ScenarioPlayer::ImportSymbols(const Json& step) {
    const std::string library = Text(step, "library");
    std::vector<std::string> wanted;
    for (const Json& name : ArrayOr(step, "symbols"))
        wanted.push_back(TextOf(name, "symbols"));

    Standin::HostSDK& sdk = fApp.SDK();
    int32_t count = 0;
    const int32_t list = sdk.BuildResourceListFromFile(kSymbolResource, kContentFolder, library, count);
    std::vector<std::string> offered;
    for (int32_t index = 1; index <= count; ++index)
        offered.push_back(sdk.GetNameFromResourceList(list, index).GetStdString());
    if (count == 0) {
        sdk.DeleteResourceList(list);
        throw ScenarioError("library: " + Quoted(library) + " holds no symbols");
    }
    if (wanted.empty())
        wanted = offered;
    for (const std::string& name : wanted)
        if (std::ranges::find(offered, name) == offered.end()) {
            sdk.DeleteResourceList(list);
            throw ScenarioError("symbols: " + Quoted(name) + " is not in " + Quoted(library));
        }

    Json imported = Json::array();
    for (const std::string& name : wanted) {
        const auto index = int32_t(std::ranges::find(offered, name) - offered.begin()) + 1;
        sdk.ImportResourceToCurrentFile(list, index);
        imported.push_back(name);
    }
    sdk.DeleteResourceList(list);
    fConsole << "imported from " << library << ":";
    for (const Json& name : imported)
        fConsole << " " << name.get<std::string>() << (name == imported.back() ? "" : ",");
    fConsole << "\n";
    return {{"library", library}, {"imported", imported}};
}

} // namespace VzHost

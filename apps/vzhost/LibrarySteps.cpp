// The step that imports symbol definitions from a library file of the plug-ins' content folder into the
// drawing, as a user drags them in from the resource browser.

#include "ScenarioPlayer.h"
#include "StepValues.h"

#include "standin/files/HostPaths.h"

#include <algorithm>
#include <string>
#include <vector>

namespace VzHost {

namespace {

using Json = nlohmann::json;

constexpr ResourceType kSymbolResource = 16;
constexpr int32_t kContentFolder = 13;

// The host's list of the symbols of one library file, deleted when it goes.
class LibraryList {
public:
    LibraryList(Standin::HostSDK& sdk, const std::string& library) : fSDK(sdk) {
        int32_t count = 0;
        fList = sdk.BuildResourceListFromFile(kSymbolResource, kContentFolder, TXString(library), count);
        for (int32_t index = 1; index <= count; ++index)
            fNames.push_back(sdk.GetNameFromResourceList(fList, index).GetStdString());
    }
    ~LibraryList() { fSDK.DeleteResourceList(fList); }
    LibraryList(const LibraryList&) = delete;
    LibraryList& operator=(const LibraryList&) = delete;

    const std::vector<std::string>& Names() const { return fNames; }
    // Imports the symbol of the name; null when it is not in the list or the drawing cannot take it.
    MCObjectHandle Import(const std::string& name) {
        const auto found = std::ranges::find(fNames, name);
        return found == fNames.end()
                   ? nullptr
                   : fSDK.ImportResourceToCurrentFile(fList, int32_t(found - fNames.begin()) + 1);
    }

private:
    Standin::HostSDK& fSDK;
    int32_t fList = 0;
    std::vector<std::string> fNames;
};

// Why a library lists no symbols: the reader's fault for one that cannot be read.
std::string WhyNoSymbols(Standin::Application& app, const std::string& library) {
    if (const auto file = Standin::FileBelow(app.Filing(), kContentFolder, TXString(library))) {
        try {
            Standin::Document().LoadFile(file->string());
        } catch (const Standin::DocumentFormatError& fault) {
            return " cannot be read: " + std::string(fault.what());
        }
    }
    return " holds no symbols";
}

} // namespace

Json ScenarioPlayer::ImportSymbols(const Json& step) {
    const std::string library = Text(step, "library");
    LibraryList list(fApp.SDK(), library);
    if (list.Names().empty())
        throw ScenarioError("library: " + Quoted(library) + WhyNoSymbols(fApp, library));
    std::vector<std::string> wanted;
    for (const Json& name : ArrayOr(step, "symbols")) {
        wanted.push_back(TextOf(name, "symbols"));
        if (std::ranges::find(list.Names(), wanted.back()) == list.Names().end())
            throw ScenarioError("symbols: " + Quoted(wanted.back()) + " is not in " + Quoted(library));
    }
    if (wanted.empty())
        wanted = list.Names();

    std::string shown;
    for (const std::string& name : wanted) {
        if (!list.Import(name))
            throw ScenarioError("symbols: " + Quoted(name) +
                                " cannot be imported: the drawing holds another object of that name");
        shown += (shown.empty() ? " " : ", ") + name;
    }
    fConsole << "imported from " << library << ":" << shown << "\n";
    return {{"library", library}, {"imported", wanted}};
}

} // namespace VzHost

// The steps that import resources (symbol definitions, worksheets) from a library file of a host folder into
// the drawing, as a user drags them in from the resource browser.

#include "ScenarioPlayer.h"
#include "StepValues.h"

#include "standin/document/HostUndoEvent.h"
#include "standin/files/HostPaths.h"

#include <algorithm>
#include <string>
#include <vector>

namespace VzHost {

namespace {

using Json = nlohmann::json;

constexpr ResourceType kSymbolResource = 16;
constexpr ResourceType kWorksheetResource = 18;
constexpr int32_t kContentFolder = 13;

// Where the resources come from and which ones.
struct LibraryRequest {
    ResourceType type = kSymbolResource;
    int32_t folder = kContentFolder;
    std::string library;
    std::string namesField; // the step's field that lists the names
};

// The host's list of the resources of one library file, deleted when it goes.
class LibraryList {
public:
    LibraryList(Standin::HostSDK& sdk, const LibraryRequest& request) : fSDK(sdk) {
        int32_t count = 0;
        fList = sdk.BuildResourceListFromFile(request.type, request.folder, TXString(request.library), count);
        for (int32_t index = 1; index <= count; ++index)
            fNames.push_back(sdk.GetNameFromResourceList(fList, index).GetStdString());
    }
    ~LibraryList() { fSDK.DeleteResourceList(fList); }
    LibraryList(const LibraryList&) = delete;
    LibraryList& operator=(const LibraryList&) = delete;

    const std::vector<std::string>& Names() const { return fNames; }
    // Imports the resource of the name; null when it is not in the list or the drawing cannot take it.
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

std::string KindsOf(ResourceType type) {
    return type == kWorksheetResource ? "worksheets" : "symbols";
}

// Why a library lists nothing: the reader's fault for one that cannot be read.
std::string WhyEmpty(Standin::Application& app, const LibraryRequest& request) {
    if (const auto file = Standin::FileBelow(app.Filing(), request.folder, TXString(request.library))) {
        try {
            Standin::Document().LoadFile(file->string());
        } catch (const Standin::DocumentFormatError& fault) {
            return " cannot be read: " + std::string(fault.what());
        }
    }
    return " holds no " + KindsOf(request.type);
}

// Imports the step's names from the library, or all it holds; prints and reports them.
Json ImportFromLibrary(Standin::Application& app, std::ostream& console, const Json& step,
                       const LibraryRequest& request) {
    LibraryList list(app.SDK(), request);
    if (list.Names().empty())
        throw ScenarioError("library: " + Quoted(request.library) + WhyEmpty(app, request));
    std::vector<std::string> wanted;
    for (const Json& name : ArrayOr(step, request.namesField)) {
        wanted.push_back(TextOf(name, request.namesField));
        if (std::ranges::find(list.Names(), wanted.back()) == list.Names().end())
            throw ScenarioError(request.namesField + ": " + Quoted(wanted.back()) + " is not in " +
                                Quoted(request.library));
    }
    if (wanted.empty())
        wanted = list.Names();

    std::string shown;
    const Standin::HostUndoEvent event(app.Doc(), request.type == kWorksheetResource ? "Import Worksheets"
                                                                                     : "Import Symbols");
    for (const std::string& name : wanted) {
        if (!list.Import(name))
            throw ScenarioError(request.namesField + ": " + Quoted(name) +
                                " cannot be imported: the drawing holds another object of that name");
        shown += (shown.empty() ? " " : ", ") + name;
    }
    console << "imported from " << request.library << ":" << shown << "\n";
    return {{"library", request.library}, {"imported", wanted}};
}

} // namespace

Json ScenarioPlayer::ImportSymbols(const Json& step) {
    return ImportFromLibrary(fApp, fConsole, step,
                             {kSymbolResource, kContentFolder, Text(step, "library"), "symbols"});
}

Json ScenarioPlayer::ImportResources(const Json& step) {
    const auto type = Integer<ResourceType>(step, "type");
    if (type != kSymbolResource && type != kWorksheetResource)
        Refuse("type", "16 (symbol definitions) or 18 (worksheets)", step["type"]);
    return ImportFromLibrary(
        fApp, fConsole, step,
        {type, IntegerOr<int32_t>(step, "folder", kContentFolder), Text(step, "library"), "names"});
}

} // namespace VzHost

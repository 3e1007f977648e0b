// A library drawing of any bytes in the plug-ins' content folder: the host lists its symbols or none, and
// imports each one it lists or refuses it; the drawing that took them then draws its plan, measures every
// object and saves, all in bounded time and memory (a symbol that holds itself is refused, not walked).

#include "FuzzHost.h"
#include "standin/plan/PlanSvg.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace {

constexpr auto kContent = VazavaZerev::Filing::eFolderSpecifier_PluginContent;
constexpr ResourceType kSymbolResource = 16;
constexpr int32_t kContentFolder = 13;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Fuzz::Run run;
    Standin::Application& app = run.Host().App();
    run.Host().Put(kContent, "Fuzz/Library.vwx", Fuzz::Bytes(data, size));
    Standin::Document& document = app.Doc();
    document.Load(Standin::Document().Save());

    Standin::HostSDK& sdk = app.SDK();
    int32_t count = 0;
    const int32_t list =
        sdk.BuildResourceListFromFile(kSymbolResource, kContentFolder, "Fuzz/Library.vwx", count);
    for (int32_t index = 1; index <= count; ++index)
        if (HostObject* definition = sdk.ImportResourceToCurrentFile(list, index))
            document.CreateSymbolInstance(definition);
    sdk.DeleteResourceList(list);

    pugi::xml_document svg;
    Standin::BuildPlanSvg(document, svg);
    for (HostObject* object : document.Traverse(-1)) {
        document.Bounds(object);
        document.Cube(object);
    }
    Standin::Document reopened;
    reopened.Load(document.Save());
    return 0;
}

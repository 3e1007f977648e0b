// "PathManager.xml" and the host's "SavedSettingsUser.xml" of any bytes: the manager lists its nodes, and
// overrides given to every node, saved into the drawing and loaded again, are back on the same nodes.

#include "FuzzHost.h"
#include "services/PathManager.h"

#include <algorithm>

namespace {

using Zeruzid::cPathManager;
using Zeruzid::sPathNode;
constexpr auto kSettings = VazavaZerev::Filing::eFolderSpecifier_Settings;

bool SameOverride(const sPathNode& a, const sPathNode& b) {
    return a.Name == b.Name && a.Category == b.Category && a.Setting == b.Setting && a.Active == b.Active &&
           a.ManagedAs == b.ManagedAs && a.CustomPath == b.CustomPath && a.RelativePath == b.RelativePath;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static Fuzz::Fixture empty(Fuzz::Host::Content::Empty);
    Fuzz::Run run(empty);
    Fuzz::Host& host = run.Host();
    const std::string_view bytes = Fuzz::Bytes(data, size);
    host.Put(kSettings, "Zeruzid/PathManager.xml", bytes);
    host.Put(kSettings, "SavedSettingsUser.xml", bytes);

    std::vector<sPathNode> saved;
    {
        cPathManager manager;
        manager.GetUnlistedNodes();
        for (std::size_t i = 0; i < manager.Nodes.size(); ++i) {
            sPathNode& node = manager.Nodes[i];
            node.Active = i % 2 == 0;
            node.ManagedAs = int32_t(i % 3);
            node.CustomPath = "/custom/" + TXString::ToStringInt(int64_t(i));
            node.RelativePath = "relative/" + TXString::ToStringInt(int64_t(i));
        }
        manager.SaveDocumentSettings();
        saved = manager.Nodes;
    }
    const cPathManager loaded;
    Fuzz::Check(std::ranges::equal(loaded.Nodes, saved, SameOverride),
                "the same nodes are listed again, each with its own override");
    return 0;
}

#pragma once
// The path manager: the host's file and folder choosers (nodes) that a drawing can point at project
// folders. The nodes come from a built-in table and from the optional user file
// "Zeruzid/PathManager.xml"; the drawing keeps the switch, the project folder and every node's override
// on the hidden record format "QV_R_PathManager" (overrides as tagged data "QVGD"). The active overrides
// are written into the host's saved settings. A manager lives for one command or notification.

#include "host/TXString.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace VazavaZerev::Filing {
class IXMLFileNode;
} // namespace VazavaZerev::Filing

namespace Zeruzid {

// One chooser and its override. A chooser is identified by Category and Setting together.
struct sPathNode {
    TXString Name;
    bool IsFolder = false;
    TXString Category;     // host saved-settings category
    TXString Setting;      // host saved-settings item holding the chooser's folder
    TXString CustomPath;   // the node's own folder (ManagedAs 0)
    TXString Owner;        // who provides the node
    int32_t ManagedAs = 0; // 0 own folder, 1 the project folder, 2 a folder below the project folder
    bool Active = false;
    TXString RelativePath; // the sub-folder below the project folder (ManagedAs 2)
};

// The folder a node resolves to with the given project folder; empty for an unknown ManagedAs.
TXString EffectiveNodePath(const sPathNode& node, const TXString& globalPath);

class cPathManager {
public:
    // Starts switched off, without project folder and nodes, then loads the drawing's settings (which
    // creates "QV_R_PathManager" in a drawing without it).
    cPathManager();
    virtual ~cPathManager() = default;

    // The built-in nodes, built afresh on every call.
    std::vector<sPathNode> GetDefaultNodes() const;
    // The user file's nodes followed by the built-in nodes of choosers the file does not name, sorted by
    // name ignoring letter case.
    std::vector<sPathNode> GetAvailableNodes() const;
    // Nodes := the available nodes, then the switch, the project folder and the stored overrides.
    void LoadDocumentSettings();
    // Writes the switch, the project folder and every node's override into the drawing, recorded in the
    // open undo event.
    void SaveDocumentSettings();
    // With the switch on, writes the effective folder of every active node into the host's saved settings.
    void OverrideActiveSettings();
    // The chooser folders found in the host's own saved-settings file "SavedSettingsUser.xml", by their
    // node path.
    std::map<TXString, TXString> GetUnlistedNodes() const;
    // Adds the element's text under the path when it is not empty, then each child under path/childName,
    // in document order (a later equal path overwrites). A tree more than kMaxTreeDepth levels deep is
    // refused as a whole: false, the map unchanged.
    static bool LoadTree(VazavaZerev::Filing::IXMLFileNode* node, const TXString& path,
                         std::map<TXString, TXString>& map);
    static constexpr std::size_t kMaxTreeDepth = 64;

    bool IsActive = false;
    TXString GlobalPath;
    std::vector<sPathNode> Nodes;
};

} // namespace Zeruzid

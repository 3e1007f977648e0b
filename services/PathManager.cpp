/*
 * Builds the list of choosers, lays the drawing's stored overrides over it and passes the active
 * ones to the host's saved settings. Category and setting, compared without letter case, form the
 * key that links the user file, the built-in table and the stored entries. Loading first rebuilds
 * the node list and then matches entries to it by key and order; saving replaces the stored
 * entries with the current list. Overriding works from the members in memory, so edits take effect
 * there without a save. Collecting the unlisted nodes is a separate read of the host's settings
 * file that leaves the members alone.
 */
#include "services/PathManager.h"

#include "definitions/RecordFormats.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMImpl.h"
#include "host/VWDataSerializerSimple.h"
#include "host/VWRecordFormatObj.h"
#include "host/XMLFile.h"
#include "services/XMLNodes.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

using namespace VazavaZerev::Filing;
using VWFC::Tools::GroupID;
using VWFC::Tools::VWDataSerializerSimple;
using VWFC::VWObjects::VWRecordFormatObj;
using XMLNodes::ChildText;
using XMLNodes::FirstChild;
using XMLNodes::NextSibling;
using XMLNodes::NodePtr;
using XMLNodes::TakeNode;

namespace Zeruzid {

namespace {

constexpr const char* kStrings = "PathManager";
// The tag and the group numbers below are the layout of the overrides inside a drawing. Loading
// finds values by them, so changing one leaves the overrides of existing drawings unread.
constexpr OSType kOverridesTag = MakeOSType("QVGD");
// Each group holds one value of an entry, and an entry has the same index in all seven groups.
const GroupID kActiveGroup(int16_t{1}, int16_t{-1});
const GroupID kManagedAsGroup(int16_t{2}, int16_t{-1});
const GroupID kRelativePathGroup(int16_t{3}, int16_t{-1});
const GroupID kCustomPathGroup(int16_t{4}, int16_t{-1});
const GroupID kCategoryGroup(int16_t{5}, int16_t{-1});
const GroupID kSettingGroup(int16_t{6}, int16_t{-1});
const GroupID kOwnerGroup(int16_t{7}, int16_t{-1});

// Both texts are saved-settings categories. GetUnlistedNodes spells them again inside its element
// paths, so the two places have to agree.
constexpr const char* kFileChooser = "IFileChooserDialog";
constexpr const char* kFolderChooser = "FolderChooserDialog";

// One built-in chooser. The name is a key of the string table unless it is a fixed text.
struct BuiltInNode {
    const char* name;
    // True shows the name as written; false looks it up in the string table, so a new row with
    // false needs an entry there.
    bool fixedName;
    const char* category;
    // Part of the chooser's key and passed to the host as it stands. A closing slash counts: the
    // same text with and without it makes two different choosers.
    const char* setting;
    // Set row by row and not derivable from the category: the Revit import has the file chooser
    // category and is still marked as a folder.
    bool isFolder;
    bool ownNode; // remembered by the plug-in itself: owned by "<Zeruzid>"
};

// The size has to match the number of rows. A larger one would compile and leave trailing rows
// with null texts, which GetDefaultNodes would then turn into nodes.
constexpr std::array<BuiltInNode, 59> kBuiltInNodes{{
    {"OpenDrawing", false, kFileChooser, "default_path/TOpen_Vazavazerev_Drawing/", false, false},
    {"SaveDrawing", false, kFileChooser, "default_path/TSave_Vazavazerev_Drawing/", false, false},
    {"InstallPlugin", false, kFileChooser, "default_path/TSelect_a_plug-in_package_to_install/", false,
     false},
    {"ChooseScript", false, kFileChooser, "default_path/TChoose_Script_File/", false, false},
    {"Choose source folder", true, kFolderChooser, "default_path/TChoose_Source_Folder/", true, false},
    {"Choose folder", true, kFolderChooser, "default_path/TChoose_folder/", true, false},
    {"Open settings", true, kFileChooser, "default_path/TOpen_settings/", false, false},
    {"Choose file name", true, kFileChooser, "default_path/TChoose_file_name/", false, false},
    {"Import from folder", true, kFolderChooser, "default_path/TSource_Folder:", false, false},
    {"Import_DXF/DWG", false, kFileChooser, "default_path/TImport_DXF/DWG_Files", false, false},
    {"Import_DWF", false, kFileChooser, "default_path/TImport_DWF_Files/", false, false},
    {"Import_DXF/DWG/DWF", false, kFileChooser, "default_path/TImport_DXF/DWG_or_DWF_Files", false, false},
    {"Import_IFC Project", false, kFileChooser, "default_path/TImport_IFC/", false, false},
    {"Import_Revit", false, kFileChooser, "default_path/TImport_Revit/", true, false},
    {"Import_Cinema 4D", false, kFileChooser, "default_path/TChoose_Cinema_4D_file/", false, false},
    {"Import_EPSF", false, kFileChooser, "default_path/TImport_EPSF_File/", false, false},
    {"Import_Image File", false, kFileChooser, "default_path/TImport_Image_Document/", false, false},
    {"Import_PDF", false, kFileChooser, "default_path/TImport_PDF/", false, false},
    {"Import_Shapefile", false, kFileChooser, "default_path/TImport_Shapefile/", false, false},
    {"Import_Worksheet", false, kFileChooser, "default_path/TImport_File_for_Worksheet/", false, false},
    {"Import_Script", false, kFileChooser, "default_path/TImport_Script_Drawing_Document/", false, false},
    {"Import_3DS", false, kFileChooser, "default_path/TImport_3DS_File/", false, false},
    {"Import_IGES", false, kFileChooser, "default_path/TImport_IGES_File/", false, false},
    {"Import_OBJ", false, kFileChooser, "default_path/TImport_OBJ/", false, false},
    {"Import_SAT", false, kFileChooser, "default_path/TImport_SAT_File/", false, false},
    {"Import_STEP", false, kFileChooser, "default_path/TImport_STEP_File/", false, false},
    {"Import_STL", false, kFileChooser, "default_path/TImport_STL_File/", false, false},
    {"Import_RINO 3DM", false, kFileChooser, "default_path/TImport_Rhino_3DM_File/", false, false},
    {"Import_Parasolid X_T", false, kFileChooser, "default_path/TImport_Parasolid_X_T_File/", false, false},
    {"Import_Point Cloud", false, kFileChooser, "default_path/TOpen_Point_Cloud_File/", false, false},
    {"Import_SketchUp", false, kFileChooser, "default_path/TImport_SketchUp/", false, false},
    {"Export_DXF/DWG", false, kFileChooser, "default_path/TExport_to_DWG_Folder/", false, false},
    {"Export_DWF", false, kFileChooser, "default_path/TExport_to_DWF_Folder/", false, false},
    {"Export_IFC Project", false, kFileChooser, "default_path/TExport_IFC/", false, false},
    {"Export_Revit", false, kFileChooser, "default_path/TExport_Revit/", true, false},
    {"Export_EPSF", false, kFileChooser, "default_path/TExport_as_EPSF_File/", false, false},
    {"Export_HDRI", false, kFileChooser, "default_path/TExport_HDR_File/", false, false},
    {"Export_Image File", false, kFileChooser, "default_path/TExport_as_QuickTime_Image_Document/", false,
     false},
    {"Export_PDF", false, kFileChooser, "default_path/TExport_as_PDF_Document/", true, false},
    {"Export_Shapefile", false, kFileChooser, "default_path/TExportShapefile/", false, false},
    {"Export_Script", false, kFileChooser, "default_path/TExport_as_Script_Drawing_Document/", false, false},
    {"Export_Worksheet", false, kFileChooser, "default_path/TExport_Worksheet_Contents/", false, false},
    {"Export_3DS", false, kFileChooser, "default_path/TExport_3DS_File/", false, false},
    {"Export_3D PDF", false, kFileChooser, "default_path/TExport_To_PDF/", false, false},
    {"Export_Cinema 4D", false, kFileChooser, "default_path/TExport_CINEMA_4D_File/", false, false},
    {"Export_COLLADA", false, kFileChooser, "default_path/TExport_COLLADA_File/", false, false},
    {"Export_FBX", false, kFileChooser, "default_path/TExport_FBX_File/", false, false},
    {"Export_IGES", false, kFileChooser, "default_path/TExport_IGES_File/", false, false},
    {"Export_KML", false, kFileChooser, "default_path/TExport_KML_File/", false, false},
    {"Export_OBJ", false, kFileChooser, "default_path/TExport_to_OBJ/", false, false},
    {"Export_Panorama", false, kFileChooser, "default_path/TSave_panorama_JPEG_file/", false, false},
    {"Export_SAT", false, kFileChooser, "default_path/TExport_SAT_File/", false, false},
    {"Export_STEP", false, kFileChooser, "default_path/TExport_STEP_File/", false, false},
    {"Export_Simple Script", false, kFileChooser, "default_path/TExport_Strata_Text_File/", false, false},
    {"Export_STL", false, kFileChooser, "default_path/TExport_STL_File/", false, false},
    {"Export_RINO 3DM", false, kFileChooser, "default_path/TExport_Rhino_3DM_File/", false, false},
    {"Export_Parasolid X_T", false, kFileChooser, "default_path/TExport_Parasolid_X_T_File/", false, false},
    {"Export_Worksheets", false, "Zeruzid", "default_path/TExport_File_for_Worksheet", false, true},
    {"Import_Worksheets", false, "Zeruzid", "default_path/TImport_File_for_Worksheet", false, true},
}};

// The export choosers of the previous host file versions, newest first.
constexpr int kPreviousVersions = 5;
// Added to the host's major version to get the newest export year: 30 gives 2024.
constexpr int kVersionYearOffset = 1994;

// The XML file of the user's settings folder at that relative path, read; null when it does not exist or
// cannot be read.
VCOMPtr<IXMLFile> ReadSettingsFile(const TXString& relativePath) {
    // The path is taken relative to the settings folder. Each step runs only when the one before
    // succeeded, and a missing file ends here like an unreadable one, so callers have a single
    // null case to handle.
    VCOMPtr<IFileIdentifier> file(IID_FileIdentifier);
    bool exists = false;
    if (!file || file->Set(eFolderSpecifier_Settings, true, relativePath) != kVCOMError_NoError ||
        file->Exists(exists) != kVCOMError_NoError || !exists)
        return {};
    VCOMPtr<IXMLFile> xml(IID_XMLFile);
    if (!xml || xml->ReadFile(file.Get()) != kVCOMError_NoError)
        return {};
    return xml;
}

// GetNode delivers its result through an out parameter; TakeNode wraps that call so that callers
// get a NodePtr and test it for null.
NodePtr ElementAt(const VCOMPtr<IXMLFile>& xml, const TXString& nodePath) {
    return TakeNode([&](IXMLFileNode** out) { return xml->GetNode(nodePath, out); });
}

// The same text marks the built-in nodes and filters the owners in the user file. Both uses have
// to take it from here, or host nodes in the file would no longer be recognised.
TXString DefaultOwner() {
    return TXResStr(kStrings, "DefaultOwner");
}

// Nodes of the user file owned by the host itself or by the plug-in are left to the built-in table.
bool IsTakenOwner(const TXString& owner, const TXString& defaultOwner) {
    // An empty owner names neither the host nor the plug-in, so the node is accepted.
    if (owner.IsEmpty())
        return true;
    // The plug-in is recognised anywhere in the text, so "<Zeruzid>" is refused as well as the
    // bare name. The default owner has to match as a whole, apart from letter case.
    return !owner.EqualNoCase(defaultOwner) && owner.Find("Zeruzid") == TXString::npos;
}

// The node of a user-file element; false when one of its fields cannot be read or its owner is not taken.
bool ReadUserNode(IXMLFileNode* element, const TXString& defaultOwner, sPathNode& node) {
    TXString isFolder;
    // The fields are read straight into the node, so after a false result it may be partly filled
    // and must be dropped, as UserFileNodes does.
    if (!ChildText(element, "Name", node.Name) || !ChildText(element, "Category", node.Category) ||
        !ChildText(element, "Setting", node.Setting) || !ChildText(element, "IsFolder", isFolder))
        return false;
    // Letter case does not matter, so "true" and "True" both mean a folder; other texts, such as
    // "1" or "yes", mean a file.
    node.IsFolder = isFolder.MakeUpper() == "TRUE";
    return ChildText(element, "Owner", node.Owner) && IsTakenOwner(node.Owner, defaultOwner);
}

// Keeps the order of the file and also its repeated choosers. Without the file or its list the
// result is empty, which leaves GetAvailableNodes with the built-in nodes alone.
std::vector<sPathNode> UserFileNodes() {
    std::vector<sPathNode> nodes;
    const VCOMPtr<IXMLFile> xml = ReadSettingsFile("Zeruzid/PathManager.xml");
    if (!xml)
        return nodes;
    const NodePtr list = ElementAt(xml, "Nodes/");
    if (!list)
        return nodes;
    const TXString defaultOwner = DefaultOwner();
    // Each element gets a fresh node, so nothing from a refused element carries over to the next
    // one.
    for (NodePtr element = FirstChild(list.Get()); element; element = NextSibling(element.Get())) {
        sPathNode node;
        if (ReadUserNode(element.Get(), defaultOwner, node))
            nodes.push_back(node);
    }
    return nodes;
}

// A chooser as a key: its category and setting in lower case, so that keys are equal when the texts are
// equal ignoring letter case.
using ChooserKey = std::pair<TXString, TXString>;

// Lowers copies of the texts, so the node keeps the spelling that is later handed to the host and
// stored in the drawing.
ChooserKey KeyOf(const sPathNode& node) {
    return {TXString(node.Category).MakeLower(), TXString(node.Setting).MakeLower()};
}

// The nodes that stored entries belong to. Saving writes one entry per node in list order, so the n-th
// entry of a chooser belongs to the n-th node of that chooser: the user file may list a chooser more than
// once. Entries beyond the chooser's nodes go to its last node, so of several entries for one node the
// later stands.
class EntryNodes {
public:
    // Records positions in the list, not pointers. The list is held by reference and must neither
    // change its order nor shrink while this object is in use.
    explicit EntryNodes(std::vector<sPathNode>& nodes) : fNodes(nodes) {
        for (std::size_t i = 0; i < nodes.size(); ++i)
            fChoosers[KeyOf(nodes[i])].indexes.push_back(i);
    }

    // Null when no node has the entry's chooser.
    sPathNode* NodeFor(const sPathNode& entry) {
        // Uses find and not the subscript operator, which would add a chooser without indexes; the
        // subtraction below relies on at least one index being there.
        const auto found = fChoosers.find(KeyOf(entry));
        if (found == fChoosers.end())
            return nullptr;
        Chooser& chooser = found->second;
        // Counts the entry and picks its node. With nodes at indexes 3 and 8, the first entry
        // takes 3, the second 8, and a third again 8, because the count of 2 is limited to the
        // last position, 1.
        const std::size_t taken = std::min(chooser.taken++, chooser.indexes.size() - 1);
        return &fNodes[chooser.indexes[taken]];
    }

private:
    struct Chooser {
        std::vector<std::size_t> indexes; // of its nodes, in list order
        std::size_t taken = 0;            // entries met so far
    };

    std::vector<sPathNode>& fNodes;
    std::map<ChooserKey, Chooser> fChoosers;
};

// GetVersion fills all four numbers by reference; only the major version matters for the export
// years.
int16_t HostMajorVersion() {
    int16_t platform = 0;
    int16_t majorVersion = 0;
    int16_t minorVersion = 0;
    int16_t maintenance = 0;
    gSDK->GetVersion(platform, majorVersion, minorVersion, maintenance);
    return majorVersion;
}

} // namespace

// The value of ManagedAs alone decides which of the texts count; the others may stay filled
// without effect.
TXString EffectiveNodePath(const sPathNode& node, const TXString& globalPath) {
    switch (node.ManagedAs) {
    case 0:
        return node.CustomPath;
    case 1:
        return globalPath;
    case 2: {
        TXString path = globalPath;
        // With "/Projects/A" and "Import" the result is "/Projects/A/Import", and a project folder
        // that already ends in a slash gets no second one. Without a project folder the result is
        // empty, since a sub-folder alone has no place; without a sub-folder it is the project
        // folder.
        if (!path.IsEmpty() && !node.RelativePath.IsEmpty()) {
            if (!path.EndsWith("/"))
                path += u'/';
            path += node.RelativePath;
        }
        return path;
    }
    default:
        return {};
    }
}

cPathManager::cPathManager() {
    LoadDocumentSettings();
}

// The nodes carry no override yet: they are inactive, with ManagedAs 0 and empty folders.
// LoadDocumentSettings fills those fields in later.
std::vector<sPathNode> cPathManager::GetDefaultNodes() const {
    const TXString defaultOwner = DefaultOwner();
    std::vector<sPathNode> nodes;
    for (const BuiltInNode& row : kBuiltInNodes) {
        sPathNode node;
        node.Name = row.fixedName ? TXString(row.name) : TXString(TXResStr(kStrings, row.name));
        node.Category = row.category;
        node.Setting = row.setting;
        node.IsFolder = row.isFolder;
        node.Owner = row.ownNode ? TXString("<Zeruzid>") : defaultOwner;
        nodes.push_back(node);
    }
    const TXString exportName = TXResStr(kStrings, "Export VWX");
    // For major version 30 the loop runs through 2024, 2023, 2022, 2021 and 2020; the lower bound
    // 2019 is excluded. The list therefore moves along with the running host.
    const int newestYear = HostMajorVersion() + kVersionYearOffset;
    for (int year = newestYear; year > newestYear - kPreviousVersions; --year) {
        sPathNode node;
        node.Name = exportName + " " + TXString::ToStringInt(year);
        node.Category = kFileChooser;
        // The year is part of the setting as well as of the name, so each year is a chooser with
        // an override of its own.
        node.Setting = "default_path/TExport_Vazavazerev_" + TXString::ToStringInt(year) + "_Drawing/";
        node.Owner = defaultOwner;
        nodes.push_back(node);
    }
    return nodes;
}

std::vector<sPathNode> cPathManager::GetAvailableNodes() const {
    std::vector<sPathNode> nodes = UserFileNodes();
    std::set<ChooserKey> listed;
    // Only notes the keys of the user file. Repeated choosers stay in the list, since EntryNodes
    // can tell them apart by their order.
    for (const sPathNode& node : nodes)
        listed.insert(KeyOf(node));
    for (const sPathNode& builtIn : GetDefaultNodes())
        if (listed.insert(KeyOf(builtIn)).second)
            nodes.push_back(builtIn);
    // The sort has to be stable: nodes with equal names keep their order, and stored entries of a
    // repeated chooser are matched by that order.
    std::ranges::stable_sort(
        nodes, [](const sPathNode& a, const sPathNode& b) { return CompareNoCase(a.Name, b.Name) < 0; });
    return nodes;
}

void cPathManager::LoadDocumentSettings() {
    // Set before the format is looked at, so the manager has a full list without overrides even
    // when there is no format to read from.
    Nodes = GetAvailableNodes();
    const VWRecordFormatObj format(VWFC::Definitions::RecordFormats::GetCreateRF_PathManager());
    if (!format.GetThisObject())
        return;
    IsActive = format.GetParamBool("IsActive");
    GlobalPath = format.GetParamString("GlobalPath");

    VWDataSerializerSimple serializer(format.GetThisObject(), kOverridesTag);
    serializer.Load();
    // Refers to Nodes, which must not be reassigned or resized until the loop below is done.
    EntryNodes entryNodes(Nodes);
    // The number of entries is not stored. The loop ends at the first index where one of the seven
    // values is missing, so an incomplete entry also hides those after it.
    for (uint32_t i = 0;; ++i) {
        sPathNode stored;
        // Read as 16 bits, the width used for storing, and widened when it is assigned to the
        // node.
        int16_t managedAs = 0;
        if (!serializer.GetValueOutBool(kActiveGroup, i, stored.Active) ||
            !serializer.GetValueOutSint16(kManagedAsGroup, i, managedAs) ||
            !serializer.GetValueOutTXString(kCustomPathGroup, i, stored.CustomPath) ||
            !serializer.GetValueOutTXString(kRelativePathGroup, i, stored.RelativePath) ||
            !serializer.GetValueOutTXString(kCategoryGroup, i, stored.Category) ||
            !serializer.GetValueOutTXString(kSettingGroup, i, stored.Setting) ||
            !serializer.GetValueOutTXString(kOwnerGroup, i, stored.Owner))
            break;
        sPathNode* const node = entryNodes.NodeFor(stored);
        // The chooser is no longer among the available nodes, for instance because it was removed
        // from the user file. The entry is passed over and the later ones are still read.
        if (!node)
            continue;
        // Only the override is taken over. Name, owner and folder flag stay as the current list
        // has them; the stored owner is read but not applied.
        node->Active = stored.Active;
        node->ManagedAs = managedAs;
        node->CustomPath = stored.CustomPath;
        node->RelativePath = stored.RelativePath;
    }
}

void cPathManager::SaveDocumentSettings() {
    VWRecordFormatObj format(VWFC::Definitions::RecordFormats::GetCreateRF_PathManager());
    if (!format.GetThisObject())
        return;
    CUndoSupport undo;
    // Comes before the first change to the format, so that the undo event can hold its earlier
    // state.
    undo.AddBothSwapObject(format.GetThisObject());
    format.SetParamBool("IsActive", IsActive);
    format.SetParamString("GlobalPath", GlobalPath);

    VWDataSerializerSimple serializer(format.GetThisObject(), kOverridesTag);
    serializer.Load();
    // Removes the former entries first. After a longer list, its surplus entries would otherwise
    // stay behind the new ones and be read as part of them on the next load.
    serializer.Clear();
    // Writes inactive nodes too, for two reasons: the indexes stay without gaps, at which loading
    // would stop, and the n-th entry of a repeated chooser still meets its n-th node.
    for (uint32_t i = 0; i < Nodes.size(); ++i) {
        const sPathNode& node = Nodes[i];
        serializer.SetValueBool(kActiveGroup, i, node.Active);
        serializer.SetValueSint16(kManagedAsGroup, i, static_cast<int16_t>(node.ManagedAs));
        serializer.SetValueTXString(kRelativePathGroup, i, node.RelativePath);
        serializer.SetValueTXString(kCustomPathGroup, i, node.CustomPath);
        serializer.SetValueTXString(kCategoryGroup, i, node.Category);
        serializer.SetValueTXString(kSettingGroup, i, node.Setting);
        serializer.SetValueTXString(kOwnerGroup, i, node.Owner);
    }
    serializer.Save(false);
}

void cPathManager::OverrideActiveSettings() {
    if (!IsActive)
        return;
    // Runs in list order, so of two active nodes with the same chooser the later one is written
    // last. A node that resolves to no folder writes an empty text.
    for (const sPathNode& node : Nodes)
        if (node.Active)
            gSDK->SetSavedSetting(node.Category, node.Setting, EffectiveNodePath(node, GlobalPath));
}

std::map<TXString, TXString> cPathManager::GetUnlistedNodes() const {
    std::map<TXString, TXString> map;
    const VCOMPtr<IXMLFile> xml = ReadSettingsFile("SavedSettingsUser.xml");
    if (!xml)
        return map;
    // Each subtree is loaded on its own: one that is missing or too deep adds nothing and does not
    // keep the other from being read. The keys begin with these paths, so equal items of the two
    // categories stay apart.
    for (const char* path : {"SavedSettingsUser/IFileChooserDialog/default_path",
                             "SavedSettingsUser/FolderChooserDialog/default_path"})
        if (const NodePtr element = ElementAt(xml, path))
            LoadTree(element.Get(), path, map);
    return map;
}

bool cPathManager::LoadTree(IXMLFileNode* node, const TXString& path, std::map<TXString, TXString>& map) {
    TXString name;
    // Without an element or a readable name there is nothing to add. That is not a refusal, so the
    // result is true.
    if (!node || node->GetNodeName(name) != kVCOMError_NoError)
        return true;
    // Depth first in document order, on a stack of its own: each level holds the element whose children
    // are being visited, the next of them, and the length of the path up to it.
    struct Level {
        NodePtr next;
        std::size_t pathLength;
    };
    // Collected apart from the caller's map and merged only at the end, which is what leaves that
    // map unchanged when the tree is refused halfway.
    std::map<TXString, TXString> found;
    TXString current = path;
    TXString text;
    if (node->GetNodeValue(text) == kVCOMError_NoError && !text.IsEmpty())
        found[current] = text;
    std::vector<Level> levels{{FirstChild(node), current.GetLength()}};
    while (!levels.empty()) {
        Level& level = levels.back();
        if (!level.next) {
            levels.pop_back();
            continue;
        }
        // The sibling is stored before the child is entered, so the walk goes on from there once
        // the child's level has been popped.
        const NodePtr child = std::move(level.next);
        level.next = NextSibling(child.Get());
        TXString childName;
        // An element without a readable name is skipped together with everything below it, as no
        // path can be formed for it.
        if (child->GetNodeName(childName) != kVCOMError_NoError)
            continue;
        // The starting element's children are at size 1, so 64 levels below it are accepted and a
        // named element on the 65th refuses the tree.
        if (levels.size() > kMaxTreeDepth)
            return false;
        // Cutting back to the parent's length removes whatever an earlier sibling and its
        // descendants appended: after "a/b/c", the next child "d" of "a" gives "a/d".
        current = current.Left(level.pathLength) + "/" + childName;
        if (child->GetNodeValue(text) == kVCOMError_NoError && !text.IsEmpty())
            found[current] = text;
        // Adding a level can move the vector's elements, so the reference to the current level
        // must not be used after this line.
        levels.push_back({FirstChild(child.Get()), current.GetLength()});
    }
    for (auto& [key, value] : found)
        map[key] = std::move(value);
    return true;
}

} // namespace Zeruzid

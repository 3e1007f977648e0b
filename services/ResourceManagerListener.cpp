/*
 * Decides which resources belong to a listener and collects them from the document. A resource is
 * valid when its kind, its data tag and its chain of parent folders all fit what the derived class
 * declares through the virtual methods. GetAll walks down from the drawing header through
 * Traverse, which tests members with ResourceIsValid and uses folder paths to skip branches that
 * cannot hold a match. The discipline classes supply just a folder name and a tool name.
 */
#include "services/ResourceManagerListener.h"

#include "host/ISDK.h"

#include <algorithm>

bool cResourceManagerListener::ResourceIsOfType(MCObjectHandle resource) const {
    return resource && IsOfType() != -1 && gSDK->GetObjectType(resource) == IsOfType();
}

bool cResourceManagerListener::ResourceIsOfTag(MCObjectHandle resource) const {
    const int32_t tag = GetDataTag();
    return tag == -1 || gSDK->GetTaggedValueCount(resource, OSType(tag), 0) > 0;
}

// Climbs from the resource to the outermost folder and inserts at the front, which turns the order
// round: a pipe symbol gives "Zeruzid Materials", "Pipe Materials". The climb ends at the drawing
// header or at the first parent that is not a symbol folder.
std::vector<TXString> cResourceManagerListener::GetParentFolderStructure(MCObjectHandle resource) const {
    std::vector<TXString> folders;
    const MCObjectHandle resourceList = gSDK->GetDrawingHeader();
    for (MCObjectHandle folder = gSDK->ParentObject(resource);
         folder && folder != resourceList && gSDK->GetObjectType(folder) == ObjectKinds::SymbolFolder;
         folder = gSDK->ParentObject(folder))
        folders.insert(folders.begin(), gSDK->GetObjectName(folder));
    return folders;
}

// The path must begin with the listener's structure: equal to it, or longer when the listener is recursive.
bool cResourceManagerListener::IsValidFolderStructure(const std::vector<TXString>& path) const {
    const std::vector<TXString> structure = GetFolderStructure();
    // The size test must come first, because std::equal reads as many elements from the path as
    // the structure has.
    if (path.size() < structure.size() || !std::equal(structure.begin(), structure.end(), path.begin()))
        return false;
    return path.size() == structure.size() || IsResursive();
}

// A proper beginning of the listener's structure: the way into its folder.
bool cResourceManagerListener::LeadsToFolderStructure(const std::vector<TXString>& path) const {
    const std::vector<TXString> structure = GetFolderStructure();
    // For "Zeruzid Materials", "Pipe Materials", the path "Zeruzid Materials" has one name against
    // two and matches, so the walk goes in. The full path is no longer shorter and is left to
    // IsValidFolderStructure.
    return path.size() < structure.size() && std::equal(path.begin(), path.end(), structure.begin());
}

bool cResourceManagerListener::ResourceIsOfFolder(MCObjectHandle resource) const {
    return IsValidFolderStructure(GetParentFolderStructure(resource));
}

bool cResourceManagerListener::ResourceIsValid(MCObjectHandle resource) const {
    return ResourceIsOfType(resource) && ResourceIsOfTag(resource) && ResourceIsOfFolder(resource);
}

std::map<TXString, MCObjectHandle> cResourceManagerListener::GetAll() const {
    std::vector<MCObjectHandle> found;
    Traverse(gSDK->GetDrawingHeader(), {}, found);
    std::map<TXString, MCObjectHandle> byName;
    // Names are the keys, so of two resources with the same name the one found later stays.
    for (const MCObjectHandle resource : found)
        byName[gSDK->GetObjectName(resource)] = resource;
    return byName;
}

bool cResourceManagerListener::Traverse(MCObjectHandle container, const std::vector<TXString>& path,
                                        std::vector<MCObjectHandle>& found) const {
    for (MCObjectHandle member = container ? gSDK->FirstMemberObj(container) : nullptr; member;
         member = gSDK->NextObject(member)) {
        const ObjectKind kind = gSDK->GetObjectType(member);
        if (kind == 0)
            continue;
        // Validity is worked out from the member's own parents; the path argument serves only to
        // choose the folders to enter.
        if (ResourceIsValid(member)) {
            found.push_back(member);
        } else if (kind == ObjectKinds::SymbolFolder) {
            std::vector<TXString> folderPath = path;
            folderPath.push_back(gSDK->GetObjectName(member));
            if (IsValidFolderStructure(folderPath) || LeadsToFolderStructure(folderPath))
                Traverse(member, folderPath, found);
        }
    }
    return !found.empty();
}

std::vector<TXString> cDisciplineMaterialsListener::GetFolderStructure() const {
    return {"Zeruzid Materials", fFolder};
}

bool cDisciplineMaterialsListener::OnResourceDoubleClick(MCObjectHandle, TXString& toolName) {
    toolName = fTool;
    return true;
}

bool cResourceManagerPipes::OnResourceDoubleClick(MCObjectHandle resource, TXString& toolName) {
    // For a resource named "Elbow" the companion is "ElbowX". An object of whatever kind that
    // already has this name prevents the creation.
    const TXString companion = gSDK->GetObjectName(resource) + "X";
    if (!gSDK->GetNamedObject(companion) && IsOfType() == ObjectKinds::SymbolDefinition)
        gSDK->CreateSymbolDefinition(companion);
    return cDisciplineMaterialsListener::OnResourceDoubleClick(resource, toolName);
}

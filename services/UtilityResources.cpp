/*
 * Finds, imports and saves resources, and reads and sets the scale of symbol instances. Resource
 * lists are numbered host objects that must be released with DeleteResourceList; functions that
 * answer lists pass that duty to the caller. Lists that cover sub-folders rest on
 * FoldersBelowApplicationFolder, which turns full paths into the relative texts the host accepts.
 * Saving asks for a free name first and then fills a new symbol definition with copies of the
 * selected objects.
 */
#include "services/UtilityResources.h"

#include "frame/UndoSupport.h"
#include "host/Filing.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "host/VCOMImpl.h"
#include "services/ReadFiles.h"
#include "services/UtilityIdentity.h"
#include "services/UtilityRequests.h"

#include <algorithm>

namespace Utility {

namespace {

// The list, when it has at least `minimum` items; otherwise it is released and the answer is 0.
int32_t ListWithAtLeast(ResourceType type, int32_t folderSpecifier, const TXString& subFolder,
                        int32_t minimum) {
    int32_t count = 0;
    const int32_t list = gSDK->BuildResourceList(type, folderSpecifier, subFolder, count);
    // A list that is kept belongs to the caller. The 0 answered otherwise lets callers test the
    // result directly, as BuildResourceArray does.
    if (count >= minimum)
        return list;
    gSDK->DeleteResourceList(list);
    return 0;
}

// The full path of the application's copy of the folder, ending with "/"; empty when the host cannot
// resolve it.
TXString ApplicationFolderPath(int32_t folderSpecifier, const TXString& subFolder) {
    using namespace VazavaZerev::Filing;
    VCOMPtr<IFolderIdentifier> folder(IID_FolderIdentifier);
    TXString path;
    if (!folder || folder->Set(EFolderSpecifier(folderSpecifier), false, subFolder) != kVCOMError_NoError ||
        folder->GetFullPath(path) != kVCOMError_NoError)
        return {};
    return path;
}

// The sub-folder text of the folder at the full path, relative to the application's copy of the folder
// specifier's folder.
TXString BelowApplicationFolder(const TXString& rootPath, TXString fullPath) {
    // With the root "/App/Libraries/", the path "/App/Libraries/Doors/Wood/" becomes
    // "Doors/Wood/"; a path that does not begin with the root is answered unchanged.
    if (fullPath.BeginsWith(rootPath))
        fullPath.Delete(0, rootPath.GetLength());
    return fullPath;
}

// Every folder below the application's copy of the folder specifier's folder, found recursively, as the
// sub-folder text that addresses it.
std::vector<TXString> FoldersBelowApplicationFolder(int32_t folderSpecifier) {
    const TXString rootPath = ApplicationFolderPath(folderSpecifier, "");
    // Without the root there is no prefix to cut off, and full paths would not work as sub-folder
    // texts.
    if (rootPath.IsEmpty())
        return {};
    ReadFiles reader;
    reader.folderSpecifier = folderSpecifier;
    reader.userFolder = false;
    reader.recursive = true;
    // The folder and both flags must be set before this call, which fills folderPaths.
    reader.GetContent();
    std::vector<TXString> folders;
    for (const TXString& path : reader.folderPaths)
        folders.push_back(BelowApplicationFolder(rootPath, path));
    return folders;
}

constexpr int16_t kObjectVariable_SavedResource = 127;
constexpr int16_t kObjectVariable_SymbolScaleType = 101;
// The factors for Y and Z follow directly, as 103 and 104; the loops over the axes count on that.
constexpr int16_t kObjectVariable_SymbolScaleX = 102;
constexpr int16_t kSymbolPlacement_AtOrigin = 1;

// Asks for a name until the user gives one that no object bears, or cancels (false).
bool AskForUniqueName(TXString& name) {
    // The same string goes through every round, so the dialog is given back the refused name as
    // MakeUniqueObjectName left it.
    do {
        if (!gSDK->RequestText(TXResStr("Dialog", "CreateResource"), TXResStr("Global", "param_Name"),
                               TXResStr("Dialog", "Ok"), TXResStr("Dialog", "Cancel"), "ResourceSave", false,
                               name))
            return false;
    } while (!MakeUniqueObjectName(name));
    return true;
}

void PlaceAtOrigin(MCObjectHandle object) {
    TransformMatrix matrix;
    if (!gSDK->GetEntityMatrix(object, matrix))
        return;
    // Only the offset is cleared; the rotation in the matrix stays.
    matrix.offset = {};
    gSDK->SetEntityMatrix(object, matrix);
}

} // namespace

void ScaleSymbolInstance(MCObjectHandle instance, int32_t mode, double x, double y, double z) {
    // The stored type is one above the mode, so mode 1 is stored as 2. GetSymbolInstanceScale
    // answers the stored type, not the mode.
    gSDK->SetObjectVariable(instance, kObjectVariable_SymbolScaleType, TVariableBlock(int16_t(mode + 1)));
    const double factors[] = {x, y, z};
    for (int16_t axis = 0; axis < 3; ++axis)
        gSDK->SetObjectVariable(instance, int16_t(kObjectVariable_SymbolScaleX + axis),
                                TVariableBlock(factors[axis]));
}

SymbolInstanceScale GetSymbolInstanceScale(MCObjectHandle instance) {
    // Each value the host cannot supply keeps the default of SymbolInstanceScale.
    SymbolInstanceScale scale;
    TVariableBlock value;
    if (gSDK->GetObjectVariable(instance, kObjectVariable_SymbolScaleType, value))
        value.GetInt16(scale.type);
    double* factors[] = {&scale.x, &scale.y, &scale.z};
    for (int16_t axis = 0; axis < 3; ++axis)
        if (gSDK->GetObjectVariable(instance, int16_t(kObjectVariable_SymbolScaleX + axis), value))
            value.GetReal(*factors[axis]);
    return scale;
}

MCObjectHandle ImportResource(int32_t list, int32_t index) {
    // The handle from before the import shows whether the import made something new. A resource
    // that was already in the document must not be recorded as made, or undo would take it away.
    const MCObjectHandle before = gSDK->GetResourceInDocument(list, index);
    const MCObjectHandle imported = gSDK->ImportResourceToCurrentFile(list, index);
    if (imported && imported != before)
        CUndoSupport().AddAfterSwapObject(imported);
    return imported;
}

void ImportResourceFromFolder(ResourceType type, int32_t folderSpecifier, const TXString& subFolder,
                              const TXString& name) {
    int32_t count = 0;
    const int32_t list = gSDK->BuildResourceList(type, folderSpecifier, subFolder, count);
    ImportResourceFromFolder(list, count, name);
    gSDK->DeleteResourceList(list);
}

void ImportResourceFromFolder(int32_t list, int32_t count, const TXString& name) {
    // Resource lists count from 1, so the last valid index is count itself. Only the first
    // resource of that name is imported.
    for (int32_t index = 1; index <= count; ++index)
        if (gSDK->GetNameFromResourceList(list, index) == name) {
            gSDK->ImportResourceToCurrentFile(list, index);
            return;
        }
}

// The folder itself is listed from one item on, folders below the application's folder only from
// two. The caller releases the lists with DispoceResourceArray.
std::vector<int32_t> BuildResourceArray(ResourceType type, int32_t folderSpecifier,
                                        const TXString& subFolder) {
    std::vector<int32_t> lists;
    if (const int32_t own = ListWithAtLeast(type, folderSpecifier, subFolder, 1))
        lists.push_back(own);
    for (const TXString& below : FoldersBelowApplicationFolder(folderSpecifier))
        if (const int32_t list = ListWithAtLeast(type, folderSpecifier, below, 2))
            lists.push_back(list);
    return lists;
}

// Extends the folder's own list with resources from the other folders whose names it does not have
// yet. If the own list holds A and B and another folder B and C, B is skipped, C is added and the
// count becomes 3. The caller has to release the answered list.
int32_t BuildRecursiveResourceList(ResourceType type, int32_t folderSpecifier, const TXString& subFolder,
                                   int32_t& outCount) {
    int32_t count = 0;
    const int32_t list = gSDK->BuildResourceList(type, folderSpecifier, subFolder, count);
    std::vector<TXString> names;
    for (int32_t index = 1; index <= count; ++index)
        names.push_back(gSDK->GetNameFromResourceList(list, index));
    // Both paths pass through the same shortening, so this text has the same form as those in the
    // loop and can be compared with them to avoid listing the folder twice.
    const TXString ownFolder = BelowApplicationFolder(ApplicationFolderPath(folderSpecifier, ""),
                                                      ApplicationFolderPath(folderSpecifier, subFolder));
    for (const TXString& below : FoldersBelowApplicationFolder(folderSpecifier)) {
        if (below == ownFolder)
            continue;
        int32_t subCount = 0;
        const int32_t subList = gSDK->BuildResourceList(type, folderSpecifier, below, subCount);
        // Folders with fewer than two items are passed over by the loop condition, so that their
        // list is still released below.
        for (int32_t index = 1; subCount > 1 && index <= subCount; ++index) {
            const TXString name = gSDK->GetNameFromResourceList(subList, index);
            if (std::find(names.begin(), names.end(), name) != names.end())
                continue;
            // A resource is imported before it can be added, so building the list also brings
            // these resources into the current document.
            const MCObjectHandle resource = gSDK->ImportResourceToCurrentFile(subList, index);
            // The host answers the new length of the list, or 0 when nothing was added; in that
            // case count and names stay as they are.
            if (const int32_t added = gSDK->AddResourceToList(list, resource)) {
                count = added;
                names.push_back(name);
            }
        }
        gSDK->DeleteResourceList(subList);
    }
    outCount = count;
    return list;
}

void DispoceResourceArray(const std::vector<int32_t>& lists) {
    for (const int32_t list : lists)
        gSDK->DeleteResourceList(list);
}

MCObjectHandle SaveResource(MCObjectHandle object) {
    TXString name;
    // The name is settled before anything is created, so cancelling leaves the document unchanged.
    if (!object || !AskForUniqueName(name))
        return nullptr;
    const MCObjectHandle definition = gSDK->CreateSymbolDefinition(name);
    if (!definition)
        return nullptr;
    // The walk starts at the given object and goes on through its successors; the given object too
    // is copied only if it is selected.
    for (MCObjectHandle member = object; member; member = gSDK->NextObject(member)) {
        if (!gSDK->IsSelected(member))
            continue;
        const MCObjectHandle copy = gSDK->DuplicateObject(member);
        if (!copy || !gSDK->AddObjectToContainer(copy, definition))
            continue;
        // A plug-in object with this placement mode loses its offset from the drawing, so that its
        // copy sits at the definition's origin; other copies keep their position.
        if (gSDK->GetObjectType(copy) == ObjectKinds::Parametric &&
            gSDK->GetSymbolPlacementMode(copy) == kSymbolPlacement_AtOrigin)
            PlaceAtOrigin(copy);
    }
    gSDK->SetObjectVariable(definition, kObjectVariable_SavedResource, TVariableBlock(true));
    gSDK->ResetObject(definition);
    // Sent last, when the definition has its members and has been reset.
    Notify(MakeOSType("RcCh"));
    return definition;
}

MCObjectHandle SymbolDefinitionNamed(const TXString& name) {
    const MCObjectHandle object = name.IsEmpty() ? nullptr : gSDK->GetNamedObject(name);
    // Objects of other kinds can bear the name too; they are answered with null.
    return object && gSDK->GetObjectType(object) == ObjectKinds::SymbolDefinition ? object : nullptr;
}

} // namespace Utility

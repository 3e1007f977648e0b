#include "services/UtilityResources.h"

#include "host/Filing.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VCOMImpl.h"
#include "services/ReadFiles.h"

namespace Utility {

namespace {

// The list, when it has at least `minimum` items; otherwise it is released and the answer is 0.
int32_t ListWithAtLeast(ResourceType type, int32_t folderSpecifier, const TXString& subFolder,
                        int32_t minimum) {
    int32_t count = 0;
    const int32_t list = gSDK->BuildResourceList(type, folderSpecifier, subFolder, count);
    if (count >= minimum)
        return list;
    gSDK->DeleteResourceList(list);
    return 0;
}

} // namespace

void ImportResourceFromFolder(ResourceType type, int32_t folderSpecifier, const TXString& subFolder,
                              const TXString& name) {
    int32_t count = 0;
    const int32_t list = gSDK->BuildResourceList(type, folderSpecifier, subFolder, count);
    ImportResourceFromFolder(list, count, name);
    gSDK->DeleteResourceList(list);
}

void ImportResourceFromFolder(int32_t list, int32_t count, const TXString& name) {
    for (int32_t index = 1; index <= count; ++index)
        if (gSDK->GetNameFromResourceList(list, index) == name) {
            gSDK->ImportResourceToCurrentFile(list, index);
            return;
        }
}

std::vector<int32_t> BuildResourceArray(ResourceType type, int32_t folderSpecifier,
                                        const TXString& subFolder) {
    std::vector<int32_t> lists;
    if (const int32_t own = ListWithAtLeast(type, folderSpecifier, subFolder, 1))
        lists.push_back(own);
    using namespace VazavaZerev::Filing;
    VCOMPtr<IFolderIdentifier> root(IID_FolderIdentifier);
    TXString rootPath;
    if (!root || root->Set(EFolderSpecifier(folderSpecifier), false, "") != kVCOMError_NoError ||
        root->GetFullPath(rootPath) != kVCOMError_NoError)
        return lists;
    ReadFiles reader;
    reader.folderSpecifier = folderSpecifier;
    reader.userFolder = false;
    reader.recursive = true;
    reader.GetContent();
    for (size_t i = 0; i < reader.folderPaths.GetSize(); ++i) {
        TXString below = reader.folderPaths.GetAt(i);
        if (below.BeginsWith(rootPath))
            below.Delete(0, rootPath.GetLength());
        if (const int32_t list = ListWithAtLeast(type, folderSpecifier, below, 2))
            lists.push_back(list);
    }
    return lists;
}

void DispoceResourceArray(const std::vector<int32_t>& lists) {
    for (const int32_t list : lists)
        gSDK->DeleteResourceList(list);
}

} // namespace Utility

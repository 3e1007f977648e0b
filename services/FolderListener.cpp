/*
 * Each callback adds the reported item's name to its own array, in the order the host reports
 * them, and its return value tells the host whether to go on enumerating.
 */
#include "services/FolderListener.h"

using namespace VazavaZerev::Filing;

EFolderContentListenerResult CMyFolderListener::OnFolderContent(IFolderIdentifier* folder) {
    if (!folder)
        return eFolderContentListenerResult_Stop;
    TXString name;
    folder->GetName(name);
    folderNames.Append(name);
    return eFolderContentListenerResult_Continue;
}

EFolderContentListenerResult CMyFolderListener::OnFileContent(IFileIdentifier* file) {
    if (!file)
        return eFolderContentListenerResult_Stop;
    TXString name;
    file->GetName(name);
    fileNames.Append(name);
    return eFolderContentListenerResult_Continue;
}

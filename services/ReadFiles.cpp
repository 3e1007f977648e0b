/*
 * Lists a folder and reads files in it through Explorer, using the address fields kept in the
 * object. Listing gathers into a local listener and replaces the fields only on success, while
 * reading hands over the object's own lines to be extended. Resolving a full path is static and
 * uses none of that state.
 */
#include "services/ReadFiles.h"

#include "host/VCOMImpl.h"
#include "services/Explorer.h"
#include "services/FolderListener.h"

using namespace VazavaZerev::Filing;

void ReadFiles::GetContent() {
    // Takes a folder only with its full path, and stops when the host cannot name an entry. It keeps its
    // lists in those of Explorer's listener.
    class CMyFolderListener : public ::CMyFolderListener {
    public:
        EFolderContentListenerResult OnFolderContent(IFolderIdentifier* folder) override {
            TXString path;
            TXString name;
            if (!folder || folder->GetFullPath(path) != kVCOMError_NoError)
                return eFolderContentListenerResult_Stop;
            // Name and path are appended together, and only once the path is known, so an index
            // means the same folder in both lists.
            folder->GetName(name);
            folderNames.Append(name);
            folderPaths.Append(path);
            return eFolderContentListenerResult_Continue;
        }
        EFolderContentListenerResult OnFileContent(IFileIdentifier* file) override {
            TXString name;
            if (!file || file->GetName(name) != kVCOMError_NoError)
                return eFolderContentListenerResult_Stop;
            fileNames.Append(name);
            return eFolderContentListenerResult_Continue;
        }
    };

    // Means the class above, which hides the global one of the same name that it derives from.
    CMyFolderListener listener;
    if (!Explorer::EnumerateFolder(EFolderSpecifier(folderSpecifier), userFolder, subFolder, recursive,
                                   listener))
        return;
    fileNames = listener.fileNames;
    folderNames = listener.folderNames;
    folderPaths = listener.folderPaths;
}

void ReadFiles::ReadFile(const TXString& fileName) {
    Explorer::GetFileContent(EFolderSpecifier(folderSpecifier), userFolder, subFolder, fileName, lines);
}

bool ReadFiles::GetFullFilePath(EFolderSpecifier folder, bool userFolder, const TXString& relativePath,
                                TXString& fullPath) {
    // Only the address is resolved; whether the file exists is not checked.
    VCOMPtr<IFileIdentifier> identifier(IID_FileIdentifier);
    if (!identifier || identifier->Set(folder, userFolder, relativePath) != kVCOMError_NoError)
        return false;
    identifier->GetFullPath(fullPath);
    return true;
}

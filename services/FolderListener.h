#pragma once
// The listener of Explorer's folder listings: collects the names of the folders and files that the host
// reports.

#include "host/Filing.h"

class CMyFolderListener : public VazavaZerev::Filing::IFolderContentListener {
public:
    // Appends the folder's name; stops without a folder.
    VazavaZerev::Filing::EFolderContentListenerResult
    OnFolderContent(VazavaZerev::Filing::IFolderIdentifier* folder) override;
    // Appends the file's name with its extension; stops without a file.
    VazavaZerev::Filing::EFolderContentListenerResult
    OnFileContent(VazavaZerev::Filing::IFileIdentifier* file) override;

    TXStringArray fileNames;
    TXStringArray folderNames;
    TXStringArray folderPaths; // left empty here
};

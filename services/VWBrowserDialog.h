#pragma once
// A local web page of the plug-in shown in the host's web dialog. The dialog is asked of the host when the
// object is made; without it nothing can be shown.

#include "host/Filing.h"
#include "host/VCOMImpl.h"
#include "host/WebDialog.h"

class VWBrowserDialog {
public:
    // Results of LocalFilePath.
    static constexpr int32_t kLocalFileFound = 0;
    static constexpr int32_t kLocalFileNoIdentifier = 5; // the host offers no file identifier
    static constexpr int32_t kLocalFileMissing = 51;

    VWBrowserDialog();

    // The "file://" address of a file addressed by folder specifier, user flag and a path below the folder.
    int32_t LocalFilePath(VazavaZerev::Filing::EFolderSpecifier folder, bool userFolder,
                          const TXString& relativePath, TXString& url) const;

protected:
    VCOMPtr<VazavaZerev::UI::IWebDialog> fWebDialog;
};

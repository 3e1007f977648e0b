#include "services/VWBrowserDialog.h"

VWBrowserDialog::VWBrowserDialog() : fWebDialog(VazavaZerev::UI::IID_WebDialog) {}

int32_t VWBrowserDialog::LocalFilePath(VazavaZerev::Filing::EFolderSpecifier folder, bool userFolder,
                                       const TXString& relativePath, TXString& url) const {
    using namespace VazavaZerev::Filing;
    VCOMPtr<IFileIdentifier> file(IID_FileIdentifier);
    if (!file)
        return kLocalFileNoIdentifier;
    bool exists = false;
    TXString fullPath;
    // The file must be set before it is asked anything; the first failure ends the chain and
    // leaves the url untouched.
    if (file->Set(folder, userFolder, relativePath) != kVCOMError_NoError ||
        file->Exists(exists) != kVCOMError_NoError || !exists ||
        file->GetFullPath(fullPath) != kVCOMError_NoError)
        return kLocalFileMissing;
    url = "file://" + fullPath;
    return kLocalFileFound;
}

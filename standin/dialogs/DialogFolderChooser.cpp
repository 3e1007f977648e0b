/*
 * Runs the engine's folder dialog and keeps the chosen path, from which a folder identifier is
 * made on request.
 */
#include "standin/dialogs/DialogFolderChooser.h"

#include "standin/files/FolderIdentifier.h"

namespace Standin {

VCOMError DialogFolderChooser::Run() {
    TXString startFolder;
    if (fDefaultFolder)
        fDefaultFolder->GetFullPath(startFolder);
    // Replaces any earlier choice, even on cancel: GetSelectedFolder then answers
    // kVCOMError_NotInitialized.
    fChosen = fDialogs.ChooseFolder(fTitle, fPrompt, startFolder);
    return fChosen ? kVCOMError_NoError : kVCOMError_Failed;
}

VCOMError DialogFolderChooser::GetSelectedFolder(VazavaZerev::Filing::IFolderIdentifier** folder) {
    if (!folder)
        return kVCOMError_InvalidArg;
    if (!fChosen)
        return kVCOMError_NotInitialized;
    *folder = new FolderIdentifier(fService, std::filesystem::path(fChosen->GetStdString()));
    return kVCOMError_NoError;
}

} // namespace Standin

/*
 * Runs the engine's file dialog with the settings gathered by the setters and keeps the chosen
 * paths, from which identifiers are then made one at a time on request.
 */
#include "standin/dialogs/DialogFileChooser.h"

#include "standin/files/FileIdentifier.h"
#include "standin/files/HostPaths.h"

namespace Standin {

VCOMError DialogFileChooser::Run(bool save) {
    fChoice.save = save;
    fChoice.defaultFolder.Clear();
    if (fDefaultFolder)
        fDefaultFolder->GetFullPath(fChoice.defaultFolder);
    // Dropped before the dialog runs, so a cancelled run leaves a count of 0 and not the files of
    // an earlier run.
    fChosen.clear();
    std::optional<std::vector<TXString>> chosen = fDialogs.ChooseFiles(fTitle, fChoice);
    if (!chosen)
        return kVCOMError_Failed;
    fChosen = std::move(*chosen);
    return kVCOMError_NoError;
}

VCOMError DialogFileChooser::GetSelectedFileCount(int32_t& count) {
    count = int32_t(fChosen.size());
    return kVCOMError_NoError;
}

VCOMError DialogFileChooser::GetSelectedFile(int32_t index, VazavaZerev::Filing::IFileIdentifier** file) {
    if (!file || index < 0 || size_t(index) >= fChosen.size())
        return kVCOMError_InvalidArg;
    *file = new FileIdentifier(fService, ToPath(fChosen[size_t(index)]).lexically_normal());
    return kVCOMError_NoError;
}

} // namespace Standin

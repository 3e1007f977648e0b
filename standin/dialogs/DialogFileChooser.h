#pragma once
// The host's file chooser (host/Filing.h), played by the dialog engine's responders like any dialog: the
// responder picks files by their full paths (DialogUser::ChooseFiles, ChooseFile) or cancels.

#include "host/Filing.h"
#include "standin/dialogs/DialogEngine.h"
#include "standin/files/FilingObject.h"

namespace Standin {

class DialogFileChooser : public FilingObject<VazavaZerev::Filing::IFileChooserDialog> {
public:
    DialogFileChooser(FilingService& service, DialogEngine& dialogs)
        : FilingObject(service), fDialogs(dialogs) {}
    ~DialogFileChooser() override { SetDefaultFolder(nullptr); }

    void SetTitle(const TXString& title) override { fTitle = title; }
    void SetFilter(const TXString& extension) override { fChoice.filter = extension; }
    void SetMultipleSelection(bool several) override { fChoice.several = several; }
    void SetDefaultFileName(const TXString& name) override { fChoice.defaultName = name; }
    void SetDefaultFolder(VazavaZerev::Filing::IFolderIdentifier* folder) override {
        ReplaceHeldReference(fDefaultFolder, folder);
    }
    VCOMError RunOpenDialog() override { return Run(false); }
    VCOMError RunSaveDialog() override { return Run(true); }
    VCOMError GetSelectedFileCount(int32_t& count) override;
    VCOMError GetSelectedFile(int32_t index, VazavaZerev::Filing::IFileIdentifier** file) override;

private:
    VCOMError Run(bool save);

    DialogEngine& fDialogs;
    TXString fTitle;
    FileChoice fChoice;
    VazavaZerev::Filing::IFolderIdentifier* fDefaultFolder = nullptr; // with a reference of the chooser
    std::vector<TXString> fChosen;
};

} // namespace Standin

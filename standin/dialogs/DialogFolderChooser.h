#pragma once
// The host's folder chooser (host/Filing.h), played by the dialog engine's responders like any dialog:
// the responder picks a folder by its full path (DialogUser::ChooseFolder) or cancels. The prompt shows as
// static text 3, the folder it starts in as static text 4.

#include "host/Filing.h"
#include "standin/dialogs/DialogEngine.h"
#include "standin/files/FilingObject.h"

namespace Standin {

class DialogFolderChooser : public FilingObject<VazavaZerev::Filing::IFolderChooser> {
public:
    DialogFolderChooser(FilingService& service, DialogEngine& dialogs)
        : FilingObject(service), fDialogs(dialogs) {}
    ~DialogFolderChooser() override { SetDefaultFolder(nullptr); }

    void SetTitle(const TXString& title) override { fTitle = title; }
    void SetPrompt(const TXString& prompt) override { fPrompt = prompt; }
    void SetDefaultFolder(VazavaZerev::Filing::IFolderIdentifier* folder) override {
        ReplaceHeldReference(fDefaultFolder, folder);
    }
    VCOMError Run() override;
    VCOMError GetSelectedFolder(VazavaZerev::Filing::IFolderIdentifier** folder) override;

private:
    DialogEngine& fDialogs;
    TXString fTitle;
    TXString fPrompt;
    VazavaZerev::Filing::IFolderIdentifier* fDefaultFolder = nullptr;
    std::optional<TXString> fChosen;
};

} // namespace Standin

#pragma once
// The resource chooser: a thumbnail pop-up of the resources that a host resource content offers (the
// drawing's and those of library folders). Confirming a resource that the drawing does not hold yet
// imports it, and it stays in the drawing whatever the caller does next. The caller runs the dialog with
// an empty saved-settings tag, treats result 1 as OK and then reads GetSelectedSymbol.

#include "host/Filing.h"
#include "host/ResourceManagerContent.h"
#include "host/VCOMImpl.h"
#include "host/VWChoiceCtrls.h"
#include "host/VWDialog.h"

#include <utility>
#include <vector>

namespace VWFC::VWUI {

class CChooseResourceDialog : public VWDialog {
public:
    using TContent = VCOMPtr<VazavaZerev::Extension::IResourceManagerContent>;
    using TLocation = std::pair<VazavaZerev::Filing::EFolderSpecifier, TXString>; // folder, sub-folder

    // The caller's content, already set up for its resource type; each location is added to it in order.
    CChooseResourceDialog(TContent content, const std::vector<TLocation>& locations);
    // A new content of the host for symbol definitions, with the library location when the folder is not
    // 0, preselecting the initial name. Empty texts take the host's dialog title and the plug-in's "Ok"
    // and "Cancel".
    CChooseResourceDialog(const TXString& title, const TXString& initialName, const TXString& okText,
                          const TXString& cancelText, VazavaZerev::Filing::EFolderSpecifier folder,
                          const TXString& subfolder);

    // The content's selected resource; without a selection the dialog's own name, which nothing fills.
    TXString GetSelectedSymbol() const;

    // Runs the chooser on the content set up anew for the symbol definitions of the drawing and of the
    // library sub-folder of the folder, the current name preselected. True, with the chosen name, when the
    // user confirmed; false, the name left, on Cancel and without a content.
    static bool ChooseSymbol(const TContent& content, VazavaZerev::Filing::EFolderSpecifier folder,
                             const TXString& subfolder, const TXString& current, TXString& chosen);

    bool CreateDialogLayout() override;
    void OnInitializeContent() override;
    void OnUpdateUI() override;
    void OnDefaultButtonEvent() override;
    void OnDDXInitialize() override {}

private:
    VWThumbnailPopupCtrl fThumbnails{10};
    TContent fContent;
    TXString fTitle;
    TXString fName;
    TXString fOkText;
    TXString fCancelText;
};

} // namespace VWFC::VWUI

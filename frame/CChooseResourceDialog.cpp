/*
 * Lets the user pick a resource through a host content object that the dialog and its thumbnail
 * control work on together. The constructors prepare that content, OnInitializeContent attaches it
 * to the control, and the selection is then read back from the content, not from the control. A
 * null content is tolerated throughout: nothing is attached and OK stays disabled. On OK the
 * import comes before the base class handles the button.
 */
#include "frame/CChooseResourceDialog.h"

#include "host/ISDK.h"
#include "host/TXResStr.h"

namespace VWFC::VWUI {

using VazavaZerev::Extension::IID_ResourceManagerContent;

namespace {

TXString DefaultTitle() {
    return TXResource("Vazavazerev/Strings/5300 Dialog Titles.vwstrings", "1");
}

// The name alone is not enough: an object of another kind under the same name gives false.
bool DrawingHoldsSymbol(const TXString& name) {
    const MCObjectHandle object = gSDK->GetNamedObject(name);
    return object && gSDK->GetObjectType(object) == ObjectKinds::SymbolDefinition;
}

TXString OrDefault(const TXString& text, TXString fallback) {
    return text.IsEmpty() ? fallback : text;
}

} // namespace

CChooseResourceDialog::CChooseResourceDialog(TContent content, const std::vector<TLocation>& locations)
    : fContent(std::move(content)), fTitle(DefaultTitle()), fOkText(TXResStr("Dialog", "Ok")),
      fCancelText(TXResStr("Dialog", "Cancel")) {
    if (!fContent)
        return;
    for (const auto& [folder, subfolder] : locations)
        fContent->AddLocation(folder, subfolder);
}

CChooseResourceDialog::CChooseResourceDialog(const TXString& title, const TXString& initialName,
                                             const TXString& okText, const TXString& cancelText,
                                             VazavaZerev::Filing::EFolderSpecifier folder,
                                             const TXString& subfolder)
    : fContent(IID_ResourceManagerContent), fTitle(OrDefault(title, DefaultTitle())),
      fOkText(OrDefault(okText, TXResStr("Dialog", "Ok"))),
      fCancelText(OrDefault(cancelText, TXResStr("Dialog", "Cancel"))) {
    if (!fContent)
        return;
    // The type is set first, then the location, then the preselected name, the same order as in
    // ChooseSymbol.
    fContent->InitByType(kResourceType_SymbolDefinition);
    if (folder != VazavaZerev::Filing::eFolderSpecifier_None)
        fContent->AddLocation(folder, subfolder);
    fContent->SetSelectedItem(initialName);
}

TXString CChooseResourceDialog::GetSelectedSymbol() const {
    return fContent && fContent->HasSelection() ? fContent->GetSelectedItemName() : fName;
}

bool CChooseResourceDialog::ChooseSymbol(const TContent& content,
                                         VazavaZerev::Filing::EFolderSpecifier folder,
                                         const TXString& subfolder, const TXString& current,
                                         TXString& chosen) {
    if (!content)
        return false;
    content->InitByType(kResourceType_SymbolDefinition);
    content->AddLocation(folder, subfolder);
    content->SetSelectedItem(current);
    // The location list is empty because the location has already been added to the content.
    CChooseResourceDialog chooser(content, {});
    // The output text is written only past this test, so a result other than OK leaves it as it
    // was.
    if (chooser.RunDialogLayout("") != kDialogResult_OK)
        return false;
    chosen = chooser.GetSelectedSymbol();
    return true;
}

bool CChooseResourceDialog::CreateDialogLayout() {
    if (!CreateDialog(fTitle, fOkText, fCancelText, true, false, false))
        return false;
    SetHelpText(kDefaultButtonID, TXResStr("Dialog", "Ok_Help"));
    SetHelpText(kCancelButtonID, TXResStr("Dialog", "Cancel_Help"));
    if (!fThumbnails.CreateControl(this) || !AddFirstGroupControl(&fThumbnails))
        return false;
    fThumbnails.SetHelpText(TXResStr("SelectSymbol", "SelectSymbol_TN_Help"));
    fThumbnails.SetEdgeBinding(false, true, true, false);
    return true;
}

void CChooseResourceDialog::OnInitializeContent() {
    VWDialog::OnInitializeContent();
    if (!fContent)
        return;
    fThumbnails.AttachContent(fContent.Get());
    // The name is selected only once the control has the content to find it in.
    fThumbnails.SelectItem(fContent->GetSelectedItemName());
}

void CChooseResourceDialog::OnUpdateUI() {
    // An empty name keeps OK disabled; the test is repeated at each update, so the button follows
    // the selection.
    EnableControl(kDefaultButtonID, fContent && !fContent->GetSelectedItemName().IsEmpty());
    VWDialog::OnUpdateUI();
}

void CChooseResourceDialog::OnDefaultButtonEvent() {
    // A symbol already in the drawing skips the import; otherwise the import is told to keep an
    // existing resource on a conflict.
    if (fContent && fContent->HasSelection() && !DrawingHoldsSymbol(fContent->GetSelectedItemName()))
        fContent->ImportSelectedResourceToCurrentFile(
            VazavaZerev::Extension::eImportResourceConflictOption_KeepExisting, false);
    VWDialog::OnDefaultButtonEvent();
}

} // namespace VWFC::VWUI

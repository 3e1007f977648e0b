/*
 * Sets up the web dialog, finds the address of the local page and runs the dialog modally; a
 * missing page ends the run before the dialog opens.
 */
#include "services/VWBrowserDialog_Wiki.h"

namespace {

constexpr const char* kMakerAddress = "https://www.zeruzid.example/";
constexpr int32_t kWidth = 900;
constexpr int32_t kHeight = 700;

} // namespace

int16_t VWBrowserDialog_Wiki::RunModalDialog() {
    using namespace VazavaZerev::UI;
    // The base's constructor asks the host for the dialog and may get none, so it is tested before
    // its first use.
    if (!fWebDialog)
        return 0;
    fWebDialog->SetTitle("Release Information");
    fWebDialog->SetNavigationText("Navigation");
    fWebDialog->SetSize(kWidth, kHeight);
    fWebDialog->SetLayoutOptions(eWebDialogLayout_Resizable | eWebDialogLayout_NavigationLeft);

    TXString url;
    if (LocalFilePath(VazavaZerev::Filing::eFolderSpecifier_Help, true, "test/index.html", url) !=
        kLocalFileFound)
        return 0;
    fWebDialog->SetSecondAddress(kMakerAddress);
    fWebDialog->LoadURL(url);
    return fWebDialog->RunModal();
}

// The manage-voids dialog's Export and Import: the voids exchange file written
// to, or merged from, a file the user chooses. Both work inside the dialog's
// undo event, so Cancel of the dialog takes an import back.

#include "host/Filing.h"
#include "host/VCOMImpl.h"
#include "services/UtilityTime.h"
#include "voids/CMEPSettingsDialog_ManageVoids.h"
#include "voids/VoidsExchangeFile.h"
#include "voids/VoidsExchangeRefusals.h"

namespace VWFC::VWUI {

using namespace VazavaZerev::Filing;
using VWFC::Definitions::CVoidSettings;
using VWFC::Definitions::CVoidsExchangeFile;
namespace VoidsExchangeRefusals = VWFC::Definitions::VoidsExchangeRefusals;

namespace {

constexpr const char* kExchangeExtension = ".xml";

// The file the user chose in the host's chooser, in its save or open form; null
// when the user cancelled or the host has no chooser.
VCOMPtr<IFileIdentifier> ChooseExchangeFile(bool save, const TXString& title, const TXString& defaultName) {
    VCOMPtr<IFileChooserDialog> chooser(IID_FileChooserDialog);
    if (!chooser)
        return {};
    chooser->SetTitle(title);
    chooser->SetFilter(kExchangeExtension);
    if (save)
        chooser->SetDefaultFileName(defaultName);
    VCOMPtr<IFileIdentifier> file;
    if ((save ? chooser->RunSaveDialog() : chooser->RunOpenDialog()) != kVCOMError_NoError ||
        chooser->GetSelectedFile(0, file.Put()) != kVCOMError_NoError)
        return {};
    return file;
}

} // namespace

void CMEPSettingsDialog_ManageVoids::ExportXML() {
    const TXString now = Utility::GetTimeString(Utility::GetLocalTime(), "%F %R");
    const VCOMPtr<IFileIdentifier> file = ChooseExchangeFile(true, "Export voids", "Voids " + now);
    if (file)
        CVoidsExchangeFile::Write(file.Get(), CVoidsExchangeFile::Of(CVoidSettings::GetOwners(), fVoids));
}

// What the file held and the import did not take is told once, after the list shows what it took.
void CMEPSettingsDialog_ManageVoids::ImportXML() {
    const VCOMPtr<IFileIdentifier> file = ChooseExchangeFile(false, "Select void definition file", "");
    if (!file)
        return;
    VWFC::Definitions::ExchangeRefusals refused;
    const std::optional<VWFC::Definitions::sVoidsExchange> exchange =
        CVoidsExchangeFile::Read(file.Get(), &refused);
    if (!exchange) {
        TXString name;
        file->GetName(name);
        VoidsExchangeRefusals::ShowUnreadable(name);
        return;
    }
    CVoidsExchangeFile::Merge(*exchange, &refused);
    GetVoids();
    ReloadVoids();
    VoidsExchangeRefusals::Show(refused);
}

} // namespace VWFC::VWUI

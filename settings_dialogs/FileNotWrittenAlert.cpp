#include "settings_dialogs/FileNotWrittenAlert.h"

#include "definitions/ContentFolder.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "services/Explorer.h"

namespace VWFC::VWUI {

void AlertFileNotWritten(const TXString& folder, const TXString& fileName) {
    namespace Folder = VWFC::Definitions::ContentFolder;
    TXString shown = folder;
    Explorer::GetFolderPath(Folder::kSpecifier, Folder::kUserFolder, folder, shown);
    gSDK->AlertCritical(FillResourceText(TXResStr("MEPSettings", "Alert_FileNotWritten"), shown + fileName),
                        TXString());
}

} // namespace VWFC::VWUI

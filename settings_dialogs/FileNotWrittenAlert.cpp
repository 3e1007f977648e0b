#include "settings_dialogs/FileNotWrittenAlert.h"

#include "definitions/ContentFolder.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "services/Explorer.h"

namespace VWFC::VWUI {

namespace {

void AlertNotWritten(const char* key, const TXString& folder, const TXString& fileName,
                     const TXString& advice) {
    namespace Folder = VWFC::Definitions::ContentFolder;
    TXString shown = folder;
    Explorer::GetFolderPath(Folder::kSpecifier, Folder::kUserFolder, folder, shown);
    gSDK->AlertCritical(FillResourceText(TXResStr("MEPSettings", key), shown + fileName), advice);
}

} // namespace

void AlertFileNotWritten(const TXString& folder, const TXString& fileName, const TXString& reason) {
    AlertNotWritten(reason.IsEmpty() ? "Alert_FileNotWritten" : "Alert_FileRefused", folder, fileName,
                    reason);
}

void AlertMaterialsNotWritten(const TXString& folder, const std::vector<TXString>& materials) {
    TXString names;
    for (const TXString& material : materials)
        names += (names.IsEmpty() ? "" : "\n") + material;
    AlertNotWritten("Alert_MaterialsNotWritten", folder, TXString(), names);
}

} // namespace VWFC::VWUI

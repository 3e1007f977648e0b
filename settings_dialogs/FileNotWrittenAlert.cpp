/*
 * Builds the critical alerts about files and folders that cannot be written. Failed writes go
 * through one helper that puts the folder's path into the message, while a refused table change
 * first asks TableFile for a fault and stays silent when there is none.
 */
#include "settings_dialogs/FileNotWrittenAlert.h"

#include "definitions/ContentFolder.h"
#include "definitions/TableFile.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "services/Explorer.h"

#include <optional>

namespace VWFC::VWUI {

namespace {

void AlertNotWritten(const char* key, const TXString& folder, const TXString& fileName,
                     const TXString& advice) {
    namespace Folder = VWFC::Definitions::ContentFolder;
    // Preset with the relative folder, because the result of GetFolderPath is not checked.
    TXString shown = folder;
    Explorer::GetFolderPath(Folder::kSpecifier, Folder::kUserFolder, folder, shown);
    gSDK->AlertCritical(FillResourceText(TXResStr("MEPSettings", key), shown + fileName), advice);
}

} // namespace

void AlertFileNotWritten(const TXString& folder, const TXString& fileName, const TXString& reason) {
    AlertNotWritten(reason.IsEmpty() ? "Alert_FileNotWritten" : "Alert_FileRefused", folder, fileName,
                    reason);
}

bool RefuseTableChange(const char* folder, const char* fileName) {
    const std::optional<VWFC::Definitions::TableFile::Fault> refusal =
        VWFC::Definitions::TableFile::WriteRefusal(folder, fileName);
    // An empty optional means the file can be written back, so the change may go ahead.
    if (!refusal)
        return false;
    gSDK->AlertCritical(FillResourceText(TXResStr("MEPSettings", "Alert_TableNotEditable"), fileName),
                        VWFC::Definitions::TableFile::LineText(*refusal));
    return true;
}

void AlertMaterialsNotWritten(const TXString& folder, const std::vector<TXString>& materials) {
    TXString names;
    // The line break goes before each name but the first, so two materials give two lines with no
    // blank one at the end.
    for (const TXString& material : materials)
        names += (names.IsEmpty() ? "" : "\n") + material;
    AlertNotWritten("Alert_MaterialsNotWritten", folder, TXString(), names);
}

} // namespace VWFC::VWUI

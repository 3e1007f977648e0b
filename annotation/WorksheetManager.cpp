#include "annotation/WorksheetManager.h"

#include "annotation/DefaultReportDefinitions.h"
#include "frame/UndoSupport.h"
#include "host/Filing.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "host/VCOMImpl.h"

#include <optional>

namespace {

using VazavaZerev::Filing::IFileIdentifier;

constexpr const char* kReportsFile = "Zeruzid Reports.vwx";

// Whether the reports file exists; none when the host cannot tell.
std::optional<bool> ReportsFileExists(IFileIdentifier& file) {
    bool exists = false;
    if (file.Set(VazavaZerev::Filing::eFolderSpecifier_Reports, true, kReportsFile) != kVCOMError_NoError ||
        file.Exists(exists) != kVCOMError_NoError)
        return std::nullopt;
    return exists;
}

} // namespace

// A failed question stops the build as an existing file does: building would save an empty reports file
// over one that may hold the user's own worksheets. An open that fails stops it too, so that nothing is
// made in the user's drawing; the alert follows only a successful save.
void WorksheetManager::GenerateZeruzidWorksheets(bool rebuild) {
    VCOMPtr<IFileIdentifier> file(IID_FileIdentifier);
    if (!file)
        return;
    const std::optional<bool> exists = ReportsFileExists(*file);
    if (!exists || (*exists && !rebuild))
        return;
    if (!gSDK->OpenWorkingDocument(*exists ? file.Get() : nullptr, false, *exists))
        return;

    const auto definitions = DefaultReports::Definitions();
    CUndoSupport undo(kUndoMethod, "WorksheetManager");
    for (const sWorkSheetDefinition& definition : definitions) {
        RemoveWorksheet(definition);
        CreateWorksheet(definition);
    }
    undo.Close();

    const bool saved = gSDK->SaveWorkingDocument(file.Get());
    gSDK->CloseWorkingDocument();
    if (saved)
        gSDK->AlertInform(TXResStr("Global", "Alert_DefaultReports_Title"),
                          TXResStr("Global", "Alert_DefaultReports_Advice"), false);
}

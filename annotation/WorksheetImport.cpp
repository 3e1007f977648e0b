// The run of a worksheet import: the workbooks the user chooses are read, compared with the drawing, shown
// database by database for review, and the accepted ones written, all in one undo event.

#include "annotation/WorksheetImport.h"

#include "annotation/CValidateImportWSDialog.h"
#include "frame/UndoSupport.h"
#include "host/HostIdentifiers.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "host/VCOMImpl.h"

#include <iterator>
#include <utility>

namespace Zeruzid {

namespace {

using namespace VazavaZerev::Filing;
using WorksheetImport::Database;

using ChosenFiles = std::vector<VCOMPtr<IFileIdentifier>>;

// The workbooks the user chose, in the chooser's order, starting in the folder of the import's saved
// default path; none when the user cancelled or the host has no chooser.
ChosenFiles ChooseWorkbooks() {
    VCOMPtr<IFileChooserDialog> chooser(IID_FileChooserDialog);
    if (!chooser)
        return {};
    chooser->SetTitle(TXResStr("WorksheetManager", "SelectFilesForImport"));
    chooser->SetFilter(".xlsx");
    chooser->SetMultipleSelection(true);
    TXString folderPath;
    if (gSDK->GetSavedSetting("Zeruzid", "default_path/TImport_File_for_Worksheet", folderPath) &&
        !folderPath.IsEmpty()) {
        VCOMPtr<IFolderIdentifier> folder(IID_FolderIdentifier);
        if (folder && folder->Set(folderPath) == kVCOMError_NoError)
            chooser->SetDefaultFolder(folder.Get());
    }
    if (chooser->RunOpenDialog() != kVCOMError_NoError)
        return {};
    int32_t count = 0;
    chooser->GetSelectedFileCount(count);
    ChosenFiles files;
    for (int32_t index = 0; index < count; ++index) {
        VCOMPtr<IFileIdentifier> file;
        if (chooser->GetSelectedFile(index, file.Put()) == kVCOMError_NoError && file)
            files.push_back(std::move(file));
    }
    return files;
}

TXString FileName(IFileIdentifier& file) {
    TXString name;
    file.GetName(name);
    return name;
}

// The databases of the workbooks, file by file, with the sheets cut short and the rows left after a
// database's end in the summary. The user is told of a file that cannot be read as a workbook, and why,
// and of one that holds no database.
std::vector<Database> ReadWorkbooks(const ChosenFiles& files, WorksheetImport::Summary& summary) {
    std::vector<Database> databases;
    for (const VCOMPtr<IFileIdentifier>& file : files) {
        TXString failure;
        std::optional<WorksheetImport::WorkbookContent> content =
            WorksheetImport::ReadWorkbook(*file.Get(), failure);
        if (!content) {
            gSDK->AlertCritical("Unable to open/create Workbook " + FileName(*file.Get()), failure);
            continue;
        }
        summary.AddCutSheets(FileName(*file.Get()), content->cutSheets);
        summary.AddRowsAfterEnd(FileName(*file.Get()), content->rowsAfterEnd);
        if (content->headersRead == 0)
            gSDK->AlertInform("No worksheet database in " + FileName(*file.Get()), "", false);
        else
            std::ranges::move(content->databases, std::back_inserter(databases));
    }
    return databases;
}

} // namespace

void cWorksheetManager::ImportFromExcell() {
    CUndoSupport undo(kUndoMethod, TXResStr("WorksheetManager", "menu2"));
    WorksheetImport::Summary summary;
    std::vector<Database> databases = ReadWorkbooks(ChooseWorkbooks(), summary);
    for (Database& database : databases)
        WorksheetImport::CompareDatabase(database);
    WorksheetImport::RefuseConflicts(databases);
    for (const Database& database : databases)
        summary.Add(database);
    bool written = false;
    for (const Database& database : databases) {
        VWFC::VWUI::CValidateImportWSDialog review(database);
        if (review.RunDialogLayout("") != kDialogResult_OK)
            continue;
        written = WorksheetImport::WriteDatabase(database) || written;
        if (review.GetRecalcAfterImport())
            WorksheetImport::RecalculateWorksheet(database);
    }
    // An import that wrote nothing leaves no event: one holding only recalculated worksheets would take the
    // place of the user's last event, which could then no longer be undone.
    undo.SetState(written);
    summary.Show();
}

} // namespace Zeruzid

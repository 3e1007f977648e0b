#include "annotation/CWorksheetManagerDialog.h"
#include "annotation/WorkbookLayout.h"
#include "annotation/WorkbookTargets.h"

#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMImpl.h"

#include <algorithm>
#include <utility>

namespace Zeruzid {

namespace {

using namespace VazavaZerev::Filing;
using Options = VWFC::VWUI::CWorksheetManagerDialog::SOptions;

constexpr size_t kMaxSheetName = 31;

// The worksheet's name as a sheet's tab can hold it: each of []:*?/\ written as "_", and so is an
// apostrophe at either end. The sheet's first cell keeps the full name, which the import reads.
TXString TabName(const TXString& worksheetName) {
    TXString name = worksheetName;
    for (size_t i = 0; i < name.GetLength(); ++i)
        if (TXString("[]:*?/\\").Find(name.GetAt(i)) != TXString::npos)
            name.SetAt(i, u'_');
    if (!name.IsEmpty() && name.GetAt(0) == u'\'')
        name.SetAt(0, u'_');
    return name;
}

// The sheet names one workbook of an export has handed out. A worksheet's sheet is named with the first 31
// characters of its tab name; a name already handed out ("ExportedValues", and "PopupData" while the
// choices get that sheet), compared ignoring letter case, ends with "~2", "~3" ... instead. A name cut
// short that ends with an apostrophe ends with "_" instead.
class SheetNames {
public:
    explicit SheetNames(bool reservePopupSheet) : fTaken{kExportedValuesSheet} {
        if (reservePopupSheet)
            fTaken.push_back(kPopupSheet);
    }

    TXString Take(const TXString& worksheetName) {
        const TXString tabName = TabName(worksheetName);
        TXString name = EndWithoutApostrophe(tabName.Left(kMaxSheetName));
        for (int32_t number = 2; IsTaken(name); ++number) {
            const TXString suffix = "~" + TXString::ToStringInt(number);
            name = tabName.Left(kMaxSheetName - suffix.GetLength()) + suffix;
        }
        fTaken.push_back(name);
        return name;
    }

private:
    static TXString EndWithoutApostrophe(TXString name) {
        if (!name.IsEmpty() && name.GetAt(name.GetLength() - 1) == u'\'')
            name.SetAt(name.GetLength() - 1, u'_');
        return name;
    }

    bool IsTaken(const TXString& name) const {
        return std::any_of(fTaken.begin(), fTaken.end(),
                           [&](const TXString& t) { return t.EqualNoCase(name); });
    }

    std::vector<TXString> fTaken;
};

// One run of the export: the chosen worksheets, in order, into the target's workbooks.
class WorkbookExport {
public:
    WorkbookExport(cWorksheetManager& manager, const Options& options, const TXString& target,
                   std::vector<TXString> names)
        : fManager(manager), fOptions(options), fTarget(target), fNames(std::move(names)),
          fSheetNames(options.includePopupData) {}

    // Whether the host gives the spreadsheet-file object and the file identifier the export writes with.
    bool HostCanWrite() const { return fWorkbook && fFile; }

    // The worksheets whose rows no sheet holds, each with the rows it cannot hold.
    const std::vector<std::pair<TXString, TXString>>& Refused() const { return fRefused; }

    // The worksheets written into workbooks that were saved, in order.
    std::vector<TXString> Run() {
        for (size_t index = 0; index < fNames.size(); ++index)
            ExportOne(fNames[index], index + 1 == fNames.size());
        return fSaved;
    }

private:
    void ExportOne(const TXString& name, bool last) {
        if (!fOpen && !Open(name))
            return;
        const TXString sheetName = fSheetNames.Take(name);
        MCObjectHandle worksheet = gSDK->GetNamedObject(name);
        if (worksheet && gSDK->GetObjectType(worksheet) != ObjectKinds::Worksheet)
            worksheet = nullptr;
        if (worksheet && fOptions.recalcBeforeExport)
            gSDK->RecalculateWorksheet(worksheet);
        IExcelFileSheet* existing = nullptr;
        const bool madeAnew =
            fOptions.replaceData || fWorkbook->GetSheetByName(sheetName, &existing) != kVCOMError_NoError;
        const VCOMPtr<IExcelFileSheet> before(existing);
        if (const VCOMPtr<IExcelFileSheet> sheet =
                cWorksheetManager::PrepareSheet(fWorkbook.Get(), sheetName, fOptions.replaceData)) {
            if (worksheet && fManager.ExportWorksheet(worksheet, name, sheet.Get(),
                                                      fOptions.includeStaticData, fOptions.boolAsInteger))
                fWritten.push_back(name);
            else if (worksheet)
                RefuseUnheld(name, sheetName, madeAnew);
        }
        const bool endsWorkbook = fOptions.exportAsFiles || last;
        if (fOptions.includePopupData && !fManager.fPopupChoices.empty() && endsWorkbook) {
            fManager.ExportPopupData(fWorkbook.Get(), fOptions.replaceData);
            if (fOptions.exportAsFiles)
                fManager.fPopupChoices.clear();
        }
        if (endsWorkbook) {
            fManager.ExportExportedValues(fWorkbook.Get());
            Save();
        }
    }

    // A worksheet whose rows a sheet cannot hold is not exported: the user is told from which row on, the
    // sheet the export made for it is taken out again and its read-only cells are forgotten, so that no
    // workbook holds a part of it as if it were whole. A sheet written over (replace data off) stays.
    void RefuseUnheld(const TXString& name, const TXString& sheetName, bool madeAnew) {
        const cWorksheetManager::RowsNotHeld& from = fManager.fRowsNotHeld;
        TXString reason = FillResourceText(TXResStr("WorksheetManager", "Export_RowsNotHeld"),
                                           TXString::ToStringInt(from.worksheetRow));
        if (from.object > 0)
            reason += ", " + FillResourceText(TXResStr("WorksheetManager", "Export_ObjectsNotHeld"),
                                              TXString::ToStringInt(from.object));
        fRefused.emplace_back(name, reason);
        std::erase_if(fManager.fExportedCells, [&sheetName](const cWorksheetManager::ExportedCell& cell) {
            return cell.sheet == sheetName;
        });
        if (madeAnew)
            fWorkbook->DeleteSheet(sheetName);
    }

    // Opens the workbook the worksheet goes into, or creates it when its file does not exist yet.
    bool Open(const TXString& name) {
        const TXString path =
            fOptions.exportAsFiles
                ? WorkbookTargets::JoinPath(fTarget, WorkbookTargets::WorkbookFileName(name))
            : WorkbookTargets::NamesFolder(fTarget)
                ? WorkbookTargets::JoinPath(fTarget, WorkbookTargets::DefaultWorkbookName(fNames))
                : fTarget;
        bool exists = false;
        const bool opened =
            fFile->Set(path) == kVCOMError_NoError && fFile->Exists(exists) == kVCOMError_NoError &&
            (exists ? fWorkbook->OpenWorkbook(fFile.Get()) : fWorkbook->CreateWorkbook(fFile.Get())) ==
                kVCOMError_NoError;
        if (!opened) {
            gSDK->AlertCritical("Unable to open/create Workbook " + FileName(path), "");
            return false;
        }
        fOpen = true;
        fSheetNames = SheetNames(fOptions.includePopupData);
        return true;
    }

    // A workbook left without sheets (its only worksheet refused) is not saved: there is nothing to save.
    void Save() {
        TXString path;
        fFile->GetFullPath(path);
        int16_t sheets = 0;
        if (fWorkbook->GetSheetCount(sheets) == kVCOMError_NoError && sheets == 0 && fWritten.empty()) {
            fOpen = false;
            return;
        }
        if (fWorkbook->SaveWorkbook(fFile.Get()) == kVCOMError_NoError)
            fSaved.insert(fSaved.end(), fWritten.begin(), fWritten.end());
        else
            gSDK->AlertCritical("Unable to save Workbook " + FileName(path), "");
        fWritten.clear();
        fOpen = false;
    }

    TXString FileName(const TXString& path) const {
        TXString name;
        if (fFile->GetName(name) == kVCOMError_NoError && !name.IsEmpty())
            return name;
        return path.Mid(path.ReverseFind(u'/') + 1);
    }

    cWorksheetManager& fManager;
    const Options& fOptions;
    const TXString fTarget;
    const std::vector<TXString> fNames;
    VCOMPtr<IExcelFile> fWorkbook{IID_ExcelFile};
    VCOMPtr<IFileIdentifier> fFile{IID_FileIdentifier};
    bool fOpen = false;
    SheetNames fSheetNames;
    std::vector<TXString> fWritten; // into the open workbook
    std::vector<TXString> fSaved;
    std::vector<std::pair<TXString, TXString>> fRefused; // worksheets with the reason they were not written
};

} // namespace

void cWorksheetManager::ExportToExcell() {
    VWFC::VWUI::CWorksheetManagerDialog dialog;
    if (dialog.RunDialogLayout("") != kDialogResult_OK)
        return;
    WorkbookExport run(*this, dialog.GetOptions(), dialog.GetTargetPath(),
                       dialog.GetSelectedWorksheetNames());
    if (!run.HostCanWrite()) // without the host's spreadsheet files there is nothing to tell
        return;
    const std::vector<TXString> names = dialog.GetSelectedWorksheetNames();
    const std::vector<TXString> saved = run.Run();
    TXString advice;
    const auto list = [&advice](const char* key, const std::vector<TXString>& listed) {
        if (listed.empty())
            return;
        advice += (advice.IsEmpty() ? "" : "\n") + TXResStr("WorksheetManager", key);
        for (const TXString& name : listed)
            advice += "\n - " + name;
    };
    std::vector<TXString> unsaved;
    for (const TXString& name : names) {
        if (std::ranges::find(saved, name) != saved.end())
            continue;
        const auto refused = std::ranges::find(run.Refused(), name, &std::pair<TXString, TXString>::first);
        unsaved.push_back(refused == run.Refused().end() ? name : name + ": " + refused->second);
    }
    list("Alert_Export", saved);
    list("Alert_NotExported", unsaved);
    gSDK->AlertInform(TXResStr("WorksheetManager", "menu_title"), advice, false);
}

} // namespace Zeruzid

#pragma once
// The import run as the user runs it: the files chosen, each database reviewed (looked at, accepted or
// rejected), and every dialog answered.

#include "WorksheetImportFixture.h"

#include "annotation/DefaultReportDefinitions.h"

#include "standin/dialogs/DialogUser.h"
#include "standin/dialogs/ListBrowser.h"

#include <functional>
#include <string>
#include <vector>

inline constexpr TControlID kImportReviewList = 3;
inline constexpr TControlID kImportReviewHideUnchangedRows = 4;
inline constexpr TControlID kImportReviewRecalculate = 13;
inline constexpr TControlID kImportReviewWorksheetGroup = 8;
inline constexpr const char* kImportFolderSetting = "default_path/TImport_File_for_Worksheet";

class WorksheetImportCommand : public WorksheetImportFixture {
protected:
    void TearDown() override {
        EXPECT_THAT(app.Dialogs().Rejections(), ::testing::IsEmpty());
        EXPECT_THAT(app.Dialogs().Unanswered(), ::testing::IsEmpty());
        WorksheetImportFixture::TearDown();
    }

    // The user chooses the files, in order.
    void Choose(const std::vector<std::string>& paths) {
        app.Dialogs().Respond([paths](Standin::DialogUser& user) {
            std::vector<TXString> files(paths.begin(), paths.end());
            EXPECT_TRUE(user.ChooseFiles(files));
        });
    }
    // The user reviews the next database: sees its list, and accepts or rejects it, asking for the
    // worksheet to be recalculated first when `recalculate`.
    void Review(bool accept, bool recalculate = false, std::function<void(Standin::DialogUser&)> look = {}) {
        app.Dialogs().Respond([=](Standin::DialogUser& user) {
            if (look)
                look(user);
            if (recalculate)
                EXPECT_TRUE(user.SetValue(kImportReviewRecalculate, "on"));
            EXPECT_TRUE(accept ? user.OK() : user.Cancel());
        });
    }

    // The worksheet names of the reviews shown, in order.
    std::vector<std::string> ReviewedWorksheets() {
        std::vector<std::string> names;
        for (const Standin::DialogRecord& shown : app.Dialogs().Shown())
            for (const Standin::DialogControlRecord& control : shown.controls)
                if (shown.kind == Standin::DialogRecord::Kind::Dialog &&
                    control.id == kImportReviewWorksheetGroup)
                    names.push_back(control.label);
        return names;
    }

    void Import() { Zeruzid::cWorksheetManager().ImportFromExcell(); }

    // Imports the workbook, accepting its one database; the review's lines.
    std::vector<std::string> ImportAccepted(const std::string& path) {
        app.ClearAlerts();
        Choose({path});
        std::vector<std::string> shown;
        Review(true, false,
               [&shown](Standin::DialogUser& user) { shown = user.Browser(kImportReviewList)->RowLines(); });
        Import();
        return shown;
    }

    // The advice of the import's summary; empty when none was shown.
    std::string Summary() {
        for (const Standin::AlertRecord& alert : app.Alerts())
            if (alert.text == TXResStr("WorksheetManager", "Summary_Title"))
                return alert.advice.GetStdString();
        return {};
    }

    // The default duct report of the drawing, made and recalculated, exported as the sheet "Ducts" of the
    // workbook file "Ducts.xlsx" with the read-only cells as exported; the file's path.
    std::string ExportedDuctReport() {
        const auto definitions = DefaultReports::Definitions();
        const auto report =
            std::ranges::find_if(definitions, [](const cWorkSheetManager::sWorkSheetDefinition& d) {
                return d.criterion.GetStdString().find("'QV_DuctComponent'") != std::string::npos;
            });
        cWorkSheetManager().CreateWorksheet(*report);
        const MCObjectHandle worksheet = sdk.GetNamedObject(report->name);
        sdk.RecalculateWorksheet(worksheet);
        Zeruzid::cWorksheetManager manager;
        EXPECT_TRUE(manager.ExportWorksheet(worksheet, report->name, Sheet("Ducts", {}), true, true));
        manager.ExportExportedValues(workbook.Get());
        return SaveAs("Ducts.xlsx");
    }

    // Types the text into the cell of the first sheet of the workbook file whose column has the formula
    // and whose row has the key, as a user does in a spreadsheet program.
    void EditCell(const std::string& path, const char* formula, int32_t key, const std::string& text) {
        VCOMPtr<VazavaZerev::Filing::IExcelFile> edited(VazavaZerev::Filing::IID_ExcelFile);
        VCOMPtr<VazavaZerev::Filing::IFileIdentifier> file(IID_FileIdentifier);
        file->Set(TXString(path));
        ASSERT_EQ(edited->OpenWorkbook(file.Get()), kVCOMError_NoError);
        VCOMPtr<VazavaZerev::Filing::IExcelFileSheet> sheet;
        ASSERT_EQ(edited->GetSheet(0, sheet.Put()), kVCOMError_NoError);
        int16_t rows = 0;
        int16_t columns = 0;
        sheet->GetRowCount(rows);
        sheet->GetColumnCount(columns);
        for (int16_t row = 0; row < rows; ++row)
            for (int16_t column = 0; column < columns; ++column) {
                double rowKey = 0;
                sheet->GetCellNumber(row, 0, rowKey);
                if (Zeruzid::WorksheetImport::CellText(*sheet.Get(), 2, column) == formula && rowKey == key)
                    sheet->SetCellString(row, column, TXString(text));
            }
        ASSERT_EQ(edited->SaveWorkbook(file.Get()), kVCOMError_NoError);
    }
};

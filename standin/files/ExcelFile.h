#pragma once
// The host's spreadsheet files (host/ExcelFile.h) over the stand-in's in-memory workbook
// (standin/files/Workbook.h). The workbook is shared by its spreadsheet-file object and the sheets handed
// out from it; a sheet deleted from the workbook stays alive for the sheet objects that hold it, which then
// refuse every operation.

#include "host/ExcelFile.h"
#include "standin/files/FilingObject.h"
#include "standin/files/Workbook.h"

#include <memory>

namespace Standin {

class ExcelFileSheet : public FilingObject<VazavaZerev::Filing::IExcelFileSheet> {
public:
    ExcelFileSheet(FilingService& service, std::shared_ptr<Workbook> workbook,
                   std::shared_ptr<WorkbookSheet> sheet)
        : FilingObject(service), fWorkbook(std::move(workbook)), fSheet(std::move(sheet)) {}

    VCOMError GetSheetName(TXString& name) override;
    VCOMError GetRowCount(int16_t& rows) override;
    VCOMError GetColumnCount(int16_t& columns) override;
    VCOMError GetCellNumber(int16_t row, int16_t column, double& value) override;
    VCOMError GetCellString(int16_t row, int16_t column, TXString& text) override;
    VCOMError SetCellNumber(int16_t row, int16_t column, double value) override;
    VCOMError SetCellString(int16_t row, int16_t column, const TXString& text) override;
    VCOMError SetCellFill(int16_t row, int16_t column, uint16_t kind, uint16_t foreColor, uint16_t backColor,
                          uint16_t pattern, bool keepExisting) override;
    VCOMError GetCellKind(int16_t row, int16_t column, VazavaZerev::Filing::ExcelCellKind& kind) override;

private:
    // Whether the sheet is still one of its workbook's.
    bool InWorkbook() const;
    // Why the cell cannot be reached: kVCOMError_NoError when it can.
    VCOMError Refusal(int16_t row, int16_t column) const;
    // The cell at the place; null when it holds nothing.
    const WorkbookCell* Find(int16_t row, int16_t column) const;

    std::shared_ptr<Workbook> fWorkbook;
    std::shared_ptr<WorkbookSheet> fSheet;
};

class ExcelFile : public FilingObject<VazavaZerev::Filing::IExcelFile> {
public:
    explicit ExcelFile(FilingService& service) : FilingObject(service) {}

    VCOMError OpenWorkbook(VazavaZerev::Filing::IFileIdentifier* file) override;
    VCOMError CreateWorkbook(VazavaZerev::Filing::IFileIdentifier* file) override;
    VCOMError SaveWorkbook(VazavaZerev::Filing::IFileIdentifier* file) override;
    VCOMError GetSheetCount(int16_t& count) override;
    VCOMError GetSheet(int16_t index, VazavaZerev::Filing::IExcelFileSheet** sheet) override;
    VCOMError GetSheetByName(const TXString& name, VazavaZerev::Filing::IExcelFileSheet** sheet) override;
    VCOMError AddSheet(const TXString& name, VazavaZerev::Filing::IExcelFileSheet** sheet) override;
    VCOMError DeleteSheet(const TXString& name) override;
    VCOMError GetLastFailure(TXString& reason) override;

    // Why the last open or save failed; empty after a success.
    const std::string& LastFailure() const { return fLastFailure; }
    // The workbook as the stand-in keeps it; null while there is none.
    const Workbook* Contents() const { return fWorkbook.get(); }

private:
    // The sheet of that name, ignoring letter case; the workbook's end when none.
    std::vector<std::shared_ptr<WorkbookSheet>>::iterator Named(const TXString& name);
    VCOMError HandOut(const std::shared_ptr<WorkbookSheet>& sheet,
                      VazavaZerev::Filing::IExcelFileSheet** out);

    std::shared_ptr<Workbook> fWorkbook; // null while there is none
    std::string fLastFailure;
};

} // namespace Standin

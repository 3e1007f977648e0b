#pragma once
// A drawing with valves and a valve report worksheet, the user answering the worksheet export's dialog,
// and the workbooks the export wrote, read back cell by cell with the style each cell took.

#include "annotation/WorkbookLayout.h"
#include "host/FieldStyles.h"
#include "standin/files/Workbook.h"
#include "support/DialogFixture.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

class WorksheetExportFixture : public DialogFixture {
protected:
    static constexpr const char* kKeyFormula = "=RUNSCRIPT(120; 'Zeruzid/QV_GetInternalIndex.vs')";
    static constexpr const char* kValveCriterion = "=DATABASE(((R IN['Valve'])))";

    void SetUp() override {
        DialogFixture::SetUp();
        valve = app.Doc().CreateRecordFormat("Valve");
        app.Doc().AddField(valve, {"Name", FieldStyle::kText, "", {}, {}, "Valve name"});
        app.Doc().AddField(valve, {"Kind",
                                   FieldStyle::kPopup,
                                   "gate",
                                   {"gate", "ball"},
                                   {"Gate valve", "Ball valve"},
                                   "Valve kind"});
        app.Doc().AddField(valve, {"Open", FieldStyle::kBoolean, "FALSE", {}, {}, ""});
        app.Doc().AddField(valve, {"Flow", FieldStyle::kReal, "0", {}, {}, ""});
        const std::filesystem::path script =
            std::filesystem::path(app.Filing().FolderPath(120, true)) / "Zeruzid/QV_GetInternalIndex.vs";
        std::filesystem::create_directories(script.parent_path());
        std::ofstream(script) << "QV_GetInternalIndex\n";
        exports = std::filesystem::path(app.Filing().Root()) / "exports";
        std::filesystem::create_directories(exports);
    }

    // A line carrying a Valve record.
    HostObject* Valve(const char* name, const char* kind, const char* open, const char* flow) {
        HostObject* object = app.Doc().CreateObject(ObjectKinds::Line);
        HostObject* record = app.Doc().AttachRecord(object, valve);
        const std::pair<const char*, const char*> values[] = {
            {"Name", name}, {"Kind", kind}, {"Open", open}, {"Flow", flow}};
        for (const auto& [field, value] : values)
            EXPECT_TRUE(Standin::Document::SetFieldValue(record, Standin::Document::FieldIndex(record, field),
                                                         value));
        return object;
    }

    // A worksheet of two rows: titles in row 1, and in row 2 a database of valves with the key column
    // followed by the four fields (or the columns given).
    MCObjectHandle ValveReport(const char* name = "Valves",
                               std::vector<std::string> formulas = {kKeyFormula, "='Valve'.'Name'",
                                                                    "='Valve'.'Kind'", "='Valve'.'Open'",
                                                                    "='Valve'.'Flow'"}) {
        MCObjectHandle sheet = gSDK->CreateWorksheet(name, 2, int16_t(formulas.size()));
        EXPECT_NE(sheet, nullptr);
        EXPECT_TRUE(gSDK->SetWorksheetCellFormula(sheet, {2, 0}, {2, 0}, kValveCriterion));
        for (size_t k = 0; k < formulas.size(); ++k) {
            const int16_t column = int16_t(k + 1);
            const std::string title = "='T" + std::to_string(column) + "'";
            EXPECT_TRUE(gSDK->SetWorksheetCellFormula(sheet, {1, column}, {1, column}, title.c_str()));
            EXPECT_TRUE(gSDK->SetWorksheetCellFormula(sheet, {2, column}, {2, column}, formulas[k].c_str()));
        }
        return sheet;
    }

    // Answers the export's dialog: the options set first (with the dialog's user), then the worksheets
    // chosen, the target chosen with the Target button (a file or a folder, as the form asks) and OK.
    void AnswerExport(std::vector<TXString> names, const std::string& target,
                      std::function<void(Standin::DialogUser&)> options = {}) {
        Dialogs().RespondTo(
            "Zeruzid/WorksheetManagerDialog", [this, names, target, options](Standin::DialogUser& user) {
                if (options)
                    options(user);
                std::vector<int32_t> rows;
                for (const TXString& name : names)
                    rows.push_back(user.RowNamed(3, name));
                user.SelectRows(3, rows);
                if (!target.empty()) {
                    Dialogs().Respond([target](Standin::DialogUser& chooser) {
                        if (chooser.GetDialog().Kind() == Standin::DialogRecord::Kind::FolderChooser)
                            chooser.ChooseFolder(target);
                        else
                            chooser.ChooseFile(target);
                    });
                    user.Press(7);
                }
                user.OK();
            });
    }

    void Export(std::vector<TXString> names, const std::string& target,
                std::function<void(Standin::DialogUser&)> options = {}) {
        AnswerExport(std::move(names), target, std::move(options));
        Zeruzid::cWorksheetManager().ExportToExcell();
    }

    // The workbook's sheets, each as its name followed by one line per row up to its last cell in use: the
    // row's cells joined by " | ", each its value and, in brackets, the style it took (K key and title, H
    // database header, E editable, R read-only, ? another fill).
    std::vector<std::string> Sheets(const std::filesystem::path& file) {
        Standin::Workbook book;
        const std::string failure = Standin::ReadWorkbook(file, book);
        EXPECT_EQ(failure, "");
        std::vector<std::string> lines;
        for (const auto& sheet : book.sheets) {
            lines.push_back("sheet " + sheet->name);
            int32_t rows = 0;
            int32_t columns = 0;
            for (const auto& [place, cell] : sheet->cells) {
                rows = std::max(rows, place.first + 1);
                columns = std::max(columns, place.second + 1);
            }
            for (int32_t row = 0; row < rows; ++row) {
                std::string line;
                for (int32_t column = 0; column < columns; ++column) {
                    const auto found = sheet->cells.find({row, column});
                    line +=
                        (column ? " | " : "") + (found == sheet->cells.end() ? "" : CellText(found->second));
                }
                while (line.ends_with(" | "))
                    line.resize(line.size() - 3);
                lines.push_back(line);
            }
        }
        return lines;
    }

    std::string CellText(const Standin::WorkbookCell& cell) const {
        std::string text;
        if (const double* number = std::get_if<double>(&cell.value))
            text = TXString::ToStringShortest(*number).GetStdString();
        else if (const std::string* string = std::get_if<std::string>(&cell.value))
            text = *string;
        else if (const bool* flag = std::get_if<bool>(&cell.value))
            text = *flag ? "TRUE" : "FALSE";
        if (cell.fillPattern == 0)
            return text;
        const Zeruzid::cWorksheetManager styles;
        const uint16_t color = cell.fillForeColor;
        const char* mark = color == styles.KeyAndTitleStyle().fillForeColor      ? "K"
                           : color == styles.DatabaseHeaderStyle().fillForeColor ? "H"
                           : color == styles.EditableStyle().fillForeColor       ? "E"
                           : color == styles.ReadOnlyStyle().fillForeColor       ? "R"
                                                                                 : "?";
        return text + "[" + mark + "]";
    }

    std::string Index(HostObject* object) { return std::to_string(app.Doc().ReferenceNumber(object)); }

    // The texts of the alerts shown so far, each with its advice after " / ".
    std::vector<std::string> Alerts() {
        std::vector<std::string> texts;
        for (const auto& alert : app.Alerts())
            texts.push_back(alert.text.GetStdString() + " / " + alert.advice.GetStdString());
        return texts;
    }

    HostObject* valve = nullptr;
    std::filesystem::path exports;
};

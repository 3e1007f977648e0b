#pragma once
// A stand-in document with worksheets over objects that carry a record "Part" (fields Material, Length,
// Shape as a pop-up of Round and Rectangular, Fitted as a boolean, Kind), reached through the host's
// worksheet calls.

#include "host/FieldStyles.h"
#include "standin/DocumentFixture.h"

#include <string>
#include <vector>

class WorksheetFixture : public DocumentFixture {
protected:
    void SetUp() override {
        part = doc.CreateRecordFormat("Part");
        doc.AddField(part, {"Material", FieldStyle::kText, "", {}, {}, {}});
        doc.AddField(part, {"Length", FieldStyle::kReal, "0", {}, {}, {}});
        doc.AddField(part, {"Shape", FieldStyle::kPopup, "0", {"0", "1"}, {"Round", "Rectangular"}, {}});
        doc.AddField(part, {"Fitted", FieldStyle::kBoolean, "FALSE", {}, {}, {}});
        doc.AddField(part, {"Kind", FieldStyle::kText, "1", {}, {}, {}});
    }

    // A line carrying a Part record with the values given by field name, in the container (the active layer
    // by default).
    HostObject* Part(std::initializer_list<std::pair<const char*, const char*>> values,
                     HostObject* container = nullptr) {
        HostObject* object = doc.CreateObject(ObjectKinds::Line, container);
        HostObject* record = doc.AttachRecord(object, part);
        for (const auto& [field, value] : values)
            EXPECT_TRUE(Standin::Document::SetFieldValue(record, Standin::Document::FieldIndex(record, field),
                                                         value));
        return object;
    }

    // A worksheet "Report" of two rows: titles in row 1, the criterion and the cell formulas in row 2.
    MCObjectHandle Report(const char* criterion, const std::vector<std::string>& formulas,
                          const char* name = "Report") {
        MCObjectHandle sheet = sdk.CreateWorksheet(name, 2, int16_t(formulas.size()));
        EXPECT_NE(sheet, nullptr);
        EXPECT_TRUE(sdk.SetWorksheetCellFormula(sheet, {2, 0}, {2, 0}, criterion));
        for (size_t k = 0; k < formulas.size(); ++k) {
            const int16_t column = int16_t(k + 1);
            EXPECT_TRUE(sdk.SetWorksheetCellFormula(sheet, {1, column}, {1, column}, "='Title'"));
            EXPECT_TRUE(sdk.SetWorksheetCellFormula(sheet, {2, column}, {2, column}, formulas[k].c_str()));
        }
        return sheet;
    }

    // What each sub-row of the database row shows, its cells' texts joined by "|", after a recalculation.
    std::vector<std::string> Shown(MCObjectHandle sheet, int16_t row = 2) {
        EXPECT_TRUE(sdk.RecalculateWorksheet(sheet));
        int16_t rows = 0;
        int16_t columns = 0;
        EXPECT_TRUE(sdk.GetWorksheetRowColumnCount(sheet, rows, columns));
        std::vector<std::string> shown;
        for (int32_t subrow = 1; subrow <= sdk.GetWorksheetSubrowCount(sheet, row); ++subrow) {
            std::string line;
            for (int16_t column = 1; column <= columns; ++column) {
                WorksheetCellValue value;
                EXPECT_TRUE(sdk.GetWorksheetSubrowCellValue(sheet, {row, column}, subrow, value));
                line += (column > 1 ? "|" : "") + value.text.GetStdString();
            }
            shown.push_back(line);
        }
        return shown;
    }

    HostObject* part = nullptr;
};

#pragma once
// Workbooks as the worksheet export lays them out, built cell by cell through the host's spreadsheet
// files, and a drawing (components can be made in it) of objects carrying the plain record format "Valves",
// whose field "Flow" worksheets show in thousandths (an object-update support of another module answers the
// factor 1000 for it).

#include "annotation/WorksheetImport.h"
#include "components/ComponentFixture.h"
#include "host/ExcelFile.h"
#include "host/HostIdentifiers.h"
#include "host/ObjUpdateSupport.h"
#include "host/TXResStr.h"
#include "host/VCOMImpl.h"
#include "support/SingleExtensionModule.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// One cell as written: nothing, a number or a text.
struct ImportSheetValue {
    ImportSheetValue() = default;
    ImportSheetValue(const char* value) : text(value) {}
    ImportSheetValue(const TXString& value) : text(value) {}
    ImportSheetValue(double value) : number(value) {}
    ImportSheetValue(int value) : number(value) {}
    std::optional<double> number;
    TXString text;
};
using ImportSheetRow = std::vector<ImportSheetValue>;
using ImportSheetRows = std::vector<ImportSheetRow>;

// Writes the rows into the sheet from its row `first` on.
inline void FillImportSheet(VazavaZerev::Filing::IExcelFileSheet& sheet, const ImportSheetRows& rows,
                            int16_t first = 0) {
    for (size_t row = 0; row < rows.size(); ++row)
        for (size_t column = 0; column < rows[row].size(); ++column) {
            const ImportSheetValue& value = rows[row][column];
            const int16_t at = int16_t(first + row);
            if (value.number)
                sheet.SetCellNumber(at, int16_t(column), *value.number);
            else if (!value.text.IsEmpty())
                sheet.SetCellString(at, int16_t(column), value.text);
        }
}

struct ImportFlowSupport : public VCOMImmediateImpl<VazavaZerev::Extension::IObjUpdateSupport> {
    explicit ImportFlowSupport(CallBackBlock*) {}
    static const VWIID& _GetIID() {
        static constexpr VWIID iid = MakeVWIID("5B1C0002-0000-4000-8000-000000000001");
        return iid;
    }
    void Init(VazavaZerev::Extension::IObjUpdateSupportContext*) override {}
    bool WSCustomUnitsTranslate(double& value, MCObjectHandle format, const TXString& field) override {
        if (!format || field != "Flow")
            return false;
        value = 1000;
        return true;
    }
};

class WorksheetImportFixture : public ComponentFixture {
protected:
    using Database = Zeruzid::WorksheetImport::Database;
    static constexpr const char* kKey = "=RUNSCRIPT(120; 'Zeruzid/QV_GetInternalIndex.vs')";
    static constexpr const char* kFields[] = {"Count", "Open", "Width", "Flow", "Kind", "Label", "Code"};

    void SetUp() override {
        ComponentFixture::SetUp();
        app.Register(app.LoadLinked("ImportFlow",
                                    &SingleExtensionModuleMain<ImportFlowSupport, GROUPID_ObjUpdateSupport>,
                                    &SingleExtensionModuleVersion, &SingleExtensionModuleDeinit));
        valves = app.Doc().CreateRecordFormat("Valves");
        HostObject* format = valves;
        app.Doc().AddField(format, {"Count", 1, "0", {}, {}, ""});
        app.Doc().AddField(format, {"Open", 2, "FALSE", {}, {}, ""});
        app.Doc().AddField(format, {"Width", 3, "0", {}, {}, ""});
        app.Doc().AddField(format, {"Flow", 3, "0", {}, {}, ""});
        app.Doc().AddField(format,
                           {"Kind", 8, "gate", {"gate", "ball"}, {"Gate valve", "Ball valve"}, "Valve kind"});
        app.Doc().AddField(format, {"Label", 4, "", {}, {}, ""});
        app.Doc().AddField(format, {"Code", 9, "", {}, {}, ""});
        trueText = TXResStr("WorksheetManager", "ValueTrue");
    }

    // The workbook's sheets, written in order; each holds the fixture's reference until the test ends.
    VazavaZerev::Filing::IExcelFileSheet* Sheet(const TXString& name, const ImportSheetRows& rows) {
        if (!workbook) {
            workbook.Query(VazavaZerev::Filing::IID_ExcelFile);
            VCOMPtr<VazavaZerev::Filing::IFileIdentifier> file(IID_FileIdentifier);
            file->Set(VazavaZerev::Filing::eFolderSpecifier_Settings, true, "Built.xlsx");
            workbook->CreateWorkbook(file.Get());
        }
        VCOMPtr<VazavaZerev::Filing::IExcelFileSheet> sheet;
        EXPECT_EQ(workbook->AddSheet(name, sheet.Put()), kVCOMError_NoError);
        FillImportSheet(*sheet.Get(), rows);
        sheets.push_back(sheet);
        return sheet.Get();
    }

    // Saves the sheets written so far as the user's file of that name, and starts a new workbook; the
    // file's full path.
    std::string SaveAs(const std::string& name) {
        VCOMPtr<VazavaZerev::Filing::IFileIdentifier> file(IID_FileIdentifier);
        file->Set(VazavaZerev::Filing::eFolderSpecifier_Settings, true, TXString(name));
        EXPECT_EQ(workbook->SaveWorkbook(file.Get()), kVCOMError_NoError);
        workbook.Release();
        sheets.clear();
        return UserPath(name);
    }
    std::string UserPath(const std::string& name) {
        return (std::filesystem::path(
                    app.Filing().FolderPath(VazavaZerev::Filing::eFolderSpecifier_Settings, true)) /
                name)
            .string();
    }

    // An object in the drawing carrying a "Valves" record with the values.
    HostObject* Valve(const std::map<std::string, std::string>& values) {
        HostObject* object = Bare();
        HostObject* record = app.Doc().AttachRecord(object, valves);
        for (const auto& [field, value] : values)
            Standin::Document::SetFieldValue(record, Standin::Document::FieldIndex(record, TXString(field)),
                                             TXString(value));
        return object;
    }
    // An object without records.
    HostObject* Bare() { return app.Doc().CreateObject(ObjectKinds::Rectangle); }
    int Index(HostObject* object) { return app.Doc().ReferenceNumber(object); }
    std::string Field(HostObject* object, const char* field) {
        const HostObject* record = Standin::Document::RecordByName(object, "Valves");
        if (!record)
            return "<no record>";
        return Standin::Document::FieldValue(record, Standin::Document::FieldIndex(record, field))
            .value_or("<no field>")
            .GetStdString();
    }

    // Every field of the object's "Valves" record as stored.
    std::vector<std::string> Fields(HostObject* object) {
        std::vector<std::string> values;
        for (const char* field : kFields)
            values.push_back(Field(object, field));
        return values;
    }

    // A valve of four, open, 100 wide with a flow of 0.7 (700 in worksheets), a gate valve labelled "L1".
    HostObject* StandardValve() {
        return Valve({{"Count", "4"},
                      {"Open", "TRUE"},
                      {"Width", "100"},
                      {"Flow", "0.7"},
                      {"Kind", "gate"},
                      {"Label", "L1"},
                      {"Code", "A-1"}});
    }
    // Its row as the export writes it.
    ImportSheetRow StandardRow(HostObject* valve) {
        return {Index(valve), 4, trueText, 100, 700, "Gate valve", "L1", "A-1"};
    }

    // The valve's row as exported, with its label "L1" changed into "L7".
    ImportSheetRow RelabelledRow(HostObject* valve) {
        ImportSheetRow row = StandardRow(valve);
        row[6] = "L7";
        return row;
    }

    // A worksheet "Valve list" listing the valves labelled "L7".
    MCObjectHandle ValveList() {
        MCObjectHandle worksheet = sdk.CreateWorksheet("Valve list", 2, 2);
        const WorksheetCell criterion{2, 0};
        const WorksheetCell label{2, 1};
        sdk.SetWorksheetCellFormula(worksheet, criterion, criterion,
                                    "=DATABASE(((R IN['Valves']) & ('Valves'.'Label'='L7')))");
        sdk.SetWorksheetCellFormula(worksheet, label, label, "='Valves'.'Label'");
        return worksheet;
    }

    // A sheet in the export's layout: the worksheet's name, the titles, the two header rows of the key and
    // the seven fields of "Valves", and the object rows.
    static ImportSheetRows ValvesLayout(const ImportSheetRows& objects,
                                        const char* worksheet = "Valve list") {
        ImportSheetRows rows = {
            {worksheet},
            {"Internal Index", "Count", "Open", "Width", "Flow", "Kind", "Label", "Code"},
            {kKey, "='Valves'.'Count'", "='Valves'.'Open'", "='Valves'.'Width'", "='Valves'.'Flow'",
             "='Valves'.'Kind'", "='Valves'.'Label'", "='Valves'.'Code'"},
            {"kFieldLongInt", "kFieldLongInt", "kFieldBoolean", "kFieldReal", "kFieldReal", "kFieldPopUp",
             "kFieldText", "kFieldRadio"},
        };
        rows.insert(rows.end(), objects.begin(), objects.end());
        return rows;
    }

    // The databases of the sheet.
    std::vector<Database> Read(VazavaZerev::Filing::IExcelFileSheet* sheet) {
        Zeruzid::WorksheetImport::WorkbookContent content;
        Zeruzid::WorksheetImport::ReadSheet(*sheet, content);
        return content.databases;
    }

    void TearDown() override {
        sheets.clear();
        workbook.Release();
        ComponentFixture::TearDown();
    }

    HostObject* valves = nullptr;
    TXString trueText;
    VCOMPtr<VazavaZerev::Filing::IExcelFile> workbook;
    std::vector<VCOMPtr<VazavaZerev::Filing::IExcelFileSheet>> sheets;
};

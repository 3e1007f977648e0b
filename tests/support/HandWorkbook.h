#pragma once
// Workbook files written part by part, for what no program writes on request: a zip archive of the parts
// given, and a workbook of one sheet whose sheet part is given whole.

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// A zip archive of the parts given as (name, bytes).
inline void WriteZip(const std::filesystem::path& path,
                     const std::vector<std::pair<std::string, std::string>>& parts) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const auto& [name, bytes] : parts) {
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE), 0);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

inline constexpr const char* kPackageRels = R"(<?xml version="1.0"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>
</Relationships>)";

// A workbook whose one sheet, of the name given, is the sheet part given, with the styles part given (none
// when empty).
inline void WriteOneSheetWorkbook(const std::filesystem::path& path, const std::string& sheetXML,
                                  const std::string& sheetName = "Broken",
                                  const std::string& stylesXML = "") {
    const std::string workbookXML = R"(<?xml version="1.0"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<sheets><sheet name=")" + sheetName +
                                    R"(" sheetId="1" r:id="rId1"/></sheets></workbook>)";
    const std::string workbookRels = R"(<?xml version="1.0"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)" +
                                     std::string(stylesXML.empty() ? "" : R"(
<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)") +
                                     R"(
</Relationships>)";
    std::vector<std::pair<std::string, std::string>> parts = {{"_rels/.rels", kPackageRels},
                                                              {"xl/workbook.xml", workbookXML},
                                                              {"xl/_rels/workbook.xml.rels", workbookRels},
                                                              {"xl/worksheets/sheet1.xml", sheetXML}};
    if (!stylesXML.empty())
        parts.emplace_back("xl/styles.xml", stylesXML);
    WriteZip(path, parts);
}

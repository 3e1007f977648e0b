// Reading a ".xlsx" file: a zip archive (libzip) of XML parts (pugixml). The package's relationships lead
// to the workbook part, whose own relationships lead to the sheets, the shared strings and the styles.

#include "host/ExcelFile.h"
#include "standin/document/ColorTable.h"
#include "standin/files/Workbook.h"

#include <pugixml.hpp>
#include <zip.h>

#include <charconv>
#include <cstdlib>
#include <optional>
#include <set>

namespace Standin {

namespace {

// No part of a workbook the stand-in reads is near this; a larger one is taken for a damaged archive.
constexpr zip_uint64_t kLargestPart = zip_uint64_t(256) << 20;
constexpr int32_t kLastRow = 1048575;
constexpr int32_t kLastColumn = 16383;

// Folders and parts of a package whose content the stand-in cannot write back.
constexpr const char* kUnwritableParts[] = {
    "xl/charts/", "xl/drawings/", "xl/media/",         "xl/pivotTables/",   "xl/pivotCache/",
    "xl/tables/", "xl/comments",  "xl/externalLinks/", "xl/vbaProject.bin", "xl/chartsheets/",
};

class Archive {
public:
    explicit Archive(const std::filesystem::path& file) {
        int error = 0;
        fArchive = zip_open(file.c_str(), ZIP_RDONLY, &error);
        if (!fArchive) {
            zip_error_t reason;
            zip_error_init_with_code(&reason, error);
            fFailure = zip_error_strerror(&reason);
            zip_error_fini(&reason);
        }
    }
    ~Archive() {
        if (fArchive)
            zip_discard(fArchive);
    }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    const std::string& Failure() const { return fFailure; }

    // The part's bytes; none when the archive has no such part or it cannot be read whole.
    std::optional<std::string> Read(const std::string& name) const {
        zip_stat_t stat;
        if (zip_stat(fArchive, name.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
            stat.size > kLargestPart)
            return std::nullopt;
        zip_file_t* part = zip_fopen(fArchive, name.c_str(), 0);
        if (!part)
            return std::nullopt;
        std::string bytes(stat.size, '\0');
        const zip_int64_t read = zip_fread(part, bytes.data(), stat.size);
        zip_fclose(part);
        if (read < 0 || zip_uint64_t(read) != stat.size)
            return std::nullopt;
        return bytes;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        const zip_int64_t count = zip_get_num_entries(fArchive, 0);
        for (zip_int64_t i = 0; i < count; ++i)
            if (const char* name = zip_get_name(fArchive, zip_uint64_t(i), 0))
                names.emplace_back(name);
        return names;
    }

private:
    zip_t* fArchive = nullptr;
    std::string fFailure;
};

// The part as XML; none when it is missing or not well-formed.
std::optional<pugi::xml_document> ReadXML(const Archive& archive, const std::string& name) {
    const std::optional<std::string> bytes = archive.Read(name);
    if (!bytes)
        return std::nullopt;
    pugi::xml_document document;
    // A text of blanks alone (three spaces typed into a cell) is a value, kept as it is.
    if (!document.load_buffer(bytes->data(), bytes->size(),
                              pugi::parse_default | pugi::parse_ws_pcdata_single))
        return std::nullopt;
    return document;
}

// The name without a namespace prefix: workbooks may carry one ("x:sheet").
std::string_view LocalName(const pugi::xml_node& node) {
    const std::string_view name = node.name();
    const size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

pugi::xml_node Child(const pugi::xml_node& node, std::string_view name) {
    for (pugi::xml_node child : node.children())
        if (LocalName(child) == name)
            return child;
    return {};
}

template <class Visit> void EachChild(const pugi::xml_node& node, std::string_view name, Visit visit) {
    for (pugi::xml_node child : node.children())
        if (LocalName(child) == name)
            visit(child);
}

// The attribute's value; empty when the node has none.
const char* Attribute(const pugi::xml_node& node, const char* name) {
    return node.attribute(name).value();
}

// The relationship id of a sheet entry, whatever prefix its namespace was given ("r:id").
const char* RelationshipId(const pugi::xml_node& node) {
    for (pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        if (name.size() > 3 && name.substr(name.size() - 3) == ":id")
            return attribute.value();
    }
    return "";
}

// The folder of a part, "xl/" for "xl/workbook.xml".
std::string FolderOf(const std::string& part) {
    const size_t slash = part.rfind('/');
    return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

// A relationship's target as a part name: absolute targets start at the package's root, others at the
// folder of the part they belong to; "." and ".." parts are resolved.
std::string ResolveTarget(const std::string& folder, const std::string& target) {
    std::string joined = !target.empty() && target[0] == '/' ? target.substr(1) : folder + target;
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= joined.size()) {
        const size_t slash = std::min(joined.find('/', start), joined.size());
        const std::string part = joined.substr(start, slash - start);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = slash + 1;
    }
    std::string name;
    for (const std::string& part : parts)
        name += (name.empty() ? "" : "/") + part;
    return name;
}

struct Relationship {
    std::string type; // the last part of the type's URI: "worksheet", "sharedStrings", ...
    std::string part;
};

// The relationships of a part, by id, from "<folder>_rels/<name>.rels"; none when there are none.
std::map<std::string, Relationship> Relationships(const Archive& archive, const std::string& part) {
    std::map<std::string, Relationship> found;
    const std::string folder = FolderOf(part);
    const auto rels = ReadXML(archive, folder + "_rels/" + part.substr(folder.size()) + ".rels");
    if (!rels)
        return found;
    EachChild(rels->document_element(), "Relationship", [&](const pugi::xml_node& relationship) {
        const std::string type = Attribute(relationship, "Type");
        if (std::string_view(Attribute(relationship, "TargetMode")) == "External")
            return;
        found[Attribute(relationship, "Id")] = {type.substr(type.rfind('/') + 1),
                                                ResolveTarget(folder, Attribute(relationship, "Target"))};
    });
    return found;
}

// The text of a string item: its own <t>, or its rich-text runs' <t> in order; phonetic runs are left out.
std::string ItemText(const pugi::xml_node& item) {
    if (pugi::xml_node text = Child(item, "t"))
        return text.text().get();
    std::string joined;
    EachChild(item, "r", [&](const pugi::xml_node& run) { joined += Child(run, "t").text().get(); });
    return joined;
}

std::vector<std::string> SharedStrings(const Archive& archive, const std::string& part) {
    std::vector<std::string> strings;
    if (const auto document = ReadXML(archive, part))
        EachChild(document->document_element(), "si",
                  [&](const pugi::xml_node& item) { strings.push_back(ItemText(item)); });
    return strings;
}

struct CellFill {
    uint16_t foreColor = 0;
    uint16_t backColor = 0;
};

// "FF92D050" (alpha first) or "92D050" as a colour-table index; 0 for another form.
uint16_t ColorIndexOfHex(std::string_view hex) {
    if (hex.size() == 8)
        hex.remove_prefix(2);
    unsigned value = 0;
    if (hex.size() != 6 || std::from_chars(hex.data(), hex.data() + 6, value, 16).ptr != hex.data() + 6)
        return 0;
    const auto channel = [value](int shift) { return uint16_t(((value >> shift) & 0xFF) * 257); };
    return ColorIndexOf(TRGBColor{channel(16), channel(8), channel(0)});
}

// What the cell formats (the index a cell's "s" gives) tell of their cells: the solid fills of a colour
// given by its red, green and blue, and the formats that show a number as a date or a time.
struct CellFormats {
    std::map<size_t, CellFill> fills;
    std::set<size_t> dates;
};

CellFormats ReadCellFormats(const Archive& archive, const std::string& part) {
    CellFormats formats;
    std::map<size_t, CellFill>& byFormat = formats.fills;
    const auto document = ReadXML(archive, part);
    if (!document)
        return formats;
    const pugi::xml_node styleSheet = document->document_element();
    std::set<size_t> dateCodes;
    EachChild(Child(styleSheet, "numFmts"), "numFmt", [&](const pugi::xml_node& numFmt) {
        if (IsDateFormatCode(Attribute(numFmt, "formatCode")))
            dateCodes.insert(std::strtoul(Attribute(numFmt, "numFmtId"), nullptr, 10));
    });
    std::vector<std::optional<CellFill>> fills;
    EachChild(Child(styleSheet, "fills"), "fill", [&](const pugi::xml_node& fill) {
        const pugi::xml_node pattern = Child(fill, "patternFill");
        const uint16_t fore = ColorIndexOfHex(Attribute(Child(pattern, "fgColor"), "rgb"));
        if (std::string_view(Attribute(pattern, "patternType")) != "solid" || fore == 0) {
            fills.emplace_back();
            return;
        }
        const uint16_t back = ColorIndexOfHex(Attribute(Child(pattern, "bgColor"), "rgb"));
        fills.emplace_back(CellFill{fore, back});
    });
    size_t format = 0;
    EachChild(Child(styleSheet, "cellXfs"), "xf", [&](const pugi::xml_node& xf) {
        const size_t fill = std::strtoul(Attribute(xf, "fillId"), nullptr, 10);
        if (fill < fills.size() && fills[fill])
            byFormat[format] = *fills[fill];
        const size_t numFmt = std::strtoul(Attribute(xf, "numFmtId"), nullptr, 10);
        if (IsBuiltinDateFormat(numFmt) || dateCodes.contains(numFmt))
            formats.dates.insert(format);
        ++format;
    });
    return formats;
}

// "B12" as (11, 1); none for another form or a place outside a sheet.
std::optional<CellPlace> ParsePlace(std::string_view reference) {
    int32_t column = 0;
    size_t i = 0;
    for (; i < reference.size() && reference[i] >= 'A' && reference[i] <= 'Z' && i < 3; ++i)
        column = column * 26 + (reference[i] - 'A' + 1);
    int32_t row = 0;
    const char* end = reference.data() + reference.size();
    if (i == 0 || std::from_chars(reference.data() + i, end, row).ptr != end || row < 1 ||
        row > kLastRow + 1 || column > kLastColumn + 1)
        return std::nullopt;
    return CellPlace{row - 1, column - 1};
}

struct SheetSources {
    const std::vector<std::string>& strings;
    const CellFormats& formats;
};

// Whether the UTF-8 text fits into a cell: at most kLongestCellText UTF-16 units.
bool FitsACell(const std::string& text) {
    if (text.size() <= kLongestCellText)
        return true;
    size_t units = 0;
    for (const char byte : text) {
        const auto lead = static_cast<unsigned char>(byte);
        if ((lead & 0xC0) != 0x80) // each character once, by its first byte
            units += lead >= 0xF0 ? 2 : 1;
        if (units > kLongestCellText)
            return false;
    }
    return true;
}

// A text value with its escapes decoded; one longer than a cell holds is kept whole, as untaken.
void TakeText(const std::string& written, WorkbookCell& into) {
    std::string text = DecodeEscapes(written);
    if (FitsACell(text))
        into.value = std::move(text);
    else
        into.value = UntakenValue{UntakenValue::Kind::TooLong, std::move(text)};
}

void Untaken(UntakenValue::Kind kind, std::string text, WorkbookCell& into) {
    into.value = UntakenValue{kind, std::move(text)};
}

// The cell's value by its type ("s" shared string, "inlineStr", "str" a formula's text, "b", "e" an
// error, "d" an ISO date, "n" or none a number). A formula saved without its value (as programs that do not
// calculate save it) and a value that does not read as its type says are kept as untaken, with their
// text. A number beyond the range of doubles reads as an infinite one, as the spreadsheet program that
// wrote it would show it. A number whose format shows it as a date or a time ("1.2.2026" typed, kept as
// 46054) is a date, kept as untaken in the ISO form.
void ReadValue(const pugi::xml_node& cell, const SheetSources& sources, WorkbookCell& into) {
    const std::string_view type = Attribute(cell, "t");
    const pugi::xml_node value = Child(cell, "v");
    if (type == "inlineStr")
        return TakeText(ItemText(Child(cell, "is")), into);
    const std::string text = value.text().get();
    if (text.empty()) {
        // A formula's empty text is a value; any other formula without one was never calculated.
        if (const pugi::xml_node formula = Child(cell, "f"); formula && type != "str")
            Untaken(UntakenValue::Kind::Uncalculated, "=" + std::string(formula.text().get()), into);
        return;
    }
    if (type == "str")
        return TakeText(text, into);
    if (type == "e")
        return Untaken(UntakenValue::Kind::Error, text, into);
    if (type == "d")
        return Untaken(UntakenValue::Kind::Date, text, into);
    if (type == "s") {
        size_t index = 0;
        if (std::from_chars(text.data(), text.data() + text.size(), index).ptr != text.data() + text.size() ||
            index >= sources.strings.size())
            return Untaken(UntakenValue::Kind::Unreadable, text, into);
        return TakeText(sources.strings[index], into);
    }
    if (type == "b") {
        into.value = text == "1" || text == "true";
        return;
    }
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (end != text.data() + text.size() || (error != std::errc() && error != std::errc::result_out_of_range))
        return Untaken(UntakenValue::Kind::Unreadable, text, into);
    if (error == std::errc::result_out_of_range)
        number = std::strtod(text.c_str(), nullptr);
    if (sources.formats.dates.contains(std::strtoul(Attribute(cell, "s"), nullptr, 10)))
        return Untaken(UntakenValue::Kind::Date, SerialDateText(number), into);
    into.value = number;
}

// What the untaken value is, for the list of what cannot be written back.
const char* UntakenName(UntakenValue::Kind kind) {
    switch (kind) {
    case UntakenValue::Kind::Error:
        return "error value";
    case UntakenValue::Kind::Uncalculated:
        return "formula without a value";
    case UntakenValue::Kind::Date:
        return "date";
    case UntakenValue::Kind::TooLong:
        return "text longer than a cell holds";
    case UntakenValue::Kind::Unreadable:
        break;
    }
    return "unreadable value";
}

// Empty when the sheet part was read into the sheet.
std::string ReadSheet(const Archive& archive, const std::string& part, const SheetSources& sources,
                      WorkbookSheet& sheet, std::vector<std::string>& unwritable) {
    const auto document = ReadXML(archive, part);
    if (!document)
        return "the sheet " + sheet.name + " (" + part + ") cannot be read";
    const pugi::xml_node worksheet = document->document_element();
    if (Child(worksheet, "drawing") || Child(worksheet, "legacyDrawing"))
        unwritable.push_back("drawing in " + sheet.name);
    int32_t nextRow = 0;
    std::string failure;
    EachChild(Child(worksheet, "sheetData"), "row", [&](const pugi::xml_node& row) {
        int32_t rowIndex = nextRow;
        if (const std::string_view number = Attribute(row, "r"); !number.empty()) {
            const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), rowIndex);
            rowIndex = error == std::errc() && end == number.data() + number.size() ? rowIndex - 1 : -1;
        }
        nextRow = rowIndex + 1;
        int32_t nextColumn = 0;
        EachChild(row, "c", [&](const pugi::xml_node& cell) {
            std::optional<CellPlace> place = CellPlace{rowIndex, nextColumn};
            if (const std::string_view reference = Attribute(cell, "r"); !reference.empty())
                place = ParsePlace(reference);
            if (!place || place->first < 0 || place->first > kLastRow) {
                failure = "a cell of " + sheet.name + " has no valid place";
                return;
            }
            nextColumn = place->second + 1;
            WorkbookCell read;
            ReadValue(cell, sources, read);
            if (Child(cell, "f"))
                unwritable.push_back("formula in " + sheet.name + "!" + CellName(*place));
            else if (const auto* untaken = std::get_if<UntakenValue>(&read.value))
                unwritable.push_back(std::string(UntakenName(untaken->kind)) + " in " + sheet.name + "!" +
                                     CellName(*place));
            const auto fill = sources.formats.fills.find(std::strtoul(Attribute(cell, "s"), nullptr, 10));
            if (fill != sources.formats.fills.end()) {
                read.fillPattern = VazavaZerev::Filing::kExcelFillPattern_Solid;
                read.fillForeColor = fill->second.foreColor;
                read.fillBackColor = fill->second.backColor;
            }
            if (!read.Empty())
                sheet.cells[*place] = std::move(read);
        });
    });
    return failure;
}

} // namespace

std::string ReadWorkbook(const std::filesystem::path& file, Workbook& workbook) {
    const Archive archive(file);
    if (!archive.Failure().empty())
        return "not a readable zip archive: " + archive.Failure();
    std::string workbookPart;
    for (const auto& [id, relationship] : Relationships(archive, ""))
        if (relationship.type == "officeDocument")
            workbookPart = relationship.part;
    const auto document = workbookPart.empty() ? std::nullopt : ReadXML(archive, workbookPart);
    if (!document || LocalName(document->document_element()) != "workbook")
        return "the archive holds no workbook";

    const std::map<std::string, Relationship> relationships = Relationships(archive, workbookPart);
    std::vector<std::string> strings;
    CellFormats formats;
    for (const auto& [id, relationship] : relationships) {
        if (relationship.type == "sharedStrings")
            strings = SharedStrings(archive, relationship.part);
        else if (relationship.type == "styles")
            formats = ReadCellFormats(archive, relationship.part);
    }
    Workbook read;
    for (const std::string& name : archive.Names())
        for (const char* part : kUnwritableParts)
            if (name.starts_with(part))
                read.unwritable.push_back(name);
    const SheetSources sources{strings, formats};
    std::string failure;
    EachChild(Child(document->document_element(), "sheets"), "sheet", [&](const pugi::xml_node& entry) {
        const auto relationship = relationships.find(RelationshipId(entry));
        if (!failure.empty() || relationship == relationships.end() ||
            relationship->second.type != "worksheet")
            return;
        auto sheet = std::make_shared<WorkbookSheet>();
        sheet->name = Attribute(entry, "name");
        failure = ReadSheet(archive, relationship->second.part, sources, *sheet, read.unwritable);
        read.sheets.push_back(std::move(sheet));
    });
    if (!failure.empty())
        return failure;
    if (read.sheets.empty())
        return "the workbook has no sheet";
    workbook = std::move(read);
    return {};
}

} // namespace Standin

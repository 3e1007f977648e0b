#include "definitions/MaterialFile.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

#include <initializer_list>

namespace MaterialFile {

namespace {

constexpr const char* kRoughness = "Roughness";
constexpr const char* kHeader =
    "Article;Nominal;Outer;Inner;Thickness;MaxLength;UseAsWidth;UseAsHeight;UseInLists;UseForSizing";

// The fields of one row, read by column: every number read must be a number (or empty, read as 0), and
// the fields that the layout needs must not be empty.
class Row {
public:
    explicit Row(const TXStringArray& fields) : fFields(fields) {}

    TXString Text(std::size_t column) { return fFields[column]; }
    double Number(std::size_t column) {
        double value = 0;
        const TXString& text = fFields[column];
        if (!text.IsEmpty() && !gSDK->TextToNumber(text, value))
            fValid = false;
        return value;
    }
    bool Flag(std::size_t column) { return fFields[column] == "TRUE"; }
    void Require(std::initializer_list<std::size_t> columns) {
        for (std::size_t column : columns)
            if (fFields[column].IsEmpty())
                fValid = false;
    }
    bool Valid() const { return fValid; }

private:
    const TXStringArray& fFields;
    bool fValid = true;
};

TXString FlagText(bool flag) {
    return flag ? "TRUE" : "FALSE";
}

} // namespace

std::optional<sMEPSize> ReadSize(const TXString& line) {
    const TXStringArray fields = line.Split(u';');
    Row row(fields);
    sMEPSize size;
    switch (fields.GetSize()) {
    case 5:
        row.Require({1, 2, 4});
        size.article = row.Text(0);
        size.nominal = row.Text(1);
        size.outer = row.Number(2);
        size.thickness = row.Number(3);
        size.maxLength = row.Number(4);
        size.DeriveInner();
        break;
    case 9:
        row.Require({1, 2, 4, 5, 6, 7, 8});
        size.article = row.Text(0);
        size.nominal = row.Text(1);
        size.outer = row.Number(2);
        size.thickness = row.Number(3);
        size.maxLength = row.Number(4);
        size.useAsWidth = row.Flag(5);
        size.useAsHeight = row.Flag(6);
        size.useInLists = row.Flag(7);
        size.useForSizing = row.Flag(8);
        size.DeriveInner();
        break;
    case 10:
        row.Require({1, 4, 5, 6, 7, 8});
        size.article = row.Text(0);
        size.nominal = row.Text(1);
        size.outer = row.Number(2);
        size.inner = row.Number(3);
        size.thickness = row.Number(4);
        size.maxLength = row.Number(5);
        size.useAsWidth = row.Flag(6);
        size.useAsHeight = row.Flag(7);
        size.useInLists = row.Flag(8);
        size.useForSizing = row.Flag(9);
        if (size.inner != 0)
            size.DeriveThickness();
        else if (size.thickness != 0)
            size.DeriveInner();
        break;
    default:
        return std::nullopt;
    }
    if (!row.Valid())
        return std::nullopt;
    return size;
}

TXString WriteSize(const sMEPSize& size) {
    return size.article + ";" + size.nominal + ";" + gSDK->NumberToText(size.outer) + ";" +
           gSDK->NumberToText(size.inner) + ";" + gSDK->NumberToText(size.thickness) + ";" +
           gSDK->NumberToText(size.maxLength) + ";" + FlagText(size.useAsWidth) + ";" +
           FlagText(size.useAsHeight) + ";" + FlagText(size.useInLists) + ";" + FlagText(size.useForSizing);
}

std::optional<sMEPMaterial> Read(const TXString& name, const TXStringArray& lines,
                                 MEP::eDiscipline discipline) {
    sMEPMaterial material;
    material.name = name;
    if (!lines.IsEmpty()) {
        const TXStringArray fields = lines[0].Split(u';');
        if (fields.GetSize() >= 2) {
            Row row(fields);
            material.roughness = row.Number(1);
            if (!row.Valid())
                return std::nullopt;
        }
    }
    // Line 2 is the header.
    for (std::size_t i = 2; i < lines.GetSize(); ++i) {
        if (lines[i].IsEmpty())
            continue;
        std::optional<sMEPSize> size = ReadSize(lines[i]);
        if (!size)
            return std::nullopt;
        if (discipline == MEP::kPiping)
            size->useAsHeight = false;
        material.sizes.push_back(*size);
    }
    return material;
}

TXStringArray Write(const sMEPMaterial& material) {
    TXStringArray lines;
    if (material.sizes.empty())
        return lines;
    lines.Append(TXString(kRoughness) + ";" + gSDK->NumberToText(material.roughness));
    lines.Append(kHeader);
    for (const sMEPSize& size : material.sizes)
        lines.Append(WriteSize(size));
    return lines;
}

} // namespace MaterialFile

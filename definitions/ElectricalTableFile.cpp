/*
 * Stores tables as plain text lines and turns them back into lists of fields. Read drops the
 * header and the lines whose field count does not fit, Fields then converts single columns to
 * numbers, and Write joins the columns again. Conversion does not stop at a bad number: it clears
 * a flag that the caller checks through AllNumbers after the last column.
 */
#include "definitions/ElectricalTableFile.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "services/Explorer.h"

namespace MEP::Electrical::TableFile {

namespace {

constexpr auto kFolder = VazavaZerev::Filing::eFolderSpecifier_PluginContent;
constexpr bool kUserFolder = true;
constexpr const char* kSubFolder = "Zeruzid/Electrical";

} // namespace

std::vector<TXStringArray> Read(const TXString& fileName, std::size_t fieldCount, FieldCount rule) {
    TXStringArray lines;
    std::vector<TXStringArray> records;
    // A failed read gives the same empty list as a file that holds only its header.
    if (!Explorer::GetFileContent(kFolder, kUserFolder, kSubFolder, fileName, lines))
        return records;
    // The first line is the header, whatever it holds.
    for (std::size_t index = 1; index < lines.GetSize(); ++index) {
        TXStringArray fields = lines[index].Split(u';');
        const bool fits =
            rule == FieldCount::Exactly ? fields.GetSize() == fieldCount : fields.GetSize() >= fieldCount;
        if (fits)
            records.push_back(std::move(fields));
    }
    return records;
}

void Write(const TXString& fileName, const TXString& header, const std::vector<TXStringArray>& records) {
    TXStringArray lines;
    lines.Append(header);
    for (const TXStringArray& fields : records) {
        TXString line;
        for (std::size_t index = 0; index < fields.GetSize(); ++index) {
            if (index > 0)
                line += u';';
            // The separator goes before each field but the first, so "1", "A", "2" become "1;A;2".
            // A field must not hold ";" itself, since Read would split it there.
            line += fields[index];
        }
        lines.Append(line);
    }
    Explorer::SetFileContent(kFolder, kUserFolder, kSubFolder, fileName, lines);
}

// The flag is only ever cleared, so one check covers the whole line. The column must lie below the
// field count that Read was asked for, as it is not checked here.
int32_t Fields::Integer(std::size_t column) {
    const TXString& text = fFields[column];
    if (!text.IsInteger())
        fAllNumbers = false;
    return text.atoi();
}

double Fields::Real(std::size_t column) {
    const TXString& text = fFields[column];
    if (!text.IsNumber())
        fAllNumbers = false;
    return text.atof();
}

TXString IntegerText(int32_t value) {
    return TXString::ToStringInt(value);
}

TXString RealText(double value) {
    return gSDK->NumberToText(value);
}

} // namespace MEP::Electrical::TableFile

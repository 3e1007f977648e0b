#include "definitions/TableFile.h"

#include "definitions/ContentFolder.h"

#include "definitions/TableText.h"
#include "services/Explorer.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace VWFC::Definitions::TableFile {

namespace {

TXString Join(const TXStringArray& fields) {
    TXString line;
    for (std::size_t index = 0; index < fields.GetSize(); ++index) {
        if (index > 0)
            line += u';';
        line += fields[index];
    }
    return line;
}

} // namespace

std::vector<TXStringArray> DataLines(const TXString& folder, const TXString& fileName) {
    TXStringArray lines;
    std::vector<TXStringArray> fields;
    if (!Explorer::GetFileContent(ContentFolder::kSpecifier, ContentFolder::kUserFolder, folder, fileName,
                                  lines))
        return fields;
    // The first line is the header, whatever it holds.
    for (std::size_t index = 1; index < lines.GetSize(); ++index)
        if (!lines[index].IsEmpty())
            fields.push_back(lines[index].Split(u';'));
    return fields;
}

bool Fits(const TXStringArray& fields, std::size_t fieldCount, FieldCount rule) {
    return rule == FieldCount::Exactly ? fields.GetSize() == fieldCount : fields.GetSize() >= fieldCount;
}

bool Write(const TXString& folder, const TXString& fileName, const TXString& header,
           const std::vector<Record>& records, std::size_t fieldCount,
           const std::function<bool(const TXStringArray& fields)>& readable) {
    if (!std::ranges::all_of(records, &Record::Fits))
        return false;
    TXStringArray unreadable;
    std::map<int32_t, TXStringArray> extraFields;
    for (const TXStringArray& fields : DataLines(folder, fileName)) {
        if (!readable(fields)) {
            unreadable.Append(Join(fields));
        } else if (fields.GetSize() > fieldCount) {
            TXStringArray& extra = extraFields[fields[0].atoi()];
            extra.Clear();
            for (std::size_t column = fieldCount; column < fields.GetSize(); ++column)
                extra.Append(fields[column]);
        }
    }

    TXStringArray lines;
    lines.Append(header);
    for (const Record& record : records) {
        TXStringArray fields = record.Fields();
        if (const auto extra = extraFields.find(fields[0].atoi()); extra != extraFields.end())
            for (const TXString& field : extra->second)
                fields.Append(field);
        lines.Append(Join(fields));
    }
    const std::size_t written = lines.GetSize();
    for (const TXString& line : unreadable)
        if (std::find(lines.begin() + 1, lines.begin() + written, line) == lines.begin() + written)
            lines.Append(line);
    return Explorer::SetFileContent(ContentFolder::kSpecifier, ContentFolder::kUserFolder, folder, fileName,
                                    lines);
}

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

Record& Record::Integer(int32_t value) {
    fFields.Append(TXString::ToStringInt(value));
    return *this;
}

Record& Record::Real(double value) {
    fFits = fFits && std::isfinite(value);
    fFields.Append(TableText::Number(value));
    return *this;
}

Record& Record::Text(const TXString& text) {
    fFits = fFits && TableText::FitsField(text);
    fFields.Append(text);
    return *this;
}

} // namespace VWFC::Definitions::TableFile

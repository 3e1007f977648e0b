#include "definitions/TableLines.h"

#include <csv.h>

#include <algorithm>
#include <memory>
#include <string>

namespace VWFC::Definitions::TableLines {

namespace {

constexpr char16_t kReplacement = u'\uFFFD';

// The blanks libcsv takes off unquoted cells: spaces always, tabs unless they separate the cells.
int IsSpace(unsigned char c) {
    return c == CSV_SPACE;
}
int IsSpaceOrTab(unsigned char c) {
    return c == CSV_SPACE || c == CSV_TAB;
}

// Collects libcsv's cells into records, each with the line it began on.
struct Collector {
    Records* out = nullptr;
    std::size_t line = 0;
    bool open = false; // a record has begun
    Record current;

    void Begin() {
        if (!open) {
            current = Record{};
            current.line = line;
            open = true;
        }
    }
    static void OnCell(void* text, std::size_t size, void* data) {
        auto* self = static_cast<Collector*>(data);
        self->Begin();
        self->current.cells.Append(TXString(std::string_view(static_cast<const char*>(text), size)));
    }
    static void OnEnd(int, void* data) {
        auto* self = static_cast<Collector*>(data);
        if (!self->open)
            return;
        self->current.lineCount = self->line - self->current.line + 1;
        // A line of blanks is one empty cell: no record.
        if (!(self->current.cells.GetSize() == 1 && self->current.cells[0].IsEmpty()))
            self->out->records.push_back(std::move(self->current));
        self->open = false;
    }
};

} // namespace

char16_t SeparatorOf(const TXString& line) {
    bool quoted = false;
    bool tab = false;
    bool comma = false;
    for (const char16_t c : line.GetU16()) {
        if (c == u'"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == u';')
            return u';';
        tab = tab || c == u'\t';
        comma = comma || c == u',';
    }
    return tab ? u'\t' : comma ? u',' : u';';
}

Records Read(const TXStringArray& lines, std::size_t headerLine) {
    Records result;
    if (lines.IsEmpty())
        return result;
    result.separator = SeparatorOf(lines[std::min(headerLine, lines.GetSize() - 1)]);
    csv_parser parser{};
    if (csv_init(&parser, 0) != 0)
        return result;
    const std::unique_ptr<csv_parser, void (*)(csv_parser*)> owner(&parser, csv_free);
    csv_set_delim(&parser, static_cast<unsigned char>(result.separator));
    csv_set_space_func(&parser, result.separator == u'\t' ? IsSpace : IsSpaceOrTab);
    Collector collector;
    collector.out = &result;
    for (std::size_t index = 0; index < lines.GetSize(); ++index) {
        const TXString& line = lines[index];
        if (!result.undecodedLine && line.Find(kReplacement) != TXString::npos)
            result.undecodedLine = index;
        collector.line = index;
        const std::string text = line.GetStdString() + "\n";
        csv_parse(&parser, text.data(), text.size(), Collector::OnCell, Collector::OnEnd, &collector);
    }
    // Every line ends with a line end, which ends its record outside quotes: a record that only the end of
    // the file ends had a quote still open, and is kept, marked as cut short.
    const std::size_t ended = result.records.size();
    csv_fini(&parser, Collector::OnCell, Collector::OnEnd, &collector);
    if (result.records.size() > ended)
        result.records.back().closed = false;
    return result;
}

TXString Cell(const TXString& text, char16_t separator) {
    const std::u16string& units = text.GetU16();
    const auto blank = [](char16_t c) { return c == u' ' || c == u'\t'; };
    // A quote inside an unquoted cell reads as itself (an inch mark: 1"); one at its start opens quotes.
    const bool plain = units.empty() ||
                       (!blank(units.front()) && !blank(units.back()) && units.front() != u'"' &&
                        units.find_first_of(std::u16string{separator, u'\r', u'\n'}) == std::u16string::npos);
    if (plain)
        return text;
    TXString quoted = text;
    quoted.Replace("\"", "\"\"");
    return TXString(u'"') + quoted + TXString(u'"');
}

std::optional<std::size_t> CellNamed(const TXStringArray& cells, const TXString& name) {
    for (std::size_t cell = 0; cell < cells.GetSize(); ++cell) {
        TXString text = cells[cell];
        if (text.Trim().EqualNoCase(name))
            return cell;
    }
    return std::nullopt;
}

TXString NumberText(const TXString& text) {
    TXString number = text;
    number.Trim();
    const std::size_t comma = number.Find(u',');
    if (comma != TXString::npos && number.Find(u'.') == TXString::npos &&
        number.Find(u',', comma + 1) == TXString::npos)
        number.SetAt(comma, u'.');
    return number;
}

} // namespace VWFC::Definitions::TableLines

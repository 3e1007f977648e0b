#pragma once
// A table printed to the console as the table steps show it: a heading row of column names, then one row
// per object, columns padded by characters (not bytes: "Ø", "m³/h"), no line ending in spaces. The rows are
// reported as objects keyed by the column names.

#include <nlohmann/json.hpp>

#include <ostream>
#include <string>
#include <vector>

namespace VzHost {

class ConsoleTable {
public:
    explicit ConsoleTable(std::vector<std::string> columns);

    // A row of one cell per column.
    void Add(std::vector<std::string> row);
    bool Empty() const { return fRows.empty(); }
    void Print(std::ostream& console) const;
    // The rows as objects keyed by the column names.
    nlohmann::json Report() const;

private:
    std::vector<std::string> fColumns;
    std::vector<std::vector<std::string>> fRows;
};

} // namespace VzHost

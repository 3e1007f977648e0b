#pragma once
// Makes and removes report worksheets of the current document from their descriptions. A description names
// the worksheet, gives the criterion of its database row and one (title formula, cell formula) pair per
// column: row 1 of the worksheet holds the titles, row 2 is the database row, whose header cell (column 0)
// holds the criterion.

#include "host/HostTypes.h"

#include <utility>
#include <vector>

class cWorkSheetManager {
public:
    struct sWorkSheetDefinition {
        TXString name;
        TXString criterion;
        // The first pair is column 1.
        std::vector<std::pair<TXString, TXString>> columns;
        int16_t rowCount = 2;
    };

    // The database row of every report worksheet.
    static constexpr int16_t kTitleRow = 1;
    static constexpr int16_t kDatabaseRow = 2;

    // Creates the worksheet with the definition's rows and one column per pair, recorded as made in the
    // open undo event (a refused creation is recorded too, as nothing), and writes the criterion and the
    // pairs. A worksheet the host refuses (its name held by another object) is skipped.
    void CreateWorksheet(const sWorkSheetDefinition& definition);
    // Deletes the worksheet of the definition's name, recorded in the open undo event; an object of that
    // name that is no worksheet is left in place.
    void RemoveWorksheet(const sWorkSheetDefinition& definition);
    // Writes the criterion into the header cell of the row; nothing for a null worksheet.
    void CreateDatabaseRow(MCObjectHandle worksheet, int16_t row, const TXString& criterion);
};

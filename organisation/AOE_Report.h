#pragma once
// The report worksheet of the organisation objects dialog: a worksheet that lists, in one database row, the
// objects of the chosen symbol definition or object type with their number, layer, class and the fields the
// dialog shows as columns. The user names it (a cancelled name still makes one of the default name); it is
// recorded in the given undo event as a new object and shown to the user.

#include "frame/UndoSupport.h"
#include "organisation/AOE_Fields.h"

#include <cstdint>
#include <vector>

namespace Zeruzid {

// symbolName, when not empty, chooses the instances of that symbol definition; otherwise objectTypeName
// chooses the objects of that plug-in object type. fields[i] are the fields of records[i]; the visible ones
// become columns. columnCount is the number of columns the worksheet is made with (the objects list's).
void CreateReportWorksheet(const TXString& symbolName, const TXString& objectTypeName,
                           const std::vector<fRecord>& records, const std::vector<fFieldList>& fields,
                           int16_t columnCount, CUndoSupport& undo);

} // namespace Zeruzid

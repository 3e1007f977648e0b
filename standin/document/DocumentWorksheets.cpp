// The document's worksheets: kind-18 objects in a list of their own, outside the layers and the plan.

#include "standin/document/Document.h"

namespace Standin {

HostObject* Document::CreateWorksheet(const TXString& name, int16_t rows, int16_t columns) {
    if (name.IsEmpty() || Find(name) || rows < 1 || rows > kMaxWorksheetRows || columns < 1 ||
        columns > kMaxWorksheetColumns)
        return nullptr;
    HostObject* worksheet = NewNode(ObjectKinds::Worksheet);
    worksheet->name = name;
    worksheet->worksheet.rows = rows;
    worksheet->worksheet.columns = columns;
    Insert(worksheet, fWorksheetList);
    NoteMadeInEvent(worksheet);
    return worksheet;
}

} // namespace Standin

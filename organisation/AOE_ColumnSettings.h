#pragma once
// Where the organisation objects dialog keeps, between runs, which fields are columns of its objects list
// and how wide those columns are.

#include "host/TXString.h"

namespace Zeruzid {

// The saved-settings category of a field's visible flag (item "IsVisible"): "AOE/AOE/ColumnData/" + record
// name + "/" + field name, each name with its blanks as "_" unless it begins with a blank.
TXString ColumnVisibleCategory(const TXString& recordName, const TXString& fieldName);
// The saved visible flag; false unless "TRUE" is saved.
bool GetSavedDataColumnVisible(const TXString& recordName, const TXString& fieldName);
void SetSavedDataColumnVisible(const TXString& recordName, const TXString& fieldName, bool visible);
// The dialog's key of a field column's width: "ColumnData/" + field name + "/" + field name, every blank as
// "_". Fields of the same name in two records share it.
TXString ColumnWidthKey(const TXString& fieldName);

} // namespace Zeruzid

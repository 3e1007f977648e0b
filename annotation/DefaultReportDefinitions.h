#pragma once
// The default report worksheets: one per kind of MEP object, each listing the objects that carry the record
// of the type's universal name, one object a row, keyed by the object's internal index.

#include "annotation/cWorkSheetManager.h"

#include <vector>

namespace DefaultReports {

// The formula of the key column: the host runs the script for each row's object, which shows the object's
// internal index. The workbook exchange finds its key column by this formula.
inline constexpr const char* kKeyFormula = "=RUNSCRIPT(120; 'Zeruzid/QV_GetInternalIndex.vs')";
inline constexpr const char* kKeyTitle = "Internal Index";

// The 30 definitions in creation order, named with the localized names of the types' string tables.
std::vector<cWorkSheetManager::sWorkSheetDefinition> Definitions();

} // namespace DefaultReports

/*
 * Answers the host's select-similar queries with fixed parameter names, without looking at a
 * legend; "Name" stands in both lists.
 */
#include "annotation/CProviderSelectSimilar_ClassLegend.h"

namespace Zeruzid {

TXStringArray CProviderSelectSimilar_ClassLegend::GetSubTypeParameters() {
    return {"Name"};
}

TXStringArray CProviderSelectSimilar_ClassLegend::GetRecordParameters() {
    return {"Name",      "BarLength",      "BarHeight", "RowHeight",   "Margin",
            "ShowFrame", "UseDescription", "Filter",    "TextPosition"};
}

} // namespace Zeruzid

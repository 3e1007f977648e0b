/*
 * Builds the settings names under which a column's visibility and width are kept, and stores the
 * visible flag through the host as the text TRUE or FALSE.
 */
#include "organisation/AOE_ColumnSettings.h"

#include "host/ISDK.h"

namespace Zeruzid {

namespace {

constexpr const char* kVisibleItem = "IsVisible";

TXString Underscored(TXString name) {
    name.Replace(" ", "_");
    return name;
}

// " Flow rate" comes back unchanged, inner blank included, while "Flow rate" becomes "Flow_rate".
TXString UnderscoredUnlessLeadingBlank(const TXString& name) {
    return name.Find(u' ') == 0 ? name : Underscored(name);
}

} // namespace

TXString ColumnVisibleCategory(const TXString& recordName, const TXString& fieldName) {
    return "AOE/AOE/ColumnData/" + UnderscoredUnlessLeadingBlank(recordName) + "/" +
           UnderscoredUnlessLeadingBlank(fieldName);
}

bool GetSavedDataColumnVisible(const TXString& recordName, const TXString& fieldName) {
    TXString value;
    return gSDK->GetSavedSetting(ColumnVisibleCategory(recordName, fieldName), kVisibleItem, value) &&
           value == "TRUE";
}

void SetSavedDataColumnVisible(const TXString& recordName, const TXString& fieldName, bool visible) {
    gSDK->SetSavedSetting(ColumnVisibleCategory(recordName, fieldName), kVisibleItem,
                          visible ? "TRUE" : "FALSE");
}

TXString ColumnWidthKey(const TXString& fieldName) {
    // Replaces blanks after joining, so a leading blank becomes "_" here, unlike in the category.
    return Underscored("ColumnData/" + fieldName + "/" + fieldName);
}

} // namespace Zeruzid

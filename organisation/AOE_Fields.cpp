/*
 * Holds the one table of field styles known to the dialog and answers questions about a style from
 * it, and picks the name a field is shown by. A style that is not in the table is both unnamed and
 * unsupported.
 */
#include "organisation/AOE_Fields.h"

#include <array>

namespace Zeruzid {

namespace {

struct StyleEntry {
    int32_t style;
    const char* text;
    bool supported;
};

// The array length is deduced, so a new style needs only a row here. Numbers without a row, such
// as 5, 6, 12 and 13, are unknown; rows marked false have a name but are not supported.
constexpr std::array kStyles{
    StyleEntry{1, "kFieldLongInt", true},
    StyleEntry{2, "kFieldBoolean", true},
    StyleEntry{3, "kFieldReal", true},
    StyleEntry{4, "kFieldText", true},
    StyleEntry{7, "kFieldCoordDisp", true},
    StyleEntry{8, "kFieldPopUp", true},
    StyleEntry{9, "kFieldRadio", true},
    StyleEntry{10, "kFieldCoordLocX", true},
    StyleEntry{11, "kFieldCoordLocY", true},
    StyleEntry{14, "kFieldStaticText", true},
    StyleEntry{15, "kFieldControlPoint", false},
    StyleEntry{16, "kFieldDimStdPopUp", false},
    StyleEntry{17, "kFieldPrecisionPopUp", false},
    StyleEntry{18, "kFieldClassesPopup", true},
    StyleEntry{19, "kFieldLayersPopup", false},
    StyleEntry{20, "kFieldAngle", true},
    StyleEntry{21, "kFieldArea", true},
    StyleEntry{22, "kFieldVolume", true},
};

const StyleEntry* Find(int32_t style) {
    for (const StyleEntry& entry : kStyles)
        if (entry.style == style)
            return &entry;
    // Null means an unknown style, so both callers test the pointer before they use the entry.
    return nullptr;
}

} // namespace

TXString GetFieldStyleString(int32_t style) {
    const StyleEntry* entry = Find(style);
    return entry ? entry->text : "kFieldUnknown";
}

bool IsFieldStyleSupported(int32_t style) {
    const StyleEntry* entry = Find(style);
    return entry && entry->supported;
}

TXString DisplayedFieldName(const TXString& name, const TXString& localizedName) {
    return localizedName.IsEmpty() || localizedName == "__NNA_DO_NOT_CHANGE" ? name : localizedName;
}

} // namespace Zeruzid

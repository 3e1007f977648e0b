// The organisation dialog's field styles, as the records list names them and the dialog supports them, and
// the name a field is shown by.

#include "organisation/AOE_Fields.h"

#include <gtest/gtest.h>

namespace {

// Checks the lookups by field style and the choice of a field's shown name as plain calls, with no
// host document set up. One table pairs each style number with the name and the support answer
// expected of it, so both lookups are tested on the same numbers.
struct AoeStyleCase {
    int32_t style;
    const char* text;
    bool supported;
};

TEST(AOE_Fields, NamesEveryStyleAndTellsWhichTheDialogSupports) {
    // The unnamed numbers inside the range (5, 6, 12, 13) and those outside it (-1, 0, 30) must
    // all fall back to the same name. Having a name does not imply support: 15, 16, 17 and 19 are
    // named yet refused.
    const AoeStyleCase cases[] = {
        {1, "kFieldLongInt", true},
        {2, "kFieldBoolean", true},
        {3, "kFieldReal", true},
        {4, "kFieldText", true},
        {5, "kFieldUnknown", false},
        {6, "kFieldUnknown", false},
        {7, "kFieldCoordDisp", true},
        {8, "kFieldPopUp", true},
        {9, "kFieldRadio", true},
        {10, "kFieldCoordLocX", true},
        {11, "kFieldCoordLocY", true},
        {12, "kFieldUnknown", false},
        {13, "kFieldUnknown", false},
        {14, "kFieldStaticText", true},
        {15, "kFieldControlPoint", false},
        {16, "kFieldDimStdPopUp", false},
        {17, "kFieldPrecisionPopUp", false},
        {18, "kFieldClassesPopup", true},
        {19, "kFieldLayersPopup", false},
        {20, "kFieldAngle", true},
        {21, "kFieldArea", true},
        {22, "kFieldVolume", true},
        {30, "kFieldUnknown", false},
        {-1, "kFieldUnknown", false},
        {0, "kFieldUnknown", false},
    };
    for (const AoeStyleCase& c : cases) {
        EXPECT_EQ(Zeruzid::GetFieldStyleString(c.style), c.text) << c.style;
        EXPECT_EQ(Zeruzid::IsFieldStyleSupported(c.style), c.supported) << c.style;
    }
}

TEST(AOE_Fields, ShowsTheNameWhenTheLocalizedNameIsEmptyOrTheMarker) {
    EXPECT_EQ(Zeruzid::DisplayedFieldName("Tag", "Asset tag"), "Asset tag");
    EXPECT_EQ(Zeruzid::DisplayedFieldName("Tag", ""), "Tag");
    EXPECT_EQ(Zeruzid::DisplayedFieldName("Tag", "__NNA_DO_NOT_CHANGE"), "Tag");
}

} // namespace

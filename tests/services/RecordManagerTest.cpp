// Record formats made from field maps: field order, the default taken from each style's value block and
// its fallback, and names that are taken already.

#include "services/RecordManager.h"
#include "support/FieldList.h"
#include "support/HostFixture.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

using TFieldMap = cRecordManager::TFieldMap;

class RecordManagerTest : public HostFixture {
protected:
    // The expectation does not stop the test, so after a failure the caller goes on with whatever
    // handle came back, possibly null.
    MCObjectHandle Create(const char* name, const TFieldMap& fields, bool visible = true) {
        MCObjectHandle format = nullptr;
        EXPECT_TRUE(cRecordManager::GetCreateFormatHandle(name, visible, format, fields));
        return format;
    }
};

TEST_F(RecordManagerTest, FieldsRunInAscendingNameOrder) {
    // Order follows character codes, not the alphabet: "C" (67) comes before "a" (97) and "b"
    // (98), whatever order the map was written in.
    MCObjectHandle format =
        Create("Fields", {{"b", {4, "two"}}, {"a", {1, int32_t{1}}}, {"C", {4, "three"}}});
    EXPECT_THAT(FieldsOf(format), ::testing::ElementsAre(FieldRow{"C", 4, "three"}, FieldRow{"a", 1, "1"},
                                                         FieldRow{"b", 4, "two"}));
}

// One row yields two fields of the same style, one given a block type the style accepts and one
// given another type.
struct StyleCase {
    EFieldStyle style;
    TVariableBlock served;     // a block of the type the style takes
    std::string servedDefault; // the default it gives
    TVariableBlock other;      // a block of another type
    std::string fallback;      // the default that gives
};

TEST_F(RecordManagerTest, EachStyleTakesItsBlockTypeOrFallsBack) {
    // The block type must match exactly, even between integer widths: style 24 takes int32_t 5 as
    // "5" but turns int16_t 5 into "-1". Styles 4, 8 and 18 are the exception and write other
    // types as text, such as 7 as "7" and true as "TRUE". In style 26 the accepted value 2 still
    // gives "1", the same as its fallback.
    const StyleCase cases[] = {
        {1, int32_t{42}, "42", 2.5, "0"},
        {2, true, "TRUE", int32_t{1}, "FALSE"},
        {4, "text", "text", int32_t{7}, "7"},
        {7, 2.5, "2.5", int32_t{3}, "0"},
        {8, "Round", "Round", true, "TRUE"},
        {18, "Walls", "Walls", 1.5, "1.5"},
        {20, 90.0, "90", int32_t{90}, "0"},
        {21, 1.25, "1.25", "1.25", "0"},
        {22, 8.0, "8", uint8_t{8}, "0"},
        {23, int32_t{4}, "4", 4.0, "-1"},
        {24, int32_t{5}, "5", int16_t{5}, "-1"},
        {25, int32_t{0}, "0", "solid", "1"},
        {26, int32_t{2}, "1", 0.0, "1"},
        {27, uint8_t{10}, "10", int32_t{10}, "255"},
        {28, uint16_t{300}, "300", int32_t{300}, "65535"},
        {29, int32_t{6}, "6", uint16_t{6}, "-1"},
        {30, int32_t{9}, "9", false, "-1"},
    };
    for (const StyleCase& c : cases) {
        // Names the style in any failure message, since all rows share the same expectations.
        SCOPED_TRACE(c.style);
        // Every row needs its own format name, such as "Style1". A name already in use hands back
        // the existing format unchanged, so later rows would be checked against the first row's
        // fields.
        MCObjectHandle format = Create(("Style" + std::to_string(c.style)).c_str(),
                                       {{"Served", {c.style, c.served}}, {"Wrong", {c.style, c.other}}});
        EXPECT_THAT(FieldsOf(format), ::testing::ElementsAre(FieldRow{"Served", c.style, c.servedDefault},
                                                             FieldRow{"Wrong", c.style, c.fallback}));
    }
}

TEST_F(RecordManagerTest, UnservedStylesAreLeftOut) {
    // Styles 3 and 9 are dropped without failing the call: Create() still expects true, and the
    // format keeps only the text field.
    MCObjectHandle format = Create("Some", {{"Real", {3, 1.0}}, {"Text", {4, "kept"}}, {"Radio", {9, "x"}}});
    EXPECT_THAT(FieldsOf(format), ::testing::ElementsAre(FieldRow{"Text", 4, "kept"}));
    // Called directly, CreateField() reports an unserved style or a null format as -1. The
    // temporary map lives until the end of the full expression, so the element taken from begin()
    // stays valid during the call.
    EXPECT_EQ(cRecordManager::CreateField(format, *TFieldMap{{"Static", {14, "x"}}}.begin()), -1);
    EXPECT_EQ(cRecordManager::CreateField(nullptr, *TFieldMap{{"Text", {4, "x"}}}.begin()), -1);
}

TEST_F(RecordManagerTest, VisibilityAndUndoRecordOfANewFormat) {
    // An event has to be open before the format is made, because the test reads the record from
    // OpenEvents()[0].
    app.Doc().OpenUndoEvent();
    MCObjectHandle hidden = Create("Hidden", {}, false);
    const auto& records = app.Doc().Journal().OpenEvents()[0].records;
    // Stops the test here if the count is wrong, as the next lines index records[0]. The list is a
    // reference into the open event, so it is read before EndUndoEvent().
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].kind, Standin::UndoRecordKind::AfterSwap);
    EXPECT_EQ(records[0].objectName, "Hidden");
    app.Doc().EndUndoEvent();

    EXPECT_EQ(VisibilityOf(app.Doc(), hidden), false);
    EXPECT_EQ(VisibilityOf(app.Doc(), Create("Shown", {}, true)), true);
}

TEST_F(RecordManagerTest, AnExistingFormatIsHandedBackUnchanged) {
    MCObjectHandle first = Create("Once", {{"a", {4, ""}}});
    const auto before = app.Doc().Save();
    // The second call asks for an extra field "b", yet returns the same handle. The equal
    // snapshots show that the field was not added.
    EXPECT_EQ(Create("Once", {{"a", {4, ""}}, {"b", {4, ""}}}), first);
    EXPECT_EQ(app.Doc().Save(), before);
}

TEST_F(RecordManagerTest, TakenAndEmptyNamesAnswerFalse) {
    app.Doc().CreateSymbolDefinition("Symbol");
    HostObject* marker = app.Doc().CreateObject(ObjectKinds::Locus);
    const auto before = app.Doc().Save();

    // Starting from a non-null handle tells the two failures apart: a name taken by a symbol sets
    // the handle to null, while an empty name returns before touching it.
    MCObjectHandle format = marker;
    EXPECT_FALSE(cRecordManager::GetCreateFormatHandle("Symbol", true, format, {{"a", {4, ""}}}));
    EXPECT_EQ(format, nullptr);

    format = marker;
    EXPECT_FALSE(cRecordManager::GetCreateFormatHandle("", true, format, {{"a", {4, ""}}}));
    EXPECT_EQ(format, marker) << "the handle is not touched";

    // The snapshot was taken after the symbol and marker were created, so equality means neither
    // refused call left anything in the document.
    EXPECT_EQ(app.Doc().Save(), before);
}

} // namespace

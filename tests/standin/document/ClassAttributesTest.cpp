// The attributes of classes, read and set by index or name; the attributes in which an object follows its
// class; and the resource list of the document's classes.

#include "standin/DocumentFixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ClassAttributes = DocumentFixture;

// Every attribute away from a new class's.
const SClassAttributes kClassSupplyAir{
    "Supply air", 2,    {0, 0xa0a0, 0}, {0x1010, 0x2020, 0x3030}, -3, {0, 0x6060, 0}, {0xeeee, 0xeeee, 0}, 14,
    60,           true, false};

TEST_F(ClassAttributes, AreReadAndSetByIndexOrByName) {
    // The name is stored with capitals, so the calls by name below, in other capitals, also show
    // that the lookup ignores case.
    const InternalIndex supply = sdk.AddClass("M-Supply air");
    // Starts from values that all differ from a new class's, so the comparison with the defaults
    // below passes only if the call really filled the structure.
    SClassAttributes attributes = kClassSupplyAir;
    ASSERT_TRUE(sdk.GetClassAttributes(supply, attributes));
    EXPECT_EQ(attributes, SClassAttributes{}) << "a new class has the defaults";

    ASSERT_TRUE(sdk.SetClassAttributes(supply, kClassSupplyAir));
    ASSERT_TRUE(sdk.GetClassAttributesByName("m-SUPPLY air", attributes));
    EXPECT_EQ(attributes, kClassSupplyAir);
    // The single colour call and the whole structure must reach the same stored pen colour; a
    // second store behind either of them would show here.
    TRGBColor pen;
    ASSERT_TRUE(sdk.GetClassPenColorFore(supply, pen));
    EXPECT_EQ(pen, kClassSupplyAir.penColorFore) << "one pen colour, whichever call reads it";

    SClassAttributes dashed = kClassSupplyAir;
    dashed.penPattern = -1;
    ASSERT_TRUE(sdk.SetClassAttributesByName("M-SUPPLY AIR", dashed));
    ASSERT_TRUE(sdk.GetClassAttributes(supply, attributes));
    EXPECT_EQ(attributes.penPattern, -1);
    // A class nobody has set is read last: both writes above, by index and by name, must have gone
    // to the one class they named.
    ASSERT_TRUE(sdk.GetClassAttributes(Standin::ClassList::kNone, attributes));
    EXPECT_EQ(attributes, SClassAttributes{}) << "other classes keep theirs";
}

TEST_F(ClassAttributes, AreNeitherReadNorSetForAClassThatDoesNotExist) {
    sdk.AddClass("M-Supply air");
    // The document holds two classes here, None and the one just added, so 2 is the first index
    // past the end, -1 lies below the range and 99 far above it.
    for (const InternalIndex index : {-1, 2, 99}) {
        SCOPED_TRACE(index);
        SClassAttributes attributes = kClassSupplyAir;
        EXPECT_FALSE(sdk.GetClassAttributes(index, attributes));
        EXPECT_EQ(attributes, kClassSupplyAir) << "untouched";
        EXPECT_FALSE(sdk.SetClassAttributes(index, kClassSupplyAir));
    }
    // "M-Supply" is only the beginning of an existing name, so a lookup that matched prefixes
    // would wrongly find "M-Supply air".
    for (const char* name : {"", "Ducts", "M-Supply"}) {
        SCOPED_TRACE(name);
        SClassAttributes attributes = kClassSupplyAir;
        EXPECT_FALSE(sdk.GetClassAttributesByName(name, attributes));
        EXPECT_EQ(attributes, kClassSupplyAir) << "untouched";
        EXPECT_FALSE(sdk.SetClassAttributesByName(name, kClassSupplyAir));
        // ClassNameToIndex answers 0 for a name that no class has, so a failed write by name must
        // not have added the class on the way.
        EXPECT_EQ(sdk.ClassNameToIndex(name), 0) << "no class made";
    }
    // After all the refused writes the one real class must still have its defaults; a write that
    // fell back to some existing class would show here.
    SClassAttributes attributes;
    ASSERT_TRUE(sdk.GetClassAttributesByName("M-Supply air", attributes));
    EXPECT_EQ(attributes, SClassAttributes{});
}

TEST_F(ClassAttributes, AnObjectFollowsItsClassInTheAttributesGivenUntilItTakesItsOwnPattern) {
    MCObjectHandle line = doc.CreateObject(ObjectKinds::Line);
    EXPECT_EQ(sdk.GetObjectAttributesByClass(line), 0) << "a new object follows its class in nothing";
    sdk.SetObjectAttributesByClass(line, kClassAttribute_FillColor | kClassAttribute_PenColor);
    // The second call adds its bits to those of the first instead of replacing them, and the bits
    // of 0xFF00 must not come back when the attributes are read.
    sdk.SetObjectAttributesByClass(line, kClassAttribute_LineWeight | 0xFF00);
    EXPECT_EQ(sdk.GetObjectAttributesByClass(line),
              kClassAttribute_FillColor | kClassAttribute_PenColor | kClassAttribute_LineWeight)
        << "added to those it followed; bits that name no attribute are dropped";

    // Each case sets one attribute on the object itself; stillFollowed is the full set without
    // that attribute's bit, so a setter that cleared too much or too little fails.
    struct Case {
        const char* what;
        std::function<void(MCObjectHandle)> own;
        uint16_t stillFollowed;
    };
    const Case cases[] = {
        {"own fill pattern", [this](MCObjectHandle o) { sdk.SetFillPattern(o, 0); },
         kClassAttribute_All & ~kClassAttribute_FillPattern},
        {"own pen pattern", [this](MCObjectHandle o) { sdk.SetPenPattern(o, -2); },
         kClassAttribute_All & ~kClassAttribute_PenPattern},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new object for each case, so that the bit cleared by one case is not already missing
        // in the next.
        MCObjectHandle object = doc.CreateObject(ObjectKinds::Rectangle);
        sdk.SetObjectAttributesByClass(object, kClassAttribute_All);
        c.own(object);
        EXPECT_EQ(sdk.GetObjectAttributesByClass(object), c.stillFollowed);
    }

    // The line followed three attributes before it was deleted, so the 0 read afterwards cannot be
    // what it held; the write in between must be ignored too.
    sdk.DeleteObject(line);
    sdk.SetObjectAttributesByClass(line, kClassAttribute_All);
    EXPECT_EQ(sdk.GetObjectAttributesByClass(line), 0) << "a deleted object is not read";
    sdk.SetObjectAttributesByClass(nullptr, kClassAttribute_All);
    EXPECT_EQ(sdk.GetObjectAttributesByClass(nullptr), 0);
}

TEST_F(ClassAttributes, UndoRestoresWhatAnObjectFollowed) {
    MCObjectHandle line = doc.CreateObject(ObjectKinds::Line);
    sdk.SupportUndoAndRemove();
    sdk.NameUndoEvent("Follow");
    // Must come before the change: the record keeps the object as it is at this moment, and that
    // is the state undo puts back.
    sdk.AddBothSwapObject(line);
    sdk.SetObjectAttributesByClass(line, kClassAttribute_All);
    // Makes sure the change took effect, as otherwise the 0 after the undo would prove nothing.
    ASSERT_EQ(sdk.GetObjectAttributesByClass(line), kClassAttribute_All);
    sdk.UndoAndRemove();
    EXPECT_EQ(sdk.GetObjectAttributesByClass(line), 0);
}

TEST_F(ClassAttributes, TheClassResourceListHoldsTheDocumentsClassesInItsOrder) {
    // Added out of alphabetical order, so that a sorted list would differ from the document's
    // order expected below.
    for (const char* name : {"Z-Spare", "A-Ducts", "M-Supply air"})
        sdk.AddClass(name);
    doc.CreateSymbolDefinition("A-Ducts"); // a resource of another type of the same name

    int32_t count = 0;
    const int32_t list = sdk.BuildResourceList(kResourceType_Class, kResourceFolder_Document, "", count);
    // Added after the list was built: the list is a snapshot, so its count stays at 4, which is
    // None and the three classes above.
    sdk.AddClass("B-Later");
    ASSERT_EQ(count, 4);
    std::vector<std::string> names;
    // Items of a resource list are numbered from 1 up to and including count.
    for (int32_t item = 1; item <= count; ++item)
        names.push_back(sdk.GetNameFromResourceList(list, item).GetStdString());
    EXPECT_THAT(names, ElementsAre("None", "Z-Spare", "A-Ducts", "M-Supply air"))
        << "the document's order, as the list was built";
    // Item 3 is "A-Ducts". Importing it gives no handle, as there is nothing to bring in.
    EXPECT_EQ(sdk.ImportResourceToCurrentFile(list, 3), nullptr) << "a class is in the document already";
    sdk.DeleteResourceList(list);
    EXPECT_EQ(sdk.GetNameFromResourceList(list, 1), "");

    // count still holds 4 from the first list, so the 0 expected next shows that this call wrote
    // it.
    const int32_t symbols = sdk.BuildResourceList(16, kResourceFolder_Document, "", count);
    EXPECT_EQ(count, 0) << "the document folder lists classes only";
    sdk.DeleteResourceList(symbols);
}

} // namespace

// Unique numbers, given by the registered numbering support as the stand-in host sends object states:
// components from "MEP_UID" into "UID", voids from "VoidCounter" into "ID" and "strID".

#include "host/VWParametricObj.h"
#include "standin/document/ViewportGroups.h"
#include "support/HostFixture.h"

#include <functional>

namespace {

using VWFC::VWObjects::VWParametricObj;

// Objects reach the numbering in two ways: created through the SDK, which leads to a number at
// once, or placed straight in the document, after which a test sends the states itself. A value of
// -1 stands for no number, and the types start with it as their default. The counters live in the
// drawing as named objects, so a test can also tell from a missing "MEP_UID" that nothing was
// counted.
class UniqueNumbers : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        app.Doc().DefineParametricType({"QV_DuctComponent", "Duct", {{"UID", 1, "-1", {}, {}, "Number"}}});
        app.Doc().DefineParametricType({"QV_PipePlaceholder", "Pipe", {{"UID", 1, "-1", {}, {}, "Number"}}});
        app.Doc().DefineParametricType(
            {"QV_Void", "Void", {{"ID", 1, "-1", {}, {}, "ID"}, {"strID", 4, "-1", {}, {}, "ID text"}}});
        // It has the same UID field as the numbered types, so a UID left at -1 comes from the type
        // and not from a missing field.
        app.Doc().DefineParametricType({"QV_Unnumbered", "Other", {{"UID", 1, "-1", {}, {}, "Number"}}});
    }

    HostObject* Create(const char* universalName) {
        return app.SDK().CreateCustomObject(universalName, {0, 0, 0}, 0);
    }
    static int32_t UID(HostObject* object) { return VWParametricObj(object).GetParamLong("UID"); }
    static int32_t ID(HostObject* object) { return VWParametricObj(object).GetParamLong("ID"); }
    static TXString StrID(HostObject* object) { return VWParametricObj(object).GetParamString("strID"); }
};

// Both types draw from one counter, so the pipe continues with 2 after the duct's 1.
TEST_F(UniqueNumbers, ComponentsOfAnEmptyDrawingAreNumberedFromOne) {
    HostObject* first = Create("QV_DuctComponent");
    HostObject* second = Create("QV_PipePlaceholder");
    EXPECT_EQ(UID(first), 1);
    EXPECT_EQ(UID(second), 2);
}

TEST_F(UniqueNumbers, TypesThatAreNotSubscribedAreNotNumbered) {
    EXPECT_EQ(UID(Create("QV_Unnumbered")), -1);
    EXPECT_EQ(app.Doc().Find("MEP_UID"), nullptr);
}

TEST_F(UniqueNumbers, AnObjectThatAlreadyHasANumberKeepsIt) {
    // Made directly in the document, so that the 7 is in place before the created state arrives.
    HostObject* duct = app.Doc().CreateParametric("QV_DuctComponent");
    VWParametricObj(duct).SetParamLong("UID", 7);
    app.ObjectUpdates().SendState(duct, VazavaZerev::Extension::kObjectState_Created);
    EXPECT_EQ(UID(duct), 7);
    // The kept 7 does not move the counter: the next object gets 1, not 8.
    EXPECT_EQ(UID(Create("QV_DuctComponent")), 1);
}

TEST_F(UniqueNumbers, ADuplicateLosesTheNumberOfItsOriginalAndGetsTheNext) {
    HostObject* original = Create("QV_DuctComponent");
    HostObject* copy = app.SDK().DuplicateObject(original);
    EXPECT_EQ(UID(original), 1);
    // The copy starts out with the original's 1, so a 2 shows that it was cleared and numbered
    // anew.
    EXPECT_EQ(UID(copy), 2);
}

TEST_F(UniqueNumbers, AChangedObjectIsNumberedOnlyWhenItHasNoNumber) {
    HostObject* duct = Create("QV_DuctComponent");
    app.SDK().MoveObject(duct, {5, 0, 0});
    EXPECT_EQ(UID(duct), 1);

    // This state alone only clears the number; the change that follows gives the new one. The
    // counter does not go back, so the duct gets 2 and its earlier 1 is not used again.
    app.ObjectUpdates().SendState(duct, VazavaZerev::Extension::kObjectState_AddedToDrawing);
    EXPECT_EQ(UID(duct), -1);
    app.SDK().MoveObject(duct, {5, 0, 0});
    EXPECT_EQ(UID(duct), 2);
}

// A viewport's annotations, and the contents of a plug-in object, which its regeneration makes again every
// time (a segment group's members), draw no numbers.
TEST_F(UniqueNumbers, ObjectsInAViewportGroupOrAPluginObjectAreNeverNumbered) {
    // The container is made by a function, so each one comes into being only in its own round.
    struct Case {
        const char* container;
        std::function<HostObject*()> make;
    };
    const Case cases[] = {
        {"viewport group",
         [this] {
             HostObject* viewport = app.Doc().CreateObject(ObjectKinds::Group);
             Standin::MarkViewportGroup(viewport);
             return viewport;
         }},
        {"plug-in object", [this] { return app.Doc().CreateParametric("QV_Unnumbered"); }},
        {"group in a plug-in object",
         [this] {
             return app.Doc().CreateObject(ObjectKinds::Group, app.Doc().CreateParametric("QV_Unnumbered"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.container);
        HostObject* inside = app.Doc().CreateParametric("QV_DuctComponent", c.make());
        // Both notices are sent by hand, since an object added on first arrival or on a later
        // change must stay at -1.
        app.ObjectUpdates().ObjectAdded(inside);
        app.ObjectUpdates().ObjectChanged(inside);
        EXPECT_EQ(UID(inside), -1);
        EXPECT_EQ(app.Doc().Find("MEP_UID"), nullptr);
    }
    // The counterpart in an ordinary group does get a number, and it is 1, so the refused objects
    // above used none up.
    HostObject* inGroup =
        app.Doc().CreateParametric("QV_DuctComponent", app.Doc().CreateObject(ObjectKinds::Group));
    app.ObjectUpdates().ObjectAdded(inGroup);
    EXPECT_EQ(UID(inGroup), 1) << "a group of the user's is no plug-in object";
}

TEST_F(UniqueNumbers, VoidsCountSeparatelyIntoIDAndItsText) {
    Create("QV_DuctComponent");
    HostObject* opening = Create("QV_Void");
    EXPECT_EQ(ID(opening), 1);
    EXPECT_EQ(StrID(opening), "1");
    // The void made in between took 1 from its own counter, so this duct gets 2 and not 3.
    EXPECT_EQ(UID(Create("QV_DuctComponent")), 2);
    EXPECT_EQ(ID(Create("QV_Void")), 2);
}

TEST_F(UniqueNumbers, AClearedVoidIsRenumberedOnChangeOnlyWhenItsTextSaysMinusOne) {
    HostObject* opening = Create("QV_Void");
    app.ObjectUpdates().SendState(opening, VazavaZerev::Extension::kObjectState_AddedToDrawing);
    // Clearing touches only ID; strID still says "1", and the change below goes by that text, so
    // an ID of -1 is not enough for a new number.
    EXPECT_EQ(ID(opening), -1);
    EXPECT_EQ(StrID(opening), "1");

    app.ObjectUpdates().ObjectChanged(opening);
    EXPECT_EQ(ID(opening), -1);

    VWParametricObj(opening).SetParamString("strID", "-1");
    app.ObjectUpdates().ObjectChanged(opening);
    // With the text at "-1" the change draws the next number, 2, and writes it to both fields.
    EXPECT_EQ(ID(opening), 2);
    EXPECT_EQ(StrID(opening), "2");
}

} // namespace

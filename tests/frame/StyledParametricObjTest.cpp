// The plug-in style operations of event sinks and panes: which objects are styled or are a style being
// edited, which rows a style hides, the settings written when a style is made, and the default answers.

#include "ShapePaneTestType.h"
#include "frame/VWStyledParametricObj.h"

#include <optional>

namespace {

using namespace ShapePaneTesting;
using Standin::Document;

// Checks the static style operations on three objects of one type: one that follows a style, the
// style's own instance and one without style. The set-up makes the style from the fixture's
// object, which follows it from then on. Tests then write settings into the style and see how they
// steer the rows of a pane, or let the finalizing call write them and read them back.
class StyledParametricObjTest : public ShapePaneFixture {
protected:
    enum : int { kFlow = 1, kCount = 2, kNote = 3, kAbout = 4 };

    void SetUp() override {
        ShapePaneFixture::SetUp();
        plain = app.SDK().CreateCustomObject("QV_PaneTest", {}, 0);
        style = app.Doc().CreatePluginStyle(object, "Pane style");
        ASSERT_NE(style, nullptr);
        // Members come from the style's own content, and at() throws if there is none, so a style
        // without an instance fails here rather than later.
        own = Document::Members(style).at(0);
    }

    // Gives nullopt when the style keeps no setting for the parameter, which is different from a
    // kept setting of 0.
    std::optional<int16_t> Setting(const char* parameter) {
        return Document::StyleSettingOf(style, parameter);
    }

    MCObjectHandle plain = nullptr; // follows no style
    HostObject* style = nullptr;    // followed by the fixture's object
    HostObject* own = nullptr;      // the style's own instance
};

TEST_F(StyledParametricObjTest, StyledObjectsAndTheStyleBeingEdited) {
    MCObjectHandle orphan = app.SDK().CreateCustomObject("QV_PaneTest", {}, 0);
    // The style is made from the object and deleted at once, so the object has followed a style
    // that no longer exists.
    app.Doc().Delete(app.Doc().CreatePluginStyle(orphan, "Gone style"));
    HostObject* inDefinition = app.SDK().CreateCustomObject("QV_PaneTest", {}, 0);
    // This object sits inside a definition that is no plug-in style, so being in a definition
    // alone must not count as editing a style.
    app.Doc().MoveToContainer(inDefinition, app.Doc().CreateSymbolDefinition("Not a style"));
    struct Case {
        const char* what;
        MCObjectHandle object;
        bool styled;
        bool edited;
    };
    const Case cases[] = {
        {"none", nullptr, false, false},
        {"plain", plain, false, false},
        {"follows a style", object, true, false},
        {"the style's own instance", own, true, true},
        {"its style was deleted", orphan, false, false},
        {"unstyled in a symbol definition", inDefinition, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(VWStyledParametricObj::ObjectIsStyled(c.object), c.styled);
        EXPECT_EQ(VWStyledParametricObj::StyleIsEdited(c.object), c.edited);
    }
}

TEST_F(StyledParametricObjTest, RowsFixedByTheStyleShowOnlyWhileTheStyleIsEdited) {
    edit->AddParamWidget(kFlow, "Flow");
    edit->AddParamWidget(kCount, "Count");
    edit->AddParamWidget(kNote, "Note");
    edit->AddWidget(kAbout, kWidgetStaticText, "About");
    // The three settings differ on purpose: only 1 hides a row of a styled object, while 0 and 2
    // leave it visible. "Shape" gets none, to cover a parameter the style says nothing about.
    Document::SetStyleSetting(style, "Flow", 1);
    Document::SetStyleSetting(style, "Count", 0);
    Document::SetStyleSetting(style, "Note", 2);
    struct Case {
        const char* what;
        MCObjectHandle object;
        bool styled;
        bool edited;
        const char* parameter;
        int widgetID;
        bool visible;
    };
    const Case cases[] = {
        {"unstyled, fixed parameter", plain, false, false, "Flow", kFlow, true},
        {"unstyled, whatever the edited flag", plain, false, true, "Flow", kFlow, true},
        {"unstyled, no parameter", plain, false, false, "", kAbout, true},
        {"styled, setting 1", object, true, false, "Flow", kFlow, false},
        {"styled, setting 1, letter case", object, true, false, "FLOW", kFlow, false},
        {"styled, setting 0", object, true, false, "Count", kCount, true},
        {"styled, setting 2", object, true, false, "Note", kNote, true},
        {"styled, no setting kept", object, true, false, "Shape", kNote, true},
        {"styled, no parameter", object, true, false, "", kAbout, false},
        {"style edited, setting 1", own, true, true, "Flow", kFlow, true},
        {"style edited, no parameter", own, true, true, "", kAbout, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The flag starts as the opposite of the expected value, so a call that leaves it alone
        // fails. The operation has to show rows as well as hide them.
        Row(c.widgetID).Record().fVisible = !c.visible;
        VWStyledParametricObj::UpdateWidgetVisibility(c.object, rows.get(), c.styled, c.edited, c.parameter,
                                                      c.widgetID);
        EXPECT_EQ(Row(c.widgetID).Record().fVisible, c.visible);
    }
    // Without a widgets provider, or with an ID that has no row, the call must simply return;
    // there is no result to compare.
    VWStyledParametricObj::UpdateWidgetVisibility(object, nullptr, true, false, "Flow", kFlow);
    VWStyledParametricObj::UpdateWidgetVisibility(object, rows.get(), true, false, "Flow", 99);
}

TEST_F(StyledParametricObjTest, FinalizingANewStyleWritesEachParametersSetting) {
    // The old value 5 must be replaced by 0, although the list below spells the name "count":
    // names match whatever their letter case.
    Document::SetStyleSetting(style, "Count", 5);
    const std::vector<sStyleParameter> parameters = {
        {"Flow", 1}, {"count", 0}, {"Note", 2}, {"Flow", 0}, {"NoSuchParameter", 1}};
    // The list is applied in order, so "Flow" becomes 1 first and ends as 0. The unknown name is
    // skipped and does not change the result 0.
    EXPECT_EQ(VWStyledParametricObj::OnFinalizeCreatePluginStyle(own, parameters), 0);
    EXPECT_EQ(Setting("Flow"), 0) << "the last setting of a parameter wins";
    EXPECT_EQ(Setting("Count"), 0);
    EXPECT_EQ(Setting("Note"), 2);
    EXPECT_EQ(Setting("NoSuchParameter"), std::nullopt);

    EXPECT_EQ(VWStyledParametricObj::OnFinalizeCreatePluginStyle(plain, parameters), 0)
        << "an object without style has nothing to write";
    EXPECT_EQ(VWStyledParametricObj::OnFinalizeCreatePluginStyle(nullptr, parameters), 0);
    // Five list entries leave three settings: the repeated "Flow" shares one, and the unknown
    // parameter adds none.
    EXPECT_EQ(style->styleSettings.size(), 3u);
}

TEST_F(StyledParametricObjTest, SinksWithNothingToDoAnswerTheDefaults) {
    struct Case {
        const char* event;
        // The default answers are static functions of the same signature, so plain function
        // pointers can hold them.
        int32_t (*answer)(MCObjectHandle);
        int32_t expected;
    };
    const Case cases[] = {
        {"edit style", &VWStyledParametricObj::OnEditPluginStyle_Default, -10},
        {"create style", &VWStyledParametricObj::OnCreatePluginStyle_Default, 0},
        {"update styled object", &VWStyledParametricObj::OnUpdateStyledObject_Default, 8},
        {"finalize create style", &VWStyledParametricObj::OnFinalizeCreatePluginStyle_Default, 8},
        {"finalize update styled object", &VWStyledParametricObj::OnFinalizeUpdateStyledObject_Default, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // The answer depends on the event only: an object and null must give the same number.
        EXPECT_EQ(c.answer(object), c.expected);
        EXPECT_EQ(c.answer(nullptr), c.expected);
    }
}

} // namespace

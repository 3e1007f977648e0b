// The select-similar command run as the host runs it, by item: which objects end selected, which undo event
// the command leaves, and how undoing it brings back the selection it replaced.

#include "frame/CMenu_SelectSimilar.h"
#include "support/HostFixture.h"

namespace {

using Standin::Document;
using ::testing::IsEmpty;

// Builds small drawings of ducts, pipes and lines, selects some of them, runs the select-similar
// command and checks which objects are selected afterwards. Most runs go through RunExtensionMenu
// with an item number, which settles where the command searches; the undo test calls SelectSimilar
// directly with a traversal option. The selection belongs to the document and outlives a run, so
// tests that run the command repeatedly clear it and set it anew each time. Duct, Pipe and Line
// make the objects, and Selected reads the outcome.
class SelectSimilarCommand : public HostFixture {
protected:
    // A duct is a plug-in object made from a 3D path, here 1000 long in the x direction. Different
    // x values keep several ducts apart.
    HostObject* Duct(double x) {
        HostObject* path = app.Doc().CreateObject(ObjectKinds::Polygon3D);
        path->points = {{x, 0, 2800}, {x + 1000, 0, 2800}};
        return app.SDK().CreateCustomObjectPath("QV_DuctComponent", path);
    }
    HostObject* Pipe(double x) {
        HostObject* path = app.Doc().CreateObject(ObjectKinds::Polygon3D);
        path->points = {{x, 500, 2800}, {x + 1000, 500, 2800}};
        return app.SDK().CreateCustomObjectPath("QV_PipeComponent", path);
    }
    HostObject* Line(double y) { return app.SDK().CreateLine({0, y}, {1000, y}); }

    // The result follows the order of the given list and not the order of selection, so expected
    // lists must be written in that same order.
    std::vector<HostObject*> Selected(const std::vector<HostObject*>& among) {
        std::vector<HostObject*> selected;
        for (HostObject* object : among)
            if (app.SDK().IsSelected(object))
                selected.push_back(object);
        return selected;
    }
};

TEST_F(SelectSimilarCommand, AnObjectQualifiesByTheStyleItFollowsAsTheFirstDoes) {
    enum class Style { None, First, Other };
    struct Case {
        const char* what;
        Style first;
        Style candidate;
        bool qualifies;
    } const cases[] = {
        {"neither styled", Style::None, Style::None, true},
        {"both of the same style", Style::First, Style::First, true},
        {"both styled, by different styles", Style::First, Style::Other, false},
        {"only the first styled", Style::First, Style::None, false},
        {"only the candidate styled", Style::None, Style::First, false},
    };
    // The two source ducts stay in the drawing during all cases, but only first and candidate are
    // checked. Making a style from an object also makes that object follow it, so the sources
    // count as styled ducts.
    HostObject* styleSource = Duct(-5000);
    HostObject* otherSource = Duct(-3000);
    HostObject* firstStyle = app.Doc().CreatePluginStyle(styleSource, "Supply");
    HostObject* otherStyle = app.Doc().CreatePluginStyle(otherSource, "Exhaust");
    ASSERT_NE(firstStyle, nullptr);
    ASSERT_NE(otherStyle, nullptr);
    const auto styleOf = [&](Style style) {
        // Style::None gives a null style, which SetPluginStyle is expected to accept for an object
        // that shall follow no style.
        return style == Style::First ? firstStyle : style == Style::Other ? otherStyle : nullptr;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HostObject* first = Duct(0);
        HostObject* candidate = Duct(2000);
        ASSERT_TRUE(app.Doc().SetPluginStyle(first, styleOf(c.first)));
        ASSERT_TRUE(app.Doc().SetPluginStyle(candidate, styleOf(c.candidate)));
        // Only first may be selected when the command runs, because the selected object decides
        // what counts as similar.
        app.SDK().DeselectAll();
        app.SDK().SetSelected(first, true);

        ASSERT_TRUE(app.RunExtensionMenu("QV_SelectSimilar", 1));

        EXPECT_TRUE(app.SDK().IsSelected(first));
        EXPECT_EQ(app.SDK().IsSelected(candidate), c.qualifies);
        // The pair is removed so that the next case starts without ducts left from this one, which
        // could otherwise match as well.
        app.Doc().Delete(first);
        app.Doc().Delete(candidate);
    }
}

TEST_F(SelectSimilarCommand, APlugInObjectFindsItsTypeAndAHostObjectItsKind) {
    HostObject* duct = Duct(0);
    HostObject* otherDuct = Duct(2000);
    HostObject* pipe = Pipe(0);
    HostObject* line = Line(0);
    HostObject* otherLine = Line(100);
    HostObject* rectangle = app.SDK().CreateRectangle({0, 0}, {10, 10});
    const std::vector<HostObject*> all{duct, otherDuct, pipe, line, otherLine, rectangle};

    // The duct is both created and selected before the line, so it sets what is searched for. The
    // pipe is a plug-in object too but of another type, so it must stay unselected.
    app.SDK().SetSelected(duct, true);
    app.SDK().SetSelected(line, true);
    ASSERT_TRUE(app.RunExtensionMenu("QV_SelectSimilar", 1));
    EXPECT_EQ(Selected(all), (std::vector<HostObject*>{duct, otherDuct}))
        << "the line selected last is dropped";

    app.SDK().DeselectAll();
    // A line is a host object and is matched by its kind alone: the other line joins, the
    // rectangle does not.
    app.SDK().SetSelected(otherLine, true);
    ASSERT_TRUE(app.RunExtensionMenu("QV_SelectSimilar", 1));
    EXPECT_EQ(Selected(all), (std::vector<HostObject*>{line, otherLine}));
}

// Item 1 searches every layer (traversal 3), item 2 the unlocked objects of the active layer (1), any other
// item every object of every layer and container (-1).
TEST_F(SelectSimilarCommand, EachItemSearchesWithItsTraversalOption) {
    HostObject* selected = Line(0);
    HostObject* selectedToo = Line(100);
    HostObject* unselected = Line(200);
    HostObject* locked = Line(250);
    // The lock sets item 2 apart: this line lies on the active layer like the first three, but
    // that search takes only unlocked objects.
    app.SDK().SetLocked(locked, true);
    HostObject* grouped = Line(300);
    HostObject* group = app.SDK().CreateGroup();
    // Inside the group, this line is out of reach for items 1 and 2 and is found only by the
    // search through containers.
    ASSERT_TRUE(app.SDK().AddObjectToContainer(grouped, group));
    HostObject* designLayer = app.Doc().ActiveLayer();
    // New objects go to the active layer, so "Other" is made active just while its line is drawn.
    // The first layer must be active again before the runs, or item 2 would search the wrong one.
    ASSERT_TRUE(app.Doc().SetActiveLayer(app.Doc().CreateLayer("Other")));
    HostObject* otherLayer = Line(400);
    ASSERT_TRUE(app.Doc().SetActiveLayer(designLayer));
    const std::vector<HostObject*> lines{selected, selectedToo, unselected, locked, grouped, otherLayer};

    struct Case {
        int32_t item;
        std::vector<HostObject*> selectedAfter;
    } const cases[] = {
        {1, {selected, selectedToo, unselected, locked, otherLayer}},
        {2, {selected, selectedToo, unselected}},
        {3, lines},
        {0, lines},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        app.SDK().DeselectAll();
        app.SDK().SetSelected(selected, true);
        app.SDK().SetSelected(selectedToo, true);
        ASSERT_TRUE(app.RunExtensionMenu("QV_SelectSimilar", c.item));
        EXPECT_EQ(Selected(lines), c.selectedAfter);
    }
}

TEST_F(SelectSimilarCommand, NothingSelectedShowsTheAlertAndLeavesNoUndoEvent) {
    Duct(0);
    Line(0);
    // The saved drawing is compared with a second save after the command, so a change that left no
    // undo event would show up too.
    const auto drawing = app.Doc().Save();
    ASSERT_TRUE(app.RunExtensionMenu("QV_SelectSimilar", 1));
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(app.Alerts()[0].kind, Standin::AlertRecord::Kind::Critical);
    EXPECT_EQ(app.Alerts()[0].text.GetStdString(), "No suitable objects are selected.");
    EXPECT_THAT(app.Doc().Journal().Events(), IsEmpty());
    EXPECT_EQ(app.Doc().Save(), drawing);
}

TEST_F(SelectSimilarCommand, LeavesOneNamedEventWhoseUndoBringsBackThePreviousSelection) {
    HostObject* duct = Duct(0);
    HostObject* otherDuct = Duct(2000);
    HostObject* line = Line(0);
    const std::vector<HostObject*> all{duct, otherDuct, line};
    app.SDK().SetSelected(duct, true);
    app.SDK().SetSelected(line, true);

    // The argument here is the traversal option and not a menu item: 3 searches every layer, as
    // item 1 does.
    Zeruzid::CMenu_SelectSimilar_EventSink::SelectSimilar(3);
    ASSERT_EQ(app.Doc().Journal().Events().size(), 1u);
    EXPECT_EQ(app.Doc().Journal().Events()[0].name.GetStdString(), "Select Similar");
    EXPECT_EQ(app.Doc().Journal().Events()[0].method, 21);
    EXPECT_EQ(Selected(all), (std::vector<HostObject*>{duct, otherDuct}));

    // The command has replaced the selection, so the mixed one is set up again. Undo then has a
    // state to return to that differs from the command's result.
    app.SDK().DeselectAll();
    app.SDK().SetSelected(duct, true);
    app.SDK().SetSelected(line, true);
    // Undo support is switched on before the command runs, so that UndoAndRemove has the command's
    // selection change to take back.
    app.SDK().SupportUndoAndRemove();
    Zeruzid::CMenu_SelectSimilar_EventSink::SelectSimilar(3);
    EXPECT_EQ(Selected(all), (std::vector<HostObject*>{duct, otherDuct}));
    app.SDK().UndoAndRemove();
    // The duct was selected before and after, so the proof lies in the other two: the line is back
    // and the second duct is dropped.
    EXPECT_EQ(Selected(all), (std::vector<HostObject*>{duct, line}));
}

} // namespace

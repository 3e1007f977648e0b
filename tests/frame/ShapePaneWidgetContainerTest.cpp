// The widget container of Object-Info panes: widget ids, names, twins and the routing of the pane's events,
// against the host's row store of a test object type.

#include "ShapePaneTestType.h"
#include "frame/CShapePaneWidgetCustomPopup.h"
#include "frame/CShapePaneWidgetDuplicateStatic.h"
#include "frame/CShapePaneWidgetParam.h"
#include "frame/CShapePaneWidgetRaw.h"
#include "frame/CShapePaneWidgetUnit.h"

namespace {

using namespace ShapePaneTesting;
using VWFC::Definitions::eCustomUnit_Flow;

// A plain row that writes what happens to it into a shared log and answers transfers as told.
class ProbeWidget : public CShapePaneWidgetRaw {
public:
    // The base class is initialised before the members, so the label is read from name before
    // std::move empties it into fName. The log is held by reference and has to outlive the widget,
    // because the destructor still writes to it.
    ProbeWidget(std::string name, std::vector<std::string>& log, bool handlesTransfer = false)
        : CShapePaneWidgetRaw(kWidgetButton, TXString(name.c_str())), fName(std::move(name)), fLog(log),
          fHandlesTransfer(handlesTransfer) {}
    // Makes the moment and order of destruction visible, which is how the tests check that the
    // container owns its widgets and when it lets go of them.
    ~ProbeWidget() override { fLog.push_back("destroy " + fName); }

    // Claims the change whatever id it carries, so a container that stopped at the first true
    // would leave the later probes out of the log.
    bool OnWidgetChange(MCObjectHandle, SShapePaneWidgetOnWidgetChange&, bool& needsReset) override {
        fLog.push_back("change " + fName);
        needsReset = true;
        return true;
    }
    // Logs before it decides, so the log shows which widgets the walk visited, including those
    // that declined. True needs both the constructor's flag and a request that IsOwnRequest
    // accepts.
    bool TransferValue(bool, SShapePaneWidgetTransferValue& request) override {
        fLog.push_back("transfer " + fName);
        return fHandlesTransfer && IsOwnRequest(request);
    }
    void Update(MCObjectHandle, IWidgetsProvider*) override { fLog.push_back("update " + fName); }

private:
    std::string fName;
    std::vector<std::string>& fLog;
    bool fHandlesTransfer;
};

class ShapePaneWidgetContainerTest : public ShapePaneFixture {
protected:
    // Lists the ids in the container's own order, which can differ from numeric order once a name
    // has been replaced. A widget added without a row appears as 0.
    static std::vector<int> IdsInOrder(const CShapePaneWidgetContainer& pane) {
        std::vector<int> ids;
        pane.ForEachWidget(
            [&](CAbstractShapePaneWidgetBase* widget) { ids.push_back(widget->GetWidgetID()); });
        return ids;
    }

    std::vector<std::string> log; // outlives the widgets, which write into it when destroyed
    // Members are destroyed in reverse order of declaration. Declared above log, this container
    // would destroy its probes after the vector they write to is gone.
    CShapePaneWidgetContainer widgets;
};

TEST_F(ShapePaneWidgetContainerTest, IdsCountFromOneInTheOrderOfAddingAndRowsCarryThem) {
    const char* names[] = {"A", "B", "C", "D", "E"};
    for (const char* name : names) {
        const CWidgetsEditProvider::CWidget row =
            widgets.AddWidget(*edit, 2, name, new CShapePaneWidgetRaw(kWidgetDivider, name), 0);
        EXPECT_TRUE(row.IsValid()) << name;
    }
    EXPECT_EQ(IdsInOrder(widgets), (std::vector<int>{1, 2, 3, 4, 5}));
    for (int id = 1; id <= 5; ++id) {
        SCOPED_TRACE(id);
        const SShapePaneWidget* row = widgets.GetWidget(rows.get(), names[id - 1]);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->fWidgetID, id);
        EXPECT_EQ(row->fIndent, 2);
        EXPECT_EQ(row->fLabel, names[id - 1]);
        EXPECT_EQ(widgets.GetWidget(names[id - 1])->GetContainer(), &widgets);
    }
    EXPECT_EQ(widgets.GetWidget("A_StaticDouble"), nullptr) << "group key 0 makes no twin";
}

TEST_F(ShapePaneWidgetContainerTest, ANullWidgetAddsNoRowAndTakesNoId) {
    // Both overloads are tried with null, one with a row provider and one without. The real widget
    // added next gets id 1, which shows that neither attempt used up a number.
    EXPECT_FALSE(widgets.AddWidget(*edit, 0, "Nothing", nullptr, 0).IsValid());
    EXPECT_EQ(widgets.AddWidget("Nothing", nullptr, 0), nullptr);
    widgets.AddWidget(*edit, 0, "A", new CShapePaneWidgetRaw(kWidgetDivider, "A"), 0);
    EXPECT_EQ(rows->All().size(), 1u);
    EXPECT_EQ(IdsInOrder(widgets), std::vector<int>{1});
    EXPECT_EQ(widgets.GetWidget("Nothing"), nullptr);
}

TEST_F(ShapePaneWidgetContainerTest, ANameAddedAgainKeepsItsPlaceWithTheNewWidgetAndANewId) {
    widgets.AddWidget(*edit, 0, "Width", new ProbeWidget("first", log), 0);
    widgets.AddWidget(*edit, 0, "Height", new ProbeWidget("height", log), 0);
    // "width" matches "Width" because names ignore letter case, so this replaces the first widget
    // instead of adding a third. The new widget takes the next id, 3, but stays in the first
    // place, giving the order 3, 2. The old widget is destroyed during the call, as the log shows
    // right after it.
    widgets.AddWidget(*edit, 0, "width", new ProbeWidget("second", log), 0);

    EXPECT_EQ(log, std::vector<std::string>{"destroy first"});
    EXPECT_EQ(IdsInOrder(widgets), (std::vector<int>{3, 2})) << "the old id 1 is not reused";
    EXPECT_TRUE(widgets.IsWidget(3, "Width"));
    EXPECT_FALSE(widgets.IsWidget(1, "Width"));
}

TEST_F(ShapePaneWidgetContainerTest, NamesIgnoreLetterCase) {
    // The pointer is kept only to compare identity below; the container owns the widget once it is
    // added.
    CAbstractShapePaneWidgetBase* width = new CShapePaneWidgetRaw(kWidgetDivider, "W");
    // Five filler rows take ids 1 to 5, so that Width gets 6 and the table can pair its name with
    // a neighbouring id that exists but belongs to another widget.
    for (int i = 0; i < 5; ++i)
        widgets.AddWidget(*edit, 0, ("Row" + std::to_string(i)).c_str(),
                          new CShapePaneWidgetRaw(kWidgetDivider, ""), 0);
    widgets.AddWidget(*edit, 0, "Width", width, 0);                                       // id 6
    widgets.AddWidget(*edit, 0, "Länge", new CShapePaneWidgetRaw(kWidgetDivider, ""), 0); // id 7

    struct Case {
        int id;
        const char* name;
        bool isWidget;
    };
    // Id and name must belong to the same widget: 7 with "Width" fails although both exist. An
    // unknown name must not pass for id 0. Prefixes, longer names and a trailing space do not
    // match, while "LÄNGE" does, so case folding has to cover letters beyond ASCII without
    // treating "a" as "ä".
    const Case cases[] = {
        {6, "Width", true},   {6, "WIDTH", true},   {6, "wIdTh", true},   {7, "Width", false},
        {5, "Width", false},  {6, "Height", false}, {0, "Height", false}, {6, "Wid", false},
        {6, "Widths", false}, {6, "Width ", false}, {7, "LÄNGE", true},   {7, "länge", true},
        {7, "Lange", false},  {7, "Läng", false},   {6, "Länge", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(widgets.IsWidget(c.id, c.name), c.isWidget) << c.id << " " << c.name;
    EXPECT_EQ(widgets.GetWidget("WIDTH"), width);
    EXPECT_EQ(widgets.GetWidget(rows.get(), "width"), rows->GetWidgetByID(6));
    EXPECT_EQ(widgets.GetWidget(nullptr, "Width"), nullptr);
    EXPECT_EQ(widgets.GetWidget(rows.get(), "Height"), nullptr);
}

TEST_F(ShapePaneWidgetContainerTest, EventsVisitTheWidgetsInOrder) {
    widgets.AddWidget(*edit, 0, "A", new ProbeWidget("A", log), 0);
    widgets.AddWidget(*edit, 0, "B", new ProbeWidget("B", log, true), 0);
    widgets.AddWidget(*edit, 0, "C", new ProbeWidget("C", log), 0);

    widgets.Update(object, rows.get());
    SShapePaneWidgetOnWidgetChange change;
    // The change names only widget 1, yet B and C are expected to log it too: the container leaves
    // it to the widgets to tell whether a change concerns them.
    change.fWidgetID = 1;
    bool needsReset = false;
    widgets.OnWidgetChange(object, change, needsReset);
    EXPECT_TRUE(needsReset);
    EXPECT_EQ(log, (std::vector<std::string>{"update A", "update B", "update C", "change A", "change B",
                                             "change C"}))
        << "a change reaches every widget whatever they answer";

    log.clear();
    // A logs the request and declines, B accepts its own id 2, and C is not reached.
    EXPECT_TRUE(Transfer(widgets, 2, true));
    EXPECT_EQ(log, (std::vector<std::string>{"transfer A", "transfer B"}))
        << "the walk ends at the widget that "
           "handled the request";
    log.clear();
    // No widget has id 9. B is willing to handle transfers but the id is not its own, so the walk
    // passes all three probes and the container answers false.
    EXPECT_FALSE(Transfer(widgets, 9, true));
    EXPECT_EQ(log.size(), 3u);
}

// Each typed look-up finds only a widget of its own kind; a unit widget and a read-only twin are of none of
// the three.
TEST_F(ShapePaneWidgetContainerTest, TypedLookUpsFindOnlyAWidgetOfTheirKind) {
    // The raw pointers serve to compare identity in the table; the container takes ownership of
    // the widgets when they are added.
    auto* param = new CShapePaneWidgetParam("Note");
    auto* raw = new CShapePaneWidgetRaw(kWidgetButton, "Press");
    auto* popup = new CShapePaneWidgetCustomPopup("Shape", {}, eCustomPopup_Shapes, false);
    widgets.AddWidget(*edit, 0, "Note", param, 0);
    widgets.AddWidget(*edit, 0, "Press", raw, 0);
    widgets.AddWidget(*edit, 0, "Shape", popup, 0);
    // The group key 7 is there to produce the twin "Flow_StaticDouble", which the table then looks
    // up by each kind.
    widgets.AddWidget(*edit, 0, "Flow",
                      new CShapePaneWidgetUnit(eCustomUnit_Flow, "Flow", "Flow", MEP::kDisciplineNone), 7);

    struct Case {
        const char* name;
        CAbstractShapePaneWidgetBase* param;
        CAbstractShapePaneWidgetBase* raw;
        CAbstractShapePaneWidgetBase* popup;
    };
    const Case cases[] = {
        {"Note", param, nullptr, nullptr},      {"NOTE", param, nullptr, nullptr},
        {"Press", nullptr, raw, nullptr},       {"Shape", nullptr, nullptr, popup},
        {"Flow", nullptr, nullptr, nullptr},    {"Flow_StaticDouble", nullptr, nullptr, nullptr},
        {"Missing", nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(widgets.GetParamWidget(c.name), c.param);
        EXPECT_EQ(widgets.GetRawWidget(c.name), c.raw);
        EXPECT_EQ(widgets.GetCustomPopupWidget(c.name), c.popup);
    }
    // Without this check the three null results for the twin would also pass if no twin had been
    // made.
    ASSERT_NE(widgets.GetWidget("Flow_StaticDouble"), nullptr) << "the twin is there, of no kind looked up";
}

TEST_F(ShapePaneWidgetContainerTest, TheWidgetsAreDestroyedInTheOrderOfAdding) {
    {
        // The inner scope ends the container's life before the log is read. The fixture's own
        // container stays empty in this test and adds nothing to the log.
        CShapePaneWidgetContainer owner;
        for (const char* name : {"A", "B", "C"})
            owner.AddWidget(*edit, 0, name, new ProbeWidget(name, log), 0);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"destroy A", "destroy B", "destroy C"}));
}

TEST_F(ShapePaneWidgetContainerTest, ATransferForAUnitWidgetPassesTheParameterWidgetBeforeIt) {
    widgets.AddWidget(*edit, 0, "Note", new CShapePaneWidgetParam("Note"), 0);
    widgets.AddWidget(*edit, 0, "Flow",
                      new CShapePaneWidgetUnit(eCustomUnit_Flow, "Flow", "Flow", MEP::kDisciplineNone), 0);
    SetParam("Note", "hello");
    SetParam("Flow", "12.5");

    // The request is fulfilled although the answer is false, so false from the container does not
    // mean that the row was left unfilled.
    EXPECT_FALSE(Transfer(widgets, 1, true)) << "a parameter widget fills its row and lets the walk go on";
    EXPECT_EQ(Text(1), "hello");
    EXPECT_TRUE(Transfer(widgets, 2, true));
    // With kDisciplineNone the stored 12.5 appears unconverted, followed by a space and no unit
    // mark.
    EXPECT_EQ(Text(2), "12.5 ");
    // The walk for id 2 starts at the parameter widget again, which must leave its own row as it
    // was.
    EXPECT_EQ(Text(1), "hello");
    EXPECT_FALSE(Transfer(widgets, 3, true)) << "no widget holds id 3";
}

// Widgets added with a group key get read-only twins that can take the place of their sources.
constexpr unsigned long kGroup = 5;

class StaticTwinTest : public ShapePaneWidgetContainerTest {
protected:
    // The base has to run first because the rows are added through edit, which it creates.
    void SetUp() override {
        ShapePaneWidgetContainerTest::SetUp();
        AddTwinnedRows(widgets);
    }
    // Note (1, twin 2), Divider (3), Flow (4, twin 5), Count (6).
    void AddTwinnedRows(CShapePaneWidgetContainer& pane) {
        param = new CShapePaneWidgetParam("Note", "Remark");
        pane.AddWidget(*edit, 1, "Note", param, kGroup);
        // Carries the group key but is a plain row, so it takes only id 3 and Flow follows with 4.
        pane.AddWidget(*edit, 0, "Divider", new CShapePaneWidgetRaw(kWidgetDivider, "D"), kGroup);
        unit = new CShapePaneWidgetUnit(eCustomUnit_Flow, "Flow", "Flow", MEP::kDisciplineNone);
        pane.AddWidget(*edit, 2, "Flow", unit, kGroup);
        pane.AddWidget(*edit, 0, "Count", new CShapePaneWidgetParam("Count"), 0);
    }
    bool Visible(int32_t id) { return Row(id).Record().fVisible; }

    // These point into the container that AddTwinnedRows filled last. That container owns the
    // widgets, so the pointers are good only as long as it keeps them.
    CShapePaneWidgetParam* param = nullptr;
    CShapePaneWidgetUnit* unit = nullptr;
};

TEST_F(StaticTwinTest, ParameterAndUnitWidgetsGetATwinWithTheNextId) {
    EXPECT_EQ(IdsInOrder(widgets), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(widgets.GetWidget("Divider_StaticDouble"), nullptr) << "other kinds get no twin";
    EXPECT_EQ(widgets.GetWidget("Count_StaticDouble"), nullptr);
    EXPECT_TRUE(param->HasCustomValueTransfer());
    struct Case {
        const char* name;
        int32_t id;
        const char* label;
        int32_t indent;
    };
    // A twin copies label and indent from its source: "Remark" is the label given to the widget,
    // not the parameter's name. The second name is in lower case to show that the generated names
    // ignore letter case as well.
    for (const Case& c :
         {Case{"Note_StaticDouble", 2, "Remark", 1}, Case{"flow_staticdouble", 5, "Flow", 2}}) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(widgets.IsWidget(c.id, c.name));
        const SShapePaneWidget* row = widgets.GetWidget(rows.get(), c.name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->fType, kWidgetStaticTextParam);
        EXPECT_EQ(row->fLabel, c.label);
        EXPECT_EQ(row->fIndent, c.indent);
    }
}

TEST_F(StaticTwinTest, TheTwinTakesThePlaceOfAVisibleSource) {
    // Everything is hidden first so that a row visible afterwards can only have been shown by
    // Update.
    for (int32_t id = 1; id <= 6; ++id)
        Row(id).Record().fVisible = false;
    widgets.Update(object, rows.get());
    EXPECT_TRUE(Visible(1)) << "update shows a parameter source";
    EXPECT_TRUE(Visible(2));
    EXPECT_FALSE(Visible(4)) << "update leaves a unit source alone";
    EXPECT_TRUE(Visible(5));

    struct Step {
        unsigned long key;
        bool showStatic;
        bool note, noteTwin, flowTwin;
    };
    // The unit source stays hidden, so its twin never shows after the first switch.
    const Step steps[] = {
        {0, true, true, true, true},         // key 0 does nothing
        {7, true, true, true, true},         // nor does a key no widget carries
        {kGroup, false, true, false, false}, // the source stays as it was, the twin hides
        {kGroup, true, false, true, false},  // a visible source gives its place to the twin
        {kGroup, true, false, false, false}, // the source is hidden now, so the twin hides too
    };
    // The steps share one set of rows, so each starts from the visibility the previous one left.
    // Step four finds Note visible, hides it and shows the twin; step five makes the same call,
    // finds Note hidden and hides the twin too. Switching twice is therefore not the same as
    // switching once. Update, as checked above, is what makes a hidden parameter source visible
    // again.
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "key " << s.key << " showStatic " << s.showStatic);
        widgets.SetDoubleWithStaticVisibility(rows.get(), s.key, s.showStatic);
        EXPECT_EQ(Visible(1), s.note);
        EXPECT_EQ(Visible(2), s.noteTwin);
        EXPECT_EQ(Visible(5), s.flowTwin);
        EXPECT_FALSE(Visible(4));
    }
    widgets.SetDoubleWithStaticVisibility(nullptr, kGroup, true); // without rows nothing happens
}

TEST_F(StaticTwinTest, ATwinTransfersItsSourceThroughItsOwnRow) {
    SetParam("Note", "shown twice");
    SetParam("Flow", "3");
    // The answer is that of the source behind the twin: false from the parameter widget, true from
    // the unit widget below. In both cases the twin's own row is filled and the source's row stays
    // empty.
    EXPECT_FALSE(Transfer(widgets, 2, true)) << "the parameter source lets the walk go on";
    EXPECT_EQ(Text(2), "shown twice");
    EXPECT_EQ(Text(1), "");
    EXPECT_TRUE(Transfer(widgets, 5, true)) << "the unit source answers for its twin";
    EXPECT_EQ(Text(5), "3 ");
    EXPECT_EQ(Text(4), "");

    // The other direction: text placed in row 2 is written to Note, the parameter of the twin's
    // source, although no parameter bears the twin's name.
    Row(2).SetText(0, "typed");
    Transfer(widgets, 2, false);
    EXPECT_EQ(Param("Note"), "typed");
}

// A name given again takes its twin away with the widget it replaces; only a parameter or unit widget
// added with a group key gets a new twin, in the old twin's place.
TEST_F(StaticTwinTest, ANameGivenAgainTakesTheOldTwinAwayWithItsSource) {
    // AddTwinnedRows uses up ids 1 to 6, so a replacement with a row gets 7 and its twin 8, in the
    // first two places. Without a new twin the old twin's place closes up and Divider comes
    // second. A replacement without a row has id 0 and gets no twin, even with a group key.
    struct Case {
        const char* what;
        bool withRow;
        unsigned long groupKey;
        bool parameter;
        std::vector<int> ids;
        int32_t twinID; // 0: no twin
    };
    const Case cases[] = {
        {"parameter with group key", true, kGroup, true, {7, 8, 3, 4, 5, 6}, 8},
        {"parameter without group key", true, 0, true, {7, 3, 4, 5, 6}, 0},
        {"plain row with group key", true, kGroup, false, {7, 3, 4, 5, 6}, 0},
        {"parameter without row", false, kGroup, true, {0, 3, 4, 5, 6}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh row store per case keeps rows of the fixture or an earlier case from answering
        // to the same ids. The edit provider is built on the store, so it has to be renewed after
        // it.
        rows = std::make_unique<Standin::ObjectInfoRows>(app.SDK(),
                                                         app.SDK().GetParametricFormat("QV_PaneTest"));
        edit = std::make_unique<CWidgetsEditProvider>(*rows);
        CShapePaneWidgetContainer pane;
        AddTwinnedRows(pane);
        // The branches yield pointers to different classes; casting one to the common base gives
        // the conditional expression a single type.
        CAbstractShapePaneWidgetBase* again =
            c.parameter
                ? static_cast<CAbstractShapePaneWidgetBase*>(new CShapePaneWidgetParam("Note", "Again"))
                : new CShapePaneWidgetRaw(kWidgetDivider, "Again");
        if (c.withRow)
            pane.AddWidget(*edit, 0, "NOTE", again, c.groupKey);
        else
            pane.AddWidget("NOTE", again, c.groupKey);

        EXPECT_EQ(IdsInOrder(pane), c.ids);
        EXPECT_FALSE(pane.IsWidget(2, "Note_StaticDouble"));
        EXPECT_EQ(pane.GetWidget("Note_StaticDouble") != nullptr, c.twinID != 0);
        // Where no new twin is made, the widgets behind the old one move up a place, so a name
        // look-up that kept the former positions would find the wrong widget here.
        EXPECT_TRUE(pane.IsWidget(5, "Flow_StaticDouble")) << "the names after the old twin are still found";
        EXPECT_TRUE(pane.IsWidget(6, "Count"));

        SetParam("Note", "after");
        // Update and the visibility switch both run over the twins, so a link left over from the
        // removed pair would show up here or in the transfer that follows.
        pane.Update(object, rows.get());
        pane.SetDoubleWithStaticVisibility(rows.get(), kGroup, true);
        EXPECT_FALSE(Transfer(pane, 2, true)) << "no widget answers for the old twin's row";
        // The store still holds row 2 although its widget is gone, and nothing may write "after"
        // into it.
        EXPECT_EQ(Text(2), "");
        if (c.twinID != 0) {
            EXPECT_TRUE(pane.IsWidget(c.twinID, "Note_StaticDouble"));
            // The answer is not checked: the twin's source is a parameter widget, which fills the
            // row but answers false. The text below is what proves the transfer.
            Transfer(pane, c.twinID, true);
            EXPECT_EQ(Text(c.twinID), "after") << "the new twin shows the new widget's parameter";
        }
    }
}

} // namespace

// The row operations of the pane provider bases: parameter indexes of rows, pop-up rows refilled from
// texts, pairs, materials and material sizes, and the operations on a kept widgets provider.

#include "ShapePaneTestType.h"
#include "frame/IProviderShapePane_MEP.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace ShapePaneTesting;
using VazavaZerev::Extension::IProviderShapePane_MEP;
using VazavaZerev::Extension::IProviderShapePaneExt;

// A pane of the base that keeps the widgets provider of its Update.
class TestPane : public VCOMImpl<IProviderShapePane_MEP> {
public:
    // The tests call the row operations themselves, so the callbacks here are empty or return a
    // fixed answer, except Update.
    void Init(CWidgetsEditProvider&) override {}
    void Activate(MCObjectHandle, const SShapePaneSelectionContext&) override {}
    void Deactivate() override {}
    // The operations that take no provider, such as SetWidgetVisible and ReloadPopupData, work on
    // the provider kept here; before this call they change nothing.
    void Update(IWidgetsProvider* widgets) override { KeepWidgetsProvider(widgets); }
    bool OnWidgetChange(SShapePaneWidgetOnWidgetChange&, bool&, bool&) override { return true; }
    bool TransferValue(SShapePaneWidgetTransferValue&) override { return false; }

    // Returned by reference, so a list assigned by a test is the one ReloadMaterials and
    // ReloadDimensions read.
    std::vector<sMEPMaterial>& Materials() { return fMaterials; }
    SShapePaneWidget* Current() const { return GetCurrentWidget(); }
};

using Keys = std::vector<std::string>;

// The rows differ in having a parameter and in having pop-up data, so that each operation meets
// both a row it can serve and one it must refuse.
class ProviderShapePaneExtTest : public ShapePaneFixture {
protected:
    // kMissing is an id that SetUp gives to no row.
    enum : int { kNote = 1, kChoice = 2, kText = 3, kShape = 4, kMissing = 99 };

    void SetUp() override {
        ShapePaneFixture::SetUp();
        edit->AddParamWidget(kNote, "Note");              // the third parameter
        edit->AddWidget(kChoice, kWidgetPopUp, "Choice"); // a pop-up bound to no parameter
        edit->AddWidget(kText, kWidgetEditText, "Text");  // no pop-up
        edit->AddParamWidget(kShape, "Shape");            // the fifth parameter, a pop-up
        // This choice shows afterwards whether a refill replaced the list or left the row alone.
        Row(kChoice).AddChoice("old", "Old");
    }

    Keys ChoiceKeys(int32_t widgetID) {
        Keys keys;
        for (const Standin::PaneChoice& choice : Row(widgetID).Choices())
            keys.push_back(choice.key.GetStdString());
        return keys;
    }
    Keys ChoiceTexts(int32_t widgetID) {
        Keys texts;
        for (const Standin::PaneChoice& choice : Row(widgetID).Choices())
            texts.push_back(choice.text.GetStdString());
        return texts;
    }
};

TEST_F(ProviderShapePaneExtTest, ARowsParameterIndexCountsFromZero) {
    struct Case {
        IWidgetsProvider* widgets;
        int widgetID;
        long index;
    };
    // The third parameter gives 2 and the fifth gives 4. A row without a parameter, an unknown id
    // and a null provider all give -1, so callers must test for a negative index before using it.
    const Case cases[] = {
        {rows.get(), kNote, 2},     {rows.get(), kShape, 4}, {rows.get(), kChoice, -1},
        {rows.get(), kMissing, -1}, {nullptr, kNote, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widgetID);
        EXPECT_EQ(IProviderShapePaneExt::GetParamIndexFromWidget(c.widgets, c.widgetID), c.index);
    }
}

// The value is compared with the keys, not with the texts. On a match it keeps the caller's own
// spelling, otherwise it becomes the first key; the return value tells which of the two happened.
TEST_F(ProviderShapePaneExtTest, APopUpRefilledFromTextsKeepsAMatchingValueOrTakesTheFirstKey) {
    struct Case {
        const char* what;
        TXStringArray items;
        const char* value;
        bool indexKeys;
        bool matched;
        const char* valueAfter;
        Keys keys;
    };
    // With index keys the two items get the keys 0 and 1, so "1" matches the second item while
    // "Copper" matches nothing and becomes "0". An empty list has no first key to take, so "Iron"
    // stays and the result is still false.
    const Case cases[] = {
        {"match ignoring case", {"Steel", "Copper"}, "COPPER", false, true, "COPPER", {"Steel", "Copper"}},
        {"no match", {"Steel", "Copper"}, "Iron", false, false, "Steel", {"Steel", "Copper"}},
        {"index keys, no match", {"Steel", "Copper"}, "Iron", true, false, "0", {"0", "1"}},
        {"index keys, match", {"Steel", "Copper"}, "1", true, true, "1", {"0", "1"}},
        {"index keys do not match texts", {"Steel", "Copper"}, "Copper", true, false, "0", {"0", "1"}},
        {"empty list", {}, "Iron", false, false, "Iron", {}},
    };
    // The cases share one row that is not cleared between them, so a refill that appended instead
    // of replacing would show up as extra keys.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, because the call may overwrite it.
        TXString value = c.value;
        EXPECT_EQ(IProviderShapePaneExt::ReloadPopupWidget(rows.get(), kChoice, c.items, value, c.indexKeys),
                  c.matched);
        EXPECT_EQ(value.GetStdString(), c.valueAfter);
        EXPECT_EQ(ChoiceKeys(kChoice), c.keys);
        if (!c.items.IsEmpty()) {
            EXPECT_EQ(ChoiceTexts(kChoice), Keys({"Steel", "Copper"})) << "the items are the texts";
        }
    }
}

TEST_F(ProviderShapePaneExtTest, APopUpRefilledFromPairsTakesKeysAndTextsAndStaysDisabled) {
    using Pairs = std::vector<sTXString2TXStringSTLUnsortedMap>;
    struct Case {
        const char* what;
        Pairs pairs;
        const char* value;
        bool enabled;
        bool matched;
        const char* valueAfter;
        Keys keys;
    };
    // Keys and texts differ here, which reveals a refill that swaps them or compares the value
    // with the wrong one.
    const Pairs metals{{"S", "Steel"}, {"C", "Copper"}};
    const Case cases[] = {
        {"match ignoring case", metals, "c", true, true, "c", {"S", "C"}},
        {"a text is no key", metals, "Copper", true, false, "S", {"S", "C"}},
        {"disabled row", metals, "x", false, false, "S", {"S", "C"}},
        {"empty list", {}, "x", false, false, "x", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set for each case, so that no case depends on the state the one before it left.
        Row(kChoice).Record().fEnabled = c.enabled;
        TXString value = c.value;
        EXPECT_EQ(IProviderShapePaneExt::ReloadPopupWidget(rows.get(), kChoice, c.pairs, value), c.matched);
        EXPECT_EQ(value.GetStdString(), c.valueAfter);
        EXPECT_EQ(ChoiceKeys(kChoice), c.keys);
        // Refilling must not enable a row that the pane has disabled, nor disable an enabled one.
        EXPECT_EQ(Row(kChoice).Record().fEnabled, c.enabled);
        if (!c.pairs.empty()) {
            EXPECT_EQ(ChoiceTexts(kChoice), Keys({"Steel", "Copper"}));
        }
    }
}

TEST_F(ProviderShapePaneExtTest, RowsWithoutPopUpAreLeftAlone) {
    const std::vector<sTXString2TXStringSTLUnsortedMap> pairs{{"S", "Steel"}};
    // The first entry spells out the pair type, which lets the other two be bare braces.
    for (auto [widgets, widgetID] :
         {std::pair<IWidgetsProvider*, int>{rows.get(), kText}, {rows.get(), kMissing}, {nullptr, kChoice}}) {
        SCOPED_TRACE(widgetID);
        TXString value = "Iron";
        EXPECT_FALSE(IProviderShapePaneExt::ReloadPopupWidget(widgets, widgetID, {"Steel"}, value, false));
        EXPECT_FALSE(IProviderShapePaneExt::ReloadPopupWidget(widgets, widgetID, pairs, value));
        // Checked once for both calls: a refused refill must not put the first key, "Steel" or
        // "S", into the caller's value.
        EXPECT_EQ(value, "Iron");
    }
    // The null provider was called with the id of this row, which must still hold its choice from
    // SetUp.
    EXPECT_EQ(ChoiceKeys(kChoice), Keys({"old"}));
}

TEST_F(ProviderShapePaneExtTest, ReversingVisibilityTogglesTheRow) {
    IProviderShapePaneExt::ReverseVisibility(rows.get(), kNote);
    EXPECT_FALSE(Row(kNote).Record().fVisible);
    IProviderShapePaneExt::ReverseVisibility(rows.get(), kNote);
    EXPECT_TRUE(Row(kNote).Record().fVisible);
    IProviderShapePaneExt::ReverseVisibility(rows.get(), kMissing);
    IProviderShapePaneExt::ReverseVisibility(nullptr, kNote);
    EXPECT_TRUE(Row(kNote).Record().fVisible) << "nothing happens without the row or the provider";
}

TEST_F(ProviderShapePaneExtTest, TheKeptWidgetsProviderIsChangedRowByRow) {
    // Each change runs twice, before and after the pane has a provider; the last three fields are
    // what the row must hold after the second run.
    struct Case {
        const char* what;
        std::function<void(TestPane&)> change;
        int32_t indent;
        bool visible;
        bool enabled;
    };
    const Case cases[] = {
        {"definition only", [](TestPane& p) { p.SetWidgetDefinition(kNote); }, 0, true, true},
        {"reverse", [](TestPane& p) { p.ReverseVisibility(kNote); }, 0, false, true},
        {"indent, visible, enabled", [](TestPane& p) { p.SetWidget(kNote, 2, false, false); }, 2, false,
         false},
        {"visible, enabled", [](TestPane& p) { p.SetWidget(kNote, false, true); }, 0, false, true},
        {"visible", [](TestPane& p) { p.SetWidgetVisible(kNote, false); }, 0, false, true},
        {"enabled", [](TestPane& p) { p.SetWidgetEnabled(kNote, false); }, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the row back to visible, enabled and not indented, since the cases change the same
        // record.
        Row(kNote).Record() = {kNote, kWidgetEditText, "Note", true, true, 0, false, false, 3, nullptr};
        TestPane pane;
        c.change(pane);
        EXPECT_EQ(pane.Current(), nullptr) << "nothing kept yet";
        // A first run that took effect would be seen here, and in the reverse case it would also
        // cancel the second.
        EXPECT_TRUE(Row(kNote).Record().fVisible);
        pane.Update(rows.get());
        c.change(pane);
        // The addresses are compared: the current row is the provider's own record, not a copy, so
        // changes through it reach the row.
        EXPECT_EQ(pane.Current(), &Row(kNote).Record()) << "the row became the current row";
        EXPECT_EQ(Row(kNote).Record().fIndent, c.indent);
        EXPECT_EQ(Row(kNote).Record().fVisible, c.visible);
        EXPECT_EQ(Row(kNote).Record().fEnabled, c.enabled);
        // A failed lookup clears the current row. If the previous one stayed, later changes could
        // land on the wrong row.
        pane.SetWidgetVisible(kMissing, false);
        EXPECT_EQ(pane.Current(), nullptr) << "a missing row is no current row";
    }
}

// Unlike ReloadPopupWidget, this takes no value to match and uses each text as its own key.
TEST_F(ProviderShapePaneExtTest, KeptPopUpDataIsReplacedByTheTexts) {
    TestPane pane;
    pane.Update(rows.get());
    pane.ReloadPopupData(kChoice, {"A", "B"});
    EXPECT_EQ(ChoiceKeys(kChoice), Keys({"A", "B"}));
    EXPECT_EQ(ChoiceTexts(kChoice), Keys({"A", "B"}));
    pane.ReloadPopupData(kText, {"A"});
    EXPECT_TRUE(Row(kText).Choices().empty()) << "a row without pop-up data gets no choices";
    // An empty list still empties the row, so "A" and "B" must not survive.
    pane.ReloadPopupData(kChoice, {});
    EXPECT_TRUE(Row(kChoice).Choices().empty());
}

class ProviderShapePaneMEPTest : public ProviderShapePaneExtTest {
protected:
    void SetUp() override {
        ProviderShapePaneExtTest::SetUp();
        // The flags of a size say whether it is listed among widths, among heights, and in lists
        // at all. DN20 is thus a width only, DN40 a height only, DN25 both, and DN32 neither. The
        // second "Steel" has a size of its own, which shows which of two equal names a lookup
        // takes.
        pane.Materials() = {
            {"Steel",
             0.05,
             {Size("DN20", true, false), Size("DN25"), Size("DN32", true, true, false), Size("DN40", false)}},
            {"Copper", 0.0015, {Size("15 mm")}},
            {"Steel", 0.05, {Size("DN99")}},
        };
    }

    // Update is never called on this pane, as the material operations get their provider as an
    // argument.
    TestPane pane;
};

TEST_F(ProviderShapePaneMEPTest, TheMaterialsAreOfferedByName) {
    TXString value = "copper";
    EXPECT_TRUE(pane.ReloadMaterials(rows.get(), kChoice, value));
    EXPECT_EQ(value, "copper");
    // Equal names are not merged, so the list keeps one entry for each material, in their order.
    EXPECT_EQ(ChoiceKeys(kChoice), Keys({"Steel", "Copper", "Steel"}));
    value = "Brass";
    EXPECT_FALSE(pane.ReloadMaterials(rows.get(), kChoice, value));
    EXPECT_EQ(value, "Steel");
}

TEST_F(ProviderShapePaneMEPTest, TheSizesListedAreTheMaterialsListedWidthsOrHeights) {
    struct Case {
        const char* material;
        bool widthList;
        const char* value;
        bool matched;
        const char* valueAfter;
        Keys keys;
    };
    // "Steel" finds the first material of that name, as DN99 of the second appears in no expected
    // list. Values follow the same rule as in the other refills: "dn40" matches and keeps its
    // spelling, while DN32, which is not listed, gives way to DN20.
    const Case cases[] = {
        {"Steel", true, "DN25", true, "DN25", {"DN20", "DN25"}},
        {"Steel", false, "dn40", true, "dn40", {"DN25", "DN40"}},
        {"Steel", true, "DN32", false, "DN20", {"DN20", "DN25"}}, // not for lists
        {"", true, "DN25", true, "DN25", {"DN20", "DN25"}},       // the first material
        {"Copper", false, "", false, "15 mm", {"15 mm"}},
        {"Brass", true, "DN25", false, "DN25", {}}, // no such material: nothing to choose
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.material) + (c.widthList ? " widths" : " heights"));
        TXString value = c.value;
        EXPECT_EQ(pane.ReloadDimensions(rows.get(), c.material, kChoice, value, c.widthList), c.matched);
        EXPECT_EQ(value.GetStdString(), c.valueAfter);
        EXPECT_EQ(ChoiceKeys(kChoice), c.keys);
    }
}

} // namespace

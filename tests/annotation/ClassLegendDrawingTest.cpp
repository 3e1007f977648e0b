// What a class legend draws, checked against the layout it promises with the host's text widths: with the
// texts left of the bars, from left to right margin, texts, margin, bars, margin, origin; with them right
// of the bars margin, bars, margin, origin, texts, margin; row k centred at -k row heights, the frame from
// the top down to one row below the last. Rows: the class's name or description without the filter texts,
// a line for a class without fill and a bar of the bar height for a class with one, in the class's
// attributes. Indices that are no class take no row.

#include "ClassLegendFixture.h"

namespace {

// Places legends with chosen parameters and class lists and measures the objects they consist of:
// an optional frame, a group of texts and a group of bars. SetUp adds two filled classes and one
// unfilled class, so that both kinds of row sample occur. The helpers find the frame among the
// legend's direct members and compare the centres of texts and bars row by row. Later tests read
// parameters back, since a regeneration also writes sizes and corrected control points into the
// legend. Lengths measured from drawn objects are compared within this tolerance.
constexpr double kLegendTolerance = 1e-6;

class ClassLegendDrawingTest : public ClassLegendFixture {
protected:
    void SetUp() override {
        ClassLegendFixture::SetUp();
        supply = AddClass("M-Supply air", Filled({0, 0x8000, 0}));
        heating = AddClass("H-Heating flow", Unfilled(-3));
        // Added last, so the index after it belongs to no class; the tests on missing classes
        // build on that.
        longer = AddClass("Z-A much longer class name", Filled({0xFFFF, 0, 0}));
    }

    // Where the row's bar is centred: the middle of its rectangle or its line.
    double BarCentre(HostObject* bar) {
        const WorldRect bounds = Bounds(bar);
        // The same formula serves both kinds: a bar from -175 to -225 is centred at -200, and a
        // level line has equal top and bottom.
        return (bounds.top + bounds.bottom) / 2;
    }
    // The rectangle the legend drew as its frame; null without one.
    static HostObject* Frame(MCObjectHandle legend) {
        // Only the legend's direct members are searched. The bars of filled classes are rectangles
        // too, but they lie inside the bar group and are not mistaken for the frame.
        for (HostObject* member : Members(legend))
            if (member->kind == ObjectKinds::Rectangle)
                return member;
        return nullptr;
    }
    // Expects the rows centred on -1, -2, ... row heights, texts and bars alike.
    void ExpectRowsCentred(MCObjectHandle legend, size_t rows, double rowHeight) {
        const std::vector<HostObject*> texts = Inside(TextGroup(legend));
        const std::vector<HostObject*> bars = Inside(BarGroup(legend));
        // The counts are checked first, because the loop indexes both vectors up to the expected
        // number of rows.
        ASSERT_EQ(texts.size(), rows);
        ASSERT_EQ(bars.size(), rows);
        for (size_t k = 0; k < rows; ++k) {
            // Here k starts at 0, so the first row lies one full row height below the origin: with
            // 200 the centres are -200, -400 and -600.
            const double y = -double(k + 1) * rowHeight;
            const WorldRect text = Bounds(texts[k]);
            EXPECT_NEAR((text.top + text.bottom) / 2, y, kLegendTolerance) << "text of row " << k;
            EXPECT_NEAR(BarCentre(bars[k]), y, kLegendTolerance) << "bar of row " << k;
        }
    }

    InternalIndex supply = 0;
    InternalIndex heating = 0;
    InternalIndex longer = 0;
};

TEST_F(ClassLegendDrawingTest, ANewLegendShowsTheNoneClass) {
    const MCObjectHandle legend = PlaceLegend();
    EXPECT_THAT(RowTexts(legend), ::testing::ElementsAre("None"));
    // The stored list stays empty; "None" is only what an empty list shows.
    EXPECT_THAT(StoredClasses(legend), ::testing::IsEmpty()) << "nothing stored for it";
}

TEST_F(ClassLegendDrawingTest, TextsLeftOfTheBarsWithAFrameAroundBoth) {
    const ClassList classes{supply, heating, longer};
    const MCObjectHandle legend = PlaceLegend({{"TextPosition", "0"}, {"Filter", ""}}, &classes);
    ExpectRowsCentred(legend, 3, 200);
    const WorldRect bars = Bounds(BarGroup(legend));
    const WorldRect texts = Bounds(TextGroup(legend));
    // With the default control points the bars reach from -250 to -50, so the texts end at -300.
    EXPECT_NEAR(bars.right, -50, kLegendTolerance) << "one margin left of the origin";
    EXPECT_NEAR(bars.right - bars.left, 200, kLegendTolerance) << "the bar length";
    EXPECT_NEAR(texts.right, bars.left - 50, kLegendTolerance) << "one margin left of the bars";
    EXPECT_GT(texts.right - texts.left, 0) << "texts take room";
    HostObject* frame = Frame(legend);
    ASSERT_NE(frame, nullptr);
    const WorldRect around = Bounds(frame);
    EXPECT_NEAR(around.left, texts.left - 50, kLegendTolerance);
    EXPECT_NEAR(around.right, 0, kLegendTolerance);
    EXPECT_NEAR(around.top, 0, kLegendTolerance);
    // Three rows of 200 and one more make 800.
    EXPECT_NEAR(around.bottom, -800, kLegendTolerance) << "one row below the last";
    const std::vector<HostObject*> members = Members(legend);
    // The frame was taken from these same members, so it is found, and the step to the next
    // position stays within the vector or reaches its end.
    const auto at = std::ranges::find(members, frame);
    ASSERT_NE(at + 1, members.end());
    EXPECT_EQ(*(at + 1), TextGroup(legend)) << "directly before the texts";
}

TEST_F(ClassLegendDrawingTest, TextsRightOfTheBarsStartAtTheOrigin) {
    const ClassList classes{supply, longer};
    // The first control point gives a margin of 80 and the distance between the two a bar length
    // of 100.
    const MCObjectHandle legend = PlaceLegend(
        {{"TextPosition", "1"}, {"CONTROLPOINT01X", "-80"}, {"CONTROLPOINT02X", "-180"}}, &classes);
    ExpectRowsCentred(legend, 2, 200);
    const WorldRect bars = Bounds(BarGroup(legend));
    const WorldRect texts = Bounds(TextGroup(legend));
    EXPECT_NEAR(bars.right, -80, kLegendTolerance);
    EXPECT_NEAR(bars.left, -180, kLegendTolerance);
    EXPECT_NEAR(texts.left, 0, kLegendTolerance);
    HostObject* frame = Frame(legend);
    ASSERT_NE(frame, nullptr);
    const WorldRect around = Bounds(frame);
    // The bars start at -180, so the frame's left edge lies at -260.
    EXPECT_NEAR(around.left, bars.left - 80, kLegendTolerance);
    EXPECT_NEAR(around.right, texts.right + 80, kLegendTolerance);
    // Two rows and one more, at the default row height of 200.
    EXPECT_NEAR(around.bottom, -600, kLegendTolerance);
}

TEST_F(ClassLegendDrawingTest, WithoutFrameOnlyTheRowsAreDrawn) {
    const ClassList classes{supply};
    const MCObjectHandle legend = PlaceLegend({{"ShowFrame", "false"}}, &classes);
    EXPECT_EQ(Frame(legend), nullptr);
    // Two members also means that no empty frame object is left behind.
    EXPECT_EQ(Members(legend).size(), 2u) << "the text group and the bar group";
}

// The index after the last class stands for a class deleted since it was chosen.
TEST_F(ClassLegendDrawingTest, AClassThatIsGoneLeavesNoGap) {
    const InternalIndex gone = longer + 1;
    const ClassList classes{supply, gone, heating};
    const MCObjectHandle legend = PlaceLegend({{"Filter", ""}}, &classes);
    EXPECT_THAT(RowTexts(legend), ::testing::ElementsAre("M-Supply air", "H-Heating flow"));
    // Heating is third in the list but second in the drawing, centred at -400 instead of -600.
    ExpectRowsCentred(legend, 2, 200);
    EXPECT_EQ(StoredClasses(legend), classes) << "the stored list is not cleaned";
}

TEST_F(ClassLegendDrawingTest, OnlyClassesThatAreGoneLeaveAFrameThreeMarginsWideAndOneRowHigh) {
    // One index behind the last class and one negative; neither is a class. Unlike an empty list,
    // this one does not fall back to "None".
    const ClassList classes{longer + 1, -5};
    const MCObjectHandle legend = PlaceLegend({}, &classes);
    // Both groups are still drawn, only without content.
    EXPECT_THAT(Inside(TextGroup(legend)), ::testing::IsEmpty());
    EXPECT_THAT(Inside(BarGroup(legend)), ::testing::IsEmpty());
    HostObject* frame = Frame(legend);
    ASSERT_NE(frame, nullptr);
    const WorldRect around = Bounds(frame);
    // Three margins of 50: without rows neither the texts nor the bar length of 200 take up width.
    EXPECT_NEAR(around.left, -150, kLegendTolerance);
    EXPECT_NEAR(around.right, 0, kLegendTolerance);
    EXPECT_NEAR(around.top, 0, kLegendTolerance);
    // No rows and one more: a single row height of 200.
    EXPECT_NEAR(around.bottom, -200, kLegendTolerance);
}

TEST_F(ClassLegendDrawingTest, AClassWithoutFillShowsALineAndOneWithAFillABarOfTheBarHeight) {
    const ClassList classes{supply, heating};
    // A height other than the default of 50, so that the measured 60 can only come from the
    // parameter.
    const MCObjectHandle legend = PlaceLegend({{"BarHeight", "60"}}, &classes);
    const std::vector<HostObject*> bars = Inside(BarGroup(legend));
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0]->kind, ObjectKinds::Rectangle);
    const WorldRect bar = Bounds(bars[0]);
    EXPECT_NEAR(bar.top - bar.bottom, 60, kLegendTolerance);
    EXPECT_EQ(bars[1]->kind, ObjectKinds::Line);
    // The bars follow the order of the class list, so the position in the group gives the class.
    const InternalIndex expected[] = {supply, heating};
    for (size_t k = 0; k < bars.size(); ++k) {
        EXPECT_EQ(sdk.GetObjectClass(bars[k]), expected[k]) << "row " << k;
        // Being in the class is not enough: the attributes must also be taken from it for the
        // sample to follow the class.
        EXPECT_EQ(sdk.GetObjectAttributesByClass(bars[k]), kClassAttribute_All) << "row " << k;
    }
    for (HostObject* text : Inside(TextGroup(legend)))
        EXPECT_EQ(sdk.GetFillPattern(text), 0) << "texts have no fill";
}

TEST_F(ClassLegendDrawingTest, RowTextsAreNamesOrDescriptionsWithoutTheFilterTexts) {
    SClassAttributes described = Unfilled();
    described.description = "Supply air ducts";
    const InternalIndex withDescription = AddClass("A-Ducts-B-A", described);
    const InternalIndex plain = AddClass("A-Ducts");
    // In the first case "A;B" turns "A-Ducts-B-A" into "-Ducts--": both A and the B go, the
    // hyphens stay. In the fourth, ";-" has an empty first part, which is skipped, and the hyphen
    // is still removed.
    const struct {
        const char* name;
        InternalIndex classIndex;
        bool useDescription;
        const char* filter;
        const char* shown;
    } cases[] = {
        {"every occurrence of each filter", withDescription, false, "A;B", "-Ducts--"},
        {"letter case counts", plain, false, "ducts", "A-Ducts"},
        {"an empty filter removes nothing", plain, false, "", "A-Ducts"},
        {"an empty filter among others", plain, false, ";-", "ADucts"},
        {"the description", withDescription, true, "Filter1;Filter2", "Supply air ducts"},
        {"the description filtered", withDescription, true, "air ", "Supply ducts"},
        {"the name without a description", plain, true, "", "A-Ducts"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ClassList classes{c.classIndex};
        // Each case places its own legend, so no filter or description setting carries over.
        const MCObjectHandle legend = PlaceLegend(
            {{"UseDescription", c.useDescription ? "true" : "false"}, {"Filter", c.filter}}, &classes);
        EXPECT_THAT(RowTexts(legend), ::testing::ElementsAre(c.shown));
    }
}

// Margin, row height and bar length come from the control points at every regeneration.
TEST_F(ClassLegendDrawingTest, SizesWrittenAnotherWayDoNotLast) {
    const MCObjectHandle legend = PlaceLegend();
    // None of the three values fits the default control points, which give 50, 200 and 200 again.
    Set(legend, {{"Margin", "999"}, {"RowHeight", "1"}, {"BarLength", "3"}});
    EXPECT_EQ(Real(legend, "Margin"), 50);
    EXPECT_EQ(Real(legend, "RowHeight"), 200);
    EXPECT_EQ(Real(legend, "BarLength"), 200);
}

TEST_F(ClassLegendDrawingTest, CorrectedControlPointsAreWrittenBack) {
    // The first point is put above the origin and the second to the right of the first one's
    // default x of -50; the other two coordinates keep their defaults.
    const MCObjectHandle legend = PlaceLegend({{"CONTROLPOINT01Y", "10"}, {"CONTROLPOINT02X", "-20"}});
    EXPECT_EQ(Real(legend, "CONTROLPOINT01Y"), -150);
    // Both points share one y, so the second point's default of -200 gives way to -150 as well.
    EXPECT_EQ(Real(legend, "CONTROLPOINT02Y"), -150);
    EXPECT_EQ(Real(legend, "CONTROLPOINT01X"), 0);
    EXPECT_EQ(Real(legend, "CONTROLPOINT02X"), -250);
    // The sizes follow the corrected points: margin 0 from x 0, row height 150 from y -150, bar
    // length 250 from 0 less -250.
    EXPECT_EQ(Real(legend, "Margin"), 0);
    EXPECT_EQ(Real(legend, "RowHeight"), 150);
    EXPECT_EQ(Real(legend, "BarLength"), 250);
}

TEST_F(ClassLegendDrawingTest, TheLegendGoesIntoItsClass) {
    const MCObjectHandle legend = PlaceLegend({{"Class", "Legends"}});
    // Compared by name, because the test does not add the class itself and so has no index for it.
    EXPECT_EQ(sdk.ClassIndexToName(sdk.GetObjectClass(legend)), "Legends");
}

TEST_F(ClassLegendDrawingTest, ARedrawnLegendKeepsNothingOfTheLastDrawing) {
    const ClassList classes{supply, heating};
    const MCObjectHandle legend = PlaceLegend({}, &classes);
    // Counted after the first drawing: the frame, the text group and the bar group. If a reset
    // left the old ones in place, the count would grow.
    const size_t members = Members(legend).size();
    sdk.ResetObject(legend);
    EXPECT_EQ(Members(legend).size(), members);
}

} // namespace

// The host's own title block "Drawing Border - Universal": its parameters, and the frame it draws when
// regenerated, with a revision block (and its zone column) and an issue block of one row an entry shown.

#include "standin/DocumentFixture.h"

#include <gmock/gmock.h>

namespace {

using Standin::Document;

// The tests set parameters as text on the title block's record, regenerate it, and then compare
// the members it holds with a short list of strings.
class TitleBlockHostTest : public DocumentFixture {
protected:
    HostObject* TitleBlock(HostObject* layer = nullptr) {
        HostObject* titleBlock = app.ParametricTypes().Create("Drawing Border - Universal", layer);
        // A function that returns a value cannot use the ASSERT macros, so a failed creation is
        // only recorded here and the test goes on.
        EXPECT_NE(titleBlock, nullptr);
        return titleBlock;
    }

    // Returns void so that ASSERT_TRUE may be used. A failure ends this function only, not the
    // test that called it.
    static void Set(HostObject* titleBlock, const char* name, const char* value) {
        HostObject* record = Document::ParametricRecord(titleBlock);
        ASSERT_TRUE(Document::SetFieldValue(record, Document::FieldIndex(record, name), value)) << name;
    }

    // The rectangles drawn (width x height) and the lines, as "line x".
    static std::vector<std::string> Drawn(const HostObject* titleBlock) {
        // The strings follow the order of the members, so comparing two lists also checks the
        // order of drawing. Members that are neither a line of two points nor a polygon of four
        // are passed over.
        std::vector<std::string> drawn;
        for (const HostObject* member : Document::Members(titleBlock)) {
            const std::vector<WorldPt3>& p = member->points;
            // Coordinates are cut to whole numbers. A line gives the x of its first point; a
            // polygon gives the distance between its points 0 and 2, which are opposite corners.
            if (member->kind == ObjectKinds::Line && p.size() == 2)
                drawn.push_back("line " + std::to_string(int(p[0].x)));
            else if (member->kind == ObjectKinds::Polygon && p.size() == 4)
                drawn.push_back(std::to_string(int(p[2].x - p[0].x)) + " x " +
                                std::to_string(int(p[2].y - p[0].y)));
        }
        return drawn;
    }
};

TEST_F(TitleBlockHostTest, ItsParametersAreTheDisplaySettingsOfTheRevisionAndIssueLists) {
    const HostObject* record = Document::ParametricRecord(TitleBlock());
    const struct {
        const char* name;
        EFieldStyle style;
    } parameters[] = {{"insertRevBlock", 2},   {"showZone", 2},        {"__useNumForRev", 2},
                      {"__useNumForIssue", 2}, {"__numRevsToShow", 1}, {"__numIssuesToShow", 1}};
    for (const auto& parameter : parameters) {
        const int16_t index = Document::FieldIndex(record, parameter.name);
        // The field is read by this index on the next line, so the test stops here if the
        // parameter is missing.
        ASSERT_GE(index, 0) << parameter.name;
        EXPECT_EQ(Document::Field(record, index)->style, parameter.style) << parameter.name;
    }
}

// The outer frame and the border 20 smaller each way are drawn in every case. Each entry shown
// adds a row of 120 x 5. The zone line needs the revision block and a revision: "nothing shown"
// asks for the zone with no revisions, "no revision block" with three, and neither draws it.
TEST_F(TitleBlockHostTest, ARegenerationDrawsTheFrameAndOneRowAnEntryShown) {
    const struct {
        const char* name;
        const char* revisionBlock;
        const char* zone;
        const char* revisions;
        const char* issues;
        std::vector<std::string> drawn;
    } cases[] = {
        {"nothing shown", "True", "True", "0", "0", {"420 x 297", "400 x 277"}},
        {"two revisions", "True", "False", "2", "0", {"420 x 297", "400 x 277", "120 x 5", "120 x 5"}},
        {"with the zone", "True", "True", "1", "0", {"420 x 297", "400 x 277", "120 x 5", "line 395"}},
        {"an issue beside a revision",
         "True",
         "False",
         "1",
         "1",
         {"420 x 297", "400 x 277", "120 x 5", "120 x 5"}},
        {"no revision block", "False", "True", "3", "1", {"420 x 297", "400 x 277", "120 x 5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has a title block of its own, so no parameter carries over from the case
        // before.
        HostObject* titleBlock = TitleBlock();
        Set(titleBlock, "insertRevBlock", c.revisionBlock);
        Set(titleBlock, "showZone", c.zone);
        Set(titleBlock, "__numRevsToShow", c.revisions);
        Set(titleBlock, "__numIssuesToShow", c.issues);
        sdk.ResetObject(titleBlock);
        EXPECT_EQ(Drawn(titleBlock), c.drawn);
        // The second regeneration has the members of the first to deal with: it must replace them,
        // not add to them.
        sdk.ResetObject(titleBlock);
        EXPECT_EQ(Drawn(titleBlock), c.drawn) << "drawn anew, not twice";
    }
}

TEST_F(TitleBlockHostTest, CountsBelow0DrawNoRowAndCountsAbove50Draw50) {
    HostObject* titleBlock = TitleBlock();
    Set(titleBlock, "__numRevsToShow", "-4");
    Set(titleBlock, "__numIssuesToShow", "80");
    sdk.ResetObject(titleBlock);
    std::vector<std::string> expected = {"420 x 297", "400 x 277"};
    // -4 revisions add nothing and 80 issues are held to 50, so 52 members are expected: the two
    // frames and 50 rows.
    expected.insert(expected.end(), 50, "120 x 5");
    EXPECT_EQ(Drawn(titleBlock), expected);
}

TEST_F(TitleBlockHostTest, TheIssueBlockStandsLeftOfTheRevisionBlock) {
    HostObject* titleBlock = TitleBlock();
    Set(titleBlock, "__numRevsToShow", "1");
    Set(titleBlock, "__numIssuesToShow", "1");
    sdk.ResetObject(titleBlock);
    const std::vector<HostObject*> members = Document::Members(titleBlock);
    // Two frames, one revision row and one issue row. The size is settled before members 2 and 3
    // are read.
    ASSERT_EQ(members.size(), 4u);
    // Each row is 120 wide, so the revision row runs from 290 to 410 and the issue row from 170 to
    // 290: the two blocks meet without a gap.
    EXPECT_EQ(members[2]->points[0].x, 290) << "revisions at the right border";
    EXPECT_EQ(members[3]->points[0].x, 170) << "issues left of them";
}

} // namespace

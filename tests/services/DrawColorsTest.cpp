// CDrawColorManagement: what it writes to the host's program variables and what the host holds after a
// restore.

#include "services/DrawColors.h"
#include "support/HostFixture.h"

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The three channels differ, so a swapped one would show, and 300 does not fit in eight bits, so a
// narrowed one would too.
const TRGBColor kHostHighlight{100, 200, 300};

// Program variables 250, 251 and 260 (signed) and 262 and 263 (unsigned); 99 for a value the host lacks.
std::vector<int32_t> PenValues(const Standin::Document& doc) {
    // Collected in the order 250, 251, 260, 262, 263, which the expected lists in the tests
    // follow. The wider element type holds both the signed and the unsigned values, so -7 stays
    // -7.
    std::vector<int32_t> values;
    for (int16_t selector : {250, 251, 260}) {
        TVariableBlock block;
        int16_t value = 99;
        if (doc.GetProgramVariable(selector, block))
            block.GetInt16(value);
        values.push_back(value);
    }
    // A second loop is needed because the block is read with a getter for the exact type, here the
    // unsigned one.
    for (int16_t selector : {262, 263}) {
        TVariableBlock block;
        uint16_t value = 99;
        if (doc.GetProgramVariable(selector, block))
            block.GetUInt16(value);
        values.push_back(value);
    }
    return values;
}

class DrawColorsTest : public HostFixture {
protected:
    // The host's values have to be in place before a test constructs CDrawColorManagement, since
    // that is when it reads what it will later restore.
    void SetUp() override {
        HostFixture::SetUp();
        auto& doc = app.Doc();
        doc.SetProgramVariable(1809, kHostHighlight);
        doc.SetProgramVariable(250, int16_t{5});
        doc.SetProgramVariable(251, int16_t{-7});
        doc.SetProgramVariable(260, int16_t{9});
        doc.SetProgramVariable(262, uint16_t{11});
        doc.SetProgramVariable(263, uint16_t{13});
        // Taken last, so the writes of the set-up itself are not counted by Writes().
        fMark = app.CallLog().size();
    }

    // Keeps the log entries after the mark that begin with the setter's name; rfind with position
    // 0 tests the prefix only. Order and repeats are preserved, so tests can check the exact
    // sequence.
    std::vector<std::string> Writes() {
        std::vector<std::string> writes;
        for (size_t index = fMark; index < app.CallLog().size(); ++index)
            if (app.CallLog()[index].rfind("SetProgramVariable", 0) == 0)
                writes.push_back(app.CallLog()[index]);
        return writes;
    }

    // Reads the document directly, so it shows what the host holds and not what the class
    // remembers.
    TRGBColor Highlight() {
        TVariableBlock block;
        TRGBColor color;
        app.Doc().GetProgramVariable(1809, block);
        block.GetRGBColor(color);
        return color;
    }

    std::vector<int32_t> Pens() { return PenValues(app.Doc()); }

    size_t fMark = 0;
};

TEST_F(DrawColorsTest, NoChangeWritesNothing) {
    {
        // The inner block ends the object's life before the log is read, so the destructor is
        // covered along with the explicit Restore().
        CDrawColorManagement colors;
        colors.Restore();
    }
    EXPECT_THAT(Writes(), IsEmpty());
}

TEST_F(DrawColorsTest, HighlightRestoresTheColourReadAtConstruction) {
    {
        CDrawColorManagement colors;
        EXPECT_EQ(colors.GetHighlightColor(), kHostHighlight);
        colors.SetHighlightColor(Colors::Red());
        colors.SetHighlightColor(Colors::Green());
        EXPECT_EQ(colors.GetHighlightColor(), Colors::Green());
        EXPECT_EQ(Highlight(), Colors::Green());
        // Goes back to the colour from construction, not to the red set before the green. The
        // three writes expected below are red, green and this one; the second Restore() and the
        // destructor add none.
        colors.Restore();
        EXPECT_EQ(colors.GetHighlightColor(), kHostHighlight);
        colors.Restore(); // nothing changed since
    }
    EXPECT_EQ(Highlight(), kHostHighlight);
    EXPECT_THAT(Writes(), ElementsAre("SetProgramVariable(1809)", "SetProgramVariable(1809)",
                                      "SetProgramVariable(1809)"));
}

TEST_F(DrawColorsTest, OnePenChangeRestoresAllFivePenValues) {
    {
        CDrawColorManagement colors;
        // Only variable 262 is written here. The destructor then writes all five back, so the log
        // holds six entries, with 262 in it twice.
        colors.SetPenFGColor(40);
        EXPECT_EQ(Pens(), (std::vector<int32_t>{5, -7, 9, 40, 13}));
    }
    EXPECT_EQ(Pens(), (std::vector<int32_t>{5, -7, 9, 11, 13}));
    EXPECT_THAT(Writes(),
                ElementsAre("SetProgramVariable(262)", "SetProgramVariable(250)", "SetProgramVariable(251)",
                            "SetProgramVariable(260)", "SetProgramVariable(262)", "SetProgramVariable(263)"));
}

TEST_F(DrawColorsTest, PenSettersWriteTheirVariables) {
    CDrawColorManagement colors;
    // The arguments map in order to 250, 251, 260, 262 and 263.
    colors.SetPenDrawSettings(1, 2, 3, 4, 5);
    EXPECT_EQ(Pens(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    // Sets foreground and background, 262 and 263. The next call replaces the 7 with 8, so the
    // list ends in 6, 8.
    colors.SetPenColor(6, 7);
    colors.SetPenBGColor(8);
    EXPECT_EQ(Pens(), (std::vector<int32_t>{1, 2, 3, 6, 8}));
    colors.RestorePenDrawSettings();
    EXPECT_EQ(Pens(), (std::vector<int32_t>{5, -7, 9, 11, 13}));
}

TEST_F(DrawColorsTest, ReloadingDecidesWhatARestoreWritesBack) {
    CDrawColorManagement colors;
    app.Doc().SetProgramVariable(1809, Colors::Yellow());
    app.Doc().SetProgramVariable(262, uint16_t{21});
    // Loading again replaces the values remembered from construction. Restore() therefore brings
    // back yellow and 21, not the first highlight and 11, while the other four pen values are the
    // same in both loads.
    colors.LoadHighlightColor();
    colors.LoadPenDrawSettings();
    colors.SetHighlightColor(Colors::White());
    colors.SetPenFGColor(1);
    colors.Restore();
    EXPECT_EQ(Highlight(), Colors::Yellow());
    EXPECT_EQ(Pens(), (std::vector<int32_t>{5, -7, 9, 21, 13}));
}

} // namespace

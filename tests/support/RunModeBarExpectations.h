#pragma once
// What a run-drawing tool's mode bar shows right after the tool is chosen: the two alignment radio groups
// of the image set at centre, the offset fields disabled and showing 0 mm, the slope field and the Options
// button. How its offset fields read and show lengths in the document's unit.

#include "host/TXResStr.h"
#include "standin/application/Application.h"
#include "standin/document/LengthUnit.h"
#include "standin/tools/ToolSession.h"

#include <gtest/gtest.h>

inline void ExpectFreshRunModeBar(const Standin::ToolSession& session, const char* imageSet) {
    using Kind = Standin::ModeGroupKind;
    const TXString images = TXString("Zeruzid/Images/ModeViewBar/") + imageSet + "_";
    const struct {
        Kind kind;
        std::vector<TXString> images;
        const char* label;
        bool enabled;
    } expected[] = {
        {Kind::Radio, {images + "Left.png", images + "Center.png", images + "Right.png"}, "", true},
        {Kind::EditText, {}, "Modebar_HOffset", false},
        {Kind::Radio,
         {images + "Top.png", images + "Center.png", images + "Invert.png", images + "Bottom.png"},
         "",
         true},
        {Kind::EditText, {}, "Modebar_VOffset", false},
        {Kind::EditText, {}, "Modebar_Slope", true},
        {Kind::Button, {"Vazavazerev/ModeViewBar/Options.png"}, "", true},
    };
    const auto& bar = session.ModeBar();
    ASSERT_EQ(bar.size(), std::size(expected));
    for (size_t i = 0; i < bar.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(bar[i].kind, expected[i].kind);
        EXPECT_EQ(bar[i].images, expected[i].images);
        EXPECT_EQ(bar[i].enabled, expected[i].enabled);
        if (expected[i].kind == Kind::EditText) {
            EXPECT_EQ(bar[i].label, TXResStr("Global", expected[i].label));
            EXPECT_EQ(bar[i].text, i + 1 == 5 ? "0" : "0 mm") << "the slope is a plain number";
        }
        if (expected[i].kind == Kind::Radio) {
            EXPECT_EQ(bar[i].item, 1u);
        }
    }
}

// The offsets are shown as lengths in the drawing's unit and typed as lengths in it, or with a unit mark;
// the slope stays a plain number in every unit. The alignments are
// set to centre after typing, so that the total offsets hold the typed ones alone.
template <class ToolSink> void ExpectOffsetsTypedAsLengths(Standin::Application& app, const char* tool) {
    const struct {
        const char* name;
        Standin::LengthUnit unit;
        const char* typed;
        double millimetres;
        const char* shown; // the offsets as the tool starts
    } cases[] = {
        {"millimetres", Standin::LengthUnit::Millimetre, "50", 50, "0 mm"},
        {"metres", Standin::LengthUnit::Metre, "0.5", 500, "0 m"},
        {"inches", Standin::LengthUnit::Inch, "2", 50.8, "0 in"},
        {"millimetres typed in a metre drawing", Standin::LengthUnit::Metre, "-30 mm", -30, "0 m"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app.Doc().SetLengthUnit(c.unit);
        ASSERT_TRUE(app.ChooseTool(tool));
        EXPECT_EQ(app.Tools().Group(2)->text.GetStdString(), c.shown);
        EXPECT_EQ(app.Tools().Group(4)->text.GetStdString(), c.shown);
        auto* sink = dynamic_cast<ToolSink*>(app.Tools().Sink());
        ASSERT_NE(sink, nullptr);
        ASSERT_TRUE(app.ToolModeEvent(1, 0));
        ASSERT_TRUE(app.ToolSetModeText(2, c.typed));
        ASSERT_TRUE(app.ToolModeEvent(3, 0));
        ASSERT_TRUE(app.ToolSetModeText(4, c.typed));
        ASSERT_TRUE(app.ToolSetModeText(5, "0.5"));
        ASSERT_TRUE(app.ToolModeEvent(1, 1));
        ASSERT_TRUE(app.ToolModeEvent(3, 1));
        EXPECT_NEAR(sink->GetHorizontalTotalOffset(), c.millimetres, 1e-9);
        EXPECT_NEAR(sink->GetVerticalTotalOffset(), c.millimetres, 1e-9);
        EXPECT_DOUBLE_EQ(sink->GetSlope(), 0.5);
        ASSERT_TRUE(app.ReleaseTool());
    }
}

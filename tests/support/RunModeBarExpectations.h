#pragma once
// What a run-drawing tool's mode bar shows right after the tool is chosen: the two alignment radio groups
// of the image set at centre, the offset fields disabled and showing 0, the slope field and the Options
// button.

#include "host/TXResStr.h"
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
            EXPECT_EQ(bar[i].text, "0");
        }
        if (expected[i].kind == Kind::Radio) {
            EXPECT_EQ(bar[i].item, 1u);
        }
    }
}

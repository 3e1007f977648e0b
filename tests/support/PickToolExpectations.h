#pragma once
// What a tool that picks one object (frame/VWToolPickObject_EventSink.h) shows in its mode bar, and that
// its options button and a double click both show the default settings of its object type, only the button
// inside an undo event of its own.

#include "standin/application/Application.h"
#include "standin/dialogs/DialogUser.h"

#include <gtest/gtest.h>

#include <functional>

inline void ExpectPickToolModeBar(const Standin::ToolSession& session) {
    const std::vector<Standin::ModeGroup>& bar = session.ModeBar();
    ASSERT_EQ(bar.size(), 2u);
    EXPECT_EQ(bar[0].kind, Standin::ModeGroupKind::Radio);
    EXPECT_EQ(bar[0].images, std::vector<TXString>{"Zeruzid/Images/ModeViewBar/Label_Mode1.png"});
    EXPECT_EQ(bar[0].item, 0u);
    EXPECT_EQ(bar[1].kind, Standin::ModeGroupKind::Button);
    EXPECT_EQ(bar[1].images, std::vector<TXString>{"Vazavazerev/ModeViewBar/Options.png"});
}

inline void ExpectOptionsShowDefaults(Standin::Application& app, const char* propertiesEvent) {
    const struct {
        const char* what;
        std::function<bool(Standin::Application&)> open;
        const char* undoEvent; // the last undo event afterwards
    } kOpeners[] = {
        {"options button", [](Standin::Application& a) { return a.ToolModeEvent(2, 0); }, propertiesEvent},
        {"double click", [](Standin::Application& a) { return a.ToolDoubleClick(); }, ""},
    };
    for (const auto& opener : kOpeners) {
        SCOPED_TRACE(opener.what);
        app.Dialogs().Respond([](Standin::DialogUser& user) { user.OK(); });
        const size_t shown = app.Dialogs().Shown().size();
        const size_t events = app.Doc().Journal().Events().size();
        ASSERT_TRUE(opener.open(app));
        EXPECT_EQ(app.Dialogs().Shown().size(), shown + 1);
        const auto& journal = app.Doc().Journal().Events();
        if (*opener.undoEvent) {
            ASSERT_EQ(journal.size(), events + 1);
            EXPECT_EQ(journal.back().name, opener.undoEvent);
            EXPECT_EQ(journal.back().method, 21);
        } else {
            EXPECT_EQ(journal.size(), events);
        }
    }
}

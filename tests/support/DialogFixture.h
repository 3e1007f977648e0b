#pragma once
// A fresh host without the shipped content, whose dialogs a test answers through the stand-in's
// responders, with what the user saw of the dialogs. Every text and image the dialogs look up must exist, and
// no action of the user may be refused unless the test says it expects refusals.

#include "standin/dialogs/DialogUser.h"
#include "support/HostFixture.h"
#include "support/ShownControl.h"

// Every text and image the module looked up exists, and (unless they are expected) no action of the user was
// refused.
inline void ExpectDialogsPlayedCleanly(Standin::Application& app, bool rejectionsExpected) {
    EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
    EXPECT_THAT(app.MissingImages(), ::testing::IsEmpty());
    if (!rejectionsExpected) {
        EXPECT_THAT(app.Dialogs().Rejections(), ::testing::IsEmpty());
    }
}

class DialogFixture : public HostFixture {
protected:
    void SetUp() override {
        app.Filing().SetContentSource("");
        HostFixture::SetUp();
    }
    void TearDown() override {
        ExpectDialogsPlayedCleanly(app, rejectionsExpected);
        HostFixture::TearDown();
    }

    Standin::DialogEngine& Dialogs() { return app.Dialogs(); }
    const Standin::DialogRecord& LastShown() { return Dialogs().Shown().back(); }

    // The control as the user saw it when the last dialog closed.
    Standin::DialogControlRecord Shown(TControlID id) { return ShownControl(LastShown(), id); }

    bool rejectionsExpected = false;
};

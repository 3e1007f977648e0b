#pragma once
// A fresh host without the shipped content, whose dialogs a test answers through the stand-in's
// responders. Every text the dialogs look up must exist, and no action of the user may be refused unless
// the test says it expects refusals.

#include "standin/DialogUser.h"
#include "support/HostFixture.h"

class DialogsFixture : public HostFixture {
protected:
    void SetUp() override {
        app.Filing().SetContentSource("");
        HostFixture::SetUp();
    }
    void TearDown() override {
        EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
        if (!rejectionsExpected) {
            EXPECT_THAT(app.Dialogs().Rejections(), ::testing::IsEmpty());
        }
        HostFixture::TearDown();
    }

    bool rejectionsExpected = false;
};

#pragma once
// A fresh host whose dialogs a test answers through the stand-in's responders, with what the user saw of
// the dialogs. Every text the dialogs look up must exist in the string tables.

#include "standin/DialogUser.h"
#include "support/HostFixture.h"

#include <string>

class SmallDialogFixture : public HostFixture {
protected:
    void TearDown() override {
        EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
        EXPECT_THAT(Dialogs().Rejections(), ::testing::IsEmpty());
        HostFixture::TearDown();
    }

    Standin::DialogEngine& Dialogs() { return app.Dialogs(); }
    const Standin::DialogRecord& LastShown() { return Dialogs().Shown().back(); }

    // The control as the user saw it when the last dialog closed.
    Standin::DialogControlRecord Shown(TControlID id) {
        for (const Standin::DialogControlRecord& control : LastShown().controls)
            if (control.id == id)
                return control;
        ADD_FAILURE() << "no control " << id;
        return {};
    }
};

#pragma once
// A stand-in host with the discipline settings of a metric drawing (ducts in m³/h and m/s, a maximum
// dimension ratio of 2.99; pipes in m³/h and m/s), and sizes made from their nominal and inner size.

#include "definitions/DuctSettings.h"
#include "definitions/MEPMaterial.h"
#include "definitions/PipingSettings.h"
#include "support/HostFixture.h"

#include <string>

class DimensioningFixture : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        Change([] {
            VWFC::Definitions::DuctSettings().Verify(VWFC::Definitions::eInstallationProfile_Metric);
            VWFC::Definitions::PipingSettings().Verify(VWFC::Definitions::eInstallationProfile_Metric);
        });
    }

    // Runs the change inside an undo event.
    template <class Action> void Change(Action action) {
        app.Doc().OpenUndoEvent();
        action();
        app.Doc().EndUndoEvent();
    }
};

// A size named after its inner size, with a wall of 1 mm.
inline sMEPSize MakeSize(double inner, bool asWidth = true, bool asHeight = true) {
    sMEPSize size;
    size.nominal = TXString(std::to_string(int(inner)));
    size.inner = inner;
    size.outer = inner + 2;
    size.thickness = 1;
    size.useAsWidth = asWidth;
    size.useAsHeight = asHeight;
    return size;
}

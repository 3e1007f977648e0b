#pragma once
// The discipline settings dialogs as a user meets them, in a drawing with the shipped content and the
// module's connector types: the dialog of a discipline run with a responder playing the user, what it showed,
// and how often the segment labels were regenerated (a counting routine stands in for the labels).

#include "settings_dialogs/CDuctSettingsDialog.h"
#include "settings_dialogs/CElectricalSettingsDialog.h"
#include "settings_dialogs/CPipingSettingsDialog.h"
#include "settings_dialogs/ChooserFixture.h"
#include "settings_dialogs/EditorExpectations.h"
#include "settings_dialogs/SegmentLabelReset.h"

#include <memory>

class SettingsDialogFixture : public ChooserFixture {
protected:
    void SetUp() override {
        ChooserFixture::SetUp();
        VWFC::VWUI::SetSegmentLabelReset([this] { ++labelResets; });
    }
    void TearDown() override {
        VWFC::VWUI::SetSegmentLabelReset(nullptr);
        ChooserFixture::TearDown();
    }

    // The settings dialog of the discipline.
    static std::unique_ptr<VWFC::VWUI::CMepSettingsDialog> MakeDialog(MEP::eDiscipline discipline) {
        if (discipline == MEP::kElectrical)
            return std::make_unique<VWFC::VWUI::CElectricalSettingsDialog>();
        if (discipline == MEP::kPiping)
            return std::make_unique<VWFC::VWUI::CPipingSettingsDialog>();
        return std::make_unique<VWFC::VWUI::CDuctSettingsDialog>();
    }

    // Runs the discipline's settings dialog with the responder as the user; answers the dialog's result.
    int16_t RunSettings(MEP::eDiscipline discipline, Standin::DialogResponder responder) {
        const auto dialog = MakeDialog(discipline);
        app.Dialogs().Respond(std::move(responder));
        return dialog->RunDialogLayout("");
    }

    // The settings dialog as the user saw it last.
    const Standin::DialogRecord& ShownSettings() {
        const auto& shown = app.Dialogs().Shown();
        for (auto record = shown.rbegin(); record != shown.rend(); ++record)
            if (record->depth == 0)
                return *record;
        ADD_FAILURE() << "no settings dialog shown";
        return shown.back();
    }

    // The one alert OK gave when a file could not be written: critical, naming the path.
    void ExpectFileNotWrittenAlert(const std::string& path) {
        ASSERT_THAT(app.Alerts(), ::testing::SizeIs(1));
        EXPECT_EQ(app.Alerts()[0].kind, Standin::AlertRecord::Kind::Critical);
        EXPECT_THAT(app.Alerts()[0].text.GetStdString(), ::testing::HasSubstr(path));
    }

    int labelResets = 0;
};

#pragma once
// The electrical settings dialog as the user meets it, in a drawing with complete settings records: its
// table files in the user's content folder (the shipped ones unless a test lays out its own), the
// "LoadCalculations" page and its sub-pages opened as a user opens them, and the rows a list shows.

#include "definitions/ContentFolder.h"
#include "settings_dialogs/SettingsDialogFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class ElectricalSettingsFixture : public SettingsDialogFixture {
protected:
    using Dialog = VWFC::VWUI::CElectricalSettingsDialog;

    // The settings records are complete, as loading the module leaves them, so that what a test changes in
    // them is what the dialog reads.
    void SetUp() override {
        SettingsDialogFixture::SetUp();
        VerifyDisciplineSettings();
    }

    // The user's copy of an electrical table file.
    std::filesystem::path TablePath(const std::string& fileName) {
        return std::filesystem::path(
                   app.Filing().FolderPath(VWFC::Definitions::ContentFolder::kSpecifier, true)) /
               VWFC::Definitions::ContentFolder::kElectricalTables / fileName;
    }
    void WriteTable(const std::string& fileName, const std::string& bytes) {
        std::filesystem::create_directories(TablePath(fileName).parent_path());
        std::ofstream(TablePath(fileName), std::ios::binary) << bytes;
    }
    std::string ReadTable(const std::string& fileName) {
        std::ifstream in(TablePath(fileName), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Shows the "LoadCalculations" page and on it the sub-page (Dialog::ELoadPage).
    static void OpenLoadPage(Standin::DialogUser& user, int32_t loadPage) {
        EXPECT_TRUE(user.SetValue(Dialog::kMainTabs, TXResStr("MEPSettings", "LoadCalculations")));
        EXPECT_TRUE(user.Choose(Dialog::kLoadTabs, loadPage));
    }

    // What the list shows, one line per row, the cells separated by " | ", a selected row marked "* ".
    static std::vector<std::string> Rows(Standin::DialogUser& user, TControlID list) {
        return user.Browser(list)->RowLines();
    }
};

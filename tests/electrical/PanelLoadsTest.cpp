// The loads of a panel: the apparent loads on its power circuits, each weighted by the demand factor of its
// load classification, written into its first primary power connector; over the drawing, fed panels first.

#include "PanelFixture.h"
#include "definitions/DemandFactor.h"
#include "definitions/UID.h"
#include "electrical/VWCircuitObj.h"
#include "host/Filing.h"
#include "host/TXResStr.h"
#include "settings_dialogs/CElectricalSettingsDialog.h"
#include "settings_dialogs/CMEPSettingsDialog_NewDemandFactor.h"
#include "support/DrawingChanges.h"

#include "standin/tools/SelectionEdits.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

namespace {

using VWFC::VWObjects::VWPanelObj;

// The shipped load classifications: 1 "Lighting" refers to demand factor 1, 2 "Socket outlets" to 2 (40 %),
// 5 "Other" to none.
constexpr int32_t kLighting = 1, kSockets = 2, kOther = 5;

class PanelLoads : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        ASSERT_TRUE(
            MEP::Electrical::sDemandFactor::SetFactors({{1, "Lighting", 80, 0}, {2, "Sockets", 40, 0}}));
    }
    // A branch panel with its primary power connector.
    MCObjectHandle PowerPanel(const char* name, const char* type = kBranchPanelType) {
        const MCObjectHandle panel = Panel(type, name);
        PowerConnector(panel);
        return panel;
    }
    static std::vector<double> Written(MCObjectHandle connector) {
        return {Real(connector, "ApparentLoad_Phase1"), Real(connector, "ApparentLoad_Phase2"),
                Real(connector, "ApparentLoad_Phase3")};
    }
    static std::vector<double> Sums(const VWPanelObj& panel) {
        return {panel.GetLoad(0), panel.GetLoad(1), panel.GetLoad(2)};
    }
    static MCObjectHandle PrimaryConnector(MCObjectHandle panel) { return ProfileMembers(panel).front(); }
    // The demand factors' file of the user's content.
    std::filesystem::path FactorsFile() {
        return std::filesystem::path(
                   app.Filing().FolderPath(VazavaZerev::Filing::eFolderSpecifier_PluginContent, true)) /
               "Zeruzid/Electrical/Demand factors.csv";
    }
};

TEST_F(PanelLoads, EachConnectorCountsAtTheDemandFactorOfItsClassification) {
    struct Case {
        const char* what;
        int32_t classification;
        double counted;
    };
    const Case cases[] = {
        {"80 %", kLighting, 960},
        {"40 %", kSockets, 480},
        {"a classification without demand factor", kOther, 1200},
        {"a classification no row has", 99, 1200},
        {"no classification", -1, 1200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle panel = PowerPanel("BP");
        Device(Circuit("C", PanelId(panel)), 1200, 0, 0, c.classification);
        VWPanelObj(panel).CalculateLoads();
        EXPECT_THAT(Written(PrimaryConnector(panel)), ::testing::ElementsAre(c.counted, 0, 0));
    }
}

// A demand factor the panel sums cannot use (a typo, a value out of range, the file saved as Latin-1, its
// header's quote left open, a folder in its place, no row of the index) counts its classification at
// 100 %, and the sums say so: one alert names the classification, the file, the line and the reason. The
// file stays as it is.
TEST_F(PanelLoads, AFactorThatCouldNotBeReadCountsAtAHundredPercentAndTheSumsSaySo) {
    constexpr const char* kHeader = "Index;Name;Demand factor;Additional load\n";
    struct Case {
        const char* what;
        std::string file; // the demand factors' file; null text for a folder in its place
        double counted;
        const char* told; // the alert's line; null for no alert
    };
    const Case cases[] = {
        {"a typo", std::string(kHeader) + "1;Lighting;8O;0\n", 1200,
         "Lighting counts at 100 %: Demand factors.csv, line 2: Demand factor \"8O\" is not a number"},
        {"negative", std::string(kHeader) + "1;Lighting;-5;0\n", 1200,
         "Lighting counts at 100 %: Demand factors.csv, line 2: Demand factor -5 found, from 0 to 1000"},
        {"a hair below 0", std::string(kHeader) + "1;Lighting;-1e-09;0\n", 1200,
         "Lighting counts at 100 %: Demand factors.csv, line 2: Demand factor -1e-09 found, from 0 to 1000"},
        {"above 1000 %", std::string(kHeader) + "1;Lighting;1000.5;0\n", 1200,
         "Lighting counts at 100 %: Demand factors.csv, line 2: Demand factor 1000.5 found, from 0 to 1000"},
        {"whose sum leaves the range of a double",
         std::string(kHeader) + "2;Sockets;40;0\n1;Lighting;1e308;0\n", 1200,
         "Lighting counts at 100 %: Demand factors.csv, line 3: Demand factor 1e308 found, from 0 to 1000"},
        {"no row of the index", std::string(kHeader) + "2;Sockets;40;0\n", 1200,
         "Lighting counts at 100 %: Demand factors.csv: no row holds index 1"},
        {"saved as Latin-1",
         std::string(kHeader) + "1;Lighting;80;0\n2;K\xFC"
                                "che;40;0\n",
         1200, "Lighting counts at 100 %: Demand factors.csv, line 3: the file is not UTF-8 text"},
        {"a header's quote left open", "Index;Name;\"Demand factor;Additional load\n1;Lighting;80;0\n", 1200,
         "Lighting counts at 100 %: Demand factors.csv, line 1: the header opens a quote and never closes "
         "it"},
        {"a folder in its place", std::string(), 1200,
         "Lighting counts at 100 %: Demand factors.csv: a folder or something else that is no text file "
         "stands under the file's name"},
        {"0", std::string(kHeader) + "1;Lighting;0;0\n", 0, nullptr},
        {"1000 %", std::string(kHeader) + "1;Lighting;1000;0\n", 1000 * 1200 / 100.0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(FactorsFile());
        if (c.file.empty())
            std::filesystem::create_directory(FactorsFile());
        else
            std::ofstream(FactorsFile(), std::ios::binary) << c.file;
        const MCObjectHandle panel = PowerPanel("BP");
        Device(Circuit("C", PanelId(panel)), 1200, 0, 0, kLighting);
        app.ClearAlerts();
        VWPanelObj(panel).CalculateLoads();
        EXPECT_THAT(Written(PrimaryConnector(panel)), ::testing::ElementsAre(c.counted, 0, 0));
        if (!c.told) {
            EXPECT_THAT(app.Alerts(), ::testing::IsEmpty());
            continue;
        }
        ASSERT_EQ(app.Alerts().size(), 1u);
        EXPECT_EQ(app.Alerts()[0].text, TXResStr("MEPSettings", "Alert_FactorsCountedInFull"));
        EXPECT_THAT(app.Alerts()[0].advice.GetStdString(), ::testing::StartsWith(c.told));
        if (!c.file.empty()) {
            std::ifstream in(FactorsFile(), std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
                      c.file)
                << "the file stays as it is";
        }
    }
    std::filesystem::remove_all(FactorsFile());
}

// Over the drawing, one alert names each row left out that a load was weighed without, once however many
// loads and panels it weighs; a row left out that no load names is not told, and the rows read still weigh.
TEST_F(PanelLoads, TheRowsLeftOutThatLoadsNameAreToldOnceForAllPanels) {
    ASSERT_TRUE(MEP::Electrical::sDemandFactor::SetFactors(
        {{1, "Lighting", 1500, 0}, {2, "Sockets", 40, 0}, {3, "Unused", -1, 0}}));
    std::vector<MCObjectHandle> panels;
    for (const char* name : {"BP1", "BP2"}) {
        panels.push_back(PowerPanel(name));
        const sSystem circuit = Circuit(name, PanelId(panels.back()));
        Device(circuit, 1000, 0, 0, kLighting);
        Device(circuit, 0, 1000, 0, kLighting);
        Device(circuit, 0, 0, 1000, kSockets);
    }
    app.ClearAlerts();
    VWPanelObj::CalculatePanels();
    for (const MCObjectHandle panel : panels)
        EXPECT_THAT(Written(PrimaryConnector(panel)), ::testing::ElementsAre(1000, 1000, 400));
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(
        app.Alerts()[0].advice.GetStdString(),
        "Lighting counts at 100 %: Demand factors.csv, line 2: Demand factor 1500 found, from 0 to 1000");
}

// A row left out is told at the first calculation that weighs a load without it, and again only once the
// file has changed, be it in another row. Each case's file carries a row of its own, so that no case reads
// the file another left.
TEST_F(PanelLoads, ARowLeftOutIsToldOnceUntilTheFileChanges) {
    const char* const kFile = "Index;Name;Demand factor;Additional load\n1;Lighting;1500;0\n2;Sockets;40;0\n";
    const struct {
        const char* what;
        const char* then; // the file at the second calculation; null for the file left as it was
        bool allPanels;   // the second calculation is of every panel rather than of the panel alone
        const char* told; // the row the second calculation tells; null for no alert
    } cases[] = {
        {"the panel calculated again", nullptr, false, nullptr},
        {"every panel calculated", nullptr, true, nullptr},
        {"the file written again as it was", kFile, false, nullptr},
        {"another row changed",
         "Index;Name;Demand factor;Additional load\n1;Lighting;1500;0\n2;Sockets;50;0\n", true,
         "Lighting counts at 100 %: Demand factors.csv, line 2: Demand factor 1500 found, from 0 to 1000"},
        {"the row's value changed",
         "Index;Name;Demand factor;Additional load\n1;Lighting;2000;0\n2;Sockets;40;0\n", false,
         "Lighting counts at 100 %: Demand factors.csv, line 2: Demand factor 2000 found, from 0 to 1000"},
    };
    const auto write = [this](const std::string& text) { std::ofstream(FactorsFile()) << text; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string own = std::string("9;") + c.what + ";10;0\n";
        write(kFile + own);
        const MCObjectHandle panel = PowerPanel("BP");
        Device(Circuit("C", PanelId(panel)), 1200, 0, 0, kLighting);
        app.ClearAlerts();
        VWPanelObj(panel).CalculateLoads();
        ASSERT_EQ(app.Alerts().size(), 1u);
        EXPECT_EQ(
            app.Alerts()[0].advice.GetStdString(),
            "Lighting counts at 100 %: Demand factors.csv, line 2: Demand factor 1500 found, from 0 to 1000");

        if (c.then)
            write(c.then + own);
        app.ClearAlerts();
        if (c.allPanels)
            VWPanelObj::CalculatePanels();
        else
            VWPanelObj(panel).CalculateLoads();
        EXPECT_THAT(Written(PrimaryConnector(panel)), ::testing::ElementsAre(1200, 0, 0));
        if (!c.told) {
            EXPECT_THAT(app.Alerts(), ::testing::IsEmpty());
            continue;
        }
        ASSERT_EQ(app.Alerts().size(), 1u);
        EXPECT_EQ(app.Alerts()[0].advice.GetStdString(), c.told);
    }
}

TEST_F(PanelLoads, OnlyThePowerCircuitsOfThePanelCount) {
    const MCObjectHandle panel = PowerPanel("BP");
    const MCObjectHandle other = PowerPanel("Other");
    Device(Circuit("C1", PanelId(panel)), 100, 200, 300, kSockets);
    Device(Circuit("C2", PanelId(panel)), 1000);
    Device(Circuit("D1", PanelId(panel), 1), 500);
    Device(Circuit("O1", PanelId(other)), 700);
    Device(Circuit("free", -1), 900);

    VWPanelObj wrapper(panel);
    wrapper.CalculateLoads();
    EXPECT_THAT(Sums(wrapper), ::testing::ElementsAre(1040, 80, 120));
    EXPECT_THAT(Written(PrimaryConnector(panel)), ::testing::ElementsAre(1040, 80, 120));
}

// The systems service names a device once for each of its connectors on a circuit; each connector still
// counts once, at the factor of its own classification, and only on its own circuit.
TEST_F(PanelLoads, EachConnectorOfADeviceCountsOnceOnItsOwnCircuit) {
    const MCObjectHandle panel = PowerPanel("BP");
    const sSystem first = Circuit("C1", PanelId(panel));
    const sSystem second = Circuit("C2", PanelId(panel));
    const MCObjectHandle device = Equipment();
    Join(LoadConnector(device, 100, 200, 300, kLighting), first);
    Join(LoadConnector(device, 50, 0, 40, kSockets), first);
    Join(LoadConnector(device, 7, 0, 0, kOther), second);

    VWPanelObj wrapper(panel);
    wrapper.CalculateLoads();
    // Lighting at 80 %, sockets at 40 %, "Other" at 100 %.
    const std::vector<double> expected = {0.8 * 100 + 0.4 * 50 + 7, 0.8 * 200, 0.8 * 300 + 0.4 * 40};
    EXPECT_THAT(Sums(wrapper), ::testing::Pointwise(::testing::DoubleEq(), expected));
    EXPECT_THAT(Written(PrimaryConnector(panel)), ::testing::Pointwise(::testing::DoubleEq(), expected));
}

TEST_F(PanelLoads, TheSumsGoIntoTheFirstPrimaryPowerConnectorOnly) {
    const MCObjectHandle panel = Panel(kBranchPanelType, "BP");
    const Overrides preset{{"ApparentLoad_Phase1", "5"}};
    const MCObjectHandle data = PowerConnector(panel, {{"__Family", "1"}, {"ApparentLoad_Phase1", "5"}});
    const MCObjectHandle secondary =
        PowerConnector(panel, {{"Primary", "FALSE"}, {"ApparentLoad_Phase1", "5"}});
    const MCObjectHandle primary = PowerConnector(panel, preset);
    const MCObjectHandle another = PowerConnector(panel, preset);
    Device(Circuit("C1", PanelId(panel)), 1200, 0, 0, kLighting);

    VWPanelObj(panel).CalculateLoads();
    EXPECT_EQ(Real(primary, "ApparentLoad_Phase1"), 960);
    for (MCObjectHandle untouched : {data, secondary, another})
        EXPECT_EQ(Real(untouched, "ApparentLoad_Phase1"), 5);
}

TEST_F(PanelLoads, APanelWithoutAPrimaryPowerConnectorComputesAndWritesNothing) {
    const MCObjectHandle panel = Panel(kBranchPanelType, "BP");
    const MCObjectHandle secondary =
        PowerConnector(panel, {{"Primary", "FALSE"}, {"ApparentLoad_Phase1", "5"}});
    Device(Circuit("C1", PanelId(panel)), 1200, 0, 0, kLighting);

    VWPanelObj wrapper(panel);
    wrapper.CalculateLoads();
    EXPECT_EQ(wrapper.GetLoad(0), 960);
    EXPECT_EQ(Real(secondary, "ApparentLoad_Phase1"), 5);
}

// The switchboard is placed first, so it is right only when the branch panel is summed before it.
TEST_F(PanelLoads, AFedPanelIsSummedFirstAndCountsAtItsOwnConnectorsFactorAgain) {
    const MCObjectHandle board = PowerPanel("SB", kSwitchBoardType);
    const MCObjectHandle branch = Panel(kBranchPanelType, "BP");
    const MCObjectHandle data = PowerPanel("DP", kDataPanelType);
    Join(PowerConnector(branch, {{"__LoadCategory", std::to_string(kSockets)}}),
         Circuit("SB-1", PanelId(board)));
    Device(Circuit("BP-1", PanelId(branch)), 1000, 500, 0, kLighting);
    Device(Circuit("DP-1", PanelId(data)), 300);

    InEvent([] { VWPanelObj::CalculatePanels(); });
    EXPECT_THAT(Written(PrimaryConnector(branch)), ::testing::ElementsAre(800, 400, 0));
    EXPECT_THAT(Written(PrimaryConnector(board)), ::testing::ElementsAre(320, 160, 0));
    EXPECT_THAT(Written(PrimaryConnector(data)), ::testing::ElementsAre(0, 0, 0))
        << "data panels compute nothing";
    std::vector<MCObjectHandle> recorded;
    for (const Standin::UndoRecord& record : Doc().Journal().Events().back().records)
        if (record.kind == Standin::UndoRecordKind::BothSwap)
            recorded.push_back(record.object);
    EXPECT_THAT(recorded, ::testing::IsSupersetOf({PrimaryConnector(branch), PrimaryConnector(board)}))
        << "each sum recorded before it is written";
}

// Two 200 VA sockets of the sockets' classification (40 %) on BP1, which SB feeds at 100 %: the sockets'
// demand factor edited to 50 % in the electrical settings sums both panels again when the dialog is
// confirmed, in its undo event.
TEST_F(PanelLoads, ADemandFactorEditedInTheSettingsSumsThePanelsAgain) {
    using Settings = VWFC::VWUI::CElectricalSettingsDialog;
    const MCObjectHandle board = PowerPanel("SB", kSwitchBoardType);
    const MCObjectHandle branch = PowerPanel("BP1");
    Join(PrimaryConnector(branch), Circuit("SB-1", PanelId(board)));
    const sSystem sockets = Circuit("S1", PanelId(branch));
    for (int k = 0; k < 2; ++k)
        Device(sockets, 200, 0, 0, kSockets);
    InEvent([] { VWPanelObj::CalculatePanels(); });
    ASSERT_THAT(Written(PrimaryConnector(board)), ::testing::ElementsAre(160, 0, 0));

    app.Dialogs().RespondTo("NewDemandFactor", [](Standin::DialogUser& user) {
        EXPECT_TRUE(user.SetValue(VWFC::VWUI::CMEPSettingsDialog_NewDemandFactor::kFactorField, "50"));
        EXPECT_TRUE(user.OK());
    });
    app.Dialogs().Respond([](Standin::DialogUser& user) {
        EXPECT_TRUE(user.SetValue(Settings::kMainTabs, TXResStr("MEPSettings", "LoadCalculations")));
        EXPECT_TRUE(user.Choose(Settings::kLoadTabs, Settings::kDemandFactorsSubPage));
        EXPECT_TRUE(user.SelectRows(Settings::kDemandFactorList, {1}));
        EXPECT_TRUE(user.Press(Settings::kEditRow));
        EXPECT_TRUE(user.OK());
    });
    app.RunExtensionMenu("ElectricalSettings", 0);
    EXPECT_THAT(Written(PrimaryConnector(branch)), ::testing::ElementsAre(200, 0, 0));
    EXPECT_THAT(Written(PrimaryConnector(board)), ::testing::ElementsAre(200, 0, 0));
    EXPECT_TRUE(Doc().UndoLastEvent().has_value());
    EXPECT_THAT(Written(PrimaryConnector(board)), ::testing::ElementsAre(160, 0, 0));
}

// Two 60 VA lamps on L1 of BP1, which SB feeds: one lamp deleted (both panels then sum 60 VA at once), and
// the deletion undone. The lamp comes back with the loads the panels summed with it: the drawing is as the
// regeneration before the deletion left it. The panels keep their connectors through a
// regeneration (no symbol to reload).
TEST_F(PanelLoads, UndoingADeletedDeviceGivesThePanelsAboveTheirLoadsBack) {
    ASSERT_TRUE(app.ParametricTypes().EnsureType("QV_LightingFixture"));
    const Overrides keepConnectors{{"__ReloadConnectors", "0"}};
    const MCObjectHandle board = Panel(kSwitchBoardType, "SB", keepConnectors);
    PowerConnector(board);
    const MCObjectHandle branch = Panel(kBranchPanelType, "BP1", keepConnectors);
    Join(PowerConnector(branch), Circuit("SB-1", PanelId(board)));
    const sSystem lights = Circuit("L1", PanelId(branch));
    std::vector<MCObjectHandle> lamps;
    for (const double x : {0.0, 1000.0}) {
        lamps.push_back(Equipment("QV_LightingFixture", {}, {x, 0, 0}));
        Join(LoadConnector(lamps.back(), 60), lights);
    }
    // L1's circuit object, and the unique-number counter that numbers it when the deletion redraws it, as a
    // drawing has them once its objects were placed with their tools.
    InEvent([&] {
        VWFC::VWObjects::VWCircuitObj::GetCircuitObject(lights.familyType, lights.id);
        VWFC::Definitions::UID::GetCreateRF_UID("MEP_UID");
    });
    sdk.ResetObject(branch);
    ASSERT_THAT(Written(PrimaryConnector(board)), ::testing::ElementsAre(120, 0, 0));
    const nlohmann::json before = SavedObjects(Doc());

    Standin::DeleteObjects(app, {lamps[1]}, "Delete");
    ASSERT_THAT(Written(PrimaryConnector(branch)), ::testing::ElementsAre(60, 0, 0));
    ASSERT_THAT(Written(PrimaryConnector(board)), ::testing::ElementsAre(60, 0, 0));

    EXPECT_EQ(Doc().UndoLastEvent(), TXString("Delete"));
    EXPECT_THAT(Written(PrimaryConnector(branch)), ::testing::ElementsAre(120, 0, 0));
    EXPECT_THAT(Written(PrimaryConnector(board)), ::testing::ElementsAre(120, 0, 0));
    // The panel regenerated outside the event numbered its contents anew.
    const nlohmann::json undone = WithoutReferenceNumbers(SavedObjects(Doc()));
    EXPECT_EQ(undone, WithoutReferenceNumbers(before))
        << nlohmann::json::diff(WithoutReferenceNumbers(before), undone).dump(1);
}

// Three lamps on L1 of BP1 and three on L2 of BP2, both branch panels fed by SB, and one on L3 of no panel,
// lamp k asking 10 * 2^k VA: lamps deleted in one command, a branch panel deleted with them before or after
// its lamps. The panels left then sum at once what a recount of the lamps left gives, and undoing the command
// gives the drawing back as the regeneration before it left it, the switchboard recorded once.
TEST_F(PanelLoads, DeletingDevicesOnPanelsInOneCommandLeavesARecountAndUndoesExactly) {
    ASSERT_TRUE(app.ParametricTypes().EnsureType("QV_LightingFixture"));
    struct Case {
        const char* name;
        std::vector<size_t> lamps;
        bool deleteBranch2 = false;
        bool branchFirst = false;
    };
    const Case cases[] = {
        {"every second lamp", {0, 2, 4, 6}},
        {"the lamps of BP1 only", {0, 1, 2}},
        {"BP2 and then its lamps", {3, 4, 5}, true, true},
        {"lamps of both panels and then BP2", {1, 3, 5}, true, false},
    };
    const Overrides keepConnectors{{"__ReloadConnectors", "0"}};
    const MCObjectHandle board = Panel(kSwitchBoardType, "SB", keepConnectors);
    PowerConnector(board);
    std::vector<MCObjectHandle> branches;
    std::vector<sSystem> circuits;
    for (const char* name : {"BP1", "BP2"}) {
        branches.push_back(Panel(kBranchPanelType, name, keepConnectors));
        Join(PowerConnector(branches.back()), Circuit((std::string("SB-") + name).c_str(), PanelId(board)));
        circuits.push_back(Circuit((std::string("L") + name).c_str(), PanelId(branches.back())));
    }
    circuits.push_back(Circuit("L3", -1));
    std::vector<MCObjectHandle> lamps;
    for (size_t k = 0; k < 7; ++k) {
        lamps.push_back(Equipment("QV_LightingFixture", {}, {1000.0 * double(k), 0, 0}));
        Join(LoadConnector(lamps.back(), 10.0 * double(1 << k)), circuits[std::min(k / 3, size_t(2))]);
    }
    InEvent([&] {
        for (const sSystem& circuit : circuits)
            VWFC::VWObjects::VWCircuitObj::GetCircuitObject(circuit.familyType, circuit.id);
        VWFC::Definitions::UID::GetCreateRF_UID("MEP_UID");
    });
    sdk.ResetObject(branches[0]);

    // Each case starts from the drawing the undo of the one before gave back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const nlohmann::json before = SavedObjects(Doc());
        std::vector<MCObjectHandle> deleted;
        for (const size_t k : c.lamps)
            deleted.push_back(lamps[k]);
        if (c.deleteBranch2)
            deleted.insert(c.branchFirst ? deleted.begin() : deleted.end(), branches[1]);
        Standin::DeleteObjects(app, deleted, "Delete");
        size_t boardRecords = 0;
        for (const Standin::UndoRecord& record : Doc().Journal().Events().back().records)
            boardRecords += record.object == board ? 1 : 0;
        EXPECT_EQ(boardRecords, 1u) << "the switchboard recorded once";

        std::array<double, 2> recount{};
        for (size_t k = 0; k < 6; ++k)
            if (std::ranges::find(c.lamps, k) == c.lamps.end())
                recount[k / 3] += 10.0 * double(1 << k);
        EXPECT_THAT(Written(PrimaryConnector(branches[0])), ::testing::ElementsAre(recount[0], 0, 0));
        if (!c.deleteBranch2)
            EXPECT_THAT(Written(PrimaryConnector(branches[1])), ::testing::ElementsAre(recount[1], 0, 0));
        const double fed = recount[0] + (c.deleteBranch2 ? 0 : recount[1]);
        EXPECT_THAT(Written(PrimaryConnector(board)), ::testing::ElementsAre(fed, 0, 0));

        EXPECT_EQ(Doc().UndoLastEvent(), TXString("Delete"));
        // The panel regenerated outside the event numbered its contents anew.
        const nlohmann::json undone = WithoutReferenceNumbers(SavedObjects(Doc()));
        EXPECT_EQ(undone, WithoutReferenceNumbers(before))
            << nlohmann::json::diff(WithoutReferenceNumbers(before), undone).dump(1);
    }
}

} // namespace

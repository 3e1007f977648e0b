// Confirming a discipline settings dialog: what OK stores in the settings
// record, and which objects it regenerates and which files it rewrites for what
// the user changed while the dialog was open, nothing for what stayed as it
// was.

#include "SettingsDialogFixture.h"
#include "definitions/ContentFolder.h"
#include "definitions/DuctSettings.h"
#include "definitions/ElectricalSettings.h"
#include "definitions/Families.h"
#include "electrical/VWCircuitObj.h"
#include "host/FieldStyles.h"
#include "settings_dialogs/CMEPSettingsDialog_NewFamilyType.h"
#include "settings_dialogs/CMEPSettingsDialog_NewLevel.h"
#include "standin/document/Document.h"
#include "support/DrawingChanges.h"
#include "support/ParameterDefinitions.h"

#include <filesystem>

namespace {

using MepDialog = VWFC::VWUI::CMepSettingsDialog;
using FamilyTypeEditor = VWFC::VWUI::CMEPSettingsDialog_NewFamilyType;
using LevelEditor = VWFC::VWUI::CMEPSettingsDialog_NewLevel;
using Standin::DialogUser;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using VWFC::Definitions::DuctSettings;
using VWFC::Definitions::ElectricalSettings;

class ConfirmSettings : public SettingsDialogFixture {
protected:
    void SetUp() override {
        SettingsDialogFixture::SetUp();
        VerifyDisciplineSettings();
        ducts = {Create(MEP::kDucting, MEP::kSegment, kAlongX, kRectangularDuct400x200),
                 Create(MEP::kDucting, MEP::kSegment, {{1000, 0, 0}, {2000, 0, 0}}, kRectangularDuct400x200)};
        pipe = Create(MEP::kPiping, MEP::kSegment, {{0, 500, 0}, {1000, 500, 0}}, kCopperTube22);
    }

    // How often the host regenerated each object since the call log's entry
    // `since`.
    std::vector<size_t> ResetsSince(size_t since, const std::vector<MCObjectHandle>& objects) const {
        std::vector<size_t> counts;
        for (const MCObjectHandle object : objects)
            counts.push_back(
                size_t(std::count(app.CallLog().begin() + std::ptrdiff_t(since), app.CallLog().end(),
                                  "ResetObject(" + Standin::Document::Label(object) + ")")));
        return counts;
    }

    // Runs the discipline's dialog, the user doing `change` and confirming;
    // answers the resets of the ducts, then of the pipe, that OK caused.
    std::vector<size_t> Confirm(MEP::eDiscipline discipline, const std::function<void(DialogUser&)>& change) {
        size_t before = 0;
        EXPECT_EQ(RunSettings(discipline,
                              [&](DialogUser& user) {
                                  change(user);
                                  before = app.CallLog().size();
                                  EXPECT_TRUE(user.OK());
                              }),
                  kDialogResult_OK);
        std::vector<size_t> resets = ResetsSince(before, ducts);
        resets.push_back(ResetsSince(before, {pipe})[0]);
        return resets;
    }

    // The user's copy of the material file of a ducting material.
    std::filesystem::path DuctMaterialFile(const char* material) {
        return std::filesystem::path(
                   app.Filing().FolderPath(VWFC::Definitions::ContentFolder::kSpecifier, true)) /
               VWFC::Definitions::ContentFolder::kDuctingMaterials / (std::string(material) + ".csv");
    }

    // Selects the row of list 16 that shows the electrical family type (its
    // abbreviation is its name), opening the family's group first by a click.
    static void SelectFamilyType(DialogUser& user, const char* name) {
        const TXString family = VWFC::Definitions::Families::GetName(MEP::kElectrical, 0);
        const int32_t group = user.RowNamed(MepDialog::kFamilyTypeList, family);
        if (!user.Browser(MepDialog::kFamilyTypeList)->IsRowExpanded(group))
            EXPECT_TRUE(user.ClickCell(MepDialog::kFamilyTypeList, group, 0));
        const int32_t row =
            user.RowNamed(MepDialog::kFamilyTypeList, family + "-" + name + " (" + name + ")");
        EXPECT_TRUE(user.SelectRows(MepDialog::kFamilyTypeList, {row}));
    }

    std::vector<MCObjectHandle> ducts;
    MCObjectHandle pipe = nullptr;
};

// The edited type's circuits only: regenerated while the type draws circuits, deleted once it no longer
// does; a type without circuits touches no circuit object.
TEST_F(ConfirmSettings, AnEditedElectricalFamilyTypeRedrawsOrDeletesTheCircuitObjectsOfItsCircuits) {
    const int32_t lighting = ElectricalFamilyType("Lighting", 0, true);
    const int32_t power = ElectricalFamilyType("Power", 0, true);
    ElectricalFamilyType("Spare", 0, true);
    CircuitObject(System(MEP::kElectrical, "L1", 0, lighting), "lighting 1");
    CircuitObject(System(MEP::kElectrical, "L2", 0, lighting), "lighting 2");
    CircuitObject(System(MEP::kElectrical, "P1", 0, power), "power 1");
    const auto edit = [this](const char* type, bool drawsCircuits) {
        app.Dialogs().RespondTo("NewFamilyType", [drawsCircuits](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(FamilyTypeEditor::kCreateCircuitsBox, drawsCircuits ? "on" : "off"));
            EXPECT_TRUE(user.OK());
        });
        Confirm(MEP::kElectrical, [type](DialogUser& user) {
            SelectFamilyType(user, type);
            EXPECT_TRUE(user.Press(MepDialog::kEditFamilyType));
        });
    };

    edit("Spare", true);
    EXPECT_EQ(Resets("lighting 1") + Resets("lighting 2") + Resets("power 1"), 0);

    edit("Lighting", true);
    EXPECT_EQ(Resets("lighting 1"), 1);
    EXPECT_EQ(Resets("lighting 2"), 1);
    EXPECT_EQ(Resets("power 1"), 0);

    edit("Lighting", false);
    ASSERT_THAT(VWFC::VWObjects::VWCircuitObj::GetCircuitObjects(), SizeIs(1));
    EXPECT_EQ(Standin::Document::Label(VWFC::VWObjects::VWCircuitObj::GetCircuitObjects()[0]), "power 1");
    EXPECT_EQ(Resets("power 1"), 0);
}

TEST_F(ConfirmSettings, ChangedReferenceLevelsRegenerateTheElectricalDevicesOnThem) {
    const ParameterRow fields[] = {{"ReferenceLevel", FieldStyle::kText, "-1"}};
    Doc().DefineParametricType({"QV_ElectricalDevice", "QV_ElectricalDevice", ParameterDefinitions(fields)});
    const MCObjectHandle withoutLevel = Doc().CreateParametric("QV_ElectricalDevice");
    const MCObjectHandle onLevel = Doc().CreateParametric("QV_ElectricalDevice");
    sdk.SetObjectName(withoutLevel, "without level");
    sdk.SetObjectName(onLevel, "on level 7");
    Set(onLevel, {{"ReferenceLevel", "7"}}, false);
    app.Dialogs().RespondTo("NewLevel", [](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(LevelEditor::kNameField, "Mezzanine"));
        EXPECT_TRUE(user.OK());
    });

    size_t before = 0;
    RunSettings(MEP::kElectrical, [&](DialogUser& user) {
        EXPECT_TRUE(user.Press(MepDialog::kNewLevel));
        before = app.CallLog().size();
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(ResetsSince(before, {withoutLevel, onLevel}), (std::vector<size_t>{1, 0}));
}

} // namespace

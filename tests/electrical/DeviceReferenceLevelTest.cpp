// An electrical device standing on a reference level when the user removes that level in the electrical
// settings dialog: OK regenerates the device, which no longer names a level and stays where it stood; Cancel
// brings the level back with the device still on it. OK regenerates only the devices on the levels changed.

#include "definitions/CustomLevel.h"
#include "electrical/DeviceFixture.h"
#include "settings_dialogs/CElectricalSettingsDialog.h"

#include "settings_dialogs/CMEPSettingsDialog_NewLevel.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>

namespace {

using MEP::Electrical::kLightingFixture;
using LevelsDialog = VWFC::VWUI::CElectricalSettingsDialog;
using VWFC::Definitions::CustomLevel;
using VWFC::Definitions::sReferenceLevel;
using VWFC::VWObjects::VWParametricObj;

class DeviceReferenceLevel : public DeviceFixture {
protected:
    // A level stored as the user's dialog stores it; answers its id.
    int32_t AddLevel(const char* name, double offset) {
        sReferenceLevel level{-1, name, offset};
        InEvent([&] { CustomLevel::Add(level); });
        return level.id;
    }

    double Height(MCObjectHandle object) {
        TransformMatrix matrix;
        EXPECT_TRUE(sdk.GetEntityMatrix(object, matrix));
        return matrix.offset.z;
    }

    static std::vector<std::string> LevelNames() {
        std::vector<std::string> names;
        for (const sReferenceLevel& level : CustomLevel::Get())
            names.push_back(level.name.GetStdString());
        return names;
    }
};

// The lamp stands on "Upper floor", the list's first row, when the user removes that level and closes the
// dialog; Cancel first, as OK removes the level for good.
TEST_F(DeviceReferenceLevel, ALevelRemovedUnderADeviceLeavesItWithoutLevelWhereItStood) {
    AddLevel("Ground", 0);
    const std::string upper = std::to_string(AddLevel("Upper floor", 3000));
    const struct {
        const char* closedBy;
        std::string level;
        std::vector<std::string> levels;
    } cases[] = {
        {"Cancel", upper, {"Upper floor", "Ground"}},
        {"OK", "-1", {"Ground"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.closedBy);
        const MCObjectHandle lamp = Device(kLightingFixture, {{"ReferenceLevel", upper}}, {1000, 2000, 0});
        Regenerate(lamp);
        ASSERT_EQ(Height(lamp), 3000);
        app.Dialogs().Respond([&](Standin::DialogUser& user) {
            EXPECT_TRUE(user.SelectRows(LevelsDialog::kLevelList, {0}));
            EXPECT_TRUE(user.Press(LevelsDialog::kRemoveLevel));
            EXPECT_EQ(LevelNames(), std::vector<std::string>{"Ground"});
            EXPECT_TRUE(c.closedBy == std::string("OK") ? user.OK() : user.Cancel());
        });
        LevelsDialog().RunDialogLayout("");
        EXPECT_EQ(VWParametricObj(lamp).GetParamString("ReferenceLevel"), c.level);
        EXPECT_EQ(Height(lamp), 3000) << "the device stays at the height of the level it stood on";
        EXPECT_EQ(LevelNames(), c.levels);
    }
}

// OK regenerates the devices standing on the levels the dialog changed, and no other: an edited level's, and
// for a new level only a device still naming the id it takes (a level removed before); devices without a
// level, or on a level left alone, are not touched.
TEST_F(DeviceReferenceLevel, ConfirmingRegeneratesExactlyTheDevicesOnTheChangedLevels) {
    const int32_t ground = AddLevel("Ground", 0);
    const int32_t upper = AddLevel("Upper floor", 3000);
    using LevelEditor = VWFC::VWUI::CMEPSettingsDialog_NewLevel;
    const struct {
        const char* name;
        std::function<void(Standin::DialogUser&)> editor;
        std::function<void(Standin::DialogUser&)> act;
        std::vector<std::string> regenerated;
    } cases[] = {
        {"the upper floor edited",
         [](Standin::DialogUser& editor) {
             EXPECT_TRUE(editor.SetValue(LevelEditor::kHeightField, "3200"));
             EXPECT_TRUE(editor.OK());
         },
         [](Standin::DialogUser& user) {
             EXPECT_TRUE(user.SelectRows(LevelsDialog::kLevelList, {0}));
             EXPECT_TRUE(user.Press(LevelsDialog::kEditLevel));
         },
         {"upper"}},
        {"a level added",
         [](Standin::DialogUser& editor) {
             EXPECT_TRUE(editor.SetValue(LevelEditor::kNameField, "Roof"));
             EXPECT_TRUE(editor.SetValue(LevelEditor::kHeightField, "9000"));
             EXPECT_TRUE(editor.OK());
         },
         [](Standin::DialogUser& user) { EXPECT_TRUE(user.Press(LevelsDialog::kNewLevel)); },
         {"stale"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::map<std::string, MCObjectHandle> lamps{
            {"ground", Device(kLightingFixture, {{"ReferenceLevel", std::to_string(ground)}})},
            {"upper", Device(kLightingFixture, {{"ReferenceLevel", std::to_string(upper)}})},
            {"none", Device(kLightingFixture, {{"ReferenceLevel", "-1"}})},
            // The id the next level takes, named by a device of a level removed earlier.
            {"stale", Device(kLightingFixture, {{"ReferenceLevel", std::to_string(upper + 1)}})},
        };
        std::map<std::string, int32_t> before;
        for (const auto& [name, lamp] : lamps)
            before[name] = lamp->regenerations;
        app.Dialogs().RespondTo("NewLevel", c.editor);
        app.Dialogs().Respond([&](Standin::DialogUser& user) {
            c.act(user);
            EXPECT_TRUE(user.OK());
        });
        LevelsDialog().RunDialogLayout("");
        std::vector<std::string> regenerated;
        for (const auto& [name, lamp] : lamps)
            if (lamp->regenerations != before[name])
                regenerated.push_back(name);
        EXPECT_EQ(regenerated, c.regenerated);
    }
}

} // namespace

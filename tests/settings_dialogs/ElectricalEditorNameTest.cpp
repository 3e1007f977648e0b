// The name in the two electrical table editors that have one, the distribution-system and the
// load-classification editor: the empty name is refused with the dialog kept open, any other is taken, and
// what would break a line or a field of the semicolon-separated table file is replaced, so that the table
// can still be written.

#include "host/TXResStr.h"
#include "settings_dialogs/CMEPSettingsDialog_NewDistributionSystem.h"
#include "settings_dialogs/CMEPSettingsDialog_NewLoadClassification.h"
#include "settings_dialogs/EditorExpectations.h"
#include "support/DialogFixture.h"

#include <functional>
#include <optional>

namespace {

using VWFC::VWUI::CMEPSettingsDialog_NewDistributionSystem;
using VWFC::VWUI::CMEPSettingsDialog_NewLoadClassification;

// Runs a fresh editor on a row named "Stored" with the user's answers; answers the result and the name the
// editor gives back.
using NameEditorRun = std::function<std::pair<int16_t, TXString>(Standin::DialogResponder)>;

struct NamedElectricalEditor {
    const char* tag;
    TControlID nameField;
    NameEditorRun run;
};

template <class Editor, class Row, class List>
std::pair<int16_t, TXString> RunNamedEditor(Standin::Application& app, const List& list,
                                            Standin::DialogResponder responder) {
    Row row;
    row.name = "Stored";
    Editor editor(row, list);
    const int16_t result = RunEditor(app, editor, std::move(responder));
    return {result, editor.Get().name};
}

class ElectricalEditorName : public DialogFixture {
protected:
    std::vector<NamedElectricalEditor> Editors() {
        return {
            {"NewDistributionSystem", CMEPSettingsDialog_NewDistributionSystem::kNameField,
             [this](Standin::DialogResponder responder) {
                 return RunNamedEditor<CMEPSettingsDialog_NewDistributionSystem,
                                       MEP::Electrical::sDistributionSystem>(
                     app, std::vector<MEP::Electrical::sVoltageDefinition>{{1, "230 V", 230, 0, 0}},
                     std::move(responder));
             }},
            {"NewLoadClassification", CMEPSettingsDialog_NewLoadClassification::kNameField,
             [this](Standin::DialogResponder responder) {
                 return RunNamedEditor<CMEPSettingsDialog_NewLoadClassification,
                                       MEP::Electrical::sLoadClassification>(
                     app, std::vector<MEP::Electrical::sDemandFactor>{{1, "Lighting", 100, 0}},
                     std::move(responder));
             }},
        };
    }
};

TEST_F(ElectricalEditorName, TheNameIsTakenMadeFitForTheTableFile) {
    const struct {
        const char* name;
        std::optional<const char*> typed; // none: left as shown
        const char* expected;
    } cases[] = {
        {"nothing typed", std::nullopt, "Stored"},
        {"\";\" is kept, written in quotes", "Main; 400/230 V;", "Main; 400/230 V;"},
        {"each line end becomes one blank", "first\r\nsecond\rthird\nfourth", "first second third fourth"},
        {"both in one name", "a;\r\nb", "a; b"},
        {"a name of one blank", " ", " "},
    };
    for (const NamedElectricalEditor& editor : Editors()) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(editor.tag) + ": " + c.name);
            const auto [result, name] = editor.run([&](Standin::DialogUser& user) {
                EXPECT_EQ(user.Value(editor.nameField), "Stored");
                if (c.typed)
                    EXPECT_TRUE(user.SetValue(editor.nameField, *c.typed));
                EXPECT_TRUE(user.OK());
            });
            EXPECT_EQ(result, kDialogResult_OK);
            EXPECT_EQ(name, c.expected);
        }
    }
    EXPECT_TRUE(app.Alerts().empty());
}

TEST_F(ElectricalEditorName, AnEmptyNameIsRefusedAndTheEditorStaysOpen) {
    for (const NamedElectricalEditor& editor : Editors()) {
        SCOPED_TRACE(editor.tag);
        app.ClearAlerts();
        const auto [result, name] = editor.run([&](Standin::DialogUser& user) {
            EXPECT_TRUE(user.SetValue(editor.nameField, ""));
            EXPECT_FALSE(user.OK());
            EXPECT_TRUE(user.IsOpen());
            EXPECT_EQ(InformationTexts(app.Alerts()),
                      std::vector<std::string>{TXResStr("Global", "Alert_GiveName_Title").GetStdString()});
            EXPECT_TRUE(user.SetValue(editor.nameField, "Given"));
            EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(result, kDialogResult_OK);
        EXPECT_EQ(name, "Given");
    }
}

} // namespace

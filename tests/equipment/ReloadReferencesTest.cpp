// A reload of an air terminal's connectors from its symbol ("Choose Symbol..." in its pane) and what other
// objects held of the old connectors: the placeholders connected to them, the connectors associated with
// them and the links of other connectors. Each is carried to the new connector standing where the old one
// stood, or removed; the saved drawing names no connector that is gone, and undo brings back the drawing as
// it was.

#include "connectors/ConnectorAssociation.h"
#include "connectors/MEPAssociation.h"
#include "equipment/ConnectorPaneSupport.h"
#include "equipment/EquipmentFixture.h"
#include "placeholders/VWMEPPlaceholderObj.h"
#include "services/UtilityIdentity.h"
#include "services/UtilityReferenceNumbers.h"
#include "settings_dialogs/CMEPSettingsDialog_ConnectorAssociations.h"
#include "support/DrawingChanges.h"

#include <gmock/gmock.h>

#include <set>
#include <string>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VWFC::PluginSupport::CConnectorAssociation;
using VWFC::PluginSupport::CMEPAssociation;

// Every reference number and name the saved objects bear, and what their stores name.
struct SavedNames {
    std::set<int64_t> numbers;
    std::set<std::string> names;

    void Collect(const nlohmann::json& nodes) {
        for (const nlohmann::json& node : nodes) {
            if (node.contains("referenceNumber"))
                numbers.insert(node["referenceNumber"].get<int64_t>());
            if (node.contains("name"))
                names.insert(node["name"].get<std::string>());
            if (node.contains("objects"))
                Collect(node["objects"]);
        }
    }
    // A line for each placeholder connection or connector association naming a number no saved object
    // bears, and for each connector link naming a name none bears.
    void Dangling(const nlohmann::json& nodes, std::vector<std::string>& out) const {
        for (const nlohmann::json& node : nodes) {
            const std::string holder = node.value("name", node.value("universalName", "?"));
            for (const nlohmann::json& entry : node.value("taggedEntries", nlohmann::json::array())) {
                const std::string tag = entry["tag"];
                if (tag != "QVME" && tag != "QVCA")
                    continue;
                for (const nlohmann::json& value : entry.value("values", nlohmann::json::array()))
                    if (value.is_object() && !numbers.contains(value["value"].get<int64_t>()))
                        out.push_back(tag + " of " + holder + " names " + value["value"].dump());
            }
            for (const nlohmann::json& record : node.value("records", nlohmann::json::array())) {
                const nlohmann::json& values = record["values"];
                if (values.contains("__OnID") && !values["__OnID"].get<std::string>().empty() &&
                    !names.contains(values["__OnID"].get<std::string>()))
                    out.push_back("__OnID of " + holder + " names " + values["__OnID"].dump());
            }
            if (node.contains("objects"))
                Dangling(node["objects"], out);
        }
    }
};

std::vector<std::string> DanglingReferences(const nlohmann::json& saved) {
    SavedNames all;
    all.Collect(saved["layers"]);
    std::vector<std::string> dangling;
    all.Dangling(saved["layers"], dangling);
    return dangling;
}

class ReloadReferencesTest : public EquipmentFixture {
protected:
    // An air terminal at (0, y) holding the connectors of "Grille": ducts at (0, 0) and (600, 0).
    // Around it: a placeholder ending at each connector, the first connector associated towards the
    // second, the second associated with a free connector, and two free connectors linked to the two.
    struct Connected {
        MCObjectHandle terminal = nullptr;
        MCObjectHandle first = nullptr;
        MCObjectHandle second = nullptr;
        MCObjectHandle atFirst = nullptr;  // placeholder
        MCObjectHandle atSecond = nullptr; // placeholder
        MCObjectHandle associate = nullptr;
        MCObjectHandle linkToFirst = nullptr;
        MCObjectHandle linkToSecond = nullptr;
    };

    void SetUp() override {
        EquipmentFixture::SetUp();
        Grille("Grille", {{kDuct, {0, 0, 0}}, {kDuct, {600, 0, 0}}});
    }

    // A symbol whose geometry spans the connector places, with connectors of the kinds at the places.
    void Grille(const char* name, const std::vector<std::pair<const char*, WorldPt3>>& connectors) {
        const MCObjectHandle definition = sdk.CreateSymbolDefinition(name);
        ASSERT_TRUE(sdk.AddObjectToContainer(Path({{-100, -100, 0}, {700, 100, 300}}), definition));
        for (const auto& [kind, at] : connectors)
            AddConnector(definition, kind, {}, at);
    }

    Connected Build(double y = 0) {
        Connected made;
        made.terminal = sdk.CreateCustomObject("QV_AirTerminal", {0, y, 0}, 0);
        Set(made.terminal, {{"Symbol", "Grille"}, {"__ReloadConnectors", "TRUE"}});
        made.first = ConnectorAt(made.terminal, kDuct, {0, 0, 0});
        made.second = ConnectorAt(made.terminal, kDuct, {600, 0, 0});
        made.atFirst =
            VWFC::VWObjects::VWMEPPlaceholderObj::Create(Path({{0, y - 2000, 0}, {0, y, 0}}), MEP::kDucting);
        made.atSecond = VWFC::VWObjects::VWMEPPlaceholderObj::Create(Path({{600, y, 0}, {600, y + 2000, 0}}),
                                                                     MEP::kDucting);
        made.associate = Place(kDuct, {}, {3000, y, 0});
        made.linkToFirst =
            Place(kDuct, {{"__OnID", Utility::GetUID(made.first).GetStdString()}}, {4000, y, 0});
        made.linkToSecond =
            Place(kDuct, {{"__OnID", Utility::GetUID(made.second).GetStdString()}}, {5000, y, 0});
        InEvent([&] {
            VWFC::VWUI::CMEPSettingsDialog_ConnectorAssociations(made.terminal)
                .AddAssociation({made.first, made.second});
            CConnectorAssociation second(made.second);
            CConnectorAssociation associate(made.associate);
            second.Attach(made.associate, false);
            associate.Attach(made.second, true);
            second.SaveRecorded();
            associate.SaveRecorded();
        });
        return made;
    }

    // The connector of the kind at the place in the object's profile group; null when there is none.
    static MCObjectHandle ConnectorAt(MCObjectHandle object, const char* kind, WorldPt3 at) {
        for (const MCObjectHandle connector : ProfileMembers(object)) {
            TransformMatrix matrix;
            gSDK->GetEntityMatrix(connector, matrix);
            if (gSDK->GetParametricName(connector) == kind && matrix.offset == at)
                return connector;
        }
        return nullptr;
    }

    // What "Choose Symbol..." does with the symbol the user chose, under one undo step.
    void ChooseSymbol(MCObjectHandle object, const char* symbol) {
        app.PushQuestionAnswer(1); // yes, replace the connectors
        InEvent([&] {
            Zeruzid::ChangeSymbolParameters(
                {object},
                [symbol](VWFC::Tools::CGenericParamProvider& params) {
                    params.SetParamString("Symbol", symbol);
                },
                true);
        });
    }

    static std::vector<MCObjectHandle> Placeholders(MCObjectHandle object, CMEPAssociation::eTags tag) {
        std::vector<MCObjectHandle> listed;
        for (const int32_t number : CMEPAssociation(object).GetAttached(tag))
            listed.push_back(Utility::GetObjectByRefNumber(number));
        return listed;
    }
    static std::vector<MCObjectHandle> Associated(MCObjectHandle connector, bool listZero) {
        std::vector<MCObjectHandle> listed;
        CConnectorAssociation(connector).GetAttached(listed, listZero);
        return listed;
    }
    static MCObjectHandle Linked(MCObjectHandle connector) {
        const TXString name = VWFC::VWObjects::VWParametricObj(connector).GetParamString("__OnID");
        return name.IsEmpty() ? nullptr : gSDK->GetNamedObject(name);
    }
};

TEST_F(ReloadReferencesTest, BeforeTheReloadEveryReferenceIsInPlace) {
    const Connected made = Build();
    ASSERT_NE(made.first, nullptr);
    ASSERT_NE(made.second, nullptr);
    EXPECT_THAT(Placeholders(made.first, CMEPAssociation::kAtStart), ElementsAre(made.atFirst));
    EXPECT_THAT(Placeholders(made.atFirst, CMEPAssociation::kAtEnd), ElementsAre(made.first));
    EXPECT_THAT(Placeholders(made.atSecond, CMEPAssociation::kAtStart), ElementsAre(made.second));
    EXPECT_THAT(Associated(made.first, false), ElementsAre(made.second));
    EXPECT_THAT(Associated(made.second, true), ElementsAre(made.first));
    EXPECT_THAT(Associated(made.associate, true), ElementsAre(made.second));
    EXPECT_EQ(Linked(made.linkToFirst), made.first);
    EXPECT_EQ(Linked(made.linkToSecond), made.second);
    EXPECT_THAT(DanglingReferences(Doc().Save()), IsEmpty());
}

// A new connector of the same kind at the same place takes over every reference to the old one; where
// the new symbol has none there (a pipe connector at the second place is of another kind), the references
// go.
TEST_F(ReloadReferencesTest, EachReferenceGoesToTheConnectorInTheOldOnesPlaceOrIsRemoved) {
    Grille("Grille with a pipe", {{kDuct, {0, 0, 0}}, {kPipe, {600, 0, 0}}});
    const struct {
        const char* symbol;
        bool secondReplaced;
    } cases[] = {{"Grille", true}, {"Grille with a pipe", false}};
    double y = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        const Connected made = Build(y += 10000);
        ChooseSymbol(made.terminal, c.symbol);
        const MCObjectHandle first = ConnectorAt(made.terminal, kDuct, {0, 0, 0});
        const MCObjectHandle second =
            c.secondReplaced ? ConnectorAt(made.terminal, kDuct, {600, 0, 0}) : nullptr;
        ASSERT_NE(first, nullptr);
        ASSERT_NE(first, made.first) << "a new connector";
        EXPECT_EQ(ConnectorAt(made.terminal, kPipe, {600, 0, 0}) != nullptr, !c.secondReplaced);

        EXPECT_THAT(Placeholders(made.atFirst, CMEPAssociation::kAtEnd), ElementsAre(first));
        EXPECT_THAT(Placeholders(first, CMEPAssociation::kAtStart), ElementsAre(made.atFirst));
        EXPECT_EQ(Linked(made.linkToFirst), first);
        if (c.secondReplaced) {
            EXPECT_THAT(Placeholders(made.atSecond, CMEPAssociation::kAtStart), ElementsAre(second));
            EXPECT_THAT(Placeholders(second, CMEPAssociation::kAtStart), ElementsAre(made.atSecond));
            EXPECT_THAT(Associated(first, false), ElementsAre(second));
            EXPECT_THAT(Associated(second, true), ElementsAre(first));
            EXPECT_THAT(Associated(second, false), ElementsAre(made.associate));
            EXPECT_THAT(Associated(made.associate, true), ElementsAre(second));
            EXPECT_EQ(Linked(made.linkToSecond), second);
        } else {
            EXPECT_THAT(Placeholders(made.atSecond, CMEPAssociation::kAtStart), IsEmpty());
            EXPECT_THAT(Associated(first, false), IsEmpty());
            EXPECT_THAT(Associated(made.associate, true), IsEmpty());
            EXPECT_EQ(Param(made.linkToSecond, "__OnID"), "");
        }
        EXPECT_THAT(DanglingReferences(Doc().Save()), IsEmpty());
    }
}

TEST_F(ReloadReferencesTest, UndoBringsBackTheDrawingAsItWasBeforeTheReload) {
    Grille("Grille with a pipe", {{kDuct, {0, 0, 0}}, {kPipe, {600, 0, 0}}});
    double y = 0;
    for (const char* symbol : {"Grille", "Grille with a pipe"}) {
        SCOPED_TRACE(symbol);
        const Connected made = Build(y += 10000);
        const nlohmann::json before = SavedObjects(Doc());
        ChooseSymbol(made.terminal, symbol);
        ASSERT_NE(SavedObjects(Doc()), before);
        ASSERT_TRUE(Doc().UndoLastEvent().has_value());
        EXPECT_EQ(nlohmann::json::diff(before, SavedObjects(Doc())).dump(), "[]");
        EXPECT_EQ(Linked(made.linkToSecond), made.second);
        EXPECT_THAT(Placeholders(made.atSecond, CMEPAssociation::kAtStart), ElementsAre(made.second));
    }
}

} // namespace

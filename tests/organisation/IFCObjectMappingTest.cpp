// The host's current IFC data mapping of a type applied to one object: its entity, attributes and property
// sets (each attached once); and the mapping's formulas evaluated against the object: object parameters,
// record fields (a critical alert names each record field read), constants, and incomplete bracket forms
// taken as constants.

#include "host/CGenericParamProvider.h"
#include "host/VWRecordFormatObj.h"
#include "organisation/IFCMappingManager.h"
#include "standin/application/IFCSupport.h"
#include "support/HostFixture.h"

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VWFC::PluginSupport::cIFCManager;
using VWFC::Tools::CGenericParamProvider;
using VWFC::VWObjects::VWRecordFormatObj;

class IFCObjectMapping : public HostFixture {
protected:
    // An air terminal named "Terminal 7" with a record "Heating": "Source" = "HOTWATER" and "Label" holding
    // the formula "[Object.Name]".
    MCObjectHandle Terminal() {
        const MCObjectHandle terminal = app.SDK().CreateCustomObject("QV_AirTerminal", {0, 0, 0}, 0);
        CGenericParamProvider(terminal).SetParamString("Name", "Terminal 7");
        VWRecordFormatObj format("Heating", VWRecordFormatObj::kPlainFormat);
        format.AddParamString("Source", "", false);
        format.AddParamString("Label", "", false);
        app.SDK().AttachRecord(terminal, format);
        CGenericParamProvider record(terminal, "Heating");
        record.SetParamString("Source", "HOTWATER");
        record.SetParamString("Label", "[Object.Name]");
        return terminal;
    }

    // The air terminal's mapping "Terminals": a flow terminal with a name, a constant object type and a
    // description without formula; its air terminal property set reads the heating record, and a property
    // set without fields.
    void GivenTerminalMapping() {
        auto field = [](const char* name, const char* formula) {
            cIFCManager::sFieldMapping mapped;
            mapped.name = name;
            mapped.formula = formula;
            return mapped;
        };
        cIFCManager::sEntityMapping terminal{"IfcFlowTerminal", true, 0, {}, {}};
        terminal.fields = {field("Name", "[Object.Name]"), field("ObjectType", "Terminal"),
                           field("Description", "")};
        terminal.psets = {
            {"PSet_FlowTerminalAirTerminal", {field("AirflowType", "[Record.Heating.Source]")}, ""},
            {"BaseQuantities", {}, ""}};
        cIFCManager::AddMapping(VazavaZerev::IFCLib::eIFCSupportSchema_IFC2X3, "Terminals",
                                {{"QV_AirTerminal", true, "", {terminal}}}, true);
        app.ClearAlerts();
    }

    // The object's IFC data: "entity: name=value ..." then "pset: name=value ..." per property set.
    std::vector<std::string> IFCData(MCObjectHandle object) {
        const Standin::IFCObjectData* data = app.IFC().Find(object);
        if (!data)
            return {};
        auto values = [](const Standin::IFCValues& list) {
            std::string text;
            for (const auto& [name, value] : list)
                text += " " + name.GetStdString() + "=" + value.GetStdString();
            return text;
        };
        std::vector<std::string> lines = {data->entity.GetStdString() + ":" + values(data->entityValues)};
        for (const Standin::IFCPropertySet& set : data->propertySets)
            lines.push_back(set.name.GetStdString() + ":" + values(set.values));
        return lines;
    }

    // The critical alerts seen, as "text / advice".
    std::vector<std::string> CriticalAlerts() const {
        std::vector<std::string> alerts;
        for (const Standin::AlertRecord& alert : app.Alerts()) {
            if (alert.kind == Standin::AlertRecord::Kind::Critical)
                alerts.push_back(alert.text.GetStdString() + " / " + alert.advice.GetStdString());
        }
        return alerts;
    }
};

TEST_F(IFCObjectMapping, FormulasReadTheObjectAndItsRecordsAndConstantsStayAsTheyAre) {
    const MCObjectHandle terminal = Terminal();
    struct Case {
        const char* formula;
        const char* value;
        std::vector<std::string> alerts;
    };
    const Case cases[] = {
        {"[Object.Name]", "Terminal 7", {}},
        {"PANELRADIATOR", "PANELRADIATOR", {}},
        {"", "", {}},
        {"[Record.Heating.Source]", "HOTWATER", {"Heating / Source"}},
        // The record field holds an object formula, which is read in turn.
        {"[Record.Heating.Label]", "Terminal 7", {"Heating / Label"}},
        // A record the object does not have reads empty, as its reader answers.
        {"[Record.Cooling.Source]", "", {"Cooling / Source"}},
        // Incomplete bracket forms are constants.
        {"[Object.Name", "[Object.Name", {}},
        {"[Object.]", "[Object.]", {}},
        {"[Object.", "[Object.", {}},
        {"[Record.Heating]", "[Record.Heating]", {}},
        {"[Record.Heating.]", "[Record.Heating.]", {}},
        {"[Record..Source]", "[Record..Source]", {}},
        {"[Record.Heating.Source", "[Record.Heating.Source", {}},
        {"[Record.", "[Record.", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        app.ClearAlerts();
        EXPECT_EQ(cIFCManager::GetOutValue(terminal, nullptr, c.formula), c.value);
        EXPECT_EQ(CriticalAlerts(), c.alerts);
    }
}

TEST_F(IFCObjectMapping, TheMappingGivesTheObjectItsEntityAttributesAndPropertySetsOnce) {
    GivenTerminalMapping();
    const MCObjectHandle terminal = Terminal();

    cIFCManager::LoadCustomMapping(terminal, "QV_AirTerminal");
    EXPECT_THAT(IFCData(terminal),
                ElementsAre("IfcFlowTerminal: Name=Terminal 7 ObjectType=Terminal",
                            "PSet_FlowTerminalAirTerminal: AirflowType=HOTWATER", "BaseQuantities:"));
    EXPECT_THAT(CriticalAlerts(), ElementsAre("Heating / Source"));

    // Applied again, the property sets are there already and their values are set again.
    CGenericParamProvider(terminal).SetParamString("Name", "Terminal 8");
    CGenericParamProvider(terminal, "Heating").SetParamString("Source", "ELECTRIC");
    cIFCManager::LoadCustomMapping(terminal, "QV_AirTerminal");
    EXPECT_THAT(IFCData(terminal),
                ElementsAre("IfcFlowTerminal: Name=Terminal 8 ObjectType=Terminal",
                            "PSet_FlowTerminalAirTerminal: AirflowType=ELECTRIC", "BaseQuantities:"));
}

TEST_F(IFCObjectMapping, WhatTheMappingDoesNotGiveTheTypeChangesNothing) {
    struct Case {
        const char* name;
        const char* type;
        const char* refused; // a call the host refuses
    };
    const Case cases[] = {
        {"a type without entities", "QV_Radiator", ""},
        {"an entity the check refuses", "QV_AirTerminal", "CheckEntity"},
    };
    GivenTerminalMapping();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MCObjectHandle terminal = Terminal();
        if (*c.refused)
            app.IFC().RefuseMappingCall(c.refused);
        cIFCManager::LoadCustomMapping(terminal, c.type);
        EXPECT_THAT(IFCData(terminal), IsEmpty());
        EXPECT_THAT(app.Alerts(), IsEmpty());
    }
}

TEST_F(IFCObjectMapping, WithoutTheHostsIFCSupportNothingIsRead) {
    GivenTerminalMapping();
    const MCObjectHandle terminal = Terminal();
    app.Requests().ifcMappingCalls.clear();
    app.WithholdInterface(IID_IFCSupport);
    cIFCManager::LoadCustomMapping(terminal, "QV_AirTerminal");
    EXPECT_THAT(app.Requests().ifcMappingCalls, IsEmpty());
    EXPECT_THAT(IFCData(terminal), IsEmpty());
}

} // namespace

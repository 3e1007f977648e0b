// The step of the drawing's IFC data mappings, as the host's IFC service keeps them: for each mapping a
// table of its object types, a row per entity a type can become, with the attributes and property sets the
// entity is given and their formulas.

#include "ConsoleTable.h"
#include "ScenarioPlayer.h"
#include "StepFields.h"

#include <algorithm>

namespace VzHost {

namespace {

using Json = nlohmann::json;

bool NamesPset(const Standin::IFCEntityMapping& entity, const TXString& key) {
    return std::any_of(entity.psets.begin(), entity.psets.end(),
                       [&](const Standin::IFCPsetMapping& pset) { return pset.name == key; });
}

std::string Joined(const std::vector<std::string>& parts, const char* separator) {
    std::string joined;
    for (const std::string& part : parts)
        joined += (joined.empty() ? "" : separator) + part;
    return joined;
}

// "Name=[Object.Name]" for each attribute mapping, with the attribute's text in brackets when it has one.
std::string AttributesText(const Standin::IFCEntityMapping& entity) {
    std::vector<std::string> attributes;
    for (const Standin::IFCFieldMapping& field : entity.fields)
        for (const auto& [key, formula] : field.formulas)
            if (!NamesPset(entity, key))
                attributes.push_back(field.name.GetStdString() + "=" + formula.GetStdString() +
                                     (key.IsEmpty() ? "" : " [" + key.GetStdString() + "]"));
    return Joined(attributes, "; ");
}

// "System: SystemName1=[Object.strFamily], SystemName2=..." for each property set, its name alone without
// field mappings.
std::string PsetsText(const Standin::IFCEntityMapping& entity) {
    std::vector<std::string> psets;
    for (const Standin::IFCPsetMapping& pset : entity.psets) {
        std::vector<std::string> fields;
        for (const Standin::IFCFieldMapping& field : entity.fields)
            for (const auto& [key, formula] : field.formulas)
                if (key == pset.name)
                    fields.push_back(field.name.GetStdString() + "=" + formula.GetStdString());
        psets.push_back(pset.name.GetStdString() + (fields.empty() ? "" : ": " + Joined(fields, ", ")));
    }
    return Joined(psets, "; ");
}

} // namespace

Json ScenarioPlayer::IFCMappingTable(const Json&) {
    const Standin::IFCMappings& mappings = fApp.Doc().IFCDataMappings();
    Json reported = Json::array();
    if (mappings.Stored().empty())
        fConsole << "no IFC data mappings\n";
    for (const Standin::IFCDataMapping& mapping : mappings.Stored()) {
        const bool current = mapping.name == mappings.CurrentName();
        fConsole << "IFC data mapping " << Quoted(mapping.name.GetStdString()) << " (schema "
                 << mapping.schema << (current ? ", current" : "") << ")\n";
        ConsoleTable table({"type", "entity", "entities", "attributes", "property sets"});
        // A formula choosing the entity is long and shared by types: the table names it by number and lists
        // it below.
        std::vector<std::string> formulas;
        for (const Standin::IFCTypeMapping& type : mapping.types) {
            const std::string name = type.universalName.GetStdString();
            std::string entity = type.entity.IsEmpty() ? "(none)" : type.entity.GetStdString();
            if (entity.find('(') != std::string::npos && entity != "(none)") {
                const auto found = std::find(formulas.begin(), formulas.end(), entity);
                entity = "formula " + std::to_string(found - formulas.begin() + 1);
                if (found == formulas.end())
                    formulas.push_back(type.entity.GetStdString());
            }
            if (type.entities.empty())
                table.Add({name, entity, "(none)", "", ""});
            // The type and its entity head its first row only, so that a type's entities read as one block.
            for (size_t i = 0; i < type.entities.size(); ++i)
                table.Add({i == 0 ? name : "", i == 0 ? entity : "", type.entities[i].name.GetStdString(),
                           AttributesText(type.entities[i]), PsetsText(type.entities[i])});
        }
        table.Print(fConsole);
        for (size_t i = 0; i < formulas.size(); ++i)
            fConsole << "  formula " << i + 1 << ": " << formulas[i] << "\n";
        reported.push_back({{"name", mapping.name.GetStdString()},
                            {"schema", mapping.schema},
                            {"current", current},
                            {"types", table.Report()},
                            {"formulas", formulas}});
    }
    return {{"mappings", std::move(reported)}};
}

} // namespace VzHost

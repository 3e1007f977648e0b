/*
 * Builds the worksheet definitions of the default reports from constant tables. Each row of
 * kReportTypes pairs a record name with a criterion form and a column list; Definitions walks the
 * rows in order, and Definition turns one row into a sheet name, a database criterion and a list
 * of formula columns. Criterion and ColumnApplies supply the parts that vary with the type. The
 * result is only text, so a further report needs a table row and, when its fields differ, a column
 * list.
 */
#include "annotation/DefaultReportDefinitions.h"

#include "host/TXResStr.h"

#include <algorithm>
#include <initializer_list>

namespace DefaultReports {

namespace {

// The objects a criterion lists: components leave out segment groups (component type 2); the nested form
// finds objects inside others too, as insulation and lining lie inside their components; the plain form
// only objects placed on layers and in groups.
enum class eCriterion { Component, Nested, Plain };

// A column: its title and the record field it shows; a column with universal names is made only for them.
struct sColumn {
    // Goes into the heading formula as a literal: "Size" becomes ='Size'.
    const char* title;
    // Looked up in the record named by the type's universal name, so title and field may differ:
    // "Family" shows strFamily.
    const char* field;
    // Left empty, the column goes to all types that use the list.
    std::initializer_list<const char*> onlyFor = {};
};

using ColumnList = std::initializer_list<sColumn>;

// Components and placeholders.
constexpr ColumnList kListA = {
    {"Material", "Material"},
    {"Type", "Type", {"QV_CableCarrierComponent", "QV_CableCarrierPlaceholder"}},
    {"Component", "ComponentType"},
    {"Family", "strFamily"},
    {"FamilyType", "strFamilyType"},
    {"Shape", "Shape"},
    {"Size", "Size"},
    {"Length", "Length"},
};

// Electrical devices and panels.
constexpr ColumnList kListB = {
    {"Type", "Type", {"QV_ElectricalSwitch"}},
    {"User defined type", "CustomType", {"QV_ElectricalSwitch"}},
    {"Distribution System", "DistributionSystem", {"QV_SwitchBoard", "QV_BranchPanel"}},
    {"Name", "Name"},
    {"Description", "Description"},
    {"Symbol (primary)", "Symbol"},
    {"Symbol (secondary)", "SecondarySymbol"},
};

// Duct and pipe accessories, plumbing fixtures and mechanical equipment.
constexpr ColumnList kListC = {
    {"Type", "Type", {"QV_PlumbingFixture"}},
    {"User defined type", "CustomType", {"QV_PlumbingFixture", "QV_MechanicalEquipment"}},
    {"Name", "Name"},
    {"Description", "Description"},
    {"Symbol", "Symbol"},
};

// Voids.
constexpr ColumnList kListD = {
    {"ID", "strID"},
    {"Discipline", "Discipline"},
    {"Status", "Status"},
    {"Length", "Length"},
    {"Shape", "Shape"},
    {"GrossWidth", "GrossWidth"},
    {"GrossHeight", "GrossHeight"},
    {"NetWidth", "NetWidth"},
    {"NetHeight", "NetHeight"},
};

// Symbol objects.
constexpr ColumnList kListE = {
    {"CustomField1", "CustomField1"},     {"CustomField2", "CustomField2"},
    {"Reference", "Reference"},           {"ReferenceSymbol", "ReferenceSymbol"},
    {"LabelSymbol", "LabelSymbol"},       {"Space_Building", "Space_Building"},
    {"Space_RoomName", "Space_RoomName"}, {"Space_RoomNumber", "Space_RoomNumber"},
    {"Poly_Name", "Poly_Name"},
};

// Radiators.
constexpr ColumnList kListF = {
    {"Number", "Number"},
    {"Type", "Type"},
    {"Brand", "Brand"},
    {"Model", "Model"},
    {"SubModel", "SubModel"},
    {"ModelThermalPower", "ModelThermalPower"},
    {"ThermalPower_Request", "ThermalPower_Request"},
    {"ThermalPower_Balance", "ThermalPower_Balance"},
    {"ModelLength", "ModelLength"},
    {"ModelWidth", "ModelWidth"},
    {"ModelHeight", "ModelHeight"},
    {"InSpace_Building", "InSpace_Building"},
    {"InSpace_RoomName", "InSpace_RoomName"},
    {"InSpace_RoomNumber", "InSpace_RoomNumber"},
    {"Thermostat_Position", "Thermostat_Position"},
};

// Insulation and lining.
constexpr ColumnList kListG = {
    {"MEPCategory", "MEPCategory"},
    {"strMaterial", "strMaterial"},
    {"MaterialThickness", "MaterialThickness"},
    {"Shape", "Shape"},
    {"EndShape", "EndShape"},
    {"Width", "Width"},
    {"EndWidth", "EndWidth"},
    {"Height", "Height"},
    {"EndHeight", "EndHeight"},
};

// One report. A row holds only pointers to literals and to the lists above, which last as long as
// the module, so it copies no text.
struct sReportType {
    const char* nameTable; // the string table holding the type's "localized_name"
    // Used twice: as the record the criterion looks for and as the prefix of the field formulas,
    // so a misspelling spoils both the rows and the cells.
    const char* universalName;
    eCriterion criterion;
    // Lists are shared: kListB serves fifteen types, so a column added there without onlyFor
    // appears in fifteen reports.
    const ColumnList* columns;
};

// Row order is the order of the returned definitions. The string table and the universal name are
// both spelled out because neither can be derived from the other: "ProvisionForVoids" goes with
// QV_Void, and "PipePlaceHolder" with QV_PipePlaceholder.
constexpr sReportType kReportTypes[] = {
    {"PipeComponent", "QV_PipeComponent", eCriterion::Component, &kListA},
    {"DuctComponent", "QV_DuctComponent", eCriterion::Component, &kListA},
    {"CableCarrierComponent", "QV_CablecarrierComponent", eCriterion::Component, &kListA},
    {"PipePlaceHolder", "QV_PipePlaceholder", eCriterion::Component, &kListA},
    {"DuctPlaceHolder", "QV_DuctPlaceholder", eCriterion::Component, &kListA},
    {"CableCarrierPlaceholder", "QV_CablecarrierPlaceholder", eCriterion::Component, &kListA},
    {"ElectricalDevices/ElectricalSwitch", "QV_ElectricalSwitch", eCriterion::Plain, &kListB},
    {"ElectricalDevices/CommunicationDevice", "QV_CommunicationDevice", eCriterion::Plain, &kListB},
    {"ElectricalDevices/DataDevice", "QV_DataDevice", eCriterion::Plain, &kListB},
    {"ElectricalDevices/ElectricalFixture", "QV_ElectricalFixture", eCriterion::Plain, &kListB},
    {"ElectricalDevices/ElectricalDevice", "QV_ElectricalDevice", eCriterion::Plain, &kListB},
    {"ElectricalDevices/FireAlarmDevice", "QV_FireAlarmDevice", eCriterion::Plain, &kListB},
    {"ElectricalDevices/LightingFixture", "QV_LightingFixture", eCriterion::Plain, &kListB},
    {"ElectricalDevices/NurseCallDevice", "QV_NurseCallDevice", eCriterion::Plain, &kListB},
    {"ElectricalDevices/SecurityDevice", "QV_SecurityDevice", eCriterion::Plain, &kListB},
    {"ElectricalDevices/TelephoneDevice", "QV_TelephoneDevice", eCriterion::Plain, &kListB},
    {"ElectricalDevices/JunctionBox", "QV_Junctionbox", eCriterion::Plain, &kListB},
    {"ElectricalDevices/DataSwitch", "QV_DataSwitch", eCriterion::Plain, &kListB},
    {"ElectricalDevices/BranchPanel", "QV_BranchPanel", eCriterion::Plain, &kListB},
    {"ElectricalDevices/SwitchBoard", "QV_SwitchBoard", eCriterion::Plain, &kListB},
    {"ElectricalDevices/DataPanel", "QV_DataPanel", eCriterion::Plain, &kListB},
    {"Accessories/DuctAccessory", "QV_DuctAccessory", eCriterion::Plain, &kListC},
    {"Accessories/PipeAccessory", "QV_PipeAccessory", eCriterion::Plain, &kListC},
    {"Accessories/PlumbingFixture", "QV_PlumbingFixture", eCriterion::Plain, &kListC},
    {"Accessories/MechanicalEquipment", "QV_MechanicalEquipment", eCriterion::Plain, &kListC},
    {"ProvisionForVoids", "QV_Void", eCriterion::Plain, &kListD},
    {"SymbolObject", "QV_SymbolObject", eCriterion::Plain, &kListE},
    {"Radiator", "QV_Radiator", eCriterion::Plain, &kListF},
    {"InsulationObject", "QV_Insulation", eCriterion::Nested, &kListG},
    {"LiningObject", "QV_Lining", eCriterion::Nested, &kListG},
};

// Adds the quotes that formulas put around names and texts. Nothing is escaped, so the text must
// not contain an apostrophe itself; the titles, fields and universal names in the tables have
// none.
TXString Quoted(const TXString& text) {
    return "'" + text + "'";
}

// Composes the formula that selects the rows. NOTINREFDLVP and the record test are in all three
// forms. Plain with QV_Void gives =DATABASE((NOTINREFDLVP & (R IN['QV_Void']))).
TXString Criterion(eCriterion form, const TXString& universalName) {
    const TXString records = "(R IN[" + Quoted(universalName) + "])";
    switch (form) {
    case eCriterion::Component:
        // The extra test names the record again, as in ('QV_PipeComponent'.'ComponentType'<>'2').
        // Its own parenthesis closes first, then the two opened after DATABASE.
        return "=DATABASE((INOBJECT & NOTINREFDLVP & " + records + " & (" + Quoted(universalName) +
               ".'ComponentType'<>'2')))";
    case eCriterion::Nested:
        return "=DATABASE((INOBJECT & NOTINREFDLVP & " + records + "))";
    // Plain leaves the switch for the last return, which also gives a result for a value outside
    // the enumeration.
    case eCriterion::Plain:
        break;
    }
    return "=DATABASE((NOTINREFDLVP & " + records + "))";
}

// Tells whether a type gets a column. An empty name list has to be tested by itself, since any_of
// over no names is false and would drop the columns meant for all types.
bool ColumnApplies(const sColumn& column, const TXString& universalName) {
    return column.onlyFor.size() == 0 || std::ranges::any_of(column.onlyFor, [&](const char* name) {
               // Letter case must be ignored here: kListA says QV_CableCarrierComponent while
               // kReportTypes says QV_CablecarrierComponent, and an exact comparison would lose
               // the Type column of the cable carrier reports.
               return universalName.EqualNoCase(name);
           });
}

// Assembles one report from its table row. Each column is a pair of formulas, heading first, then
// cell: for pipe components "Size" gives ='Size' and ='QV_PipeComponent'.'Size'.
cWorkSheetManager::sWorkSheetDefinition Definition(const sReportType& type) {
    cWorkSheetManager::sWorkSheetDefinition definition;
    definition.name = "Zeruzid_" + TXResStr(type.nameTable, "localized_name") + " Report";
    definition.criterion = Criterion(type.criterion, type.universalName);
    // The key column is added outside the lists, so it comes first in each report whatever columns
    // the type has.
    definition.columns.emplace_back("=" + Quoted(kKeyTitle), kKeyFormula);
    // Keeps the list's order and skips columns meant for other types. QV_PipeComponent takes seven
    // of the eight in kListA, without Type, and so has eight columns with the key; the cable
    // carrier types have nine.
    for (const sColumn& column : *type.columns)
        if (ColumnApplies(column, type.universalName))
            definition.columns.emplace_back("=" + Quoted(column.title),
                                            "=" + Quoted(type.universalName) + "." + Quoted(column.field));
    return definition;
}

} // namespace

std::vector<cWorkSheetManager::sWorkSheetDefinition> Definitions() {
    std::vector<cWorkSheetManager::sWorkSheetDefinition> definitions;
    for (const sReportType& type : kReportTypes)
        definitions.push_back(Definition(type));
    return definitions;
}

} // namespace DefaultReports

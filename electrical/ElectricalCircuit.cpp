/*
 * Describes the circuit object type to the host as data and attaches the providers that serve it.
 * MakeTables builds the definition, parameter rows and pop-up choices once,
 * ElectricalCircuitTables keeps them for the life of the program, and the constructor passes them
 * to the base class. DefineSinks then offers each provider under its interface ID.
 */
#include "electrical/ElectricalCircuit.h"

#include "annotation/DefineTagLabelSink.h"
#include "components/ParameterTableRows.h"
#include "electrical/CProviderSelectSimilar_ElectricalCircuit.h"
#include "electrical/CProviderShapePane_ElectricalCircuit.h"
#include "electrical/ElectricalCircuit_ProviderCursorHandles.h"
#include "frame/DefaultRecordLimits.h"
#include "frame/FixedPaneRows.h"
#include "host/ProviderCursorHandles.h"
#include "host/ProviderSelectSimilar.h"
#include "host/ProviderShapePane.h"
#include "host/ProviderTagLabel.h"

namespace Zeruzid {

namespace {

using namespace ParameterRows;

using VWFC::PluginSupport::kObjectInfoStrings;

ComponentObjectTables MakeTables() {
    ComponentObjectTables tables;
    tables.universalName = "QV_ElectricalCircuit";
    tables.definition = PointObject("ElectricalDevices/Circuit");
    // SystemID starts at -1, an index LoadObjectCircuit rejects, so a new object names no circuit
    // until a value is written. The last number of a pop-up row, such as 128 for Type, selects the
    // choice group with the same number.
    tables.parameters = {
        Row("Class", "param_Class", kFieldClassesPopup),
        Row("UID", "param_UID", kFieldLongInt, "-1"),
        Row("Type", "param_Type", kFieldPopUp, "0", 128),
        Row("ReferenceLevel", "param_Height", kFieldPopUp, "-1"),
        Row("AutoAlignTag", "param_AutoAlignTag", kFieldBoolean, "0"),
        Row("TagAlignment", "param_Alignment", kFieldLongInt, "22"),
        Row("TextHAlign", "param_HAlign", kFieldPopUp, "2", 129),
        Row("TextVAlign", "param_VAlign", kFieldPopUp, "3", 130),
        Row("SystemID", "param_SystemID", kFieldLongInt, "-1"),
        Row("RefreshControlpoints", "param_DoNotChange", kFieldBoolean, "false"),
        Row("__Version", "param_DoNotChange", kFieldStaticText, "2023.04.01"),
        {},
    };
    // The second entry is the stored value and the third the caption's resource, so Type's default
    // of 0 shows CircuitType_Hidden.
    const Choices circuitTypes{
        {128, "0", {"MEPSettings", "CircuitType_Hidden"}},
        {128, "1", {"MEPSettings", "CircuitType_Straight"}},
        {128, "2", {"MEPSettings", "CircuitType_Squared"}},
        {128, "3", {"MEPSettings", "CircuitType_Curved"}},
    };
    const Choices horizontal{
        {129, "1", {kObjectInfoStrings, "292"}},
        {129, "2", {kObjectInfoStrings, "289"}},
        {129, "3", {kObjectInfoStrings, "293"}},
    };
    // Value 3, the default of TextVAlign, shares caption 289 with value 2 of the horizontal group,
    // the default of TextHAlign.
    const Choices vertical{
        {130, "1", {kObjectInfoStrings, "287"}}, {130, "2", {kObjectInfoStrings, "288"}},
        {130, "3", {kObjectInfoStrings, "289"}}, {130, "4", {kObjectInfoStrings, "290"}},
        {130, "5", {kObjectInfoStrings, "291"}},
    };
    tables.choices = Concat({&circuitTypes, &horizontal, &vertical});
    return tables;
}

} // namespace

const ComponentObjectTables& ElectricalCircuitTables() {
    // Built on the first call and never destroyed before program exit, so the returned reference
    // stays valid for callers that keep it.
    static const ComponentObjectTables tables = MakeTables();
    return tables;
}

ElectricalCircuit::ElectricalCircuit(CallBackBlock* callbackBlock)
    : MEPComponentDefinitionWithSink(callbackBlock, ElectricalCircuitTables()) {}

void ElectricalCircuit::DefineSinks() {
    // The pane goes in through the DefaultsLimitedPane wrapper; offering the bare class would drop
    // what the wrapper adds.
    OfferSink<VWFC::PluginSupport::DefaultsLimitedPane<CProviderShapePane_ElectricalCircuit>>(
        VazavaZerev::Extension::IID_ProviderShapePane);
    OfferSink<CProviderSelectSimilar_ElectricalCircuit>(VazavaZerev::Extension::IID_ProviderSelectSimilar);
    OfferSink<ElectricalCircuit_ProviderCursorHandles>(VazavaZerev::Extension::IID_ProviderCursorHandles);
    DefineTagLabelSink(*this, Zerazuzuro::Data::IID_ProviderTagLabel);
}

} // namespace Zeruzid

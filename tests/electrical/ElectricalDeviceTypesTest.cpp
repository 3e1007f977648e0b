// The sixteen electrical device and panel types as the host defines them: their parameter tables and
// choices, their definitions and tools, the providers and sinks that carry their kinds, and one click of
// each tool.

#include "electrical/ElectricalDeviceTypes.h"
#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"
#include "electrical/VWDeviceObj.h"
#include "equipment/EquipmentTypesFixture.h"
#include "host/ProviderCursorHandles.h"
#include "host/ProviderShapePane.h"
#include "host/VWRecordFormatObj.h"
#include "support/ToolDefinitionExpectations.h"

#include <sstream>
#include <typeinfo>

namespace device_types_test {

using namespace MEP::Electrical;
using Words = std::vector<std::string>;

// Extraction with >> skips runs of blanks, so leading, trailing or doubled spaces in the joined
// texts give no empty words. An empty text gives an empty list.
Words Split(const std::string& text) {
    Words words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The blanks at both ends are needed: the shapes below are joined without separators, and without
// the first one "CustomType" and "__ShowConnectors" would fuse into one word. These strings must
// stay above the shapes, because namespace-scope objects in one source file are initialized in the
// order they are defined.
const std::string kFlags = " __ShowConnectors __ManageOperatingAreas ShowOperatingareas __ReloadConnectors ";
// Ten names that close each shape. The leading blank keeps "Length" apart from whatever comes
// before it.
const std::string kSymbolAndSize = " Length Width Height Symbol SecondarySymbol Rotation ControlPoint01X "
                                   "ControlPoint01Y NumUnassignedConnectors __Version";
// 8 names, the 4 flags and the 10 closing names make the 22 checked below. Eleven of the sixteen
// kinds share this list.
const Words kDeviceShape = Split("Class Name Description UID Type ReferenceLevel Symbol_VAlign CustomType" +
                                 kFlags + kSymbolAndSize);
// Not simply the device shape plus "SwitchID": CustomType also stands before ReferenceLevel here.
// The order matters because the lists are compared position by position.
const Words kSwitchShape = Split("Class Name Description UID Type CustomType ReferenceLevel Symbol_VAlign" +
                                 kFlags + "SwitchID" + kSymbolAndSize);
// Common start of both panel shapes, 6 + 4 + 5 = 15 names. It has PanelName but no Name, and its
// trailing blank keeps "Description" apart from "DistributionSystem".
const std::string kPanelStart = "Class UID Type ReferenceLevel Symbol_VAlign CustomType" + kFlags +
                                "PanelID LimitCircuits MaxCircuits PanelName Description ";
const Words kPanelShape = Split(kPanelStart + "DistributionSystem" + kSymbolAndSize);
// One name shorter than kPanelShape, since a data panel has no DistributionSystem. The two blanks
// that meet at the join do no harm in Split.
const Words kDataPanelShape = Split(kPanelStart + kSymbolAndSize);
// The generic device has neither Type nor Description, so code that reads those parameters must
// not assume that every kind has them.
const Words kGenericShape =
    Split("Class Name UID ReferenceLevel Symbol_VAlign CustomType" + kFlags + kSymbolAndSize);

// One expected row for each kind, used by the tests below as their single source. A new kind needs
// a row here, or the loops pass without looking at it.
struct KindRow {
    eDeviceType kind;
    // Key for the extension, record format and type lookups, so it must match the registered
    // spelling exactly, as in "QV_Junctionbox" with its small b.
    const char* universalName;
    const char* tool;
    const char* localizedName;
    // Not unique to a kind: the three panel kinds share Tool_Panel.png, so an icon can't be used
    // to tell kinds apart.
    const char* icon;
    // Points to one of the shape constants above, which several rows share. The tests compare the
    // pointed-to words, not the pointers.
    const Words* shape;
};

// In registration order.
const KindRow kKinds[] = {
    {kGenericElectricalDevice, "QV_ElectricalDevice", "qf_ElectricalDevice Tool", "Electrical device",
     "Zeruzid/Images/Tools/ElectricalDevices/Tool_ElectricalDevice.png", &kGenericShape},
    {kElectricalFixture, "QV_ElectricalFixture", "qf_ElectricalFixture Tool", "Electrical fixture",
     "Zeruzid/Images/Tools/ElectricalDevices/Tool_ElectricalFixture.png", &kDeviceShape},
    {kElectricalSwitch, "QV_ElectricalSwitch", "qf_ElectricalSwitch Tool", "Electrical switch",
     "Zeruzid/Images/Tools/ElectricalDevices/Tool_ElectricalSwitch.png", &kSwitchShape},
    {kLightingFixture, "QV_LightingFixture", "qf_LightingFixture Tool", "Lighting fixture",
     "Zeruzid/Images/Tools/ElectricalDevices/Tool_LightingFixture.png", &kDeviceShape},
    {kCommunicationDevice, "QV_CommunicationDevice", "qf_CommunicationDevice Tool", "Communication device",
     "Zeruzid/Images/Tools/ElectricalDevices/Tool_Communication.png", &kDeviceShape},
    {kDataDevice, "QV_DataDevice", "qf_DataDevice Tool", "Data device",
     "Zeruzid/Images/Tools/ElectricalDevices/Tool_DataSocket.png", &kDeviceShape},
    {kFireAlarmDevice, "QV_FireAlarmDevice", "qf_FireAlarmDevice Tool", "Fire alarm device",
     "Zeruzid/Images/Tools/ElectricalDevices/Tool_FireAlarm.png", &kDeviceShape},
    {kNurseCallDevice, "QV_NurseCallDevice", "qf_NurseCallDevice Tool", "Nurse-call device",
     "Zeruzid/Images/Tools/ElectricalDevices/Tool_NurseCall.png", &kDeviceShape},
    {kSecurityDevice, "QV_SecurityDevice", "qf_SecurityDevice Tool", "Security device",
     "Zeruzid/Images/Tools/ElectricalDevices/Tool_SecurityDevice.png", &kDeviceShape},
    {kTelephoneDevice, "QV_TelephoneDevice", "qf_TelephoneDevice Tool", "Telephone device",
     "Zeruzid/Images/Tools/ElectricalDevices/Tool_Telephone.png", &kDeviceShape},
    {kOtherElectricalDevice, "QV_OtherElectricalDevice", "qf_OtherElectricalDevice Tool",
     "Other electrical device", "Zeruzid/Images/Tools/AirTerminal.png", &kDeviceShape},
    {kBranchPanel, "QV_BranchPanel", "qf_BranchPanel Tool", "Branch panel",
     "Zeruzid/Images/Tools/ElectricalDevices/Tool_Panel.png", &kPanelShape},
    {kSwitchBoard, "QV_SwitchBoard", "qf_SwitchBoard Tool", "Switchboard",
     "Zeruzid/Images/Tools/ElectricalDevices/Tool_Panel.png", &kPanelShape},
    {kDataPanel, "QV_DataPanel", "qf_DataPanel Tool", "Data panel",
     "Zeruzid/Images/Tools/ElectricalDevices/Tool_Panel.png", &kDataPanelShape},
    {kJunctionBox, "QV_Junctionbox", "qf_Junctionbox Tool", "Junction box",
     "Zeruzid/Images/Tools/ElectricalDevices/Tool_JunctionBox.png", &kDeviceShape},
    {kDataSwitch, "QV_DataSwitch", "qf_DataSwitch Tool", "Data switch",
     "Zeruzid/Images/Tools/ElectricalDevices/Tool_DataSwitch.png", &kDeviceShape},
};

class ElectricalDeviceTypes : public EquipmentTypesFixture {
protected:
    // The value a new object of the type gets; "<none>" when the type has no such parameter.
    std::string Default(const char* universalName, const char* parameter) {
        // The type is defined first so that its record format can be opened by name. EXPECT is
        // used because ASSERT returns without a value and doesn't compile in a function that
        // returns a string. The defaults test calls this many times for one type, so defining it
        // again has to succeed as well.
        EXPECT_TRUE(sdk.DefineCustomObject(universalName, 0));
        const VWFC::VWObjects::VWRecordFormatObj format{TXString(universalName)};
        // A negative index means that the format has no such parameter. The marker keeps that case
        // apart from a parameter whose default is the empty string, such as Class.
        return format.GetParamIndex(parameter) < 0 ? "<none>"
                                                   : format.GetParamString(parameter).GetStdString();
    }

    // The type's parameter of that name; none when the type lacks it.
    std::optional<ParametricParameter> Parameter(const char* universalName, const char* name) {
        // The universal name must belong to a registered type, because the extension is used
        // without a null check. The match is returned as a copy, so it stays valid after the loop.
        for (const ParametricParameter& parameter : Extension(universalName)->GetParameters())
            if (parameter.name == name)
                return parameter;
        return std::nullopt;
    }
};

TEST_F(ElectricalDeviceTypes, EachKindHoldsTheRowsOfItsTableShapeInOrder) {
    for (const KindRow& row : kKinds) {
        SCOPED_TRACE(row.universalName);
        Words names;
        for (const ParametricParameter& parameter : Extension(row.universalName)->GetParameters())
            names.push_back(parameter.name.GetStdString());
        // Comparing whole lists catches a missing, an extra and a swapped parameter alike, which a
        // lookup by name would not.
        EXPECT_EQ(names, *row.shape);
    }
    // These sizes guard the expected lists themselves. If a blank were lost at a join, two names
    // would fuse and the device shape would count 21 instead of 8 + 4 + 10 = 22.
    EXPECT_EQ(kDeviceShape.size(), 22u);
    EXPECT_EQ(kSwitchShape.size(), 23u);
    EXPECT_EQ(kPanelShape.size(), 26u);
    EXPECT_EQ(kDataPanelShape.size(), 25u);
    EXPECT_EQ(kGenericShape.size(), 20u);
}

TEST_F(ElectricalDeviceTypes, NewObjectsTakeTheDefaultsOfTheirKind) {
    struct Case {
        const char* universalName;
        const char* parameter;
        const char* value;
    };
    // The switch's Type default "10" is the position of "Not defined" in the label list of the
    // next test, so adding or moving a switch type means changing both places.
    const Case kCases[] = {
        {"QV_DataDevice", "Class", ""},
        {"QV_DataDevice", "Name", ""},
        {"QV_DataDevice", "UID", "-1"},
        {"QV_DataDevice", "Type", "5"},
        {"QV_DataDevice", "ReferenceLevel", "-1"},
        {"QV_DataDevice", "Symbol_VAlign", "1"},
        {"QV_DataDevice", "CustomType", ""},
        {"QV_DataDevice", "__ShowConnectors", "1"},
        {"QV_DataDevice", "__ManageOperatingAreas", "1"},
        {"QV_DataDevice", "ShowOperatingareas", "1"},
        {"QV_DataDevice", "__ReloadConnectors", "1"},
        {"QV_DataDevice", "Length", "0"},
        {"QV_DataDevice", "Width", "0"},
        {"QV_DataDevice", "Height", "0"},
        {"QV_DataDevice", "Symbol", ""},
        {"QV_DataDevice", "SecondarySymbol", ""},
        {"QV_DataDevice", "Rotation", "0"},
        {"QV_DataDevice", "ControlPoint01X", "0"},
        {"QV_DataDevice", "ControlPoint01Y", "0"},
        {"QV_DataDevice", "NumUnassignedConnectors", "0"},
        {"QV_DataDevice", "__Version", "2023.04.01"},
        {"QV_BranchPanel", "Type", "5"},
        {"QV_BranchPanel", "PanelID", "-1"},
        {"QV_BranchPanel", "LimitCircuits", "0"},
        {"QV_BranchPanel", "MaxCircuits", "1"},
        {"QV_BranchPanel", "PanelName", ""},
        {"QV_BranchPanel", "DistributionSystem", "-1"},
        {"QV_SwitchBoard", "DistributionSystem", "-1"},
        {"QV_DataPanel", "PanelID", "-1"},
        {"QV_DataPanel", "MaxCircuits", "1"},
        {"QV_ElectricalSwitch", "Type", "10"},
        {"QV_ElectricalSwitch", "SwitchID", "-1"},
        {"QV_ElectricalDevice", "CustomType", ""},
        {"QV_ElectricalDevice", "__ReloadConnectors", "1"},
        // Parameters a kind lacks: the lookup finds none.
        {"QV_DataPanel", "DistributionSystem", "<none>"},
        {"QV_ElectricalDevice", "Type", "<none>"},
        {"QV_ElectricalDevice", "Description", "<none>"},
        {"QV_BranchPanel", "Name", "<none>"},
        {"QV_DataDevice", "SwitchID", "<none>"},
        {"QV_ElectricalSwitch", "PanelID", "<none>"},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(Default(c.universalName, c.parameter), c.value) << c.universalName << " " << c.parameter;
}

// The eleven switch types in value order, "Not defined" last; the other kinds offer no type at all.
TEST_F(ElectricalDeviceTypes, TheSwitchTypeOffersElevenTypesInValueOrder) {
    const std::optional<ParametricParameter> type = Parameter("QV_ElectricalSwitch", "Type");
    // Stops here when the parameter is missing, since the lines below dereference the optional.
    ASSERT_TRUE(type);
    // The position in this list is the stored value: "Contactor" is 0, "User defined" 9 and "Not
    // defined" 10.
    const Words kLabels{"Contactor",        "Dimmer switch",   "Emergency stop", "Keypad",
                        "Momentary switch", "Selector switch", "Starter",        "Switch disconnector",
                        "Toggle switch",    "User defined",    "Not defined"};
    // Has to end the test on a mismatch, because the loop indexes the choices by the label count
    // and would read past a shorter list.
    ASSERT_EQ(type->choices.size(), kLabels.size());
    for (size_t i = 0; i < kLabels.size(); ++i) {
        // Choice values are decimal text, so the ninth entry, "Toggle switch", must hold "8".
        // Objects store this value and not the label, so reordering the choices would change what
        // a stored number means.
        EXPECT_EQ(type->choices[i].value, TXString::ToStringInt(int32_t(i)));
        EXPECT_EQ(type->choices[i].label, kLabels[i]);
    }
    // These three kinds do have a Type parameter, only without choices. The generic device can't
    // be added here, because it has no Type and the optional would be empty.
    for (const char* universalName : {"QV_DataDevice", "QV_BranchPanel", "QV_DataPanel"})
        EXPECT_TRUE(Parameter(universalName, "Type")->choices.empty()) << universalName;
    for (const KindRow& row : kKinds) {
        const std::optional<ParametricParameter> alignment = Parameter(row.universalName, "Symbol_VAlign");
        ASSERT_TRUE(alignment);
        // Fatal on a mismatch because the next line reads the second choice.
        ASSERT_EQ(alignment->choices.size(), 3u) << row.universalName;
        EXPECT_EQ(alignment->choices[1].label, "Symbol insertion point") << row.universalName;
    }
}

TEST_F(ElectricalDeviceTypes, EveryLabelAndChoiceTextIsFound) {
    for (const KindRow& row : kKinds)
        ExpectEveryLabelAndChoiceText(row.universalName);
    // Checked once after the loop, so a text missing for any of the kinds fails here.
    EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
    EXPECT_EQ(Parameter("QV_DataDevice", "ControlPoint01X")->label, "Control Point X") << "the host's label";
    // A panel has PanelName instead of Name, yet both are to show the same label to the user.
    EXPECT_EQ(Parameter("QV_BranchPanel", "PanelName")->label, Parameter("QV_DataDevice", "Name")->label);
}

// Only the generic device goes into walls; every kind is a point object reset when moved or turned.
TEST_F(ElectricalDeviceTypes, DefinitionsAndToolsDescribeTheirKind) {
    for (const KindRow& row : kKinds) {
        SCOPED_TRACE(row.universalName);
        IExtensionParametric* extension = Extension(row.universalName);
        // Ends the test before the pointer is used; the trace above names the kind that has no
        // extension.
        ASSERT_NE(extension, nullptr);
        EXPECT_EQ(extension->GetUniversalName(), row.universalName);
        EXPECT_EQ(extension->GetVersion(), 1);
        const ParametricObjectSettings settings = extension->GetObjectSettings();
        EXPECT_EQ(settings.localizedName, row.localizedName);
        EXPECT_EQ(settings.behaviour.objectType, 0);
        EXPECT_TRUE(settings.behaviour.resetOnMove && settings.behaviour.resetOnRotate);
        // True for QV_ElectricalDevice alone. The four wall settings are expected to switch
        // together, so a kind that sets just one of them fails.
        const bool inWalls = row.kind == kGenericElectricalDevice;
        EXPECT_EQ(settings.behaviour.wallInsertOnEdge, inWalls);
        EXPECT_EQ(settings.behaviour.wallBreak, inWalls);
        EXPECT_EQ(settings.behaviour.wallHideCaps, inWalls);
        EXPECT_EQ(settings.behaviour.wallInsertAnywhere, inWalls);

        // Tools are found by their own name, not by the type's. The definition checked next ties
        // the tool back to the universal name of the type.
        IExtensionTool* tool = app.FindExtensionTool(row.tool);
        ASSERT_NE(tool, nullptr);
        ExpectToolDefinition(tool->GetToolDefinition(), {row.universalName, row.icon});
        EXPECT_EQ(tool->GetUniversalName(), row.tool);
        EXPECT_EQ(tool->GetVersion(), 1);
        // One point is all the tool asks for, which is why a single click is enough in the
        // placement test below.
        EXPECT_EQ(tool->GetToolEventSink()->GetStatus(), kToolStatus_OnePoint);
    }
    EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
    // A circuit breaker must be absent from both registries, the tools and the parametric types,
    // as either could hold it without the other.
    EXPECT_EQ(app.FindExtensionTool("qf_CircuitBreaker Tool"), nullptr);
    EXPECT_EQ(app.ParametricTypes().Find("QV_CircuitBreaker"), nullptr);
}

// The Object-Info pane and the select-similar provider are made once and carry the kind, like the event
// sink; an interface no installer serves gets no provider.
TEST_F(ElectricalDeviceTypes, ProvidersAndSinksAreMadeOnceAndCarryTheKind) {
    const VWIID kServed[] = {
        VazavaZerev::Extension::IID_ProviderShapePane, VazavaZerev::Extension::IID_ProviderSelectSimilar,
        VazavaZerev::Extension::IID_ProviderSpecialGroups, VazavaZerev::Extension::IID_ProviderCursorHandles,
        Zerazuzuro::Data::IID_ProviderTagLabel};
    // A made-up identifier, used to check that an unknown interface gives null and not some
    // default provider.
    const VWIID kUnserved[] = {MakeVWIID("0BADF00D-0000-4000-8000-000000000000")};
    for (const KindRow& row : kKinds) {
        SCOPED_TRACE(row.universalName);
        IExtensionParametric* extension = Extension(row.universalName);
        ASSERT_NE(extension, nullptr);
        for (const VWIID& iid : kServed) {
            IVWUnknown* first = extension->QueryProvider(iid);
            // The first pointer is still held during the second query. Were it released before, a
            // newly made provider could land at the same address and the comparison would prove
            // nothing.
            IVWUnknown* second = extension->QueryProvider(iid);
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(first, second);
            if (iid == VazavaZerev::Extension::IID_ProviderSelectSimilar) {
                // The cast checks the provider's class before its kind is read; a provider of
                // another class gives null and ends the test.
                auto* similar = dynamic_cast<Zeruzid::CProviderSelectSimilar_Device*>(first);
                ASSERT_NE(similar, nullptr);
                EXPECT_EQ(similar->GetDeviceType(), row.kind);
            }
            if (iid == VazavaZerev::Extension::IID_ProviderShapePane) {
                auto* pane = dynamic_cast<Zeruzid::CPSP_ElectricalDevice*>(first);
                ASSERT_NE(pane, nullptr);
                EXPECT_EQ(pane->GetDeviceType(), row.kind);
            }
            // Two queries, two releases, even though both pointers name the same object: the
            // references are counted by query.
            first->Release();
            second->Release();
        }
        for (const VWIID& iid : kUnserved)
            EXPECT_EQ(extension->QueryProvider(iid), nullptr);

        IParametricEventSink* sink = extension->GetEventSink();
        auto* deviceSink = dynamic_cast<ElectricalDevice_EventSink*>(sink);
        ASSERT_NE(deviceSink, nullptr);
        EXPECT_EQ(deviceSink->GetDeviceType(), row.kind);
        // The cast above also accepts derived classes, while typeid on the dereferenced pointer
        // gives the exact one. The comparison is thus true for the generic device and false for
        // the other fifteen kinds, whose sinks derive from this class.
        EXPECT_EQ(typeid(*deviceSink) == typeid(ElectricalDevice_EventSink),
                  row.kind == kGenericElectricalDevice)
            << "only the generic device is served by the shared sink itself";
        IParametricEventSink* again = extension->GetEventSink();
        EXPECT_EQ(again, sink);
        // Both references are given back, and only after the comparison, so that the first sink is
        // alive when the second is asked for.
        again->Release();
        sink->Release();
    }
}

// The host's point tool places the object; the tool adds nothing of its own.
TEST_F(ElectricalDeviceTypes, AClickWithEachToolPlacesOneObjectOfItsKind) {
    for (const KindRow& row : kKinds) {
        SCOPED_TRACE(row.tool);
        const std::vector<MCObjectHandle> made = PlaceWithTool(row.tool, {1500, 700, 0});
        // Exactly one object, neither none nor a second one from the same click. It must be fatal,
        // since the lines below take the first element.
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(sdk.GetParametricName(made.front()), row.universalName);
        EXPECT_EQ(made.front()->matrix.offset, (WorldPt3{1500, 700, 0}));
        // Reads the kind back from the placed object, the reverse of the lookup from kind to name
        // in the last test.
        EXPECT_EQ(VWFC::VWObjects::VWDeviceObj::GetDeviceType(made.front()), row.kind);
    }
}

// The names the rest of the electrical code knows the kinds by are those of the registered types.
TEST_F(ElectricalDeviceTypes, TheDeviceNamesAreThoseOfTheRegisteredTypes) {
    using VWFC::VWObjects::VWDeviceObj;
    const VCOMPtr<VazavaZerev::Objects::IMEPSystemSupport> systems(Zeruzid::IID_IMEPSystemSupport);
    ASSERT_TRUE(systems);
    // Fetched once, as the list doesn't depend on the kind being checked.
    const auto listed = systems->GetEquipmentNames(MEP::kElectrical);
    for (const KindRow& row : kKinds) {
        SCOPED_TRACE(row.universalName);
        EXPECT_EQ(VWDeviceObj::GetDeviceParametricName(row.kind), row.universalName);
        EXPECT_EQ(VWDeviceObj::GetToolName(row.kind), row.tool);
        // The tool name is reached in two ways, by kind through VWDeviceObj and by universal name
        // through the registered type. Both must agree with the row, so renaming a tool means
        // changing both.
        EXPECT_EQ(app.ParametricTypes().ToolName(row.universalName), row.tool) << "the sink names its tool";
        // Tests membership only: the list may hold further electrical names, and its order is left
        // open.
        EXPECT_NE(std::ranges::find(listed, TXString(row.universalName)), listed.end());
    }
}

} // namespace device_types_test

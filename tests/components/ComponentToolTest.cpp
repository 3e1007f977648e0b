// The component drawing tools: their definitions, the settings they keep as the object types' defaults,
// and the sink as the host drives it (mode bar, alignments and offsets, hot spots, highlighting).

#include "ComponentFixture.h"

#include "components/ComponentToolDefs.h"
#include "host/TXResStr.h"
#include "host/VWRecordFormatObj.h"
#include "standin/dialogs/DefaultParameterDialog.h"
#include "standin/dialogs/DialogUser.h"
#include "support/RunModeBarExpectations.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

namespace {

using VWFC::Math::VWPoint3D;
using VWFC::PluginSupport::VWToolDefault3DLine_EventSink;
using VWFC::VWObjects::VWRecordFormatObj;

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}
std::string Flag(bool value) {
    return value ? "TRUE" : "FALSE";
}

class ComponentToolTest : public ComponentFixture {
protected:
    // The type's parameter defaults, as the default-parameter dialog keeps them.
    void SetDefault(const TXString& type, const char* name, const std::string& text) {
        // The type's record format must exist before VWRecordFormatObj can find it by name. A
        // failed ASSERT leaves only this helper, so the calling test runs on and reports its own
        // mismatches as well.
        ASSERT_TRUE(sdk.DefineCustomObject(type, 2));
        EXPECT_TRUE(VWRecordFormatObj(type).SetParamString(name, TXString(text))) << name;
    }
    // Reads the stored text as it stands and does not define the type first, so the type must
    // already exist, through SetDefault or through choosing its tool.
    std::string Default(const TXString& type, const char* name) {
        return VWRecordFormatObj(type).GetParamString(name).GetStdString();
    }

    // The sink of the chosen tool.
    VWToolDefault3DLine_EventSink& Sink() {
        // The application holds the sink by a more general type, so the cast also checks that the
        // chosen tool runs on this class. Call it only after ChooseTool has succeeded, as the
        // result is dereferenced.
        auto* sink = dynamic_cast<VWToolDefault3DLine_EventSink*>(app.Tools().Sink());
        EXPECT_NE(sink, nullptr);
        return *sink;
    }
    // The number is the one that ToolModeEvent and ToolSetModeText take: 1 horizontal alignment, 2
    // its offset, 3 vertical alignment, 4 its offset, 5 slope, 6 Options. The group must exist,
    // since the result is dereferenced.
    const Standin::ModeGroup& Group(size_t number) { return *app.Tools().Group(number); }
    // Looks for a whole entry equal to the text, anywhere in the log. It tells neither how often
    // nor when the call was made.
    bool Logged(const std::string& call) {
        const auto& log = app.CallLog();
        return std::find(log.begin(), log.end(), call) != log.end();
    }

    // The discipline's first material with more than one size.
    sMEPMaterial MaterialWithSizes(MEP::eDiscipline discipline) {
        const std::vector<sMEPMaterial> materials = Materials(discipline);
        const auto material = std::find_if(materials.begin(), materials.end(),
                                           [](const sMEPMaterial& each) { return each.sizes.size() >= 2; });
        EXPECT_NE(material, materials.end());
        return material == materials.end() ? sMEPMaterial{} : *material;
    }

    // The last size of such a material that a width can take (not the first row, which a lookup falls back
    // to); its material is made the tool's default, its nominal the default width.
    sMEPSize ChooseSize(MEP::eDiscipline discipline) {
        // Keeps the material in a local so that the iterator into its sizes stays valid until the
        // chosen size is copied out at the end.
        const sMEPMaterial material = MaterialWithSizes(discipline);
        const auto size =
            std::find_if(material.sizes.rbegin(), material.sizes.rend(), [](const sMEPSize& each) {
                // Demanding a real wall keeps outer / 2 and inner / 2 apart, so a test can tell
                // which of the two an alignment used.
                return each.useAsWidth && each.inner > 0 && each.outer > each.inner;
            });
        // The search runs backwards, so the first row is std::prev(rend()). If only A of the sizes
        // A, B, C qualifies, the search ends there and is refused: a failed look-up would also
        // give A and prove nothing. The test for rend() comes first, so an empty list never
        // reaches std::prev.
        if (size == material.sizes.rend() || size == std::prev(material.sizes.rend())) {
            ADD_FAILURE() << "no size beyond the first";
            return {};
        }
        // Call this before choosing the tool: the sink takes its settings from these defaults when
        // it is chosen, and later changes would not be in them.
        InEvent([&] {
            SetDefault(UniversalName(discipline), "Material", material.name.GetStdString());
            SetDefault(UniversalName(discipline), "Width", size->nominal.GetStdString());
        });
        return *size;
    }
};

// Lets a test register a hot spot as the tool does for an equipment connector.
struct HotSpotAccess : VWToolDefault3DLine_EventSink {
    static void Add(VWToolDefault3DLine_EventSink& sink, const VWPoint3D& position, const char* tooltip,
                    const VWPoint3D& direction) {
        VWFC::PluginSupport::sConnectorHotSpotData data;
        // The snap geometry is added first because its result is stored in the data that the hot
        // spot carries. Leaving the tool must then clear both, which the hot spot test checks.
        data.snap = gSDK->SnapGeometryAdd(position.AsWorldPt3());
        data.position = position;
        data.tooltip = tooltip;
        data.direction = direction;
        (sink.*&HotSpotAccess::fHotSpots)
            .Add(1, position.AsWorldPt3(), "Vazavazerev/Cursors/HandIndicating.png", tooltip, data);
    }
};

// One parameter default: the text stored, and the settings field it is read into, rendered like it.
struct DefaultField {
    const char* name;
    const char* text;
    // Returns text whatever the field's type, so one loop can compare classes, numbers, flags and
    // strings with the stored text.
    std::function<std::string(const sMEPComponentSettings&)> field;
};

// Each text must differ from what Other gives: no row may hold "1", "FALSE" or "None", or the
// write test could not tell a written value from a left one. ComponentType is not a row because it
// does not survive writing; the tests handle it on its own.
const DefaultField kDuctDefaults[] = {
    {"Class", "Supply Air", [](const auto& s) { return s.classObj.GetName().GetStdString(); }},
    {"FamilyType", "7", [](const auto& s) { return s.familyType.GetStdString(); }},
    {"Family", "2", [](const auto& s) { return s.family.GetStdString(); }},
    {"Radius", "150", [](const auto& s) { return Number(s.radius); }},
    {"TaperAngle", "22.5", [](const auto& s) { return Number(s.taperAngle); }},
    {"Width", "315", [](const auto& s) { return s.width.GetStdString(); }},
    {"Height", "160", [](const auto& s) { return s.height.GetStdString(); }},
    {"Material", "Spiral", [](const auto& s) { return s.material.GetStdString(); }},
    {"RoundElbow", "TRUE", [](const auto& s) { return Flag(s.roundElbow); }},
    {"numElbowSegments", "4", [](const auto& s) { return Number(double(s.elbowSegments)); }},
    {"Display", "2", [](const auto& s) { return Number(s.display); }},
    {"ShowDirection", "TRUE", [](const auto& s) { return Flag(s.showDirection); }},
    {"Shape", "2", [](const auto& s) { return Number(s.startDimension.shape); }},
    {"LockWidth", "TRUE", [](const auto& s) { return Flag(s.lockWidth); }},
    {"LockHeight", "TRUE", [](const auto& s) { return Flag(s.lockHeight); }},
    {"ProfileRotation", "90", [](const auto& s) { return Number(s.profileRotation); }},
    {"InheritConnectorSettings", "TRUE", [](const auto& s) { return Flag(s.inheritConnectorSettings); }},
    {"ConstraintConnectorDirection", "TRUE",
     [](const auto& s) { return Flag(s.constrainConnectorDirection); }},
    {"InsulationID", "3", [](const auto& s) { return Number(s.insulation.materialId); }},
    {"InsulationThickness", "25", [](const auto& s) { return Number(s.insulation.thickness); }},
    {"InsulationThicknessByRange", "TRUE", [](const auto& s) { return Flag(s.insulation.thicknessByRange); }},
    {"LiningID", "5", [](const auto& s) { return Number(s.lining.materialId); }},
    {"LiningThickness", "10", [](const auto& s) { return Number(s.lining.thickness); }},
    {"LiningThicknessByRange", "TRUE", [](const auto& s) { return Flag(s.lining.thicknessByRange); }},
    {"AdditionalFlow", "120", [](const auto& s) { return Number(s.additionalFlow); }},
};

// A value of the same kind that differs from every value of the table.
const char* Other(const DefaultField& field) {
    // Made a std::string so that the comparison goes by content and not by the address of the
    // literal.
    const std::string text = field.text;
    if (text == "TRUE")
        return "FALSE";
    // The class row gets a class name instead of a number: "Supply Air" becomes "None".
    if (field.name == std::string("Class"))
        return "None";
    // Serves numbers and free texts alike, as no row holds "1": Radius goes from "150" to "1",
    // Material from "Spiral" to "1".
    return "1";
}

TEST_F(ComponentToolTest, DefaultsAreReadIntoEverySettingsField) {
    const TXString duct = UniversalName(MEP::kDucting);
    InEvent([&] {
        // Constructing the object puts the class into the drawing, so that the Class default names
        // a class that can be found when the settings are read.
        VWFC::VWObjects::VWClass added("Supply Air");
        for (const DefaultField& field : kDuctDefaults)
            SetDefault(duct, field.name, field.text);
        SetDefault(duct, "ComponentType", "4");
    });
    // The type name in the settings selects whose defaults are read, so it has to be set before
    // the call.
    sMEPComponentSettings settings;
    settings.universalName = duct;
    VWToolDefault3DLine_EventSink::GetComponentSettingsFromDefaults(settings);
    for (const DefaultField& field : kDuctDefaults)
        EXPECT_EQ(field.field(settings), field.text) << field.name;
    EXPECT_EQ(settings.componentType, MEP::eComponentType(4));
}

// Makes a round trip: Radius 150 is read into the settings, its default is overwritten with 1, the
// settings are written back, and a second read must give 150 again.
TEST_F(ComponentToolTest, DefaultsAreWrittenFromEverySettingsFieldWithComponentTypeZero) {
    const TXString duct = UniversalName(MEP::kDucting);
    sMEPComponentSettings settings;
    settings.universalName = duct;
    InEvent([&] {
        VWFC::VWObjects::VWClass added("Supply Air");
        for (const DefaultField& field : kDuctDefaults)
            SetDefault(duct, field.name, field.text);
        SetDefault(duct, "ComponentType", "4");
        VWToolDefault3DLine_EventSink::GetComponentSettingsFromDefaults(settings);
        // Without this step a parameter that the writing skips would still hold its old text and
        // pass.
        for (const DefaultField& field : kDuctDefaults)
            SetDefault(duct, field.name, Other(field));
        VWToolDefault3DLine_EventSink::SetComponentSettingsAsDefaults(settings);
    });
    // A fresh object, so that no value from the first read can stand in for one that was not
    // written.
    sMEPComponentSettings reread;
    reread.universalName = duct;
    VWToolDefault3DLine_EventSink::GetComponentSettingsFromDefaults(reread);
    for (const DefaultField& field : kDuctDefaults)
        EXPECT_EQ(field.field(reread), field.text) << field.name;
    // The settings were read while the default was 4, so the 0 comes from the writing itself and
    // not from the settings' own component type.
    EXPECT_EQ(Default(duct, "ComponentType"), "0");
}

// An empty type name and one that is not defined must both make reading and writing do nothing. 77
// and "Kept" are marks that a partial read or a reset to initial values would destroy.
TEST_F(ComponentToolTest, DefaultsOfNoTypeOrAnUnknownTypeLeaveTheSettings) {
    for (const char* type : {"", "QV_NoSuchComponent"}) {
        sMEPComponentSettings settings;
        settings.universalName = type;
        settings.radius = 77;
        settings.material = "Kept";
        VWToolDefault3DLine_EventSink::GetComponentSettingsFromDefaults(settings);
        VWToolDefault3DLine_EventSink::SetComponentSettingsAsDefaults(settings);
        EXPECT_EQ(settings.radius, 77) << type;
        EXPECT_EQ(settings.material, "Kept") << type;
    }
}

TEST_F(ComponentToolTest, CableCarrierDefaultsGiveCoverCompartmentsAndType) {
    const TXString carrier = UniversalName(MEP::kElectrical);
    InEvent([&] {
        SetDefault(carrier, "CableTrayHasCover", "TRUE");
        SetDefault(carrier, "NumCompartments", "3");
        SetDefault(carrier, "Type", "2");
    });
    // No type name is set here, unlike before GetComponentSettingsFromDefaults: the carrier's type
    // is found by the call itself.
    sCableCarrierComponentSettings settings;
    VWToolDefault3DLine_EventSink::GetCableCarrierSettingsFromDefaults(settings);
    EXPECT_TRUE(settings.cover);
    EXPECT_EQ(settings.compartments, 3);
    EXPECT_EQ(settings.type, MEP::Electrical::eCableCarrierType(2));
}

// --- the tool definitions

struct ToolRow {
    VWIID iid;
    const char* universalName;
    const char* component;
    // The string table in which the tool's message, title, category and help are looked up.
    const char* table;
    const char* icon;
    // Expected both as the oldest compatible version and as the version of creation.
    int16_t version;
    MEP::eDiscipline discipline;
};

const ToolRow kTools[] = {
    {Zeruzid::IID_CDuctComponentToolDef, "qf_DuctComponent Tool", "QV_DuctComponent", "DuctComponent",
     "Zeruzid/Images/Tools/Tool_Duct.png", 22, MEP::kDucting},
    {Zeruzid::IID_CPipeComponentToolDef, "qf_PipeComponent Tool", "QV_PipeComponent", "PipeComponent",
     "Zeruzid/Images/Tools/Tool_Pipe.png", 22, MEP::kPiping},
    {Zeruzid::IID_CCableCarrierToolDef, "qf_Cable Carrier Tool", "QV_CablecarrierComponent",
     "CableCarrierComponent", "Zeruzid/Images/Tools/Tool_CableCarrier.png", 20, MEP::kElectrical},
};

// Gets each tool through the module's entry point, as the host would, and gives the interface back
// under the same id at the end of its pass.
TEST_F(ComponentToolTest, ToolDefinitionsFollowTheirRows) {
    for (const ToolRow& row : kTools) {
        SCOPED_TRACE(row.universalName);
        IVWUnknown* instance = nullptr;
        Call(kModuleAction_GetInterface, row.iid, instance);
        auto* tool = dynamic_cast<IExtensionTool*>(instance);
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->GetUniversalName(), row.universalName);
        EXPECT_EQ(tool->GetVersion(), 1);
        const ToolDefinition definition = tool->GetToolDefinition();
        EXPECT_EQ(definition.toolType, 0);
        EXPECT_EQ(definition.parametricName, row.component);
        EXPECT_TRUE(definition.pickAndUpdate);
        // Joined with ||, so a failure says that one of the four flags is set but not which one.
        EXPECT_FALSE(definition.needsScreenPlane || definition.need3DProjection ||
                     definition.needPerspective || definition.isPlanarContext);
        EXPECT_TRUE(definition.use2DCursor && definition.constrainCursor && definition.showScreenHints);
        EXPECT_EQ(definition.waitMoveDistance, 0);
        EXPECT_EQ(definition.constraintFlags, 0);
        EXPECT_EQ(definition.barDisplay, 1);
        EXPECT_TRUE(definition.overrideHelpID.IsEmpty());
        // Checking for empty text comes first: if a key led to an empty string on both sides, the
        // comparison alone would pass. The key is printed to tell the four texts apart.
        for (const auto& [text, key] : {std::pair{definition.message, "tool_message"},
                                        {definition.title, "tool_title"},
                                        {definition.category, "tool_category"},
                                        {definition.help, "tool_help"}}) {
            EXPECT_FALSE(text.IsEmpty()) << key;
            EXPECT_EQ(text, TXResStr(row.table, key)) << key;
        }
        EXPECT_EQ(definition.iconImage, row.icon);
        EXPECT_EQ(definition.cursorImage, "Vazavazerev/Cursors/SmallCrosshair.png");
        EXPECT_EQ(definition.minimumCompatibleVersion, row.version);
        EXPECT_EQ(definition.versionCreated, row.version);
        EXPECT_EQ(definition.versionModified, 28);
        EXPECT_EQ(definition.versionRetired, 0);
        auto* sink = dynamic_cast<VWToolDefault3DLine_EventSink*>(tool->GetToolEventSink());
        ASSERT_NE(sink, nullptr);
        EXPECT_EQ(sink->GetDiscipline(), row.discipline);
        EXPECT_EQ(sink->GetDefaultToolKind(), 4);
        // A second request must give the same sink: the tool keeps one, so the state of a session
        // is not lost between calls.
        EXPECT_EQ(tool->GetToolEventSink(), sink);
        Call(kModuleAction_ReleaseInterface, row.iid, instance);
    }
}

// --- the sink in a tool session

TEST_F(ComponentToolTest, ChoosingTheToolStartsTheDefaultToolAndStoresComponentTypeZero) {
    const TXString duct = UniversalName(MEP::kDucting);
    InEvent([&] { SetDefault(duct, "ComponentType", "4"); });
    ASSERT_TRUE(app.ChooseTool("qf_DuctComponent Tool"));
    EXPECT_EQ(Default(duct, "ComponentType"), "0");
    EXPECT_EQ(Sink().GetSettings().componentType, MEP::kComponentNone);
    EXPECT_TRUE(Logged("NameUndoEvent(Init)"));
    const auto& starts = app.Tools().DefaultToolStarts();
    // An ASSERT, because the lines below index the first start.
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].kind, 4);
    EXPECT_EQ(starts[0].message, -1);
    EXPECT_EQ(starts[0].parametricName, duct);
    EXPECT_FALSE(starts[0].flag);
    EXPECT_TRUE(app.ReleaseTool());
}

TEST_F(ComponentToolTest, ModeBarHoldsAlignmentsOffsetsSlopeAndOptions) {
    ASSERT_TRUE(app.ChooseTool("qf_PipeComponent Tool"));
    // The pipe tool is checked against the same "DuctMode" name; the bar is not named after the
    // discipline.
    ExpectFreshRunModeBar(app.Tools(), "DuctMode");
    std::vector<TXString> help;
    // The texts are compared as a sequence, so the order matters. The four vertical keys stand in
    // the order of the items of group 3: top 0, centre 1, invert 2, bottom 3.
    for (const char* key :
         {"Modebar_HAlignLeft_Help", "Modebar_HAlignCenter_Help", "Modebar_HAlignRight_Help",
          "Modebar_HOffset_Help", "Modebar_VAlignTop_Help", "Modebar_VAlignCenter_Help",
          "Modebar_VAlignInvert_Help", "Modebar_VAlignBottom_Help"})
        help.push_back(TXResStr("Global", key));
    EXPECT_EQ(app.Tools().HelpTexts(), help);
    // A string that was looked up but not found would be listed here, which catches a misspelt key
    // that the comparison of help texts does not cover.
    EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
    EXPECT_TRUE(app.ReleaseTool());
}

// With an outer width of 300, left gives 150, a typed 50 makes it 200, centre leaves 50 and right
// gives 200 again. Left and right both add a positive half, so the total does not tell the side.
TEST_F(ComponentToolTest, HorizontalAlignmentAddsHalfTheWidthToTheTypedOffset) {
    const sMEPSize size = ChooseSize(MEP::kDucting);
    ASSERT_TRUE(app.ChooseTool("qf_DuctComponent Tool"));
    ASSERT_TRUE(app.ToolModeEvent(1, 0)); // left
    EXPECT_DOUBLE_EQ(Sink().GetHorizontalTotalOffset(), size.outer / 2);
    EXPECT_TRUE(Group(2).enabled);
    ASSERT_TRUE(app.ToolSetModeText(2, "50"));
    EXPECT_DOUBLE_EQ(Sink().GetHorizontalTotalOffset(), 50 + size.outer / 2);
    // Text that is not a number leaves the last valid offset of 50 in force instead of setting it
    // to 0.
    ASSERT_TRUE(app.ToolSetModeText(2, "fifty"));
    EXPECT_DOUBLE_EQ(Sink().GetHorizontalTotalOffset(), 50 + size.outer / 2);
    ASSERT_TRUE(app.ToolModeEvent(1, 1)); // centre
    EXPECT_DOUBLE_EQ(Sink().GetHorizontalTotalOffset(), 50);
    // Centring disables the offset field but does not clear it: the 50 still counts in the total
    // and is there again when right is chosen.
    EXPECT_FALSE(Group(2).enabled);
    ASSERT_TRUE(app.ToolModeEvent(1, 2)); // right
    EXPECT_DOUBLE_EQ(Sink().GetHorizontalTotalOffset(), 50 + size.outer / 2);
    EXPECT_TRUE(app.ReleaseTool());
}

TEST_F(ComponentToolTest, VerticalAlignmentOfARoundPipeTakesItsOwnDiameter) {
    const sMEPSize size = ChooseSize(MEP::kPiping);
    ASSERT_TRUE(app.ChooseTool("qf_PipeComponent Tool"));
    // Only a round section takes its vertical share from the width, which is the one size that
    // ChooseSize has set.
    ASSERT_EQ(Sink().GetSettings().startDimension.shape, MEP::kRound);
    struct Case {
        size_t item;
        double share;
    };
    // Item 2, the invert, takes half the inner diameter; top and bottom take half the outer one.
    // With 60 outside and 52 inside that is 26, 30 and 30.
    for (const Case& c : {Case{2, size.inner / 2}, Case{0, size.outer / 2}, Case{3, size.outer / 2}}) {
        SCOPED_TRACE(c.item);
        ASSERT_TRUE(app.ToolModeEvent(3, c.item));
        EXPECT_DOUBLE_EQ(Sink().GetVerticalTotalOffset(), c.share);
        EXPECT_TRUE(Group(4).enabled);
    }
    // The loop ended on item 3, so the typed value joins half the outer diameter: 30 - 20 = 10 for
    // a pipe of 60.
    ASSERT_TRUE(app.ToolSetModeText(4, "-20"));
    EXPECT_DOUBLE_EQ(Sink().GetVerticalTotalOffset(), size.outer / 2 - 20);
    // Centre drops the share and leaves the signed offset alone, so the total may be negative.
    ASSERT_TRUE(app.ToolModeEvent(3, 1));
    EXPECT_DOUBLE_EQ(Sink().GetVerticalTotalOffset(), -20);
    EXPECT_FALSE(Group(4).enabled);
    EXPECT_TRUE(app.ReleaseTool());
}

// The unknown name is kept when the tool is chosen and is replaced only once an alignment needs a
// width. The positive offset shows that the first material then supplied a real size.
TEST_F(ComponentToolTest, MaterialWithoutSizesIsReplacedByTheFirstMaterial) {
    InEvent([&] { SetDefault(UniversalName(MEP::kDucting), "Material", "No Such Material"); });
    ASSERT_TRUE(app.ChooseTool("qf_DuctComponent Tool"));
    EXPECT_EQ(Sink().GetSettings().material, "No Such Material");
    ASSERT_TRUE(app.ToolModeEvent(1, 0));
    EXPECT_EQ(Sink().GetSettings().material, Materials(MEP::kDucting).front().name);
    EXPECT_GT(Sink().GetHorizontalTotalOffset(), 0);
    EXPECT_TRUE(app.ReleaseTool());
}

TEST_F(ComponentToolTest, OffsetsAreTypedAndShownAsLengthsOfTheDrawing) {
    for (const char* tool : {"qf_DuctComponent Tool", "qf_PipeComponent Tool", "qf_Cable Carrier Tool"}) {
        SCOPED_TRACE(tool);
        ExpectOffsetsTypedAsLengths<VWToolDefault3DLine_EventSink>(app, tool);
    }
}

TEST_F(ComponentToolTest, SlopeIsTypedAsANumber) {
    ASSERT_TRUE(app.ChooseTool("qf_DuctComponent Tool"));
    ASSERT_TRUE(app.ToolSetModeText(5, "2.5"));
    EXPECT_DOUBLE_EQ(Sink().GetSlope(), 2.5);
    ASSERT_TRUE(app.ToolSetModeText(5, "steep"));
    // As with the offsets, a text that is no number keeps the last slope.
    EXPECT_DOUBLE_EQ(Sink().GetSlope(), 2.5);
    EXPECT_TRUE(app.ReleaseTool());
}

// The Options button and a double click on the tool open the type's default-parameter dialog inside one
// undo event; what the user chose there becomes the tool's settings.
TEST_F(ComponentToolTest, PropertiesDialogRefreshesTheSettings) {
    const struct {
        const char* what;
        std::function<bool(Standin::Application&)> open;
    } kOpeners[] = {
        {"Options button", [](Standin::Application& a) { return a.ToolModeEvent(6, 0); }},
        {"double click", [](Standin::Application& a) { return a.ToolDoubleClick(); }},
    };
    const TXString duct = UniversalName(MEP::kDucting);
    const sMEPMaterial material = MaterialWithSizes(MEP::kDucting);
    const std::vector<sMEPSize>& sizes = material.sizes;
    ASSERT_GE(sizes.size(), 2u);
    // Starts from the first listed width, so that choosing the second one in the dialog is a
    // visible change.
    InEvent([&] {
        SetDefault(duct, "Material", material.name.GetStdString());
        SetDefault(duct, "Width", sizes[0].nominal.GetStdString());
    });
    for (const auto& opener : kOpeners) {
        SCOPED_TRACE(opener.what);
        ASSERT_TRUE(app.ChooseTool("qf_DuctComponent Tool"));
        ASSERT_TRUE(app.ToolModeEvent(1, 2)); // right
        // A slope typed before the dialog opens must still stand in its field afterwards, although
        // the settings are read anew.
        ASSERT_TRUE(app.ToolSetModeText(5, "1.5"));
        const sMEPSize& other = sizes[1];
        // The dialog numbers its controls by parameter, so the width's control is found from the
        // index of the parameter in the record format.
        const TControlID widthControl = Standin::DefaultParameterDialog::kFirstParameterControl +
                                        VWRecordFormatObj(duct).GetParamIndex("Width");
        // The answer has to be queued before the dialog opens, because the opening call does not
        // return until the dialog is closed.
        app.Dialogs().Respond([&](Standin::DialogUser& user) {
            user.SetValue(widthControl, other.nominal);
            user.OK();
        });
        // Counted anew in each pass, since the list also holds the dialogs shown earlier.
        const size_t shown = app.Dialogs().Shown().size();
        ASSERT_TRUE(opener.open(app));
        EXPECT_EQ(app.Dialogs().Shown().size(), shown + 1);
        EXPECT_TRUE(Logged("NameUndoEvent(MEP Component Properties)"));
        EXPECT_EQ(Sink().GetSettings().width, other.nominal);
        EXPECT_EQ(Group(5).text, "1.5");
        EXPECT_TRUE(app.ReleaseTool());
        // Puts the first width back; otherwise the second opener would start with the width it is
        // about to choose and prove nothing.
        InEvent([&] { SetDefault(duct, "Width", sizes[0].nominal.GetStdString()); });
    }
}

TEST_F(ComponentToolTest, WithoutEquipmentThereAreNoHotSpotsAndTheHelpLineIsBlank) {
    ASSERT_TRUE(app.ChooseTool("qf_DuctComponent Tool"));
    EXPECT_TRUE(app.Tools().HotSpots().empty());
    ASSERT_TRUE(app.ToolMoveCursor({300, 200, 0}));
    // The line is set to a single blank and not to an empty text.
    EXPECT_EQ(app.Tools().HelpLine(), " ");
    EXPECT_TRUE(app.ReleaseTool());
}

TEST_F(ComponentToolTest, RunStartedOnAHotSpotFollowsItsDirectionUntilTheToolIsLeft) {
    InEvent([&] { SetDefault(UniversalName(MEP::kDucting), "ConstraintConnectorDirection", "TRUE"); });
    // The variable is true before the tool starts and is turned false during the session, so
    // finding it true at the end shows that leaving the tool restores the value it met.
    app.Doc().SetProgramVariable(1034, TVariableBlock(true));
    ASSERT_TRUE(app.ChooseTool("qf_DuctComponent Tool"));
    // Added only after the tool is chosen, as the hot spots belong to the sink of the running
    // session.
    HotSpotAccess::Add(Sink(), {1000, 500, 0}, "Supply outlet", {0, 1, 0});
    ASSERT_EQ(app.Tools().HotSpots().size(), 1u);
    EXPECT_EQ(app.Tools().SnapGeometry().size(), 1u);

    ASSERT_TRUE(app.ToolClick({1000, 500, 0}));
    ASSERT_TRUE(app.Tools().Constraint().has_value());
    EXPECT_EQ(VWPoint3D(app.Tools().Constraint()->point), VWPoint3D(1000, 500, 0));
    EXPECT_EQ(VWPoint3D(app.Tools().Constraint()->direction), VWPoint3D(0, 1, 0));
    // The cursor is far from the hot spot here, yet its tooltip must still be shown: the run keeps
    // the hot spot it was started on.
    ASSERT_TRUE(app.ToolMoveCursor({0, 0, 0}));
    EXPECT_EQ(app.Tools().HelpLine(), "Supply outlet");

    app.Doc().SetProgramVariable(1034, TVariableBlock(false));
    ASSERT_TRUE(app.ReleaseTool());
    EXPECT_TRUE(app.Tools().HotSpots().empty());
    EXPECT_TRUE(app.Tools().SnapGeometry().empty());
    TVariableBlock restored;
    // Starts as false so that a read which leaves it alone cannot pass for the restored value.
    bool value = false;
    ASSERT_TRUE(app.Doc().GetProgramVariable(1034, restored));
    ASSERT_TRUE(restored.GetBoolean(value));
    EXPECT_TRUE(value);
}

// The cursor touches only the middle of the first leg, yet both legs must be outlined: three
// points give two lines. The pipe tool sees the same duct group and outlines nothing.
TEST_F(ComponentToolTest, SegmentGroupOfTheToolsDisciplineIsOutlinedUnderTheCursor) {
    const std::vector<WorldPt3> path{{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}};
    Create(MEP::kDucting, MEP::kSegmentGroup, path);
    const struct {
        const char* tool;
        size_t lines;
    } kCases[] = {{"qf_DuctComponent Tool", 2}, {"qf_PipeComponent Tool", 0}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.tool);
        ASSERT_TRUE(app.ChooseTool(c.tool));
        ASSERT_TRUE(app.ToolMoveCursor({500, 0, 0}));
        const auto& lines = app.Tools().Feedback();
        // An ASSERT, because the loop reads path[i + 1] and more lines than expected would run
        // past the path.
        ASSERT_EQ(lines.size(), c.lines);
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(VWPoint3D(lines[i].start), VWPoint3D(path[i]));
            EXPECT_EQ(VWPoint3D(lines[i].end), VWPoint3D(path[i + 1]));
        }
        EXPECT_TRUE(app.ReleaseTool());
    }
}

} // namespace

// The Object-Info pane of the components as a user works it through the stand-in host's pane: the rows each
// kind of component shows and enables, the values shown, the edits that change the drawing through the
// component wrappers, a junction's legs and their selector, a width chosen with several objects selected,
// a new family, the default record of a type (settings mode) and values that do not suit their row.

#include "ComponentFixture.h"

#include "components/CProvider_DuctComponent.h"
#include "components/JunctionLegs.h"
#include "components/VWMEPJunctionObj.h"
#include "components/VWMEPTransitionObj.h"
#include "definitions/Families.h"
#include "host/CGenericParamProvider.h"
#include "host/VWStringConv.h"
#include "standin/object_info/ObjectInfoPane.h"
#include "standin/object_info/ObjectInfoRows.h"
#include "support/DrawingChanges.h"
#include "support/PathExpectations.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

using Standin::ObjectInfoRow;
using VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange;
using VWFC::Math::VWPoint3D;
using VWFC::Math::VWPolygon3D;

// Row keys of the tests: the parameter a row is bound to, else the row's label.
const char* const kLegsLabel = "Legs";
const char* const kShiftOnWidthLabel = "End shift across the width";
const char* const kShiftOnHeightLabel = "End shift across the height";
const char* const kToolSettingsLabel = "Tool settings";
const char* const kAttachTagLabel = "Attach tag";

// The rows after the legs selector, in pane order.
enum LegRow { kLegDimensionType = 1, kLegShape, kLegWidth, kLegHeight, kLegLength };

// The length keeps the struct's default. A dimension type of 0 makes the leg take the junction's
// size, so the texts given here are stored but not in force; with 1 or 2 the leg uses its own
// shape, width and height.
sUserData_JunctionLeg SizedLeg(VWPoint3D direction, int32_t dimensionType, int32_t shape, const char* width,
                               const char* height) {
    sUserData_JunctionLeg leg;
    leg.direction = direction;
    leg.dimensionType = dimensionType;
    leg.shape = shape;
    leg.widthText = width;
    leg.heightText = height;
    return leg;
}

// A positive length is the leg's own; 0 and -1 both stand for the junction's radius. As the
// dimension type defaults to 0, the 200 x 200 written here takes effect only where a caller passes
// another type.
sUserData_JunctionLeg RectangularLeg(VWPoint3D direction, double length, int32_t dimensionType = 0) {
    sUserData_JunctionLeg leg = SizedLeg(direction, dimensionType, MEP::kRectangular, "200", "200");
    leg.length = length;
    return leg;
}

// A junction on the main run (0, 0, 0) to (400, 0, 0): centre (200, 0, 0), radius 200.
const std::vector<sUserData_JunctionLeg> kThreeLegs{
    RectangularLeg({0, 1, 0}, 300, 1), RectangularLeg({0, -1, 0}, -1), RectangularLeg({1, 0, 0}, 0)};
// Where each leg of kThreeLegs ends: its own length, else the radius.
const std::vector<WorldPt3> kThreeLegEnds{{200, 300, 0}, {200, -200, 0}, {400, 0, 0}};

// The duct type's pane provider driven directly with rows of its own, for the events the host's pane never
// sends: an edit of a row it keeps hidden, or the walk flags it leaves unset in settings mode.
class DirectDuctPane {
public:
    // What the provider made of an edit.
    struct Answer {
        // All three stay false when the row asked for does not exist, so a test that expects a
        // handled edit fails on its own account as well.
        bool handled = false;
        // Starts as the caller's preset, which the provider may leave or overwrite. A test has to
        // preset the opposite of what it expects to prove that the provider sets it.
        bool needsReset = false;
        // Preset to true before the call, so false means that the provider refused the value.
        bool accepted = false;
    };

    // The rows are built from the duct type's format, then Init lets the provider define its
    // widgets in them through an editor that lives just for this constructor. The tests make a
    // duct component before they build this pane, so the type is defined by then.
    explicit DirectDuctPane(Standin::HostSDK& sdk)
        : fRows(sdk, sdk.GetParametricFormat(
                         VWFC::VWObjects::VWMEPComponentObj::GetComponentName(MEP::kDucting))) {
        VWFC::PluginSupport::CWidgetsEditProvider editor(fRows);
        fProvider.Init(editor);
    }

    // Activates the provider on the object (`hasObject` false for the default record) and refreshes the rows.
    void Show(MCObjectHandle object, bool hasObject) {
        // Activation comes first because the refresh fills the rows from the object activated. An
        // edit needs a Show before it for the same reason.
        fProvider.Activate(object, {true, hasObject});
        fProvider.Update(&fRows);
    }

    // The row takes the text, then the change goes to the provider with the flags and part of `change` and
    // the host's preset of needs-reset.
    Answer Edit(const char* key, const TXString& text, SShapePaneWidgetOnWidgetChange change,
                bool needsReset) {
        // Hidden rows are found as well, which is the point of this class. A missing row is
        // reported as a failure and the empty answer returned, so the test goes on without reading
        // a null row.
        ObjectInfoRow* row = Row(key);
        EXPECT_NE(row, nullptr) << key;
        if (!row)
            return {};
        // The text must be in the row before the provider is called, since the provider receives
        // the row itself as the value of the change.
        row->SetText(0, text);
        // The id and value are overwritten with those of the row. Walk flags, part code and marker
        // stay as the caller set them.
        change.fWidgetID = row->Record().fWidgetID;
        change.fValue = row;
        Answer answer{false, needsReset, true};
        answer.handled = fProvider.OnWidgetChange(change, answer.needsReset, answer.accepted);
        return answer;
    }

private:
    // The row bound to the parameter, else the row of that label.
    ObjectInfoRow* Row(const char* key) const {
        // A bound row is compared by its parameter alone and never by its label, so a bound row
        // labelled "Legs" would not be taken for the selector. The first match in row order wins.
        for (const auto& row : fRows.All())
            if (row->IsBound() ? row->Parameter().EqualNoCase(key) : row->Record().fLabel.EqualNoCase(key))
                return row.get();
        return nullptr;
    }

    // Declared before the provider, so the rows are built first and destroyed last.
    Standin::ObjectInfoRows fRows;
    Zeruzid::CProvider_DuctComponent fProvider;
};

// Records the points a provider marks.
struct Marks final : VazavaZerev::Extension::IShapePaneMarker {
    void MarkPoint(const WorldPt3& point) override { points.push_back(point); }
    std::vector<WorldPt3> points;
};

class ComponentPaneTest : public ComponentFixture {
protected:
    void SetUp() override {
        ComponentFixture::SetUp();
        VerifyDisciplineSettings();
    }
    // The pane is stopped before the base fixture tears down, because it may still be showing an
    // object of the document.
    void TearDown() override {
        pane.Stop();
        ComponentFixture::TearDown();
    }

    // The additions are written after the 400 x 200 defaults and so win over them: with {"Height",
    // "333"} the object is first given 200, then 333, and is regenerated once with 333.
    MCObjectHandle DuctGroup(const std::vector<WorldPt3>& path, const Overrides& more = {}) {
        return Create(MEP::kDucting, MEP::kSegmentGroup, path, With(kRectangularDuct400x200, more));
    }
    // The width narrows from 400 to 200 while the height stays at 200, so an in-line end tapers by
    // 100 on each side. The taper angle expected further down rests on these numbers.
    MCObjectHandle DuctTransition(const std::vector<WorldPt3>& path) {
        return Create(
            MEP::kDucting, MEP::kTransition, path,
            With(kRectangularDuct400x200, {{"EndShape", "1"}, {"EndWidth", "200"}, {"EndHeight", "200"}}));
    }
    // The legs are stored in the junction's own data and not in parameters, so Create cannot pass
    // them on. They are written once the object exists, and the second reset regenerates it with
    // them.
    MCObjectHandle DuctJunction(const std::vector<sUserData_JunctionLeg>& legs) {
        const MCObjectHandle junction =
            Create(MEP::kDucting, MEP::kJunction, {{0, 0, 0}, {400, 0, 0}}, kRectangularDuct400x200);
        InEvent([&] { JunctionLegs::Write(junction, legs); });
        sdk.ResetObject(junction);
        return junction;
    }
    MCObjectHandle PipeElbow() {
        return Create(MEP::kPiping, MEP::kElbow, {{0, 0, 0}, {300, 0, 0}, {300, 300, 0}}, kCopperTube22);
    }
    MCObjectHandle PipeGroup(const std::vector<WorldPt3>& path) {
        return Create(MEP::kPiping, MEP::kSegmentGroup, path, kCopperTube22);
    }
    // Appends instead of replacing. A parameter may then stand in the list twice, and since Set
    // writes in list order, the later value is the one that stays.
    static Overrides With(Overrides base, const Overrides& more) {
        base.insert(base.end(), more.begin(), more.end());
        return base;
    }

    // The row bound to the parameter, else the row of that label (a visible one first); null for none.
    const ObjectInfoRow* Find(const char* key) const {
        // Bound rows are searched first, hidden ones included, so "Width" finds the row of that
        // parameter even while its label reads "Nominal diameter". The label counts only when no
        // bound row matches.
        for (const ObjectInfoRow* row : pane.Rows())
            if (row->IsBound() && row->Parameter().EqualNoCase(key))
                return row;
        return pane.RowLabelled(key);
    }
    // The row `offset` places after the row of the key (rows without a key of their own); null for none.
    const ObjectInfoRow* After(const char* key, int32_t offset) const {
        // Relies on the widget ids running on without gaps in pane order: -1 from
        // "InsulationThickness" is the insulation pop-up. A row inserted between the two shifts
        // what the offsets used in these tests point at.
        const ObjectInfoRow* row = Find(key);
        return row ? pane.Row(row->Record().fWidgetID + offset) : nullptr;
    }
    const ObjectInfoRow* LegRow(LegRow offset) const { return After(kLegsLabel, offset); }
    int32_t Id(const char* key) const { return Id(Find(key)); }
    // A missing row gives -1 instead of reading through a null pointer.
    static int32_t Id(const ObjectInfoRow* row) { return row ? row->Record().fWidgetID : -1; }
    bool Visible(const char* key) const { return Visible(Find(key)); }
    // A missing row counts as hidden. Expecting false therefore also holds for a row the type does
    // not make at all; where absence itself matters, the tests compare Find with null.
    static bool Visible(const ObjectInfoRow* row) { return row && row->Record().fVisible; }
    // A missing row counts as disabled, as it counts as hidden in Visible.
    bool Enabled(const char* key) const { return Find(key) && Find(key)->Record().fEnabled; }
    std::string Shown(const char* key) const { return Shown(Find(key)); }
    static std::string Shown(const ObjectInfoRow* row) {
        return row ? row->Shown().GetStdString() : "<none>";
    }
    std::string Label(const char* key) const {
        return Find(key) ? Find(key)->Record().fLabel.GetStdString() : "<none>";
    }
    int32_t Indent(const char* key) const { return Find(key) ? Find(key)->Record().fIndent : -1; }
    std::vector<Standin::PaneChoice> Choices(const ObjectInfoRow* row) const {
        return row ? row->Choices() : std::vector<Standin::PaneChoice>{};
    }

    // Reads the path in the object's own coordinates (the false), whereas Placed in the fixture
    // asks for world coordinates. The expected vertices of the edit tests are given in this form.
    VWPolygon3D PathOf(MCObjectHandle object) {
        VWPolygon3D path;
        VWFC::VWObjects::VWPathObj(object).GetPolygon(path, false);
        return path;
    }
    double LengthOf(MCObjectHandle object) {
        const VWPolygon3D path = PathOf(object);
        double length = 0;
        for (size_t i = 1; i < path.GetVertexCount(); ++i)
            length += (path.GetVertexAt(i) - path.GetVertexAt(i - 1)).Magnitude();
        return length;
    }

    Standin::ObjectInfoPane& pane = app.ObjectInfo();
};

// ------------------------------------------------------------------------------------------------
// Rows shown, enabled and filled.

TEST_F(ComponentPaneTest, EachKindShowsItsOwnRows) {
    struct Case {
        const char* name;
        // A function, not a handle, so that each object is made just before it is shown and not
        // while the table is built.
        std::function<MCObjectHandle()> make;
        std::vector<const char*> visible;
        std::vector<const char*> hidden;
        std::vector<std::pair<const char*, const char*>> labels; // row key, label
    };
    // Rows that depend on the kind are listed on both sides: what an elbow shows (Radius, Angle)
    // must be hidden for a transition, which shows TaperAngle and the end sizes instead. A row
    // added for one kind belongs in the hidden lists of the others.
    const std::vector<Case> cases{
        {"duct segment group",
         [&] {
             return DuctGroup({{0, 0, 0}, {3000, 0, 0}});
         },
         {"UID", "ComponentType", "Length", "Width", "Height", "LockHeight", "Flow", "Velocity"},
         {"Radius", "TaperAngle", "Angle", "EndWidth", "EndShape", kShiftOnWidthLabel, kLegsLabel,
          "RoundElbow", "numElbowSegments", kToolSettingsLabel, "InheritConnectorSettings",
          "InsulationThickness", "LiningThickness", "ShowDirection", "FrictionLoss"},
         {}},
        {"duct segment group shown in the other display",
         [&] {
             // The direction row depends on the display and not on the kind: the same duct without
             // this override hides it in the case above.
             return DuctGroup({{0, 0, 0}, {3000, 0, 0}}, {{"Display", "0"}});
         },
         {"ShowDirection"},
         {},
         {}},
        {"pipe elbow",
         [&] { return PipeElbow(); },
         {"Radius", "Angle", "RoundElbow", "Length", "RelativeRoughness"},
         {"TaperAngle", "EndWidth", kLegsLabel, "Shape", kShiftOnWidthLabel, "numElbowSegments"},
         {}},
        {"pipe elbow of segments",
         [&] {
             // An elbow that is not round is built of segments, so the row for their number
             // appears. The round elbow of the case before hides it.
             return Create(MEP::kPiping, MEP::kElbow, {{0, 0, 0}, {300, 0, 0}, {300, 300, 0}},
                           With(kCopperTube22, {{"RoundElbow", "False"}}));
         },
         {"RoundElbow", "numElbowSegments"},
         {},
         {}},
        {"duct transition",
         [&] {
             return DuctTransition({{0, 0, 0}, {300, 0, 0}});
         },
         {"TaperAngle", "Length", "EndWidth", "EndShape", "EndHeight", kShiftOnWidthLabel, "Height"},
         {"Radius", "Angle", "LockHeight", kLegsLabel},
         {{"EndWidth", "Nominal width"}}},
        {"duct transition to a round end",
         [&] {
             // A round end has one measure: the end height disappears and the end width is named a
             // diameter. The start is still rectangular and keeps "Nominal width", so the two
             // labels must follow their own shapes.
             return Create(MEP::kDucting, MEP::kTransition, {{0, 0, 0}, {300, 0, 0}},
                           With(kRectangularDuct400x200, {{"EndShape", "0"}, {"EndWidth", "200"}}));
         },
         {"EndWidth", "EndShape"},
         {"EndHeight"},
         {{"EndWidth", "Nominal diameter"}, {"Width", "Nominal width"}}},
        {"duct junction of three legs",
         [&] { return DuctJunction(kThreeLegs); },
         {"Radius", kLegsLabel, "Length"},
         {"TaperAngle", "Angle", "EndWidth", kShiftOnWidthLabel},
         {}},
        {"duct junction without legs", [&] { return DuctJunction({}); }, {"Radius"}, {kLegsLabel}, {}},
        {"cable carrier of type 2",
         [&] {
             // Type 2 swaps the cover row for the number of compartments. A tray made without a
             // Type shows the opposite, as the cable-carrier test below checks.
             return Create(MEP::kElectrical, MEP::kSegmentGroup, kAlongX,
                           {{"Material", "Cable tray perforated"}, {"Shape", "1"}, {"Type", "2"}});
         },
         {"NumCompartments"},
         {"CableTrayHasCover", "FrictionFactor", "FrictionLoss", "PressureDrop"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(pane.Show(c.make()));
        for (const char* key : c.visible)
            EXPECT_TRUE(Visible(key)) << key;
        for (const char* key : c.hidden)
            EXPECT_FALSE(Visible(key)) << key;
        // The label is looked up through the parameter, so the check tells which text a row
        // carries now, whichever shape it was last filled for.
        for (const auto& [key, label] : c.labels)
            EXPECT_EQ(Label(key), label) << key;
    }
}

// Whether a row can be edited depends on the kind: Length is typed for a group, but for an elbow
// it follows from the radius and the path and is locked. Values that are results, such as velocity
// or section, are locked for the group too.
TEST_F(ComponentPaneTest, ComputedValuesAreShownButNotEditable) {
    struct Case {
        const char* name;
        std::function<MCObjectHandle()> make;
        std::vector<const char*> disabled;
        std::vector<const char*> enabled;
    };
    const std::vector<Case> cases{
        {"duct segment group",
         [&] {
             return DuctGroup({{0, 0, 0}, {3000, 0, 0}});
         },
         {"UID", "ComponentType", "Size", "Flow", "Velocity", "PressureDrop", "Section", "Area", "Roughness",
          "Outer width", "Inner height"},
         {"Length", "Width", "Height", "AdditionalFlow", "Material"}},
        {"pipe elbow",
         [&] { return PipeElbow(); },
         {"Angle", "Length", "Outer diameter"},
         {"Radius", "Width"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(pane.Show(c.make()));
        for (const char* key : c.disabled)
            EXPECT_FALSE(Enabled(key)) << key;
        for (const char* key : c.enabled)
            EXPECT_TRUE(Enabled(key)) << key;
    }
}

TEST_F(ComponentPaneTest, TheChosenSizeShowsItsOuterAndInnerMeasuresAndTheMaterialsRoughness) {
    // The measures come from the material's list and not from the parameters, which hold just the
    // nominal size. The listed walls take 1.2 mm off in all, so 400 gives 398.8 and 200 gives
    // 198.8.
    ASSERT_TRUE(pane.Show(DuctGroup({{0, 0, 0}, {3000, 0, 0}})));
    const std::vector<std::pair<const char*, const char*>> shown{{"Outer width", "400 mm"},
                                                                 {"Inner width", "398.8 mm"},
                                                                 {"Outer height", "200 mm"},
                                                                 {"Inner height", "198.8 mm"},
                                                                 {"Roughness", "0.15 mm"},
                                                                 {"Width", "400"},
                                                                 {"Material", "Galvanised rectangular duct"}};
    for (const auto& [key, value] : shown)
        EXPECT_EQ(Shown(key), value) << key;
    EXPECT_EQ(Label("Width"), "Nominal width");

    // A height the material does not list (read from a drawing) is left as it is by the showing and by an
    // edit of another row: the measures shown are those it states, with the wall of the nearest listed size.
    const MCObjectHandle odd = DuctGroup({{0, 5000, 0}, {3000, 5000, 0}}, {{"Height", "333"}});
    ASSERT_TRUE(pane.Show(odd));
    EXPECT_EQ(Param(odd, "Height"), "333");
    // Ticking a lock is an edit that has nothing to do with the height, yet it makes the pane
    // handle the whole object. The odd height must come through that as well.
    ASSERT_TRUE(pane.Tick(Id("LockWidth"), true));
    EXPECT_EQ(Param(odd, "Height"), "333");
    // The outer height is the typed 333 itself. The nearest listed size lends its wall, 1.2 mm in
    // all, so the inner height is 333 - 1.2 = 331.8.
    EXPECT_EQ(Shown("Outer height"), "333 mm");
    EXPECT_EQ(Shown("Inner height"), "331.8 mm");
}

// A material that lists a nominal twice: the pane offers it once and shows the measures of its first row,
// which the component is drawn and computed with.
TEST_F(ComponentPaneTest, ANominalListedTwiceShowsTheMeasuresItIsDrawnWith) {
    // The thickness is derived from the outer and inner measures, so both have to be set before
    // that call.
    const auto size = [](const char* nominal, double outer, double inner) {
        sMEPSize listed;
        listed.nominal = nominal;
        listed.outer = outer;
        listed.inner = inner;
        listed.DeriveThickness();
        return listed;
    };
    VCOMPtr<VazavaZerev::Objects::IMEPMaterialSupport> service(Zeruzid::IID_IMEPMaterialSupport);
    ASSERT_TRUE(service);
    // The entry is added to the list the service itself holds, so the pane and the Materials call
    // further down both find it. It lists "400" first as 400/398 and again as 450/440.
    service->LinkMaterials(MEP::kDucting)
        ->push_back(
            {"Listed twice", 0.15, {size("200", 200, 198), size("400", 400, 398), size("400", 450, 440)}});

    // The repeated nominal is tried once as the width and once as the height, because each is
    // looked up separately. A lookup that ended at the later row would show 450 and 440 instead of
    // 400 and 398.
    const struct {
        const char* width;
        const char* height;
        const char* outerWidth;
        const char* innerWidth;
        const char* outerHeight;
        const char* innerHeight;
    } cases[] = {
        {"400", "200", "400 mm", "398 mm", "200 mm", "198 mm"},
        {"200", "400", "200 mm", "198 mm", "400 mm", "398 mm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const MCObjectHandle duct =
            DuctGroup({{0, 0, 0}, {3000, 0, 0}},
                      {{"Material", "Listed twice"}, {"Width", c.width}, {"Height", c.height}});
        ASSERT_TRUE(pane.Show(duct));
        EXPECT_EQ(Shown("Outer width"), c.outerWidth);
        EXPECT_EQ(Shown("Inner width"), c.innerWidth);
        EXPECT_EQ(Shown("Outer height"), c.outerHeight);
        EXPECT_EQ(Shown("Inner height"), c.innerHeight);

        MEP::eDiscipline discipline = MEP::kDisciplineNone;
        MEP::eComponentType kind = MEP::kComponentNone;
        // A second wrapper on the same duct stands for the drawing side. It gets the same
        // materials and must arrive at the measures shown in the pane, so the two lookups cannot
        // drift apart unnoticed.
        const std::unique_ptr<VWFC::VWObjects::VWMEPComponentObj> drawn(
            VWFC::VWObjects::VWMEPComponentObj::NEW_GetMEPComponentPointer(duct, discipline, kind));
        ASSERT_TRUE(drawn);
        drawn->SetMaterials(Materials(MEP::kDucting));
        const sMEPDimension start = drawn->GetComponentSettings().startDimension;
        // The number is turned into text with its unit, which lets it be compared directly with
        // the text of the row.
        EXPECT_EQ(VWFC::Tools::VWStringConv::GetDimCoordString(start.width.outer).GetStdString(),
                  c.outerWidth);
        EXPECT_EQ(VWFC::Tools::VWStringConv::GetDimCoordString(start.height.inner).GetStdString(),
                  c.innerHeight);
    }
    std::vector<std::string> widths;
    // The list of keys is compared as a whole: a second "400" would offer a choice that cannot be
    // told from the first.
    for (const Standin::PaneChoice& choice : Choices(Find("Width")))
        widths.push_back(choice.key.GetStdString());
    EXPECT_THAT(widths, testing::ElementsAre("200", "400"));
}

TEST_F(ComponentPaneTest, TheElevationsSpanTheDuctAtTheHeightItHangsAt) {
    struct Case {
        const char* name;
        double z; // of the path
        const char* display;
        const char* top;
        const char* bottom;
    };
    // The path runs through the middle of the 200 mm high duct, so top and bottom lie 100 above
    // and below it: 2800 gives 2900 and 2700. In display 0 both fall on the path's own height. The
    // levels at and below zero check that the sign is kept.
    const Case cases[] = {
        {"hung below the ceiling", 2800, "1", "2900 mm", "2700 mm"},
        {"hung below the ceiling, with plan graphics", 2800, "2", "2900 mm", "2700 mm"},
        {"hung below the ceiling, in plan only", 2800, "0", "2800 mm", "2800 mm"},
        {"at the origin's level", 0, "2", "100 mm", "-100 mm"},
        {"below the origin's level", -500, "2", "-400 mm", "-600 mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(pane.Show(DuctGroup({{0, 0, c.z}, {3000, 0, c.z}}, {{"Display", c.display}})));
        EXPECT_EQ(Shown("TopElevation"), c.top);
        EXPECT_EQ(Shown("BottomElevation"), c.bottom);
    }
}

TEST_F(ComponentPaneTest, APipePaneHasNoHeightAndNamesDiametersWhileRound) {
    // The tube has the nominal size 22 with an inner diameter of 20, so its wall is 1 mm thick.
    ASSERT_TRUE(pane.Show(PipeGroup(kAlongX)));
    EXPECT_FALSE(Visible("Shape"));
    EXPECT_FALSE(Enabled("Shape"));
    // The height rows must not exist at all, hence the comparison with null: Visible would be
    // false for a row that is merely hidden.
    EXPECT_EQ(Find("Nominal height"), nullptr);
    EXPECT_EQ(Find("Outer height"), nullptr);
    EXPECT_EQ(Find("LockHeight"), nullptr);
    EXPECT_EQ(Shown("Outer diameter"), "22 mm");
    EXPECT_EQ(Shown("Inner diameter"), "20 mm");
    EXPECT_EQ(Label("Width"), "Nominal diameter");
    EXPECT_EQ(Find("Outer width"), nullptr) << "the outer row is labelled as a diameter";
}

TEST_F(ComponentPaneTest, ACableCarrierPaneHasNoInsulationLiningMechanicalOrFlowRows) {
    const MCObjectHandle tray = Create(MEP::kElectrical, MEP::kSegmentGroup, kAlongX,
                                       {{"Material", "Cable tray perforated"}, {"Shape", "1"}});
    // The tray is given no Type, so the cover and compartment rows below are those of the type's
    // default.
    ASSERT_TRUE(pane.Show(tray));
    for (const char* key :
         {"InsulationThickness", "LiningThickness", "Insulation", "Lining", "Mechanical", "Flow",
          "AdditionalFlow", "Velocity", "ReynoldsNumber", "Roughness", "Outer width"})
        EXPECT_EQ(Find(key), nullptr) << key;
    // These three rows are made for a cable carrier but kept hidden, unlike the rows above, which
    // must not be made. Code that expects them to be absent for this discipline would be wrong.
    for (const char* key : {"FrictionFactor", "FrictionLoss", "PressureDrop"})
        EXPECT_NE(Find(key), nullptr) << key << " is made for every discipline";
    EXPECT_TRUE(Visible("CableTrayHasCover")) << "a tray";
    EXPECT_FALSE(Visible("NumCompartments"));
    EXPECT_TRUE(Visible("Height"));
}

// The pop-ups and the roughness row are reached by their place before a thickness row: -1 is the
// insulation pop-up or the lining's roughness, -2 the lining pop-up. Moving one of these rows in
// the pane means changing the offsets here.
TEST_F(ComponentPaneTest, InsulationAndLiningRowsFollowTheirChoice) {
    const MCObjectHandle group = DuctGroup({{0, 0, 0}, {3000, 0, 0}});
    ASSERT_TRUE(pane.Show(group));
    // The insulation pop-up stands before its thickness, the lining's pop-up and roughness before theirs.
    const std::vector<Standin::PaneChoice> insulations = Choices(After("InsulationThickness", -1));
    ASSERT_FALSE(insulations.empty());
    // The first choice stands for no insulation and has the key "-1", which is also what a new
    // duct shows as "None". With nothing chosen, a thickness would have no meaning, so its rows
    // are hidden.
    EXPECT_EQ(insulations.front().key, "-1");
    EXPECT_EQ(Shown(After("InsulationThickness", -1)), "None");
    EXPECT_EQ(Shown(After("LiningThickness", -2)), "None");
    for (const char* key :
         {"InsulationThickness", "InsulationThicknessByRange", "LiningThickness", "LiningThicknessByRange"})
        EXPECT_FALSE(Visible(key)) << key;
    EXPECT_FALSE(Visible(After("LiningThickness", -1)));
    EXPECT_EQ(Shown(After("LiningThickness", -1)), "0") << "the roughness of no lining";

    // An insulation and a lining of the discipline, chosen in their pop-ups.
    const auto [insulation, lining] = AddRockWoolAndAcousticFelt(MEP::kDucting);
    ASSERT_TRUE(pane.Show(group));
    ASSERT_TRUE(pane.Choose(Id(After("InsulationThickness", -1)), "Rock wool"));
    ASSERT_TRUE(pane.Choose(Id(After("LiningThickness", -2)), "Acoustic felt"));
    // The pop-ups show names, but the component stores the ids. Both are checked, as a name alone
    // would not tell which entry was written.
    EXPECT_EQ(Param(group, "InsulationID"), std::to_string(insulation.id));
    EXPECT_EQ(Param(group, "LiningID"), std::to_string(lining.id));
    EXPECT_EQ(Shown(After("InsulationThickness", -1)), "Rock wool");
    EXPECT_EQ(Shown(After("LiningThickness", -2)), "Acoustic felt");
    for (const char* key :
         {"InsulationThickness", "InsulationThicknessByRange", "LiningThickness", "LiningThicknessByRange"})
        EXPECT_TRUE(Visible(key)) << key;
    EXPECT_TRUE(Visible(After("LiningThickness", -1)));
    EXPECT_EQ(Shown(After("LiningThickness", -1)), "0.9") << "the lining's roughness";

    // A thickness taken from the ranges is not typed.
    for (const auto& [thickness, byRange] : {std::pair{"InsulationThickness", "InsulationThicknessByRange"},
                                             std::pair{"LiningThickness", "LiningThicknessByRange"}}) {
        SCOPED_TRACE(byRange);
        EXPECT_TRUE(Enabled(thickness));
        // Taking the thickness from the ranges locks its row without hiding it, so the user still
        // sees the value in force.
        ASSERT_TRUE(pane.Tick(Id(byRange), true));
        EXPECT_FALSE(Enabled(thickness));
        EXPECT_TRUE(Visible(thickness));
    }
}

// ------------------------------------------------------------------------------------------------
// Edits that change the drawing.

TEST_F(ComponentPaneTest, EditsChangeTheComponentThroughItsWrapper) {
    struct Case {
        const char* name;
        std::function<MCObjectHandle()> make;
        const char* row;
        const char* typed;
        // In the object's own coordinates. The number of vertices is compared too, so an edit that
        // adds or drops a vertex fails.
        std::vector<VWPoint3D> path; // afterwards
    };
    // The taper angle is measured on one side of the transition: the width goes from 400 to 200,
    // so each side comes in by 100, and the length for 20 degrees is 100 / tan(20°), about 274.7.
    const double taperAt20 = 100 / std::tan(20 * std::numbers::pi / 180);
    // For the elbow the corner (300, 0, 0) stays fixed. At a right angle each leg is as long as
    // the radius, so 150 pulls both ends in to 150 from the corner.
    const std::vector<Case> cases{
        {"elbow radius",
         [&] { return PipeElbow(); },
         "Radius",
         "150",
         {{150, 0, 0}, {300, 0, 0}, {300, 150, 0}}},
        {"group length",
         [&] {
             // A group changes its length at the end: the start stays at the origin and the end
             // comes back from 3000 to 2000.
             return DuctGroup({{0, 0, 0}, {3000, 0, 0}});
         },
         "Length",
         "2000",
         {{0, 0, 0}, {2000, 0, 0}}},
        {"transition length",
         [&] {
             return DuctTransition({{0, 0, 0}, {300, 0, 0}});
         },
         "Length",
         "500",
         {{0, 0, 0}, {500, 0, 0}}},
        {"transition taper angle",
         [&] {
             // The angle is an input here and the length its result: the start stays and the end
             // moves along x until the sides have the angle typed.
             return DuctTransition({{0, 0, 0}, {300, 0, 0}});
         },
         "TaperAngle",
         "20",
         {{0, 0, 0}, {taperAt20, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MCObjectHandle object = c.make();
        ASSERT_TRUE(pane.Show(object));
        ASSERT_TRUE(pane.TypeText(Id(c.row), c.typed));
        const VWPolygon3D path = PathOf(object);
        ASSERT_EQ(path.GetVertexCount(), c.path.size());
        for (size_t i = 0; i < c.path.size(); ++i)
            EXPECT_TRUE(path.GetVertexAt(i).Equal(c.path[i], 1e-3))
                << "vertex " << i << ": " << path.GetVertexAt(i).x << ", " << path.GetVertexAt(i).y;
    }
}

// The main run is as long as two radii, so both ends move by the same amount: the centre stays at
// 200, and 200 - 300 and 200 + 300 give -100 and 500.
TEST_F(ComponentPaneTest, AJunctionRadiusMovesTheMainRunAboutItsCentre) {
    const MCObjectHandle junction = DuctJunction(kThreeLegs);
    ASSERT_TRUE(pane.Show(junction));
    ASSERT_TRUE(pane.TypeText(Id("Radius"), "300"));
    const VWPolygon3D path = PathOf(junction);
    ASSERT_EQ(path.GetVertexCount(), 2u);
    EXPECT_TRUE(path.GetVertexAt(0).Equal({-100, 0, 0}, kGeometryTolerance));
    EXPECT_TRUE(path.GetVertexAt(1).Equal({500, 0, 0}, kGeometryTolerance));
}

// A refused text must leave no trace in three places: the stored parameter, the text of the row
// and the path. The row is checked as well because the typed text stands in it before the object
// refuses it.
TEST_F(ComponentPaneTest, ValuesThatAreNoNumbersOrLieBeyondTheDrawingLeaveTheObjectAsItIs) {
    const MCObjectHandle elbow = PipeElbow();
    const MCObjectHandle group = DuctGroup({{0, 1000, 0}, {3000, 1000, 0}});
    const MCObjectHandle junction = DuctJunction(kThreeLegs);
    const MCObjectHandle transition = DuctTransition({{0, 0, 2000}, {300, 0, 2000}});
    const std::vector<const char*> noNumbers{"abc"};
    // Blank texts are tried on the rotation row, where reading an empty text as 0 would look like
    // a valid angle.
    const std::vector<const char*> blank{"", " "};
    // Measures no drawing can hold.
    const std::vector<const char*> beyond{"abc", "1e300", "-1e300"};
    struct Case {
        MCObjectHandle object;
        const char* row;
        const char* parameter; // unchanged afterwards
        // A reference to one of the lists above, which therefore have to outlive the table.
        const std::vector<const char*>& typed;
    };
    for (const Case& c :
         {Case{elbow, "Radius", "Radius", beyond}, Case{group, "Length", "Length", beyond},
          Case{transition, "Length", "Length", beyond}, Case{transition, "TaperAngle", "TaperAngle", beyond},
          Case{transition, "AdditionalFlow", "AdditionalFlow", noNumbers},
          Case{group, "ProfileRotation", "ProfileRotation", blank}}) {
        for (const char* typed : c.typed) {
            SCOPED_TRACE(std::string(c.row) + " typed " + typed);
            // The object is shown afresh for each text, so the values noted next are the object's
            // own and not left over from the text before.
            ASSERT_TRUE(pane.Show(c.object));
            const std::string before = Param(c.object, c.parameter);
            const std::string shown = Shown(c.row);
            const VWPolygon3D path = PathOf(c.object);
            // The pane still answers true: the row takes the entry even though the object does not
            // change.
            EXPECT_TRUE(pane.TypeText(Id(c.row), typed));
            EXPECT_EQ(Param(c.object, c.parameter), before);
            EXPECT_EQ(Shown(c.row), shown) << "the row shows the object's value again";
            EXPECT_EQ(PathOf(c.object).GetVertices(), path.GetVertices());
            // A refused value must not open a dialog either, since the user would have to answer
            // it for a value that is dropped anyway.
            EXPECT_TRUE(app.Dialogs().Shown().empty()) << "no question is asked";
        }
    }

    // A leg's length and the end shift are not compared through a parameter. The stored legs and
    // the end point itself are read instead, before and after the typing.
    for (const char* typed : beyond) {
        SCOPED_TRACE(typed);
        ASSERT_TRUE(pane.Show(junction));
        EXPECT_TRUE(pane.TypeText(Id(LegRow(kLegLength)), typed));
        EXPECT_EQ(JunctionLegs::Read(junction), kThreeLegs);

        ASSERT_TRUE(pane.Show(transition));
        const WorldPt3 end = VWFC::VWObjects::VWMEPTransitionObj(transition).GetEndShift().AsWorldPt3();
        EXPECT_TRUE(pane.TypeText(Id(kShiftOnWidthLabel), typed));
        EXPECT_EQ(VWFC::VWObjects::VWMEPTransitionObj(transition).GetEndShift().AsWorldPt3(), end);
    }
}

// A positive shift across the width goes to the left of the direction of the run, seen from above:
// +y for a run along x, -x for one along y (1000 becomes 950) and -y for one against x. A shift
// fixed to the drawing's axes would pass the first case and fail the others.
TEST_F(ComponentPaneTest, TheEndShiftIsShownAndMovedAcrossTheRunWhereverItLies) {
    struct Case {
        const char* name;
        std::vector<WorldPt3> path;
        VWPoint3D endAfterShift; // the end after a shift of 50 across the width
    };
    const std::vector<Case> cases{
        {"along x on the ground", {{0, 0, 0}, {300, 0, 0}}, {300, 50, 0}},
        {"along y, raised", {{1000, 0, 2800}, {1000, 300, 2800}}, {950, 300, 2800}},
        {"against x, raised", {{2000, 0, 400}, {1700, 0, 400}}, {1700, -50, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MCObjectHandle transition = DuctTransition(c.path);
        ASSERT_TRUE(pane.Show(transition));
        // An end in line with the run reads 0 whatever its position. For the raised cases this
        // shows that the shift is measured from the run and not from the origin.
        EXPECT_EQ(Shown(kShiftOnWidthLabel), "0") << "an in-line end is not shifted";
        EXPECT_EQ(Shown(kShiftOnHeightLabel), "0");
        ASSERT_TRUE(pane.TypeText(Id(kShiftOnWidthLabel), "50"));
        EXPECT_TRUE(VWFC::VWObjects::VWMEPTransitionObj(transition)
                        .GetEndShift()
                        .Equal(c.endAfterShift, kGeometryTolerance));
        EXPECT_EQ(Shown(kShiftOnWidthLabel), "50");
        EXPECT_EQ(Shown(kShiftOnHeightLabel), "0");
        // Removed, so that the next transition is not placed beside this one.
        sdk.DeleteObject(transition);
    }
}

TEST_F(ComponentPaneTest, ANewFamilyBringsItsFirstFamilyType) {
    const int32_t exhaust = AddFamilyType(MEP::kDucting, MEP::Ducting::kFamilyExhaustAir, "Exhaust A", "");
    const MCObjectHandle group = DuctGroup({{0, 0, 0}, {3000, 0, 0}});
    ASSERT_TRUE(pane.Show(group));
    // The id is read from the list because the family may already hold types that stand before the
    // one added above. That one is looked for separately in the pop-up below.
    const int32_t first =
        VWFC::Definitions::FamilyTypes::Get(MEP::kDucting, MEP::Ducting::kFamilyExhaustAir).front().id;
    ASSERT_TRUE(pane.Choose(Id("Family"), "2"));
    EXPECT_EQ(Param(group, "Family"), "2");
    EXPECT_EQ(Param(group, "FamilyType"), std::to_string(first));
    const std::vector<Standin::PaneChoice> types = Choices(Find("FamilyType"));
    EXPECT_TRUE(std::any_of(types.begin(), types.end(), [&](const auto& choice) {
        return choice.key == TXString::ToStringInt(exhaust);
    })) << "the family-type pop-up lists the new family's types";
}

TEST_F(ComponentPaneTest, AFamilyBeyondTheNumberRangeHasNoFamilyTypes) {
    // The family pop-up is filled when the pane is first shown: a family stored afterwards is read as it is,
    // its number held within the 32-bit range.
    ASSERT_TRUE(pane.Show(DuctGroup(kAlongX)));
    // The text 1e12 lies far beyond the largest 32-bit number, 2147483647. The value is held at
    // the limit, where no family with types is found.
    const MCObjectHandle group = DuctGroup({{0, 2000, 0}, {1000, 2000, 0}}, {{"Family", "1e12"}});
    ASSERT_TRUE(pane.Show(group));
    // Showing the group writes nothing, so an unrelated edit is needed before the family type left
    // in the pop-up, -1, reaches the object.
    ASSERT_TRUE(pane.Tick(Id("LockWidth"), true));
    EXPECT_EQ(Param(group, "FamilyType"), "-1") << "the only choice of a family without types, after an edit";

    // A family chosen beyond the range brings no family type.
    DirectDuctPane direct(sdk);
    direct.Show(group, true);
    const std::string familyType = Param(group, "FamilyType");
    // The preset of needs-reset is false and must stay so: the provider handles the choice but has
    // no family type to write, and therefore nothing to regenerate.
    const DirectDuctPane::Answer answer = direct.Edit("Family", "-1e12", {}, false);
    EXPECT_TRUE(answer.handled);
    EXPECT_FALSE(answer.needsReset);
    EXPECT_EQ(Param(group, "FamilyType"), familyType);
}

// ------------------------------------------------------------------------------------------------
// Junction legs.

TEST_F(ComponentPaneTest, TheLegsSelectorOfAComponentWithoutLegsAnswersFalseAndMarksNothing) {
    // The host's pane hides the selector then; a press still sent changes nothing.
    for (const MCObjectHandle object : {DuctGroup(kAlongX), DuctJunction({})}) {
        // A new pane for each object, so that no state from the object before carries over.
        DirectDuctPane direct(sdk);
        direct.Show(object, true);
        Marks marks;
        for (int32_t part = 1; part <= 6; ++part) {
            SCOPED_TRACE("part " + std::to_string(part));
            SShapePaneWidgetOnWidgetChange press;
            press.fPartCode = part;
            press.fMarker = &marks;
            // Needs-reset is preset to true, so the false expected below can come only from the
            // provider clearing it. Left standing, it would have an object regenerated after a
            // press that did nothing.
            const DirectDuctPane::Answer answer = direct.Edit(kLegsLabel, "", press, true);
            EXPECT_FALSE(answer.handled);
            EXPECT_FALSE(answer.needsReset);
        }
        EXPECT_TRUE(marks.points.empty());
    }
}

TEST_F(ComponentPaneTest, TheLegsSelectorStepsThroughTheLegsAndMarksTheActiveOne) {
    const MCObjectHandle junction = DuctJunction(kThreeLegs);
    // Showing another object first hides the junction's pane with a Deactivate: the junction then starts
    // at its first leg.
    ASSERT_TRUE(pane.Show(DuctGroup({{0, 2000, 0}, {1000, 2000, 0}})));
    ASSERT_TRUE(pane.Show(junction));
    EXPECT_EQ(Shown(LegRow(kLegLength)), "300");

    struct Step {
        int32_t part;
        size_t activeLeg; // afterwards
        bool marks;
    };
    // Traced from leg 0: part 3 goes to leg 2, part 5 moves forward and wraps from 2 to 0, then
    // goes on to 1. Part 2 marks the active leg without moving. Parts 1, 4 and 6 neither move nor
    // mark.
    const std::vector<Step> steps{{3, 2, true},  {5, 0, true},  {5, 1, true}, {2, 1, true},
                                  {1, 1, false}, {4, 1, false}, {6, 1, false}};
    for (const Step& step : steps) {
        SCOPED_TRACE("part " + std::to_string(step.part));
        // The marks pile up over the whole test, so the number before the press is kept and the
        // press must add exactly one mark or none.
        const size_t marked = pane.MarkedPoints().size();
        ASSERT_TRUE(pane.Press(Id(kLegsLabel), step.part));
        EXPECT_EQ(pane.LastAnswer(), 0) << "the selector's default answer";
        const sUserData_JunctionLeg& leg = kThreeLegs[step.activeLeg];
        // The row shows the number stored, not the length drawn: the second leg reads -1 although
        // it is drawn with the radius of 200.
        EXPECT_EQ(Shown(LegRow(kLegLength)), sdk.NumberToText(leg.length).GetStdString());
        EXPECT_EQ(Shown(LegRow(kLegDimensionType)), leg.dimensionType == 0 ? "Inherit" : "Connection");
        // A leg that inherits has its size rows hidden, so stepping onto another leg must also
        // change which rows are visible.
        EXPECT_EQ(Visible(LegRow(kLegWidth)), leg.dimensionType != 0);
        ASSERT_EQ(pane.MarkedPoints().size(), marked + (step.marks ? 1 : 0));
        if (step.marks) {
            // The point marked is the centre plus the leg's direction times its own length, or
            // times the radius if it has none: (200, 0, 0) and 300 along y give (200, 300, 0).
            EXPECT_EQ(pane.MarkedPoints().back(), kThreeLegEnds[step.activeLeg]);
        }
    }
    EXPECT_EQ(JunctionLegs::Read(junction), kThreeLegs) << "stepping changes no leg";
}

TEST_F(ComponentPaneTest, TheMarkOfATurnedAndMovedJunctionFollowsItsPlacement) {
    const MCObjectHandle junction = DuctJunction(kThreeLegs);
    // The quarter turn about z comes before the offset, so a point (x, y) of the junction lands at
    // (1000 - y, x). The first leg's end (200, 300) becomes (700, 200).
    VWFC::Math::VWTransformMatrix placement;
    placement.SetRotation(90, {0, 0, 1});
    placement.SetOffset({1000, 0, 0});
    VWFC::VWObjects::VWObject(junction).SetObjectMatrix(placement);
    ASSERT_TRUE(pane.Show(DuctGroup({{0, 2000, 0}, {1000, 2000, 0}})));
    ASSERT_TRUE(pane.Show(junction));
    // The centre (200, 0, 0) lies at (1000, 200, 0); each leg's direction turns with the junction.
    const std::vector<WorldPt3> ends{{700, 200, 0}, {1200, 200, 0}, {1000, 400, 0}};
    for (size_t leg = 0; leg < ends.size(); ++leg) {
        SCOPED_TRACE("leg " + std::to_string(leg));
        // Part 2 marks the active leg, then part 5 moves to the next one and marks that as well.
        // The last mark therefore has to be read between the two presses.
        ASSERT_TRUE(pane.Press(Id(kLegsLabel), 2));
        ASSERT_FALSE(pane.MarkedPoints().empty());
        EXPECT_TRUE(VWPoint3D(pane.MarkedPoints().back()).Equal(VWPoint3D(ends[leg]), kGeometryTolerance))
            << pane.MarkedPoints().back().x << ", " << pane.MarkedPoints().back().y;
        ASSERT_TRUE(pane.Press(Id(kLegsLabel), 5));
    }
}

// The index is reduced to the number of legs before it is raised. With three legs, 2^64 - 1 gives
// leg 0 and the step leads to 1; raising it first would wrap to 0 and stay on the same leg. With
// four legs it gives 3, and the step leads to 0.
TEST_F(ComponentPaneTest, BeforeAnyDeactivateTheActiveLegIsTheLastCountModuloTheLegs) {
    // Each type has a pane of its own, never deactivated before the first junction of the type is shown.
    // Stepping forward from there reaches the next leg, whatever the number of legs.
    struct Case {
        MEP::eDiscipline discipline;
        size_t legs;
        size_t active; // (2^64 - 1) modulo the number of legs
        size_t next;
    };
    // A different discipline in each case is essential: the first Show in a type's pane is
    // followed by a Deactivate at the next object, so a second case of the same type would no
    // longer find the starting state.
    for (const Case& c :
         {Case{MEP::kDucting, 3, 0, 1}, Case{MEP::kPiping, 4, 3, 0}, Case{MEP::kElectrical, 5, 0, 1}}) {
        SCOPED_TRACE(std::to_string(c.legs) + " legs");
        std::vector<sUserData_JunctionLeg> legs;
        // The lengths are 100, 200, 300 and so on, which lets the length row tell which leg is
        // active.
        for (size_t i = 0; i < c.legs; ++i)
            legs.push_back(RectangularLeg({1, 0, 0}, 100.0 * double(i + 1)));
        const MCObjectHandle junction = Create(c.discipline, MEP::kJunction, {{0, 0, 0}, {400, 0, 0}});
        InEvent([&] { JunctionLegs::Write(junction, legs); });
        ASSERT_TRUE(pane.Show(junction));
        EXPECT_EQ(Shown(LegRow(kLegLength)), sdk.NumberToText(legs[c.active].length).GetStdString());
        ASSERT_TRUE(pane.Press(Id(kLegsLabel), 5));
        EXPECT_EQ(Shown(LegRow(kLegLength)), sdk.NumberToText(legs[c.next].length).GetStdString());
    }
}

TEST_F(ComponentPaneTest, LegEditsAreWrittenIntoTheJunction) {
    const MCObjectHandle junction = DuctJunction(kThreeLegs);
    // Makes the junction start at its first leg, the one whose values are edited and compared
    // below.
    ASSERT_TRUE(pane.Show(DuctGroup({{0, 2000, 0}, {1000, 2000, 0}})));
    ASSERT_TRUE(pane.Show(junction));
    EXPECT_TRUE(Visible(LegRow(kLegWidth)));
    const std::vector<Standin::PaneChoice> widths = Choices(LegRow(kLegWidth));
    // Reading the first choice of an empty list would be undefined, so the test stops here if
    // there is none.
    ASSERT_FALSE(widths.empty());
    EXPECT_EQ(widths.front().key, "150") << "the widths of the junction's material";

    ASSERT_TRUE(pane.Choose(Id(LegRow(kLegWidth)), "300"));
    ASSERT_TRUE(pane.TypeText(Id(LegRow(kLegLength)), "450"));
    ASSERT_TRUE(pane.Choose(Id(LegRow(kLegShape)), "0"));
    // Three edits are expected in the first leg and none elsewhere. The whole list is compared, so
    // an edit that reached another leg or lost one of the earlier edits shows.
    std::vector<sUserData_JunctionLeg> expected = kThreeLegs;
    expected[0].widthText = "300";
    expected[0].length = 450;
    expected[0].shape = MEP::kRound;
    EXPECT_EQ(JunctionLegs::Read(junction), expected);
    // Changing the shape must not drop the width chosen before it.
    EXPECT_EQ(Shown(LegRow(kLegWidth)), "300");

    // A leg length is a length: it may carry its unit mark.
    ASSERT_TRUE(pane.TypeText(Id(LegRow(kLegLength)), "500 mm"));
    EXPECT_EQ(JunctionLegs::Read(junction)[0].length, 500);

    // The texts of the leg stay stored; the type alone decides that they are no longer used.
    ASSERT_TRUE(pane.Choose(Id(LegRow(kLegDimensionType)), "Inherit"));
    EXPECT_EQ(JunctionLegs::Read(junction)[0].dimensionType, 0);
    EXPECT_FALSE(Visible(LegRow(kLegWidth))) << "an inheriting leg has no size of its own";
}

// ------------------------------------------------------------------------------------------------
// A width chosen with several objects selected.

TEST_F(ComponentPaneTest, AWidthGoesToTheSelectedComponentsOfThePanesTypeTheWayTheHostSays) {
    struct Case {
        const char* name;
        // Indices into the objects made in the loop, where the pipe stands at 1 between the ducts.
        std::vector<size_t> selected; // of a, pipe, b, c in drawing order
        size_t shown;
        std::vector<std::string> widths; // of a, pipe, b, c afterwards
    };
    // With the first object shown the width goes on to the later selected ones, with the last
    // shown it goes back to the earlier. The pipe keeps 22 although it is selected, being of
    // another type, and a duct that is not selected keeps 400.
    const std::vector<Case> cases{
        {"forward from the first", {0, 1, 2, 3}, 0, {"300", "22", "300", "300"}},
        {"backward from the last", {0, 3}, 3, {"300", "22", "400", "300"}},
        {"one object alone", {2}, 2, {"400", "22", "300", "400"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<MCObjectHandle> objects{
            DuctGroup(kAlongX), PipeGroup({{0, 1000, 0}, {1000, 1000, 0}}),
            DuctGroup({{0, 2000, 0}, {1000, 2000, 0}}), DuctGroup({{0, 3000, 0}, {1000, 3000, 0}})};
        // The selection is cleared first, so that the case alone decides what is selected,
        // whatever state the objects were created in.
        for (HostObject* object : Standin::Document::Members(Doc().ActiveLayer()))
            sdk.SetSelected(object, false);
        for (size_t index : c.selected)
            sdk.SetSelected(objects[index], true);
        ASSERT_TRUE(pane.Show(objects[c.shown]));
        ASSERT_TRUE(pane.Choose(Id("Width"), "300"));
        for (size_t i = 0; i < objects.size(); ++i)
            EXPECT_EQ(Param(objects[i], "Width"), c.widths[i]) << "object " << i;
        for (MCObjectHandle object : objects)
            sdk.DeleteObject(object);
    }
}

// ------------------------------------------------------------------------------------------------
// The default record of a type.

TEST_F(ComponentPaneTest, TheDefaultRecordShowsTheToolSettingsAndHidesObjectValues) {
    // A default record has no kind, so the rows of different kinds stand side by side: Radius and
    // TaperAngle are both visible, which no single component shows. Values that need a placed
    // object, such as Length or Velocity, are hidden.
    ASSERT_TRUE(pane.ShowDefaults(UniversalName(MEP::kDucting)));
    for (const char* key : {kToolSettingsLabel, "InheritConnectorSettings", "ConstraintConnectorDirection",
                            "Radius", "TaperAngle", "Transition", "Elbow", "AdditionalFlow"})
        EXPECT_TRUE(Visible(key)) << key;
    for (const char* key : {"UID", "ComponentType", "Length", "Velocity", "PressureDrop", "StartOffset",
                            "Slope", kAttachTagLabel, kLegsLabel, kShiftOnWidthLabel})
        EXPECT_FALSE(Visible(key)) << key;
    // The deeper indent applies to the default record alone; for an object the radius row is
    // indented by 1.
    EXPECT_EQ(Indent("Radius"), 2);
    EXPECT_EQ(Indent("TaperAngle"), 2);

    // A default value typed into a unit row is kept by the default record.
    ASSERT_TRUE(pane.TypeText(Id("AdditionalFlow"), "1800"));
    const MCObjectHandle format = sdk.GetParametricFormat(UniversalName(MEP::kDucting));
    // Only the sign is checked, because the number stored may be in another unit than the 1800
    // typed. The text of the row below shows that the value comes back as typed, followed by its
    // unit.
    EXPECT_GT(VWFC::Tools::CGenericParamProvider(format).GetParamReal("AdditionalFlow"), 0);
    EXPECT_EQ(Shown("AdditionalFlow").substr(0, 5), "1800 ");
}

TEST_F(ComponentPaneTest, AWidthChosenForTheDefaultRecordStaysInTheRecord) {
    const MCObjectHandle group = DuctGroup(kAlongX);
    // The duct is selected on purpose: it is the object a width would wrongly reach if the walk
    // ran for a record.
    sdk.SetSelected(group, true);
    const MCObjectHandle format = sdk.GetParametricFormat(UniversalName(MEP::kDucting));
    // Reads the record anew at each call, so the same function serves before and after the choice.
    const auto recordWidth = [format] {
        return VWFC::Tools::CGenericParamProvider(format).GetParamString("Width").GetStdString();
    };

    // Even with walk flags, which the host sends only for an object, the width goes to no selected object.
    DirectDuctPane direct(sdk);
    // The format handle takes the object's place, and false tells the provider that it is not an
    // object.
    direct.Show(format, false);
    SShapePaneWidgetOnWidgetChange walk;
    walk.fForward = true;
    walk.fBackward = true;
    const DirectDuctPane::Answer answer = direct.Edit("Width", "300", walk, false);
    EXPECT_TRUE(answer.handled);
    EXPECT_TRUE(answer.accepted) << "the record takes the width";
    EXPECT_FALSE(answer.needsReset) << "a record is not regenerated";
    EXPECT_EQ(Param(group, "Width"), "400");

    // Through the host's pane the chosen width is stored in the record alone.
    ASSERT_TRUE(pane.ShowDefaults(UniversalName(MEP::kDucting)));
    // The material comes first, because it fills the width pop-up with its sizes.
    ASSERT_TRUE(pane.Choose(Id("Material"), "Galvanised rectangular duct"));
    const std::vector<Standin::PaneChoice> widths = Choices(Find("Width"));
    ASSERT_GE(widths.size(), 2u);
    const std::string chosen = widths.back().key.GetStdString();
    // If the record already held the last width, choosing it would prove nothing.
    ASSERT_NE(chosen, recordWidth());
    ASSERT_TRUE(pane.Choose(Id("Width"), chosen));
    EXPECT_EQ(recordWidth(), chosen);
    EXPECT_EQ(Shown("Width"), chosen);
    EXPECT_EQ(Param(group, "Width"), "400");
}

// One pane serves both the record and the objects of a type, so what settings mode changed in the
// rows (indent, visibility) has to be put back when an object is shown.
TEST_F(ComponentPaneTest, AnObjectShownAfterTheDefaultRecordGetsItsRowsBack) {
    ASSERT_TRUE(pane.ShowDefaults(UniversalName(MEP::kPiping)));
    EXPECT_EQ(Indent("Radius"), 2);
    ASSERT_TRUE(pane.Show(PipeElbow()));
    EXPECT_EQ(Indent("Radius"), 1);
    EXPECT_FALSE(Visible(kToolSettingsLabel));
    EXPECT_TRUE(Visible(kAttachTagLabel));
    EXPECT_TRUE(Visible("UID"));
}

// ------------------------------------------------------------------------------------------------
// Undo, and showing without an edit.

// An edit changes the object shown and whatever the pane moves or writes besides it; all of it comes back
// with the undo of the edit.
TEST_F(ComponentPaneTest, UndoingAnEditBringsBackEveryObjectItChanged) {
    struct Case {
        const char* name;
        // The other objects are not returned: make leaves them in the drawing, where the edit may
        // move or write them.
        std::function<MCObjectHandle()> make; // the object shown, after the others the edit concerns
        const char* row;
        const char* value; // typed, or chosen in a pop-up
    };
    // Selects exactly the objects given and returns the first, which the pane then shows. The
    // width thus walks forward to the others.
    const auto selected = [&](const std::vector<MCObjectHandle>& objects) {
        for (HostObject* object : Standin::Document::Members(Doc().ActiveLayer()))
            sdk.SetSelected(object, false);
        for (MCObjectHandle object : objects)
            sdk.SetSelected(object, true);
        return objects.front();
    };
    const std::vector<Case> cases{
        {"elbow radius, a run at its start",
         [&] {
             // This run ends at the origin, where the elbow starts. A radius of 150 moves the
             // elbow's start to (150, 0, 0), so the joint with the run is affected too.
             PipeGroup({{-1000, 0, 0}, {0, 0, 0}});
             return PipeElbow();
         },
         "Radius", "150"},
        {"group length, a run at its end",
         [&] {
             // The second duct starts at 3000, where the group ends; shortening the group to 2000
             // moves that joint.
             DuctGroup({{3000, 0, 0}, {4000, 0, 0}});
             return DuctGroup({{0, 0, 0}, {3000, 0, 0}});
         },
         "Length", "2000"},
        {"transition taper angle",
         [&] {
             return DuctTransition({{0, 0, 0}, {300, 0, 0}});
         },
         "TaperAngle", "20"},
        {"junction radius", [&] { return DuctJunction(kThreeLegs); }, "Radius", "300"},
        {"a width with other components selected",
         [&] {
             return selected({DuctGroup(kAlongX), DuctGroup({{0, 2000, 0}, {1000, 2000, 0}}),
                              DuctGroup({{0, 4000, 0}, {1000, 4000, 0}})});
         },
         "Width", "300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MCObjectHandle object = c.make();
        ASSERT_TRUE(pane.Show(object));
        // A pop-up takes a choice and other rows take typed text. The kind of row is read from the
        // pane, so the table need not state it.
        const bool popup = Find(c.row) && Find(c.row)->Record().fType == kWidgetPopUp;
        // An empty text means that no difference from the state before the edit is left. Otherwise
        // the text names what remained, which makes the failure readable.
        EXPECT_EQ(ChangesLeftAfterUndo(Doc(),
                                       [&] {
                                           // A failing assertion leaves just this lambda, not the
                                           // test, so the comparison after the undo still runs.
                                           ASSERT_TRUE(popup ? pane.Choose(Id(c.row), c.value)
                                                             : pane.TypeText(Id(c.row), c.value));
                                       }),
                  "");
        // The pane lets go of the object before it is deleted.
        pane.Hide();
        // The list is a copy, so deleting does not disturb the loop. It also covers the neighbours
        // that make did not return.
        for (MCObjectHandle shown : LayerObjects())
            sdk.DeleteObject(shown);
    }
}

// Another material chosen for a junction: each size of a leg's own that the material does not offer takes the
// size it lists nearest, as the main size does, and the alert names each one the leg draws; a leg that takes
// the junction's sizes keeps its texts. The undo of the choice gives back the whole junction.
TEST_F(ComponentPaneTest, AJunctionsOwnLegSizesFollowAnotherMaterialAndUndoGivesThemBack) {
    // One leg for each outcome: the first inherits and keeps texts no one uses, the second is
    // round with two sizes to be replaced, and the third has one size the new material lists (250)
    // and one it does not (160).
    const std::vector<sUserData_JunctionLeg> legs{SizedLeg({0, 1, 0}, 0, -1, "1400", "1400"),
                                                  SizedLeg({0, -1, 0}, 2, MEP::kRound, "315", "125"),
                                                  SizedLeg({1, 0, 0}, 1, MEP::kRectangular, "250", "160")};
    // For the second leg, 315 becomes 300 and 125 becomes 150. Only the diameter is reported, as a
    // round leg does not draw its height; the stored height is changed all the same.
    const struct {
        const char* width;
        const char* height;
        const char* told; // of the leg; null when nothing is told
    } after[] = {
        {"1400", "1400", nullptr},
        {"300", "150", "Leg 2, Nominal diameter: 315 taken as 300"},
        {"250", "150", "Leg 3, Height: 160 taken as 150"},
    };
    // The junction starts with a round material of its own, so choosing the rectangular one is a
    // real change for the main size as well.
    const MCObjectHandle junction =
        Create(MEP::kDucting, MEP::kJunction, kMainRun,
               {{"Material", "Galvanised spiral duct"}, {"Shape", "0"}, {"Width", "400"}});
    InEvent([&] { JunctionLegs::Write(junction, legs); });
    sdk.ResetObject(junction);
    ASSERT_TRUE(pane.Show(junction));
    // Alerts raised while the junction was made or shown are dropped, so the count below covers
    // the choice alone.
    app.ClearAlerts();

    std::vector<sUserData_JunctionLeg> changed;
    EXPECT_EQ(ChangesLeftAfterUndo(Doc(),
                                   [&] {
                                       ASSERT_TRUE(
                                           pane.Choose(Id("Material"), "Galvanised rectangular duct"));
                                       // Read inside the edit, since the legs are back to their
                                       // old values by the time the call returns.
                                       changed = JunctionLegs::Read(junction);
                                   }),
              "");
    EXPECT_EQ(JunctionLegs::Read(junction), legs) << "undone";
    EXPECT_EQ(Param(junction, "Width"), "400");

    ASSERT_EQ(changed.size(), std::size(after));
    // A single alert gathers the changes of all legs. One alert for each leg would have the user
    // dismiss several in a row.
    ASSERT_EQ(app.Alerts().size(), 1u);
    const std::string told = app.Alerts()[0].advice.GetStdString();
    for (size_t i = 0; i < changed.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "leg " << i + 1);
        EXPECT_EQ(changed[i].widthText, after[i].width);
        EXPECT_EQ(changed[i].heightText, after[i].height);
        if (after[i].told) {
            EXPECT_THAT(told, testing::HasSubstr(after[i].told));
        }
    }
    // The inheriting leg must not be named, as nothing the user sees of it has changed on its own
    // account.
    EXPECT_THAT(told, testing::Not(testing::HasSubstr("Leg 1"))) << told;
    EXPECT_THAT(told, testing::Not(testing::HasSubstr("Leg 2, Height"))) << "a round leg draws no height";
}

// Showing reads the object (or a type's default record); whatever the pane makes of its values (a family type
// not yet chosen, a size or a material no longer offered, insulation and lining lists the document does not
// store yet), nothing in the drawing changes.
TEST_F(ComponentPaneTest, ShowingAnObjectChangesNothingInTheDrawing) {
    struct Case {
        const char* name;
        std::function<MCObjectHandle()> make;
    };
    // Connectors and terminals are placed at a point and not along a path, so Create cannot make
    // them. The undo event is closed before the object is shown, which keeps its creation out of
    // the comparison.
    const auto placed = [&](const char* universalName) {
        MCObjectHandle object = nullptr;
        InEvent([&] { object = sdk.CreateCustomObject(universalName, {0, 0, 0}, 0); });
        return object;
    };
    const std::vector<Case> cases{
        {"duct group", [&] { return DuctGroup(kAlongX); }},
        {"pipe elbow", [&] { return PipeElbow(); }},
        {"cable tray", [&] { return Create(MEP::kElectrical, MEP::kSegmentGroup, kAlongX); }},
        {"duct group of a height no longer offered",
         [&] {
             // A size missing from the list tempts the pane to replace it with the nearest one.
             // That may happen after an edit of the material, but not by showing the object.
             return DuctGroup(kAlongX, {{"Height", "333"}});
         }},
        {"duct placeholder",
         [&] { return CreatePlaceholder(MEP::kDucting, kAlongX, kRectangularDuct400x200); }},
        {"pipe placeholder of a width no longer offered",
         [&] {
             // The width stands in the list twice, as 22 and then as 23, and the later one stays.
             return CreatePlaceholder(MEP::kPiping, kAlongX, With(kCopperTube22, {{"Width", "23"}}));
         }},
        {"duct connector", [&] { return placed("QV_DuctConnector"); }},
        {"air terminal", [&] { return placed("QV_AirTerminal"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MCObjectHandle object = c.make();
        ASSERT_NE(object, nullptr);
        // The object is compared before and after the Show, so whatever its creation left behind
        // does not count.
        EXPECT_EQ(ChangesOf(Doc(), [&] { ASSERT_TRUE(pane.Show(object)); }), "");
        // Hidden before it is deleted, so that the pane holds no handle to an object that is gone.
        pane.Hide();
        sdk.DeleteObject(object);
    }
    // Nor does showing a type's default record.
    for (const MEP::eDiscipline discipline : {MEP::kPiping, MEP::kDucting, MEP::kElectrical})
        for (const TXString& type : {UniversalName(discipline),
                                     VWFC::VWObjects::VWMEPPlaceholderObj::GetComponentName(discipline)}) {
            SCOPED_TRACE(type.GetStdString());
            // This stands outside the comparison, because defining a type may itself change the
            // document.
            ASSERT_TRUE(sdk.DefineCustomObject(type, 0)); // as the host does at a type's first use
            EXPECT_EQ(ChangesOf(Doc(), [&] { ASSERT_TRUE(pane.ShowDefaults(type)); }), "");
        }
}

} // namespace

// The circuit object type as the host drives it: kept at the origin whatever the user does to it, its pane
// stepping through the circuit's connectors and writing their tag alignments, its handles dragging the
// tags, its select-similar sub type, and the type's tool name.

#include "DeviceFixture.h"
#include "support/NamedPaneRows.h"

#include "connectors/VWElectricalConnectorObj.h"
#include "electrical/CProviderShapePane_ElectricalCircuit.h"
#include "electrical/VWCircuitObj.h"
#include "host/CGenericParamProvider.h"
#include "host/ObjUpdateSupport.h"
#include "host/ProviderSelectSimilar.h"
#include "host/VWTransformMatrix.h"
#include "standin/object_info/ObjectInfoPane.h"
#include "standin/tools/CursorHandleDrag.h"
#include "support/DrawingChanges.h"

#include <string>
#include <vector>

namespace {

using Zeruzid::CProviderShapePane_ElectricalCircuit;

// Exercises the circuit object through the host's entry points: transforms, pane rows, cursor
// handles and provider queries. CircuitWithTags builds the circuit, its device, connectors and
// object, and leaves the circuit and connectors in fCircuit and fConnectors, which each further
// call replaces. The tags' positions and alignments are stored in the connectors, not in the
// circuit object, so tests act on the object and read the outcome from the connectors. Redraws and
// transforms are looked up by the object's name, "Circuit1" for the first one a test makes.
constexpr const char* kType = "QV_ElectricalCircuit";
// Parts of the one row "Btn_ManageTag", as handed to Press: 3 steps to the previous connector, 5
// to the next.
constexpr int32_t kCircuitTagPrevious = 3;
constexpr int32_t kCircuitTagNext = 5;

class ElectricalCircuitTypeTest : public DeviceFixture,
                                  protected NamedPaneRows<CProviderShapePane_ElectricalCircuit> {
protected:
    // DeviceFixture is the first base and so is constructed first, which makes app usable as the
    // argument here.
    ElectricalCircuitTypeTest() : NamedPaneRows(app) {}

    // A circuit of its own family type with a device holding `tags.size()` connectors on it, each with its
    // stored tag at (x, 0) and the horizontal tag alignment 2; the circuit's object is made by the lookup.
    MCObjectHandle CircuitWithTags(const std::vector<double>& tags, int32_t tagAlignment = -1) {
        // Keeps the names distinct when a test makes several circuits: the first call gives
        // "Power1", "C1" and "Circuit1". The count restarts for every test, since each test gets a
        // fresh fixture.
        const std::string suffix = std::to_string(++fMade);
        const int32_t familyType = ElectricalFamilyType(("Power" + suffix).c_str(), 0, true);
        if (tagAlignment != -1) {
            VWFC::Definitions::sFTSettings_Electrical settings;
            // The present settings are read first, so that the edit changes the tag alignment and
            // nothing else. With -1 the family type stays as it was made.
            VWFC::Definitions::FamilyTypes::GetSettings(familyType, settings);
            settings.tagAlignment = tagAlignment;
            InEvent([&] { VWFC::Definitions::FamilyTypes::Edit(settings); });
        }
        fCircuit = Circuit(("C" + suffix).c_str(), familyType);
        const MCObjectHandle device = Device(MEP::Electrical::kElectricalFixture);
        // Drops the connectors of an earlier circuit, so that fConnectors[i] always belongs to
        // tags[i] of the latest call.
        fConnectors.clear();
        for (size_t i = 0; i < tags.size(); ++i)
            fConnectors.push_back(ElectricalConnector(device, fCircuit));
        for (size_t i = 0; i < tags.size(); ++i)
            InEvent([&] {
                // The arguments are horizontal alignment, vertical alignment and position. The
                // alignment test counts on 2 as the value of an untouched connector.
                VWFC::VWObjects::VWElectricalConnectorObj(fConnectors[i])
                    .SetCircuitTagInfo(2, 3, {tags[i], 0});
            });
        MCObjectHandle object = nullptr;
        InEvent([&] { object = VWFC::VWObjects::VWCircuitObj::GetCircuitObject(familyType, fCircuit.id); });
        // A fatal assertion is not possible in a function that returns a value, so a missing
        // object is reported here and the caller still gets null.
        EXPECT_NE(object, nullptr);
        sdk.SetObjectName(object, ("Circuit" + suffix).c_str());
        return object;
    }

    // The position is the stored one, in the connector's own coordinates. It equals the place in
    // plan only while neither the connector nor its device is moved or turned.
    static VWFC::Math::VWPoint2D Tag(MCObjectHandle connector) {
        int32_t horizontal = 0;
        int32_t vertical = 0;
        VWFC::Math::VWPoint2D position;
        VWFC::VWObjects::VWElectricalConnectorObj(connector).GetCircuitTagInfo(horizontal, vertical,
                                                                               position);
        return position;
    }
    static std::string Param(MCObjectHandle object, const char* name) {
        return VWFC::Tools::CGenericParamProvider(object).GetParamString(name).GetStdString();
    }
    TransformMatrix Matrix(MCObjectHandle object) {
        TransformMatrix matrix;
        sdk.GetEntityMatrix(object, matrix);
        return matrix;
    }
    CProviderShapePane_ElectricalCircuit* Provider() { return PaneProvider(kType); }

    int fMade = 0;
    sSystem fCircuit;
    std::vector<MCObjectHandle> fConnectors;
};

// ---------------------------------------------------------------------------------------------------------
// Kept at the origin

// The host reports a turn twice (the change, then the turn): the object takes it back once, not twice.
TEST_F(ElectricalCircuitTypeTest, AMoveTurnOrMirrorLeavesTheObjectAtTheOriginUnrotated) {
    const MCObjectHandle object = CircuitWithTags({100});
    VWFC::Math::VWTransformMatrix turn;
    // Turning about a point away from the origin gives the matrix an offset as well as a rotation,
    // so both have to be undone.
    turn.RotateRoundPoint(0, 0, 30, {500, 200, 0});
    TransformMatrix mirror;
    // Together with the offset this maps x to 400 - x, for example 100 to 300.
    mirror.v[0][0] = -1;
    mirror.offset = {400, 0, 0};
    TransformMatrix move;
    move.offset = {100, 50, 0};
    const std::pair<const char*, TransformMatrix> cases[] = {
        {"move", move}, {"turn", turn.GetTransformMatrix()}, {"mirror", mirror}};
    // The cases share one object: each starts from the identity only because the one before was
    // taken back.
    for (const auto& [name, matrix] : cases) {
        SCOPED_TRACE(name);
        InEvent([&] { sdk.TransformObject(object, matrix); });
        EXPECT_TRUE(VWFC::Math::VWTransformMatrix(Matrix(object)).IsIdentity());
    }
    InEvent([&] { sdk.MoveObject(object, {300, 0, 0}); });
    EXPECT_TRUE(VWFC::Math::VWTransformMatrix(Matrix(object)).IsIdentity());
}

// With the host's flag the offset's height is the host's own; one with a height is the host's altogether.
// Without the flag every part of the change is taken back.
TEST_F(ElectricalCircuitTypeTest, TheHostsFlagKeepsItsOwnHeightAndOffset) {
    const MCObjectHandle object = CircuitWithTags({100});
    struct Case {
        WorldPt3 offset;
        bool flag;
        bool takenBack;
    };
    const Case cases[] = {{{100, 0, 300}, true, false},
                          {{0, 0, 300}, true, false},
                          {{100, 0, 0}, true, true},
                          {{0, 0, 300}, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << " " << c.offset.z << " " << c.flag);
        ParametricObjectState state;
        state.type = VazavaZerev::Extension::kObjectState_Changed;
        state.matrix.offset = c.offset;
        state.flag = c.flag;
        // The matrix is expected to be the identity in every case, so it cannot tell them apart.
        // Whether the object transformed itself shows only in the call log, which keeps growing
        // and is therefore compared with a count taken before the event.
        const auto transforms = [this] {
            return std::ranges::count(app.CallLog(), std::string("TransformObject(Circuit1)"));
        };
        const auto before = transforms();
        InEvent([&] { app.ParametricTypes().AddState(object, state); });
        EXPECT_EQ(transforms() > before, c.takenBack);
        EXPECT_TRUE(VWFC::Math::VWTransformMatrix(Matrix(object)).IsIdentity());
    }
}

TEST_F(ElectricalCircuitTypeTest, TheTypeHasNoTool) {
    CircuitWithTags({100});
    EXPECT_EQ(app.ParametricTypes().ToolName(kType), TXString());
}

// ---------------------------------------------------------------------------------------------------------
// Pane

// The counter starts at its largest value: the first "next" wraps to connector 0.
TEST_F(ElectricalCircuitTypeTest, TheSelectorStartsAtConnectorZeroAndWrapsBack) {
    const MCObjectHandle object = CircuitWithTags({100, 200, 300});
    ASSERT_TRUE(Show(object));
    ASSERT_TRUE(Visible("Btn_ManageTag"));
    // The steps visit connectors 0, 1, 0 and 2: the first "next" wraps up to 0, and the last
    // "previous" wraps from 0 to the third connector at x = 300.
    const std::pair<int32_t, double> steps[] = {{kCircuitTagNext, 100},
                                                {kCircuitTagNext, 200},
                                                {kCircuitTagPrevious, 100},
                                                {kCircuitTagPrevious, 300}};
    for (const auto& [part, markedX] : steps) {
        ASSERT_TRUE(app.ObjectInfo().Press(Id("Btn_ManageTag"), part));
        ASSERT_FALSE(app.ObjectInfo().MarkedPoints().empty());
        EXPECT_DOUBLE_EQ(app.ObjectInfo().MarkedPoints().back().x, markedX);
    }
    // Compared by remainder, so the counter itself may lie outside 0 to 2. Simply counting down
    // from 0 to the largest 32-bit value would fail, as 4294967295 is divisible by 3 and would
    // mean connector 0.
    EXPECT_EQ(Provider()->ActiveConnectorNumber() % 3, 2u);
}

TEST_F(ElectricalCircuitTypeTest, AConnectorAlignmentGoesIntoTheActiveConnectorOnly) {
    const MCObjectHandle object = CircuitWithTags({100, 200, 300});
    ASSERT_TRUE(Show(object));
    // Two steps are needed to reach connector 1, because the first only wraps to connector 0. Its
    // neighbours on both sides must then keep alignment 2.
    ASSERT_TRUE(app.ObjectInfo().Press(Id("Btn_ManageTag"), kCircuitTagNext));
    ASSERT_TRUE(app.ObjectInfo().Press(Id("Btn_ManageTag"), kCircuitTagNext));
    ASSERT_TRUE(app.ObjectInfo().Choose(Id("__CircuitTag_HAlign"), "3"));
    EXPECT_EQ(Param(fConnectors[0], "__CircuitTag_HAlign"), "2");
    EXPECT_EQ(Param(fConnectors[1], "__CircuitTag_HAlign"), "3");
    EXPECT_EQ(Param(fConnectors[2], "__CircuitTag_HAlign"), "2");
}

TEST_F(ElectricalCircuitTypeTest, AFixedAlignmentGreysAutoAlignAndHidesTheAlignmentButton) {
    struct Case {
        int32_t tagAlignment;
        bool autoAlignEnabled;
        bool buttonVisible;
    };
    for (const Case c : {Case{-1, true, true}, Case{13, false, false}}) {
        SCOPED_TRACE(c.tagAlignment);
        const MCObjectHandle object = CircuitWithTags({100}, c.tagAlignment);
        // Switched on in both cases, so the differences in the rows come from the family type's
        // tag alignment alone.
        Set(object, {{"AutoAlignTag", "TRUE"}});
        ASSERT_TRUE(Show(object));
        EXPECT_EQ(Enabled("AutoAlignTag"), c.autoAlignEnabled);
        EXPECT_EQ(Visible("Btn_TagAlignment"), c.buttonVisible);
        EXPECT_TRUE(Visible("Btn_EditSystem"));
    }
}

// A circuit object whose circuit is gone offers no circuit, not even the one an earlier object showed.
TEST_F(ElectricalCircuitTypeTest, AnObjectWithoutCircuitForgetsTheCircuitOfTheLastOne) {
    const MCObjectHandle object = CircuitWithTags({100});
    const MCObjectHandle orphan = CircuitObject({}, "Orphan");
    // An id that belongs to no circuit of this test, so the lookup from the object finds nothing.
    Set(orphan, {{"SystemID", "4711"}}, false);
    CProviderShapePane_ElectricalCircuit* provider = Provider();
    ASSERT_NE(provider, nullptr);
    // Both objects go through the same provider instance. Activating the one with a circuit first
    // gives the provider something to forget; with the orphan alone a leftover circuit would go
    // unnoticed.
    provider->Activate(object, {false, true});
    ASSERT_TRUE(provider->Circuit().IsValid());
    provider->Activate(orphan, {false, true});
    EXPECT_FALSE(provider->Circuit().IsValid());
    ASSERT_TRUE(Show(orphan));
    EXPECT_FALSE(Visible("Btn_EditSystem"));
    EXPECT_FALSE(Visible("Btn_ManageTag"));
}

// ---------------------------------------------------------------------------------------------------------
// Tag handles

TEST_F(ElectricalCircuitTypeTest, DraggingAHandleMovesThatConnectorsTagAndResetsTheObject) {
    const MCObjectHandle object = CircuitWithTags({100, 200, 300});
    struct Case {
        int32_t handle;
        std::vector<double> tagsAfter;
    };
    // Handle 1 moves the tag of connector 1 from 200 to 300. The second case starts from that
    // result: handle 5 is beyond the connector indexes 0 to 2, and its drag completes and redraws
    // the object without changing a tag's position.
    for (const Case& c : {Case{1, {100, 300, 300}}, Case{5, {100, 300, 300}}}) {
        SCOPED_TRACE(c.handle);
        const size_t resets = Resets("Circuit1");
        // Asked for anew in each case, since an earlier drag may have moved the handles.
        const WorldPt3 press = Standin::HandlePosition(app, object, c.handle);
        const auto result =
            Standin::DragCursorHandle(app, object, c.handle, {{press.x + 100, press.y, 0}}, true);
        ASSERT_TRUE(result);
        EXPECT_TRUE(result->mouseDown);
        EXPECT_EQ(result->complete, std::optional<bool>(true));
        for (size_t i = 0; i < fConnectors.size(); ++i) {
            EXPECT_DOUBLE_EQ(Tag(fConnectors[i]).x, c.tagsAfter[i]) << i;
            EXPECT_DOUBLE_EQ(Tag(fConnectors[i]).y, 0) << i;
        }
        EXPECT_GT(Resets("Circuit1"), resets);
    }
    const WorldPt3 press = Standin::HandlePosition(app, object, 0);
    // The helper returns a description of what still differs after the undo, so an empty text
    // means that everything went back.
    EXPECT_EQ(ChangesLeftAfterUndo(
                  Doc(),
                  [&] {
                      Standin::DragCursorHandle(app, object, 0, {{press.x, press.y + 400, 0}}, true);
                  }),
              "")
        << "the tag, its leader and the redrawn object go back with the drag";
}

// The tag of a connector stands where the device's and the connector's placements put its stored position:
// whatever those placements turn or mirror, a drag in plan moves the tag by the drag.
TEST_F(ElectricalCircuitTypeTest, ADraggedTagFollowsTheCursorOnATurnedOrMirroredDevice) {
    // The two parts differ so that swapped axes or a wrong sign show up. On a device turned by 90
    // degrees, the stored position has to change by (100, -300) for the tag to move by (300, 100)
    // in plan.
    const VWFC::Math::VWPoint2D drag(300, 100);
    struct Case {
        const char* name;
        double deviceTurn;
        bool deviceMirrored;
        double connectorTurn;
    };
    for (const Case& c : {Case{"unturned", 0, false, 0}, Case{"device at 30", 30, false, 0},
                          Case{"device at 90", 90, false, 0}, Case{"device at 180", 180, false, 0},
                          Case{"device mirrored across y", 0, true, 0},
                          Case{"device at 30, connector at 90 in it", 30, false, 90},
                          Case{"device mirrored and at 45", 45, true, 0}}) {
        SCOPED_TRACE(c.name);
        const MCObjectHandle object = CircuitWithTags({100});
        const MCObjectHandle connector = fConnectors[0];
        // The connector is two levels down: its parent is a container inside the device, and the
        // device is the parent of that.
        const MCObjectHandle device = gSDK->ParentObject(gSDK->ParentObject(connector));
        VWFC::Math::VWTransformMatrix devicePlacement;
        devicePlacement.RotateRoundPoint(0, 0, c.deviceTurn, {0, 0, 0});
        if (c.deviceMirrored)
            devicePlacement.SetUVector(-devicePlacement.GetUVector());
        devicePlacement.SetOffset({2000, 1000, 0});
        VWFC::Math::VWTransformMatrix connectorPlacement;
        connectorPlacement.RotateRoundPoint(0, 0, c.connectorTurn, {0, 0, 0});
        connectorPlacement.SetOffset({150, 0, 0});
        ASSERT_TRUE(sdk.SetEntityMatrix(device, devicePlacement));
        ASSERT_TRUE(sdk.SetEntityMatrix(connector, connectorPlacement));
        // Applies the connector's placement first and the device's second, from the inside out;
        // the other order gives a different point as soon as the device is turned or mirrored.
        const auto tagInPlan = [&] {
            const VWFC::Math::VWPoint2D stored = Tag(connector);
            return devicePlacement.PointTransform(connectorPlacement.PointTransform({stored.x, stored.y, 0}));
        };
        const VWFC::Math::VWPoint3D before = tagInPlan();
        // Taken after both placements are set, so that the press hits the handle where it now
        // stands.
        const WorldPt3 press = Standin::HandlePosition(app, object, 0);
        ASSERT_TRUE(
            Standin::DragCursorHandle(app, object, 0, {{press.x + drag.x, press.y + drag.y, 0}}, true));
        const VWFC::Math::VWPoint3D after = tagInPlan();
        // The tolerance allows for rounding in the sines and cosines of the turned placements.
        EXPECT_NEAR(after.x - before.x, drag.x, 1e-9);
        EXPECT_NEAR(after.y - before.y, drag.y, 1e-9);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Select similar

TEST_F(ElectricalCircuitTypeTest, CircuitsOfOneFamilyTypeShareTheirSubType) {
    const MCObjectHandle first = CircuitWithTags({100});
    // A second circuit of the same family type, which must give the same sub type although the
    // circuits differ. fCircuit still describes the first one here.
    const MCObjectHandle second = CircuitObject(Circuit("C2", fCircuit.familyType), "Second");
    const MCObjectHandle other =
        CircuitObject(Circuit("D1", ElectricalFamilyType("Data", 1, false), 1), "Other");
    IExtensionParametric* extension = app.ParametricTypes().Find(kType);
    ASSERT_NE(extension, nullptr);
    auto* provider = static_cast<VazavaZerev::Extension::ISelectSimilarProvider*>(
        extension->QueryProvider(VazavaZerev::Extension::IID_ProviderSelectSimilar));
    ASSERT_NE(provider, nullptr);
    const auto subType = [provider](MCObjectHandle object) {
        TXString text;
        EXPECT_EQ(provider->GetSubType(object, text), kVCOMError_NoError);
        return text.GetStdString();
    };
    // The sub type is "F", the family, "FT" and the family type's id, so an id of 7 gives "F0FT7".
    // The 0 is the family that CircuitWithTags uses for its types.
    const std::string expected = "F0FT" + std::to_string(fCircuit.familyType);
    EXPECT_EQ(subType(first), expected);
    EXPECT_EQ(subType(second), expected);
    EXPECT_NE(subType(other), expected);
    TXString text;
    EXPECT_EQ(provider->GetSubType(nullptr, text), kVCOMError_Failed);
    // Gives back the reference obtained from QueryProvider; a raw pointer does not do this by
    // itself.
    provider->Release();
}

} // namespace

// Circuit objects made for a circuit: none while the host knows no circuit object type, and with one, a
// single unselected object at the origin of the active layer naming its circuit. The lookup of a circuit's
// object, made only where its family type draws circuits, and the regeneration or deletion of every
// circuit object after the settings changed.

#include "electrical/DeviceFixture.h"
#include "electrical/VWCircuitObj.h"
#include "host/ISDK.h"
#include "host/VWParametricObj.h"
#include "support/DrawingChanges.h"
#include "support/HostFixture.h"

#include <gmock/gmock.h>

namespace {

using VWFC::VWObjects::VWCircuitObj;

// Follows circuit objects through a drawing as they are made, looked up, renumbered, deleted,
// restored by undo, loaded again and regenerated. An object is tied to its circuit by its SystemID
// parameter alone, and where two name the same circuit the first in the drawing is the one found.
// The creation tests need just the host, while the lookup tests add one family type that draws
// circuits and one that doesn't.
class CircuitObject : public HostFixture {};

// The module's own type: the object carries the type's whole parameter table.
TEST_F(CircuitObject, IsAnObjectOfTheModulesCircuitType) {
    // The test defines no circuit 4: Create takes the id as given.
    const MCObjectHandle circuit = VWCircuitObj::Create(4);
    ASSERT_NE(circuit, nullptr);
    EXPECT_EQ(VWFC::VWObjects::VWParametricObj(circuit).GetParamLong("TagAlignment"), 22);
    EXPECT_EQ(VWCircuitObj::GetCircuitObjects(), std::vector<MCObjectHandle>{circuit});
}

TEST_F(CircuitObject, IsMadeAtTheOriginOfTheActiveLayerNamingItsCircuit) {
    // A layer made for the test and then activated shows that the object follows the active layer
    // and not some fixed one.
    const MCObjectHandle level = gSDK->CreateLayer("Level 2");
    gSDK->SetActiveLayer(level);
    const MCObjectHandle circuit = VWCircuitObj::Create(4);
    ASSERT_NE(circuit, nullptr);
    EXPECT_EQ(VWCircuitObj::GetCircuitObjects(), std::vector<MCObjectHandle>{circuit});
    EXPECT_EQ(VWFC::VWObjects::VWParametricObj(circuit).GetParamLong("SystemID"), 4);
    EXPECT_FALSE(gSDK->IsSelected(circuit));
    EXPECT_EQ(gSDK->ParentObject(circuit), level);
    TransformMatrix matrix;
    gSDK->GetEntityMatrix(circuit, matrix);
    EXPECT_EQ(matrix.offset, (WorldPt3{0, 0, 0}));
}

class CircuitLookup : public DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        // The last argument sets the two types apart: only for the first may a lookup make a
        // missing object.
        drawn = ElectricalFamilyType("Drawn", 0, true);
        plain = ElectricalFamilyType("Plain", 0, false);
    }
    int32_t drawn = -1;
    int32_t plain = -1;
};

TEST_F(CircuitLookup, TheWrapperReadsAndWritesItsCircuitAndRefreshFlag) {
    const sSystem circuit = Circuit("C1", drawn);
    const MCObjectHandle object = CircuitObject(circuit, "circuit 1");
    // Starts as TRUE so that the FALSE written below is a real change.
    Set(object, {{"RefreshControlpoints", "TRUE"}}, false);
    VWCircuitObj wrapper(object);
    EXPECT_EQ(wrapper.GetSystemIndex(), circuit.id);
    wrapper.SetSystemIndex(12);
    wrapper.SetRefreshControlpoints(false);
    // Read from the object itself, so a value held only in the wrapper would fail.
    EXPECT_EQ(Param(object, "SystemID"), "12");
    EXPECT_EQ(Param(object, "RefreshControlpoints"), "FALSE");
    EXPECT_EQ(VWCircuitObj(object).GetSystemIndex(), 12);
}

TEST_F(CircuitLookup, NoSystemHasNoObjectWhateverTheDrawingHolds) {
    // An object naming no circuit is not the object of "no circuit", and none is made for it.
    const MCObjectHandle unnamed = Doc().CreateParametric("QV_ElectricalCircuit");
    // The type passed is the one that allows making an object, so the null comes from the id -1
    // alone.
    EXPECT_EQ(VWCircuitObj::GetCircuitObject(drawn, -1), nullptr);
    EXPECT_THAT(VWCircuitObj::GetCircuitObjects(), ::testing::ElementsAre(unnamed));
}

TEST_F(CircuitLookup, TheFirstObjectNamingTheCircuitIsFoundElseOneIsMadeWhereCircuitsAreDrawn) {
    const sSystem circuit = Circuit("C1", drawn);
    // Stands first in the drawing but names C2, so the lookup for C1 has to pass over it.
    const MCObjectHandle other = CircuitObject(Circuit("C2", drawn), "other");
    const MCObjectHandle made = VWCircuitObj::GetCircuitObject(drawn, circuit.id);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, other);
    EXPECT_EQ(VWCircuitObj::GetCircuitObject(drawn, circuit.id), made) << "the second lookup finds the first";
    const MCObjectHandle twin = CircuitObject(circuit, "twin");
    // An existing object is found even under the type that draws no circuits; the type matters
    // only when one would have to be made. The twin names the same circuit but comes later.
    EXPECT_EQ(VWCircuitObj::GetCircuitObject(plain, circuit.id), made);
    EXPECT_THAT(VWCircuitObj::GetCircuitObjects(), ::testing::ElementsAre(other, made, twin));

    EXPECT_EQ(VWCircuitObj::GetCircuitObject(plain, circuit.id + 10), nullptr);
    EXPECT_THAT(VWCircuitObj::GetCircuitObjects(), ::testing::SizeIs(3))
        << "no object where circuits are not drawn";
}

// The lookup asks the host for the circuit objects naming the circuit, without a walk of the drawing: it
// follows every change.
TEST_F(CircuitLookup, TheObjectFoundFollowsDeletionUndoCopiesANewIdAndAnOpenedDrawing) {
    // Both circuits use the type that draws none, so a failed lookup returns null instead of
    // making an object and hiding the loss.
    const sSystem circuit = Circuit("C1", plain);
    const sSystem other = Circuit("C2", plain);
    const MCObjectHandle object = CircuitObject(circuit, "circuit 1");
    EXPECT_EQ(VWCircuitObj::GetCircuitObject(plain, circuit.id), object);

    // Has to come before the deletion, which UndoAndRemove then takes back; the same handle is
    // found again afterwards.
    sdk.SupportUndoAndRemove();
    sdk.DeleteObject(object);
    EXPECT_EQ(VWCircuitObj::GetCircuitObject(plain, circuit.id), nullptr) << "deleted";
    sdk.UndoAndRemove();
    EXPECT_EQ(VWCircuitObj::GetCircuitObject(plain, circuit.id), object) << "undone";

    // The duplicate carries the SystemID along, so two objects now name C1.
    const MCObjectHandle copy = sdk.DuplicateObject(object);
    sdk.SetObjectName(copy, "copy");
    EXPECT_EQ(VWCircuitObj::GetCircuitObject(plain, circuit.id), object) << "the first of the two";
    sdk.DeleteObject(object);
    EXPECT_EQ(VWCircuitObj::GetCircuitObject(plain, circuit.id), copy) << "the copy, once the first is gone";

    VWCircuitObj(copy).SetSystemIndex(other.id);
    EXPECT_EQ(VWCircuitObj::GetCircuitObject(plain, circuit.id), nullptr) << "naming another circuit";
    // Ids without an object are left out of the map and not entered with a null: C1 has lost its
    // object, and -1 names no circuit.
    EXPECT_EQ(VWCircuitObj::FindCircuitObjects({circuit.id, other.id, -1}),
              (std::map<int32_t, MCObjectHandle>{{other.id, copy}}));

    // Loading rebuilds the drawing, so the object is recognised by its label and not by the
    // earlier handle.
    Doc().Load(Doc().Save());
    const MCObjectHandle opened = VWCircuitObj::GetCircuitObject(plain, other.id);
    ASSERT_NE(opened, nullptr) << "opened";
    EXPECT_EQ(Standin::Document::Label(opened), "copy");
}

TEST_F(CircuitLookup, ResetAllRegeneratesEveryObjectOrThoseListedByTheirSettings) {
    const sSystem kept = Circuit("Kept", drawn);
    const sSystem dropped = Circuit("Dropped", plain);
    const sSystem untouched = Circuit("Untouched", plain);
    CircuitObject(kept, "kept");
    CircuitObject(dropped, "dropped");
    const MCObjectHandle left = CircuitObject(untouched, "untouched");

    // An empty list means every object, and none is deleted, not even those whose type draws no
    // circuits.
    InEvent([] { VWCircuitObj::ResetAll({}); });
    EXPECT_EQ(Resets("kept"), 1);
    EXPECT_EQ(Resets("dropped"), 1);
    EXPECT_EQ(Resets("untouched"), 1);

    // Of the two listed, "kept" is regenerated and "dropped" deleted, as its type draws no
    // circuits. Undo must bring the drawing back with no difference left.
    EXPECT_EQ(ChangesLeftAfterUndo(Doc(),
                                   [&] {
                                       VWCircuitObj::ResetAll({kept.id, dropped.id});
                                   }),
              "")
        << "the deleted object was recorded";
    // The same call again, this time left in place, since the run above was undone.
    InEvent([&] { VWCircuitObj::ResetAll({kept.id, dropped.id}); });
    // One from the full reset, one from the undone run and one from this run: undo doesn't take
    // the count back.
    EXPECT_EQ(Resets("kept"), 3);
    EXPECT_EQ(Resets("untouched"), 1);
    ASSERT_THAT(VWCircuitObj::GetCircuitObjects(), ::testing::SizeIs(2));
    EXPECT_EQ(Param(VWCircuitObj::GetCircuitObjects()[1], "SystemID"), std::to_string(untouched.id));
    // Same type as the deleted object but not listed, so it stays, with its old handle.
    EXPECT_EQ(VWCircuitObj::GetCircuitObjects()[1], left);
}

} // namespace

// Deleting one copy (an electrical device leaves its circuit first) and moving an object into the
// array's profile group, each recorded in the undo event that is open.

#include "ArrayObjFixture.h"

#include "connectors/MEPSystemConnected.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks removal and regrouping through three things: the drawing's contents, the circuit's
// attached list and what an undo leaves behind. A change is first run through
// ChangesLeftAfterUndo, where an empty text means the undo restored everything. Where the lasting
// result matters too, the same change is then repeated in an event of its own on the same handles.
class ArrayObjRemoval : public ArrayObjFixture {
protected:
    void SetUp() override {
        ArrayObjFixture::SetUp();
        circuit = Circuit("Circuit 1", ElectricalFamilyType("Lighting", 0, false));
    }

    // Builds the connected-system view anew on each call, so the numbers returned are those
    // attached at that moment, not a list kept from before the change.
    std::vector<int32_t> OnCircuit() {
        return VWFC::PluginSupport::CMEPSystemConnected(
                   VWFC::Definitions::Systems::GetCreateRF_SystemSettings(MEP::kElectrical, circuit.id))
            .GetAttached();
    }

    sSystem circuit;
};

TEST_F(ArrayObjRemoval, ADeviceLeavesItsCircuitBeforeItIsDeleted) {
    const MCObjectHandle device = Device(MEP::Electrical::kLightingFixture, {}, {0, 0, 0});
    const MCObjectHandle connector = ElectricalConnector(device, circuit);
    ASSERT_THAT(OnCircuit(), ElementsAre(Doc().ReferenceNumber(connector)));

    // This removal is undone, which is why the next line can remove the same device again, this
    // time for good.
    EXPECT_EQ(ChangesLeftAfterUndo(Doc(), [&] { ArrayObj::RemoveExternal(device); }), "");
    InEvent([&] { ArrayObj::RemoveExternal(device); });
    EXPECT_FALSE(Doc().Contains(device));
    EXPECT_THAT(OnCircuit(), IsEmpty());

    // A locus has no connector and no circuit, so this covers the removal of an object with
    // nothing to leave first.
    const MCObjectHandle locus = sdk.CreateLocus3D({0, 0, 0});
    InEvent([&] { ArrayObj::RemoveExternal(locus); });
    EXPECT_FALSE(Doc().Contains(locus));
}

TEST_F(ArrayObjRemoval, ADeviceCopyInACellExceptedLeavesItsCircuit) {
    const MCObjectHandle array = PlaceArray();
    const MCObjectHandle device = Device(MEP::Electrical::kLightingFixture, {}, {0, 0, 0});
    AddConnector(device, kElectrical, {{"__Family", "0"}});
    InEvent([&] { ArrayObj(array).AddObjectToProfileGroup(device); });
    Write(array, {{"Iterations_X", "2"}});
    const MCObjectHandle copy = ArrayCopyIn(array, {2, 1, 1});
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(MEP::Electrical::kLightingFixture, VWFC::VWObjects::VWDeviceObj::GetDeviceType(copy));
    // The connector is taken from the copy's own profile group, not from the reference device, so
    // the circuit holds one number, the copy's.
    const MCObjectHandle connector = ProfileMembers(copy).front();
    Join(connector, MEP::kElectrical, circuit);
    ASSERT_THAT(OnCircuit(), ElementsAre(Doc().ReferenceNumber(connector)));

    // Excepting the cell comes before the regeneration, whose result is checked below: the copy is
    // gone and its connector is off the circuit.
    ArrayObj(array).AddException({2, 1, 1});
    Regenerate(array);
    EXPECT_FALSE(Doc().Contains(copy));
    EXPECT_THAT(OnCircuit(), IsEmpty());
    // Of the cells (1, 1, 1) and (2, 1, 1) only the first is left, the same list as a grid of 1 ×
    // 1 × 1.
    EXPECT_EQ(ArrayCopyCells(array), ArrayGridCells(1, 1, 1));
}

TEST_F(ArrayObjRemoval, AnObjectGoesIntoTheArraysProfileGroupMadeWhenMissing) {
    for (const bool withGroup : {false, true}) {
        SCOPED_TRACE(withGroup);
        const MCObjectHandle array = PlaceArray();
        if (withGroup)
            ProfileGroup(array);
        // Null in the first pass, where the array starts without a group.
        const MCObjectHandle group = sdk.GetCustomObjectProfileGroup(array);
        ASSERT_EQ(group != nullptr, withGroup);
        const MCObjectHandle locus = sdk.CreateLocus3D({10, 20, 30});

        // In the pass without a group, the undo has to take back the newly made group as well as
        // the locus's move.
        EXPECT_EQ(ChangesLeftAfterUndo(Doc(), [&] { ArrayObj(array).AddObjectToProfileGroup(locus); }), "");
        InEvent([&] { ArrayObj(array).AddObjectToProfileGroup(locus); });
        const MCObjectHandle profile = sdk.GetCustomObjectProfileGroup(array);
        ASSERT_NE(profile, nullptr);
        // Only an existing group can be compared: it must be reused, not replaced.
        if (withGroup)
            EXPECT_EQ(profile, group);
        EXPECT_EQ(sdk.ParentObject(locus), profile);
        EXPECT_THAT(ArrayObj(array).GetReferenceObjects(), ElementsAre(locus));
    }
}

// A host that makes no group (here: new objects would go into a locus, which holds none) leaves the array
// without a profile group, asked for in so many words, and the object where it was, unrecorded.
TEST_F(ArrayObjRemoval, WithoutANewGroupTheArraysProfileGroupIsSetToNoneAndTheObjectStays) {
    const MCObjectHandle array = PlaceArray();
    const MCObjectHandle locus = sdk.CreateLocus3D({10, 20, 30});
    const MCObjectHandle layer = sdk.ParentObject(locus);
    Doc().SetCreationContainer(sdk.CreateLocus3D({0, 0, 0}));
    // Marks the end of the log so that only calls made from here on are searched.
    const size_t logged = app.CallLog().size();

    EXPECT_EQ(ChangesLeftAfterUndo(Doc(), [&] { ArrayObj(array).AddObjectToProfileGroup(locus); }), "");
    // Ends the redirection of new objects before the results are checked.
    Doc().SetCreationContainer(nullptr);
    EXPECT_THAT(
        std::vector<std::string>(app.CallLog().begin() + std::ptrdiff_t(logged), app.CallLog().end()),
        ::testing::Contains("SetCustomObjectProfileGroup(" + Standin::Document::Label(array) + ", none)"));
    EXPECT_EQ(sdk.GetCustomObjectProfileGroup(array), nullptr);
    EXPECT_EQ(sdk.ParentObject(locus), layer);
    EXPECT_THAT(ArrayObj(array).GetReferenceObjects(), IsEmpty());
}

} // namespace

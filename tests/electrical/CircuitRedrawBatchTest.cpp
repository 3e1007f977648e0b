// "CreateSystem" over many devices redraws each circuit they join once, when every device has joined and
// was regenerated, and ends with the drawing the devices make joined one at a time (each join and
// regeneration its own event, redrawing the circuit every time); undoing the command gives back the
// drawing before it.

#include "connectors/CMenu_CreateSystem.h"
#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"
#include "electrical/DeviceFixture.h"
#include "host/VCOMFunctions.h"
#include "support/DrawingChanges.h"

#include "standin/tools/ObjectDrag.h"
#include "standin/tools/SelectionEdits.h"

#include <gmock/gmock.h>

#include <array>
#include <functional>

namespace {

using MEP::Electrical::kLightingFixture;
using ::testing::SizeIs;
using VWFC::VWObjects::VWDeviceObj;
using VWFC::VWObjects::VWMEPEquipmentObj;

constexpr int kLamps = 5;
constexpr int32_t kPerCircuit = 3;

class CircuitRedrawBatch : public DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        familyType = ElectricalFamilyType("Lighting", 0, true, kPerCircuit);
        for (int k = 0; k < kLamps; ++k) {
            const MCObjectHandle lamp = Device(kLightingFixture, {}, {1000.0 * k, 0, 0});
            AddConnector(lamp, kElectrical, {{"__Family", "0"}});
            sdk.SetSelected(lamp, true);
        }
    }

    sSystem Entered(const char* name) const {
        sSystem circuit;
        circuit.name = name;
        circuit.family = 0;
        circuit.familyType = familyType;
        return circuit;
    }

    // The lamps of the drawing, in drawing order.
    std::vector<MCObjectHandle> Lamps() {
        std::vector<MCObjectHandle> lamps;
        for (HostObject* object : Doc().Traverse(TraversalOptions::AllDrawing))
            if (VWDeviceObj::GetDeviceType(object) == kLightingFixture)
                lamps.push_back(object);
        return lamps;
    }

    // The circuits as the command makes them, the lamps joined one at a time: C1 takes the first
    // kPerCircuit lamps, C2 the rest, and C2 ends up active. As in the command, the devices of the circuit
    // are counted before each lamp joins, and the next circuit is stored when it is full.
    void JoinOneAtATime() {
        VCOMPtr<VazavaZerev::Objects::IMEPSystemSupport> service(Zeruzid::IID_IMEPSystemSupport);
        ASSERT_TRUE(service);
        sSystem circuit = Entered("C1");
        InEvent([&] { VWFC::Definitions::Systems::Add_(MEP::kElectrical, circuit, {}); });
        const std::vector<MCObjectHandle> lamps = Lamps();
        ASSERT_THAT(lamps, SizeIs(kLamps));
        for (int k = 0; k < kLamps; ++k) {
            const size_t held = service->GetSystemEquipment(MEP::kElectrical, circuit).size();
            EXPECT_EQ(held, size_t(k <= kPerCircuit ? k : k - kPerCircuit));
            if (held == size_t(kPerCircuit)) {
                circuit = Entered("C2");
                InEvent([&] { VWFC::Definitions::Systems::Add_(MEP::kElectrical, circuit, {}); });
            }
            InEvent([&] {
                EXPECT_TRUE(
                    VWMEPEquipmentObj::AddEquipmentToSystem(lamps[size_t(k)], MEP::kElectrical, circuit));
            });
        }
        for (const MCObjectHandle lamp : lamps)
            Regenerate(lamp);
        service->SetActiveSystem(MEP::kElectrical, circuit);
    }

    // The command over the selected lamps, which asks for one more circuit (C2) when C1 is full; answers
    // how many times it asked.
    int CreateSystem() {
        int asks = 0;
        Zeruzid::CMenu_AddSystem_EventSink::CreateSystem(
            MEP::kElectrical, {Entered("C1"), false},
            [&](MEP::eDiscipline) -> std::optional<Zeruzid::CMenu_AddSystem_EventSink::sEnteredSystem> {
                ++asks;
                return Zeruzid::CMenu_AddSystem_EventSink::sEnteredSystem{Entered("C2"), false};
            });
        return asks;
    }

    // The objects of the drawing at the given positions of the drawing order of lamps and circuit objects.
    std::vector<MCObjectHandle> LampsAndCircuitObjects(const std::vector<size_t>& positions) {
        std::vector<MCObjectHandle> all = Lamps();
        for (const MCObjectHandle circuit : CircuitObjects())
            all.push_back(circuit);
        std::vector<MCObjectHandle> picked;
        for (const size_t position : positions)
            picked.push_back(all.at(position));
        return picked;
    }

    // The drawing loaded from the saved one: its circuit objects (C1, C2) and how often each was regenerated.
    struct Loaded {
        std::vector<MCObjectHandle> circuits;
        std::array<int, 2> regenerations{};
    };
    Loaded Load(const nlohmann::json& saved) {
        Doc().Load(saved);
        Loaded loaded{CircuitObjects(), {}};
        for (size_t k = 0; k < loaded.circuits.size() && k < loaded.regenerations.size(); ++k)
            loaded.regenerations[k] = loaded.circuits[k]->regenerations;
        return loaded;
    }

    // The command that made the drawing as it is, undone, gives back the drawing it started from; done
    // anew one object at a time, it ends as the command did.
    void ExpectUndoneAndAlike(const TXString& event, const nlohmann::json& created,
                              const std::function<void()>& oneAtATime) {
        const nlohmann::json batched = Doc().Save();
        EXPECT_EQ(Doc().UndoLastEvent(), event);
        EXPECT_EQ(Doc().Save()["layers"], created["layers"])
            << nlohmann::json::diff(created["layers"], Doc().Save()["layers"]);
        Doc().Load(created);
        oneAtATime();
        // One object at a time redraws the circuits more often, each time numbering their contents anew.
        const nlohmann::json alike = WithoutReferenceNumbers(Doc().Save());
        EXPECT_TRUE(alike == WithoutReferenceNumbers(batched))
            << nlohmann::json::diff(WithoutReferenceNumbers(batched), alike).dump(1);
    }

    int32_t familyType = -1;
};

TEST_F(CircuitRedrawBatch, CreateSystemRedrawsEachCircuitOnceAndEndsAsTheDevicesJoinedOneAtATime) {
    const nlohmann::json before = Doc().Save();
    EXPECT_EQ(CreateSystem(), 1);
    const nlohmann::json batched = Doc().Save();
    // Each circuit object is regenerated twice when it is made (the host's regeneration of a new object and
    // the reset that follows) and once more when the command ends.
    const std::vector<MCObjectHandle> circuits = CircuitObjects();
    ASSERT_THAT(circuits, SizeIs(2));
    for (const MCObjectHandle circuit : circuits)
        EXPECT_EQ(circuit->regenerations, 3);

    // Undone, the objects and records are as before; the record formats the command defined stay, as the
    // host keeps them.
    EXPECT_EQ(Doc().UndoLastEvent(), TXString("Create System"));
    const nlohmann::json undone = Doc().Save();
    EXPECT_EQ(undone["layers"], before["layers"]) << nlohmann::json::diff(before["layers"], undone["layers"]);
    ASSERT_GE(undone["definitions"].size(), before["definitions"].size());
    for (size_t k = 0; k < before["definitions"].size(); ++k)
        EXPECT_EQ(undone["definitions"][k], before["definitions"][k]) << k;

    Doc().Load(before);
    JoinOneAtATime();
    // One device at a time makes the objects in another order and redraws the circuits more often, each
    // time numbering their contents anew.
    const nlohmann::json alike = WithoutReferenceNumbers(Doc().Save());
    EXPECT_EQ(alike, WithoutReferenceNumbers(batched))
        << nlohmann::json::diff(WithoutReferenceNumbers(batched), alike).dump(1);
}

// The host's delete command over lamps (C1 holds lamps 0 to 2, C2 lamps 3 and 4; positions 5 and 6 are
// the circuit objects of C1 and C2) redraws each circuit they leave once, and ends as the objects deleted
// one by one, each redrawing its circuits at once. A circuit object deleted with its lamps is not made
// again; undo gives back the drawing before the command.
TEST_F(CircuitRedrawBatch, DeletingLampsRedrawsEachCircuitOnceAndEndsAsTheLampsDeletedOneByOne) {
    struct Case {
        const char* name;
        std::vector<size_t> deleted;
        // Per circuit object, C1 then C2: the regenerations the command adds; -1 when it is deleted.
        std::array<int, 2> redraws;
    };
    const Case cases[] = {
        {"every lamp of C1", {0, 1, 2}, {1, 0}},
        {"lamps of both circuits", {1, 2, 3}, {1, 1}},
        {"the lamps of C1 with its circuit object", {0, 1, 2, 5}, {-1, 0}},
        {"a lamp of C2 with the circuit object of C1", {4, 5}, {-1, 1}},
    };
    ASSERT_EQ(CreateSystem(), 1);
    const nlohmann::json created = Doc().Save();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Loaded loaded = Load(created);
        ASSERT_THAT(loaded.circuits, SizeIs(2));
        Standin::DeleteObjects(app, LampsAndCircuitObjects(c.deleted), "Delete");
        for (size_t k = 0; k < loaded.circuits.size(); ++k) {
            const MCObjectHandle circuit = loaded.circuits[k];
            if (c.redraws[k] < 0)
                EXPECT_FALSE(Doc().Contains(circuit)) << k;
            else if (Doc().Contains(circuit))
                EXPECT_EQ(circuit->regenerations - loaded.regenerations[k], c.redraws[k]) << k;
            else
                ADD_FAILURE() << "circuit object " << k << " is gone";
        }
        ExpectUndoneAndAlike("Delete", created, [&] {
            for (const MCObjectHandle object : LampsAndCircuitObjects(c.deleted))
                InEvent([&] { sdk.DeleteObject(object); });
        });
    }
}

// The host's move, rotate and mirror commands and the drop of a drag over lamps (C1 holds lamps 0 to 2, C2
// lamps 3 and 4) redraw each circuit of the lamps they move once, and end as each lamp edited alone: moved
// and regenerated in an event of its own for a move (no batch at all), by a command of its own for a turn
// or a mirror. Undo gives back the drawing before the command.
TEST_F(CircuitRedrawBatch, MovingLampsRedrawsEachCircuitOnceAndEndsAsTheLampsEditedOneByOne) {
    constexpr WorldPt3 kOffset{0, 500, 0};
    struct Case {
        const char* event;
        std::vector<size_t> lamps;
        std::function<void(const std::vector<MCObjectHandle>&)> command;
        std::function<void(MCObjectHandle)> alone;
        std::array<int, 2> redraws; // per circuit object, C1 then C2
    };
    const auto moveAlone = [&](MCObjectHandle lamp) {
        InEvent([&] { sdk.MoveObject(lamp, kOffset); });
        Regenerate(lamp);
    };
    const Case cases[] = {
        {"Move",
         {0, 1, 3},
         [&](const auto& lamps) { Standin::MoveObjects(app, lamps, kOffset, "Move"); },
         moveAlone,
         {1, 1}},
        {"Rotate",
         {0, 1, 2},
         [&](const auto& lamps) {
             Standin::RotateObjects(app, lamps, 90, {1000, 0}, "Rotate");
         },
         [&](MCObjectHandle lamp) {
             Standin::RotateObjects(app, {lamp}, 90, {1000, 0}, "Rotate");
         },
         {1, 0}},
        {"Mirror",
         {2, 3, 4},
         [&](const auto& lamps) {
             Standin::MirrorObjects(app, lamps, {0, 300}, {1000, 700}, "Mirror");
         },
         [&](MCObjectHandle lamp) {
             Standin::MirrorObjects(app, {lamp}, {0, 300}, {1000, 700}, "Mirror");
         },
         {1, 1}},
        {"Drag",
         {3, 4},
         [&](const auto& lamps) {
             Standin::ObjectDrag(app).Run(lamps.front(), {3000, 0, 0}, {{3000, 500, 0}}, true);
         },
         moveAlone,
         {0, 1}},
    };
    ASSERT_EQ(CreateSystem(), 1);
    // The drag moves the selection: lamps 3 and 4.
    for (const MCObjectHandle object : Doc().Traverse(TraversalOptions::AllSelected))
        sdk.SetSelected(object, false);
    for (const MCObjectHandle lamp : LampsAndCircuitObjects({3, 4}))
        sdk.SetSelected(lamp, true);
    const nlohmann::json created = Doc().Save();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        const Loaded loaded = Load(created);
        ASSERT_THAT(loaded.circuits, SizeIs(2));
        c.command(LampsAndCircuitObjects(c.lamps));
        for (size_t k = 0; k < loaded.circuits.size(); ++k)
            EXPECT_EQ(loaded.circuits[k]->regenerations - loaded.regenerations[k], c.redraws[k]) << k;
        ExpectUndoneAndAlike(c.event, created, [&] {
            for (const MCObjectHandle lamp : LampsAndCircuitObjects(c.lamps))
                c.alone(lamp);
        });
    }
}

} // namespace

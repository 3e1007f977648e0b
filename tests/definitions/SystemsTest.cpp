// Systems and circuits: ids and numbers of new systems, the stored lists with their groups, old and damaged
// lists, names and display texts.

#include "DefinitionsFixture.h"
#include "definitions/ElectricalSettings.h"
#include "definitions/GlobalSettings.h"
#include "support/FieldList.h"
#include "support/SerializerGroup.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace VWFC::Definitions;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The tag under which the tests reach the values of a list's record directly, beside Systems. In
// tagged[kTag] the key is a pair of group and index: the group picks the field, the index the
// system.
constexpr OSType kTag = MakeOSType("QVSD");

// Family is set to 0 and the circuit fields keep the defaults of sSystem, which Row shows as panel
// -1, order -1, load 0, one pole, voltage -1 and both wires set. An id or number of -1 stands for
// "none yet" and lets Add_ provide it.
sSystem System(int32_t id, int32_t number, int32_t familyType, const char* name = "S") {
    sSystem system;
    system.id = id;
    system.number = number;
    system.family = 0;
    system.familyType = familyType;
    system.name = name;
    return system;
}

// Systems are compared as the text Row makes of them, so that one comparison covers twelve fields
// and a failure shows them side by side. The helpers either go through Systems or write the record
// past it, as an old drawing or a script would.
class SystemsTest : public DefinitionsFixture {
protected:
    // The base set-up runs first, so that the metric profile is set on top of what it prepares and
    // not the other way round.
    void SetUp() override {
        DefinitionsFixture::SetUp();
        GlobalSettings::SetProfile(eInstallationProfile_Metric);
    }

    // Range 1 numbers systems within their family type, range 0 over the whole list. Numbering
    // reads this choice when a system is added, so a test has to set it before Add_. The other
    // electrical settings go in as a new ElectricalSettings holds them.
    static void SetCircuitRange(int32_t range) {
        ElectricalSettings settings;
        settings.CircuitRange = range;
        settings.Update();
    }

    // The set folds the indexes away: a list of three systems with five fields has fifteen keys
    // and gives five groups. The handle is used without a check, so the discipline must be one
    // that has a list, which kDisciplineNone is not.
    std::set<int32_t> StoredGroups(MEP::eDiscipline discipline) {
        std::set<int32_t> groups;
        for (const auto& [key, value] : Systems::GetCreateRF_Systems(discipline)->tagged[kTag])
            groups.insert(key.first);
        return groups;
    }

    // Writes one field of one system straight into the record, without Systems taking part. The
    // group is the plain number counted from 1, which SerializerGroup turns into the stored key;
    // index is the place in the list, not the id.
    void Store(MCObjectHandle object, int16_t group, int32_t index, const TVariableBlock& value) {
        app.SDK().SetTaggedValue(object, kTag, SerializerGroup(group), index, value);
    }

    // Keeps the order of the list, so that comparing two results also compares the places of the
    // systems.
    static std::vector<std::string> Rows(const TSystems& systems) {
        std::vector<std::string> rows;
        for (const sSystem& system : systems)
            rows.push_back(Row(system));
        return rows;
    }

    // Each panel's circuits, each of them at its place in the panel's order, and each circuit by its id, as
    // they were found without decoding the others, against the whole list decoded.
    static void ExpectCircuitsAsDecoded() {
        // The reference: the whole list decoded afresh at each call, against which the lookups by
        // panel, by position and by id are measured.
        const TSystems all = Systems::Get(MEP::kElectrical);
        // Panel -1 is what a circuit on no panel holds, and 404 is a panel the tests put nothing
        // on, so that the empty result is checked as well.
        std::set<int32_t> panels{-1, 404};
        for (const sSystem& circuit : all)
            panels.insert(circuit.panelId);
        for (const int32_t panel : panels) {
            SCOPED_TRACE("panel " + std::to_string(panel));
            TSystems decoded;
            std::ranges::copy_if(all, std::back_inserter(decoded),
                                 [panel](const sSystem& circuit) { return circuit.panelId == panel; });
            // Compared before the sort below, as GetOnPanel gives the circuits in stored order
            // while GetOnPanelAt counts in the panel's order.
            EXPECT_EQ(Rows(Systems::GetOnPanel(panel)), Rows(decoded));
            // The sort has to be stable: circuits that compare equal, such as two without a panel
            // order of their own, must stay in stored order, and GetOnPanelAt has to agree with
            // that.
            std::ranges::stable_sort(decoded, sSystem::compareBySystemPanelOrder);
            ASSERT_EQ(Systems::CountOnPanel(panel), decoded.size());
            // Runs one step past the end on purpose. With two circuits it asks for positions 0, 1
            // and 2, and the last must give false; for an empty panel position 0 is already past
            // the end.
            for (size_t position = 0; position <= decoded.size(); ++position) {
                // Filled with values no circuit has, so that the comparison below also shows that
                // a failed lookup leaves the caller's system as it was.
                sSystem found = System(77, 77, 0, "untouched");
                const bool within = position < decoded.size();
                EXPECT_EQ(Systems::GetOnPanelAt(panel, position, found), within);
                EXPECT_EQ(Row(found), within ? Row(decoded[position]) : Row(System(77, 77, 0, "untouched")));
            }
        }
        // Counts how often an id occurs, since a script can give two circuits the same one and a
        // lookup by id then has no single right answer.
        std::map<int32_t, int> ids;
        for (const sSystem& circuit : all)
            ++ids[circuit.id];
        for (const sSystem& circuit : all) {
            sSystem found;
            if (ids[circuit.id] != 1)
                continue; // of twins, the one nearest before the place of the id
            EXPECT_TRUE(Systems::Get(MEP::kElectrical, circuit.id, found));
            EXPECT_EQ(Row(found), Row(circuit));
        }
        sSystem none = System(77, 77, 0, "untouched");
        EXPECT_FALSE(Systems::Get(MEP::kElectrical, 9999, none)) << "an id that is not stored gives none";
        EXPECT_EQ(none.name, "untouched");
    }
};

// The id is one above the highest stored, so a removed system's id in the middle is not used
// again, while the number fills the first gap from 1 up.
TEST_F(SystemsTest, ANewSystemTakesTheNextIdAndTheSmallestFreeNumber) {
    struct Case {
        const char* what;
        MEP::eDiscipline discipline;
        TSystems stored;
        int32_t circuitRange;
        int32_t familyType; // of the new system
        int32_t id;
        int32_t number;
    };
    // Traced for ducting: ids 0, 1 and 5 give 6, and numbers 1, 2 and 4 give 3. For circuits of
    // type 1 with numbers 1 and 2 in type 0 and 1 in type 1, range 1 looks at type 1 alone and
    // gives 2, while range 0 looks at the three together and gives 3.
    const Case cases[] = {
        {"the first system", MEP::kPiping, {}, 1, 0, 0, 1},
        {"numbers fill gaps", MEP::kDucting, {System(0, 1, 0), System(1, 2, 0), System(5, 4, 0)}, 0, 0, 6, 3},
        {"duplicates and unnumbered systems do no harm",
         MEP::kPiping,
         {System(0, 1, 0), System(1, 1, 0), System(2, 2, 0), System(3, 4, 0), System(4, -1, 0)},
         0,
         0,
         5,
         3},
        {"ids of -1 count as none", MEP::kPiping, {System(-1, 1, 0)}, 0, 0, 0, 2},
        {"circuits numbered per family type",
         MEP::kElectrical,
         {System(0, 1, 0), System(1, 2, 0), System(2, 1, 1)},
         1,
         1,
         3,
         2},
        {"circuits numbered over the discipline",
         MEP::kElectrical,
         {System(0, 1, 0), System(1, 2, 0), System(2, 1, 1)},
         0,
         1,
         3,
         3},
        {"the circuit range applies to every discipline",
         MEP::kPiping,
         {System(0, 1, 0), System(1, 2, 0), System(2, 1, 1)},
         1,
         1,
         3,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetCircuitRange(c.circuitRange);
        // Replaces the whole list, so that nothing of an earlier case of the same discipline
        // counts towards the id and number of this one.
        Systems::Save_(c.discipline, c.stored);
        sSystem added = System(-1, -1, c.familyType, "New");
        // The empty list makes Add_ count over the stored systems. It also writes the provided id
        // and number back into added, which the checks below rely on.
        Systems::Add_(c.discipline, added, {});
        EXPECT_EQ(added.id, c.id);
        EXPECT_EQ(added.number, c.number);
        ASSERT_EQ(Systems::Get(c.discipline).size(), c.stored.size() + 1);
        // A new system goes to the end of the list, whatever gap its number filled.
        EXPECT_EQ(Row(Systems::Get(c.discipline).back()), Row(added));
    }
}

TEST_F(SystemsTest, TheGivenListReplacesTheStoredOnes) {
    Systems::Save_(MEP::kPiping, {System(0, 1, 0), System(1, 2, 0)});
    sSystem system = System(-1, -1, 0);
    // The stored list would give id 2; the given one, with its single id 7, gives 8.
    Systems::ProvideSystemIndex(MEP::kPiping, system, {System(7, 5, 0)});
    // The stored numbers 1 and 2 would give 3; the given list holds 1 alone, so 2 is free.
    Systems::ProvideSystemNumber(MEP::kPiping, system, {System(7, 1, 0)});
    EXPECT_EQ(system.id, 8);
    EXPECT_EQ(system.number, 2);
}

TEST_F(SystemsTest, ASystemWithAnIdIsStoredUnchangedAndTheFirstOfAnIdIsEditedAndRemoved) {
    Systems::Save_(MEP::kPiping, {System(0, 1, 0, "A"), System(1, 2, 0, "B")});
    // Its id 0 is already in the list. As the id is not -1, Add_ provides neither id nor number,
    // and the list passed along has no effect: the twin is appended as it is.
    sSystem twin = System(0, 9, 3, "A twin");
    Systems::Add_(MEP::kPiping, twin, {System(5, 5, 5)});
    EXPECT_EQ(Row(twin), Row(System(0, 9, 3, "A twin")));

    // Shares its id with the first and the last system. The edit must replace the first one at its
    // place and leave the twin at the end alone.
    sSystem edited = System(0, 4, 2, "A edited");
    Systems::Edit_(MEP::kPiping, edited);
    EXPECT_THAT(Rows(Systems::Get(MEP::kPiping)),
                ElementsAre(Row(edited), Row(System(1, 2, 0, "B")), Row(System(0, 9, 3, "A twin"))));

    // Number 0 and the default name match no stored system, which shows that removal goes by the
    // id alone.
    Systems::Remove_(MEP::kPiping, System(0, 0, 0));
    EXPECT_THAT(Rows(Systems::Get(MEP::kPiping)),
                ElementsAre(Row(System(1, 2, 0, "B")), Row(System(0, 9, 3, "A twin"))))
        << "the list closes up; ids and numbers stay";
}

// Whatever numbers the systems had (gaps, twins, none), and whatever the numbering choice.
TEST_F(SystemsTest, NumberingInStoredOrderGivesOneToNAndKeepsEverythingElse) {
    // Per family type the four systems, of types 1, 2, 1 and 2, would get 1, 1, 2 and 2. The
    // expected 1, 2, 3 and 4 show that this choice plays no part here.
    SetCircuitRange(1);
    // Carries a panel and a voltage besides its name, so that a renumbering that dropped the
    // circuit values would be seen.
    sSystem circuit = System(4, 7, 2, "C");
    circuit.panelId = 12;
    circuit.voltage = 3;
    Systems::Save_(MEP::kElectrical,
                   {System(9, 3, 1, "A"), circuit, System(2, 3, 1, "B"), System(5, -1, 2, "D")});
    Systems::NumberInStoredOrder_(MEP::kElectrical);
    sSystem renumbered = circuit;
    renumbered.number = 2;
    EXPECT_THAT(Rows(Systems::Get(MEP::kElectrical)),
                ElementsAre(Row(System(9, 1, 1, "A")), Row(renumbered), Row(System(2, 3, 1, "B")),
                            Row(System(5, 4, 2, "D"))));

    // No pipe system is stored here: numbering an empty list must leave it empty.
    Systems::NumberInStoredOrder_(MEP::kPiping);
    EXPECT_THAT(Systems::Get(MEP::kPiping), IsEmpty());
}

TEST_F(SystemsTest, UnknownIdsRewriteTheListUnchanged) {
    Systems::Save_(MEP::kDucting, {System(0, 1, 0, "A"), System(1, 2, 0, "B")});
    const auto stored = Rows(Systems::Get(MEP::kDucting));
    // Id 9 is not in the list. An edit must not turn into an addition, and a removal must not take
    // a neighbour in its place.
    sSystem unknown = System(9, 9, 9, "Z");
    Systems::Edit_(MEP::kDucting, unknown);
    Systems::Remove_(MEP::kDucting, unknown);
    EXPECT_EQ(Rows(Systems::Get(MEP::kDucting)), stored);
}

TEST_F(SystemsTest, LookupsByFamilyTypeAndId) {
    Systems::Save_(MEP::kPiping, {System(0, 1, 7, "A"), System(1, 2, 3, "B"), System(2, 3, 7, "C")});
    // A family type of -1, passed as an unsigned long, means no filter and gives the three systems
    // back.
    EXPECT_EQ(Systems::Get(MEP::kPiping, static_cast<unsigned long>(-1)).size(), 3u);
    // With two arguments the number is a family type and the result a list in stored order; with a
    // third argument, as below, it is an id and the result a single system.
    EXPECT_THAT(Rows(Systems::Get(MEP::kPiping, 7ul)),
                ElementsAre(Row(System(0, 1, 7, "A")), Row(System(2, 3, 7, "C"))));
    EXPECT_THAT(Systems::Get(MEP::kPiping, 4ul), IsEmpty());

    sSystem found;
    EXPECT_TRUE(Systems::Get(MEP::kPiping, 1ul, found));
    EXPECT_EQ(found.name, "B");
    sSystem untouched = System(4, 4, 4, "keep");
    EXPECT_FALSE(Systems::Get(MEP::kPiping, 5ul, untouched));
    EXPECT_EQ(untouched.name, "keep");
}

// The id need not equal the place in the list: removals close the list up, and lists can be stored
// in whatever order. The lookup has to give the right system in both cases and must not mistake a
// neighbour for it.
TEST_F(SystemsTest, AnIdIsFoundWhereverTheListHoldsIt) {
    struct Case {
        const char* what;
        std::vector<int32_t> ids;
    };
    const Case cases[] = {
        {"each at the place of its id", {0, 1, 2, 3}},
        {"closed up after removals", {0, 2, 5, 6, 9}},
        {"out of order", {7, 3, 0, 12, 1}},
        {"one system far from its place", {40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TSystems systems;
        // Name and number are made from the id, so a system found at the wrong place betrays
        // itself: id 5 must come back as "S5" with number 6.
        for (int32_t id : c.ids)
            systems.push_back(System(id, id + 1, 0, ("S" + std::to_string(id)).c_str()));
        Systems::Save_(MEP::kDucting, systems);
        for (int32_t id : c.ids) {
            sSystem found;
            ASSERT_TRUE(Systems::Get(MEP::kDucting, static_cast<unsigned long>(id), found)) << id;
            EXPECT_EQ(found.name, TXString("S" + std::to_string(id)));
            EXPECT_EQ(found.number, id + 1);
        }
        // None of these is in a list above. Id 4 is one past the end of the first list, 41 one
        // past the lone 40, and -1 becomes a huge unsigned number in the cast.
        for (int32_t missing : {4, 8, 41, -1}) {
            sSystem untouched = System(99, 99, 0, "keep");
            EXPECT_FALSE(Systems::Get(MEP::kDucting, static_cast<unsigned long>(missing), untouched))
                << missing;
            EXPECT_EQ(untouched.name, "keep");
        }
    }
}

// Appending, editing and numbering keep what they need of the whole list between commands; whatever
// changed the list since (an undo, a script writing the record) is seen by the next command.
TEST_F(SystemsTest, AChangeOfTheListByUndoOrScriptIsSeenByTheNextCommand) {
    constexpr int32_t kPanel = 7;
    // Leaves the panel order at its default, so that A and B tie within the panel and their stored
    // order decides until a script writes group 7.
    const auto circuit = [](int32_t id, int32_t number, int32_t panelId, const char* name) {
        sSystem made = System(id, number, 0, name);
        made.panelId = panelId;
        return made;
    };
    const auto stored = [this](int16_t group, int32_t index, const TVariableBlock& value) {
        Store(Systems::GetCreateRF_ElectricalSystems(), group, index, value);
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        int32_t id;     // of the next new circuit
        int32_t number; // of the next new circuit
        size_t onPanel; // circuits on the panel before the new one
        bool bEdited;   // whether an edit of B finds it
    };
    // Before the change A has id 0 and number 1, B id 1 and number 2, both on panel 7, so the next
    // circuit gets id 2 and number 3. With A renumbered to 2, both hold 2 and number 1 is free
    // again. With B given id 0, the highest id is 0, the next is 1, and an edit of id 1 finds
    // nothing.
    const Case cases[] = {
        {"nothing else", [] {}, 2, 3, 2, true},
        {"B's addition undone", [this] { ASSERT_TRUE(Doc().UndoLastEvent()); }, 1, 2, 1, false},
        {"B moved to another panel and the move undone",
         [&] {
             // The move gets an event of its own, so that the undo takes back the move and not the
             // addition of B as well.
             InEvent([&] {
                 sSystem moved = circuit(1, 2, 9, "B");
                 Systems::Edit_(MEP::kElectrical, moved);
             });
             // Asks for the count while B is away, so that the answer is known before the undo
             // makes it out of date.
             ASSERT_EQ(Systems::CountOnPanel(kPanel), 1u);
             ASSERT_TRUE(Doc().UndoLastEvent());
         },
         2, 3, 2, true},
        {"a script renumbers A and takes it off the panel",
         [&] {
             stored(3, 0, TVariableBlock(int32_t(2)));
             stored(6, 0, TVariableBlock(int32_t(-1)));
         },
         2, 1, 1, true},
        {"a script appends C",
         [&] {
             // One value for each of groups 1 to 6: id 5, number 3 and the panel last. The second
             // is a filler, since group 2 takes the name instead. The groups from 7 on are not
             // written and read as defaults. The next circuit then gets id 6 and number 4.
             const int32_t values[] = {5, 0, 3, 0, 0, kPanel};
             for (int16_t group = 1; group <= 6; ++group)
                 stored(group, 2,
                        group == 2 ? TVariableBlock(TXString("C")) : TVariableBlock(values[group - 1]));
         },
         6, 4, 3, true},
        {"a script gives B the id of A", [&] { stored(1, 1, TVariableBlock(int32_t(0))); }, 1, 3, 2, false},
        {"a script puts B before A in the panel's order",
         [&] {
             // Group 7 is the panel's order: 5 for A and 2 for B puts B first in the panel, while
             // the stored list still begins with A.
             stored(7, 0, TVariableBlock(int32_t(5)));
             stored(7, 1, TVariableBlock(int32_t(2)));
         },
         2, 3, 2, true},
        {"the drawing saved and opened", [this] { Doc().Load(Doc().Save()); }, 2, 3, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InEvent([&] { Systems::Save_(MEP::kElectrical, {circuit(0, 1, kPanel, "A")}); });
        // Kept apart from the event that saves A, as the undo case takes back the last event and
        // must find A still there.
        InEvent([&] {
            sSystem b = circuit(-1, -1, kPanel, "B");
            Systems::Add_(MEP::kElectrical, b, {});
        });
        // Reads through each kind of lookup before the change too, so that whatever they keep
        // between calls is filled and would show if it were used after it.
        ExpectCircuitsAsDecoded();
        c.change();
        ExpectCircuitsAsDecoded();
        // Taken after the change, since the change itself may add or remove circuits; the edit and
        // the addition below are measured from here.
        const size_t count = Systems::Get(MEP::kElectrical).size();
        EXPECT_EQ(Systems::CountOnPanel(kPanel), c.onPanel);

        // Meant for B by its id 1. In the cases where id 1 is gone the edit must change nothing,
        // which the count of the new name and the unchanged size show.
        sSystem renamed = circuit(1, 2, kPanel, "B renamed");
        InEvent([&] { Systems::Edit_(MEP::kElectrical, renamed); });
        ExpectCircuitsAsDecoded();
        const TSystems edited = Systems::Get(MEP::kElectrical);
        EXPECT_EQ(std::ranges::count(edited, TXString("B renamed"), &sSystem::name), c.bEdited ? 1 : 0);
        EXPECT_EQ(edited.size(), count) << "an edit adds nothing";

        // Id and number must follow from the list as the change left it, not from what the
        // addition of B had left behind.
        sSystem added = circuit(-1, -1, kPanel, "New");
        InEvent([&] { Systems::Add_(MEP::kElectrical, added, {}); });
        EXPECT_EQ(added.id, c.id);
        EXPECT_EQ(added.number, c.number);
        ASSERT_EQ(Systems::Get(MEP::kElectrical).size(), count + 1);
        EXPECT_EQ(Row(Systems::Get(MEP::kElectrical).back()), Row(added));
        EXPECT_EQ(Systems::CountOnPanel(kPanel), c.onPanel + 1);
        ExpectCircuitsAsDecoded();
        InEvent([&] { Systems::Remove_(MEP::kElectrical, added); });
        ExpectCircuitsAsDecoded();
    }
}

TEST_F(SystemsTest, CircuitsKeepTheirElectricalValuesAndOtherListsNeverWriteThem) {
    // Gives each circuit field a value other than its default, so that a field that was not stored
    // or not read would stand out in the row.
    sSystem circuit = System(-1, -1, 2, "C-1");
    circuit.panelId = 12;
    circuit.panelOrder = 3;
    circuit.additionalLoad = 1500.5;
    circuit.numberOfPoles = 3;
    circuit.voltage = 2;
    circuit.groundWire = false;
    circuit.neutralWire = false;
    Systems::Add_(MEP::kElectrical, circuit, {});
    EXPECT_THAT(Rows(Systems::Get(MEP::kElectrical)), ElementsAre("0|0|2|1|C-1|12|3|1500.5|3|2|0|0"));
    // One group for each of the twelve fields of a row.
    EXPECT_EQ(StoredGroups(MEP::kElectrical).size(), 12u);
    TVariableBlock poles;
    ASSERT_TRUE(app.SDK().GetTaggedValue(Systems::GetCreateRF_ElectricalSystems(), kTag, SerializerGroup(9),
                                         0, poles));
    // The poles are stored as an unsigned 64-bit value. The type is part of the stored form, as a
    // value of a wrong type ends the reading at its entry.
    EXPECT_EQ(poles.GetType(), TVariableBlock::kUInt64);

    // The copy already has id 0 and number 1 from the electrical list, so it goes into the pipe
    // list unchanged. It also carries circuit values, which must not reach that list.
    sSystem pipe = circuit;
    Systems::Add_(MEP::kPiping, pipe, {});
    // Editing writes the list too, so it is checked along with adding.
    Systems::Edit_(MEP::kPiping, pipe);
    EXPECT_THAT(StoredGroups(MEP::kPiping),
                ElementsAre(SerializerGroup(1), SerializerGroup(2), SerializerGroup(3), SerializerGroup(4),
                            SerializerGroup(5)));
    EXPECT_THAT(Rows(Systems::Get(MEP::kPiping)), ElementsAre("0|0|2|1|C-1|-1|-1|0|1|-1|1|1"))
        << "read back with the defaults of the circuit values";
}

TEST_F(SystemsTest, AnOldCircuitListWithoutTheCircuitGroupsKeepsItsCircuits) {
    // Writes groups 1 to 5 alone, the ones the lists of pipes and ducts have as well. The circuit
    // fields must then read as defaults and not end the reading.
    MCObjectHandle format = Systems::GetCreateRF_ElectricalSystems();
    for (int32_t index = 0; index < 2; ++index) {
        Store(format, 1, index, TVariableBlock(int32_t(index)));
        Store(format, 2, index, TVariableBlock(TXString::Format("Old %d", index)));
        Store(format, 3, index, TVariableBlock(int32_t(index + 1)));
        Store(format, 4, index, TVariableBlock(int32_t(0)));
        Store(format, 5, index, TVariableBlock(int32_t(0)));
    }
    EXPECT_THAT(Rows(Systems::Get(MEP::kElectrical)),
                ElementsAre("0|0|0|1|Old 0|-1|-1|0|1|-1|1|1", "1|0|0|2|Old 1|-1|-1|0|1|-1|1|1"));

    sSystem added = System(-1, -1, 0, "New");
    // The new circuit has twelve groups where the two before it have five; the list must still
    // read to its end afterwards.
    Systems::Add_(MEP::kElectrical, added, {});
    EXPECT_EQ(added.id, 2);
    EXPECT_EQ(added.number, 3);
    EXPECT_EQ(Systems::Get(MEP::kElectrical).size(), 3u);
}

TEST_F(SystemsTest, ReadingStopsAtTheFirstEntryThatCannotBeRead) {
    struct Case {
        const char* what;
        MEP::eDiscipline discipline;
        // Groups 2 and 3 hold name and number, group 9 the poles. Entry 1 is the middle one of
        // three, so entry 2 is intact and still must not be read.
        int16_t group; // of entry 1
        TVariableBlock value;
    };
    const Case cases[] = {
        {"a number missing", MEP::kPiping, 3, TVariableBlock()},
        {"a name of another type", MEP::kDucting, 2, TVariableBlock(int32_t(4))},
        {"a circuit value of another type", MEP::kElectrical, 9, TVariableBlock(TXString("three"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Systems::Save_(c.discipline, {System(0, 1, 0, "A"), System(1, 2, 0, "B"), System(2, 3, 0, "C")});
        MCObjectHandle format = Systems::GetCreateRF_Systems(c.discipline);
        // An empty value in a case stands for a missing one: the key is erased, as storing an
        // empty value would be another kind of damage.
        if (c.value.GetType() == TVariableBlock::kEmpty)
            format->tagged[kTag].erase({SerializerGroup(c.group), 1});
        else
            Store(format, c.group, 1, c.value);
        const TSystems loaded = Systems::Get(c.discipline);
        ASSERT_EQ(loaded.size(), 1u);
        EXPECT_EQ(loaded[0].name, "A");
    }
}

TEST_F(SystemsTest, SuggestedNamesCountFromOneAmongTheSystemsOfTheFamilyType) {
    sFamilyType hotWater;
    hotWater.name = "Hot water";
    hotWater.abbreviation = "HW";
    hotWater.family = MEP::Piping::kFamilyDomesticHotWater;
    // Comes before the systems below, which take the id of this type.
    FamilyTypes::Add(MEP::kPiping, hotWater);
    // Of the type's names only "hw 1" and "HW 3" take a count: "HW 02" has a leading zero, "HW 2x" no count,
    // and "HW 2" is of another type.
    Systems::Save_(MEP::kPiping, {System(0, 1, hotWater.id, "hw 1"), System(1, 1, 0, "HW 2"),
                                  System(2, 2, hotWater.id, "HW 02"), System(3, 3, hotWater.id, "HW 2x"),
                                  System(4, 4, hotWater.id, "HW 3")});

    struct Case {
        const char* what;
        int32_t family;
        int32_t familyType;
        bool suggested;
        std::string name;
    };
    // For hot water, "hw 1" takes count 1 and "HW 3" takes 3, so "HW 2" is the first free name.
    // The third case asks with family 0 for a type of the hot water family, which must not be
    // taken for a match.
    const Case cases[] = {
        {"the abbreviation is the stem; names compare without regard to case", hotWater.family, hotWater.id,
         true, "HW 2"},
        {"without an abbreviation the name is the stem", 0, 0, true,
         Text("PipeFamily_HydronicSupply") + " 1"},
        {"a type of another family is no type", 0, hotWater.id, false, "unchanged"},
        {"no family type", 0, -1, false, "unchanged"},
    };
    for (const Case& c : cases) {
        // The name is a marker: where nothing can be suggested it must still be there afterwards.
        sSystem system = System(-1, -1, c.familyType, "unchanged");
        system.family = c.family;
        EXPECT_EQ(Systems::SuggestName(MEP::kPiping, system), c.suggested) << c.what;
        EXPECT_EQ(system.name.GetStdString(), c.name) << c.what;
    }
}

TEST_F(SystemsTest, TheDisplayTextNamesSystemTypeAndFamilyOrPromptsForASystem) {
    sSystem valid = System(0, 1, 1, "HR-1");
    valid.family = MEP::Piping::kFamilyHydronicReturn;
    EXPECT_EQ(Systems::GetSystemString(MEP::kPiping, valid).GetStdString(),
              "[PARAM_SYSTEM]: HR-1 | [PARAM_FAMILYTYPE]: [PipeFamily_HydronicReturn] | [PARAM_FAMILY]: "
              "[PipeFamily_HydronicReturn]");

    struct Case {
        MEP::eDiscipline discipline;
        std::string prompt;
    };
    const Case cases[] = {
        {MEP::kPiping, Text("SelectSystem")},
        {MEP::kDucting, Text("SelectSystem")},
        {MEP::kElectrical, Text("SelectkDis_Electrical")},
        {MEP::kDisciplineNone, ""},
    };
    for (const Case& c : cases) {
        // Type and family stay valid, so the empty name alone must bring the prompt.
        sSystem unnamed = valid;
        unnamed.name.Clear();
        EXPECT_EQ(Systems::GetSystemString(c.discipline, unnamed).GetStdString(), c.prompt) << c.discipline;
        sSystem none;
        EXPECT_EQ(Systems::GetSystemString(c.discipline, none).GetStdString(), c.prompt) << c.discipline;
    }
}

TEST_F(SystemsTest, EachSystemMayHaveASettingsFormatThatOutlivesIt) {
    // The id 4 is also the end of the format's name, which is how the settings are found again for
    // a system.
    Systems::Save_(MEP::kElectrical, {System(4, 1, 0)});
    MCObjectHandle settings = Systems::GetCreateRF_SystemSettings(MEP::kElectrical, 4);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings, Doc().Find("SSettings_Electrical_4"));
    EXPECT_THAT(FieldsOf(settings), IsEmpty());
    EXPECT_EQ(VisibilityOf(Doc(), settings), false);
    // A second call gives the same format back and makes no other.
    EXPECT_EQ(Systems::GetCreateRF_SystemSettings(MEP::kElectrical, 4), settings);

    Systems::Remove_(MEP::kElectrical, System(4, 1, 0));
    EXPECT_EQ(Doc().Find("SSettings_Electrical_4"), settings);
    // No pipe system with id 4 is stored, and the format is made all the same. It differs from the
    // electrical one by the discipline in its name.
    MCObjectHandle piping = Systems::GetCreateRF_SystemSettings(MEP::kPiping, 4);
    EXPECT_EQ(piping, Doc().Find("SSettings_Piping_4"));
    MCObjectHandle ducting = Systems::GetCreateRF_SystemSettings(MEP::kDucting, 7);
    EXPECT_EQ(ducting, Doc().Find("SSettings_Ducting_7"));
    EXPECT_NE(ducting, nullptr);
    EXPECT_EQ(Systems::GetCreateRF_SystemSettings(MEP::kDisciplineNone, 4), nullptr);
}

TEST_F(SystemsTest, AnotherDisciplineHasNoSystems) {
    // The saved drawing as a whole is compared at the end, so that a format made by the way would
    // be noticed and not just a changed list.
    const auto before = Doc().Save();
    sSystem system = System(-1, -1, 0);
    Systems::Add_(MEP::kDisciplineNone, system, {});
    EXPECT_EQ(system.id, -1);
    Systems::Edit_(MEP::kDisciplineNone, system);
    Systems::Remove_(MEP::kDisciplineNone, system);
    Systems::Save_(MEP::kDisciplineNone, {system});
    EXPECT_THAT(Systems::Get(MEP::kDisciplineNone), IsEmpty());
    EXPECT_EQ(Systems::GetCreateRF_Systems(MEP::kDisciplineNone), nullptr);
    EXPECT_EQ(Doc().Save(), before);
}

// Reading the systems of a drawing that has none makes no format: a dialog listing them, before the event
// of what the user then chooses, leaves the drawing as it was.
TEST_F(SystemsTest, ReadingADrawingWithoutSystemsMakesNoFormat) {
    const auto before = Doc().Save();
    sSystem found;
    for (const MEP::eDiscipline discipline : {MEP::kPiping, MEP::kDucting, MEP::kElectrical}) {
        EXPECT_THAT(Systems::Get(discipline), IsEmpty());
        // The first call asks for a family type, the next one for an id; both must cope with a
        // list that does not exist.
        EXPECT_THAT(Systems::Get(discipline, 0ul), IsEmpty());
        EXPECT_FALSE(Systems::Get(discipline, 1ul, found));
    }
    EXPECT_EQ(Systems::PolesOutsideRange(1), std::nullopt);
    EXPECT_EQ(Doc().Save(), before);
}

TEST_F(SystemsTest, ANameTakenByAnotherKindCarriesTheList) {
    // A symbol already has the name the duct list would use. The list must go onto that object, as
    // a name can lead to one object, and be read back from there.
    HostObject* symbol = Doc().CreateSymbolDefinition("Systems_Ducting");
    sSystem system = System(-1, -1, 0, "Supply 1");
    Systems::Add_(MEP::kDucting, system, {});
    EXPECT_EQ(Systems::GetCreateRF_Systems(MEP::kDucting), symbol);
    EXPECT_THAT(Rows(Systems::Get(MEP::kDucting)), ElementsAre(Row(system)));
}

} // namespace

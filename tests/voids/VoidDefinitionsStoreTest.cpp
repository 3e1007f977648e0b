// The document's void definitions and mappings on the hidden record "VoidSettings": the rows they are kept
// in, what a read makes of a store (a gap passed over, mappings of one name, a mapping without entries), the
// rows after a gap kept through a rewrite and a reopening, the order of
// definitions grouped by discipline, and the undo event that the caller, not the store, records into.

#include "VoidDefinitionExamples.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "support/HostFixture.h"
#include "support/SerializerGroup.h"
#include "voids/VoidDefinitions.h"
#include "voids/VoidMappings.h"
#include "voids/VoidSettings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace VWFC::Definitions;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each tag keeps one of the two stores apart on the same record. Inside a tag a value is found by
// a pair: the group of its field, then its row, counted from 0.
constexpr OSType kStoresDefinitionsTag = MakeOSType("QVVD");
constexpr OSType kStoresMappingsTag = MakeOSType("QVVM");

std::vector<std::string> StoresNames(const std::vector<sVoidDefinition>& definitions) {
    std::vector<std::string> names;
    for (const sVoidDefinition& definition : definitions)
        names.push_back(definition.name.GetStdString());
    return names;
}

// The tests write through Save and Set, then either read back through Loaded and Read or go
// straight to the raw values through Stored, which lets them take out a single value and so make a
// gap.
class VoidDefinitionStores : public HostFixture {
protected:
    Standin::Document& Doc() { return app.Doc(); }
    // Looked up by name at each call, so no handle is carried across the reload of the document in
    // the reopening test.
    static MCObjectHandle Record() { return gSDK->GetNamedObject("VoidSettings"); }
    // Returns a reference, so an erase on it changes the record itself. The record is dereferenced
    // unchecked: call this after a Save or Set, as the tests here do.
    static Standin::TaggedValues& Stored(OSType tag) { return Record()->tagged[tag]; }

    // Load appends to the list it is given, so a new list is used here to show the store's content
    // alone. Its result is dropped; a test that needs it calls Load directly.
    std::vector<sVoidDefinition> Loaded() {
        std::vector<sVoidDefinition> definitions;
        CVoidDefinitions::Load(definitions);
        return definitions;
    }
    std::vector<sVoidMap> Read() {
        std::vector<sVoidMap> mappings;
        CVoidMappings::Get(mappings);
        return mappings;
    }
};

TEST_F(VoidDefinitionStores, ADefinitionKeepsItsTenValuesInOneRowWithThreeOfThemIn16Bits) {
    sVoidDefinition slabs = VoidDefinitionSelecting("Slabs", 86, 5, "Slab");
    slabs.filterKind = 1;
    slabs.scriptName = "PickSlabs";
    slabs.value = "Concrete";
    slabs.fieldName = "Material";
    slabs.recordName = "Slab data";
    // Saved ahead of the slabs, so it takes row 0 and the slabs' values are looked for in row 1.
    const sVoidDefinition walls = VoidDefinitionSelecting("Walls", 68, 4);
    CVoidDefinitions::Save({walls, slabs});

    const auto g = SerializerGroup;
    const Standin::TaggedValues& stored = Stored(kStoresDefinitionsTag);
    // Two rows of ten values. The walls leave five fields unset and still fill ten places, so an
    // unset field is stored too and does not count as a gap.
    EXPECT_EQ(stored.size(), 20u);
    EXPECT_EQ(stored.at({g(1), 1}), TVariableBlock(slabs.identifier));
    EXPECT_EQ(stored.at({g(2), 1}), TVariableBlock(TXString("Slabs")));
    // The expected block is built from an explicit int16_t, as are those of the discipline and the
    // filter kind below, although the discipline is handed over as an int32_t. Without the cast a
    // plain 86 would be an int.
    EXPECT_EQ(stored.at({g(3), 1}), TVariableBlock(int16_t(86)));
    EXPECT_EQ(stored.at({g(4), 1}), TVariableBlock(TXString("Slab")));
    EXPECT_EQ(stored.at({g(5), 1}), TVariableBlock(int16_t(5)));
    EXPECT_EQ(stored.at({g(6), 1}), TVariableBlock(TXString("Concrete")));
    EXPECT_EQ(stored.at({g(7), 1}), TVariableBlock(TXString("Material")));
    EXPECT_EQ(stored.at({g(8), 1}), TVariableBlock(TXString("Slab data")));
    EXPECT_EQ(stored.at({g(9), 1}), TVariableBlock(int16_t(1)));
    EXPECT_EQ(stored.at({g(10), 1}), TVariableBlock(TXString("PickSlabs")));

    // One entry is there before the load, so the two stored definitions must land at 1 and 2 and
    // leave it in place.
    std::vector<sVoidDefinition> read(1);
    read[0].name = "kept";
    EXPECT_TRUE(CVoidDefinitions::Load(read));
    ASSERT_EQ(read.size(), 3u) << "appended to what the list held";
    EXPECT_EQ(read[1], walls);
    EXPECT_EQ(read[2], slabs);
}

TEST_F(VoidDefinitionStores, ADefaultDefinitionSelectsNothingYetAndHasAnIdentifierOfItsOwn) {
    const sVoidDefinition first;
    const sVoidDefinition second;
    EXPECT_EQ(first.objectType, -1);
    EXPECT_EQ(first.discipline, 0);
    EXPECT_EQ(first.filterKind, 0);
    // 32 hexadecimal digits, 4 hyphens and 2 braces make 38 characters.
    EXPECT_EQ(first.identifier.GetStdString().size(), 38u) << "a braced UUID";
    EXPECT_NE(first.identifier, second.identifier);
}

TEST_F(VoidDefinitionStores, AGapInTheDefinitionsIsPassedOverAndAnEmptyStoreGivesNone) {
    std::vector<sVoidDefinition> none;
    EXPECT_FALSE(CVoidDefinitions::Load(none));
    EXPECT_THAT(none, IsEmpty());

    CVoidDefinitions::Save({VoidDefinitionSelecting("Walls", 68, 4), VoidDefinitionSelecting("Slabs", 86, 5),
                            VoidDefinitionSelecting("Ducts", 86, 2)});
    // One missing value drops the whole row: Slabs, in row 1, is lost although its other nine
    // values remain. The read must still go on to row 2, or Ducts would be lost with it.
    Stored(kStoresDefinitionsTag).erase({SerializerGroup(7), 1});
    EXPECT_THAT(StoresNames(Loaded()), ElementsAre("Walls", "Ducts"));

    CVoidDefinitions::Save({});
    EXPECT_THAT(Stored(kStoresDefinitionsTag), IsEmpty()) << "the store is emptied";
    EXPECT_THAT(Loaded(), IsEmpty());
}

TEST_F(VoidDefinitionStores, AMappingIsOneRowAnEntryHostsFirst) {
    const sVoidMap building{"Building", {"{WALLS}", "{SLABS}"}, {"{DUCTS}"}};
    CVoidMappings::Set({building});

    const auto g = SerializerGroup;
    const Standin::TaggedValues& stored = Stored(kStoresMappingsTag);
    EXPECT_EQ(stored.size(), 9u) << "three rows of three values";
    // The expected rows in order: the hosts take rows 0 and 1, the colliders follow in row 2, and
    // the flag tells the two kinds apart when read.
    const struct {
        bool host;
        const char* definition;
    } rows[] = {{true, "{WALLS}"}, {true, "{SLABS}"}, {false, "{DUCTS}"}};
    for (int32_t row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(stored.at({g(1), row}), TVariableBlock(TXString("Building")));
        EXPECT_EQ(stored.at({g(3), row}), TVariableBlock(rows[row].host));
        EXPECT_EQ(stored.at({g(2), row}), TVariableBlock(TXString(rows[row].definition)));
    }
    EXPECT_THAT(Read(), ElementsAre(building));
}

// The name of a mapping is kept in the rows of its entries. No entries means no row, hence nothing
// to read the name from; two mappings of one name have rows that cannot be told apart.
TEST_F(VoidDefinitionStores, MappingsOfOneNameReadBackAsOneAndAMappingWithoutEntriesIsLost) {
    const struct {
        const char* name;
        std::vector<sVoidMap> set;
        std::vector<sVoidMap> read;
    } cases[] = {
        {"one name twice",
         {{"Building", {"{WALLS}"}, {"{DUCTS}"}},
          {"Roof", {"{SLABS}"}, {}},
          {"Building", {"{SLABS}"}, {"{PIPES}"}}},
         {{"Building", {"{WALLS}", "{SLABS}"}, {"{DUCTS}", "{PIPES}"}}, {"Roof", {"{SLABS}"}, {}}}},
        {"without entries", {{"Empty", {}, {}}, {"Shafts", {}, {"{PIPES}"}}}, {{"Shafts", {}, {"{PIPES}"}}}},
        {"none", {}, {}},
    };
    // The store is not cleared between cases: Set replaces what the case before left, and the last
    // case relies on that to find it empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CVoidMappings::Set(c.set);
        std::vector<sVoidMap> mappings;
        EXPECT_EQ(CVoidMappings::Get(mappings), !c.read.empty());
        EXPECT_EQ(mappings, c.read);
    }
}

TEST_F(VoidDefinitionStores, ReadMappingsJoinTheListGivenAndAGapIsPassedOver) {
    CVoidMappings::Set({{"Building", {"{WALLS}"}, {"{DUCTS}", "{PIPES}"}}, {"Roof", {"{SLABS}"}, {}}});
    // Row 0 is Building's host, rows 1 and 2 its colliders and row 3 the host of Roof. Erasing the
    // flag of row 2 therefore loses {PIPES} and nothing else.
    Stored(kStoresMappingsTag).erase({SerializerGroup(3), 2});

    // Listed in the opposite order to the store, to show that entries join by name, come after
    // those already there and leave the order of the list as it was.
    std::vector<sVoidMap> mappings{{"Roof", {"{OLD}"}, {}}, {"Building", {}, {"{FIRST}"}}};
    EXPECT_TRUE(CVoidMappings::Get(mappings));
    EXPECT_THAT(mappings, ElementsAre(sVoidMap{"Roof", {"{OLD}", "{SLABS}"}, {}},
                                      sVoidMap{"Building", {"{WALLS}"}, {"{FIRST}", "{DUCTS}"}}))
        << "only the row without its flag is left out";
}

// The manage-voids dialog reads both stores and writes them back when confirmed: every row after a gap is
// there when the drawing is opened again.
TEST_F(VoidDefinitionStores, RowsAfterAGapSurviveTheRewriteAndAReopening) {
    CVoidDefinitions::Save({VoidDefinitionSelecting("Walls", 68, 4), VoidDefinitionSelecting("Slabs", 86, 5),
                            VoidDefinitionSelecting("Ducts", 86, 2)});
    CVoidMappings::Set({{"Building", {"{WALLS}", "{SLABS}"}, {"{DUCTS}"}}, {"Roof", {"{SLABS}"}, {}}});
    // The gap is in the very first row, so a read that stopped at a gap would give nothing and the
    // rewrite would then empty the store.
    Stored(kStoresDefinitionsTag).erase({SerializerGroup(2), 0});
    // Row 1 is the host {SLABS} of Building; the {SLABS} of Roof is in row 3 and stays.
    Stored(kStoresMappingsTag).erase({SerializerGroup(1), 1});

    // The store is read in full before Save starts to replace it, as the argument is evaluated
    // first.
    CVoidDefinitions::Save(Loaded());
    CVoidMappings::Set(Read());
    Doc().Load(nlohmann::json::parse(Doc().Save().dump()));

    EXPECT_THAT(StoresNames(Loaded()), ElementsAre("Slabs", "Ducts"));
    EXPECT_THAT(Read(), ElementsAre(sVoidMap{"Building", {"{WALLS}"}, {"{DUCTS}"}},
                                    sVoidMap{"Roof", {"{SLABS}"}, {}}));
    // Four rows made 12 values, the erased one left 11, and the three rows that could be read are
    // written as 9.
    EXPECT_EQ(Stored(kStoresMappingsTag).size(), 9u) << "rewritten without the gap";
}

TEST_F(VoidDefinitionStores, StoringRecordsNothingOfItsOwnTheCallerRecordsTheRecord) {
    // Stored before either event, so that the record exists when the second event adds it.
    CVoidDefinitions::Save({VoidDefinitionSelecting("Walls", 68, 4)});
    CVoidMappings::Set({{"Building", {"{WALLS}"}, {"{DUCTS}"}}});
    {
        CUndoSupport event(21, "Manage Voids");
        CVoidDefinitions::Save({VoidDefinitionSelecting("Slabs", 86, 5)});
        CVoidMappings::Set({});
        // Checked inside the block, while the event is still open.
        EXPECT_THAT(Doc().Journal().OpenEvents().back().records, IsEmpty());
    }
    {
        CUndoSupport event(21, "Manage Voids");
        // Added before the two writes, so the event holds the record as it was ahead of them.
        event.AddBothSwapObject(Record());
        CVoidDefinitions::Save({VoidDefinitionSelecting("Ducts", 86, 2)});
        CVoidMappings::Set({{"Shafts", {}, {"{PIPES}"}}});
        event.SetState(false);
    }
    // Walls became Slabs in the first event, which stands, and Ducts in the second, which is taken
    // back: Slabs is left, with the empty mappings of the first event.
    EXPECT_THAT(StoresNames(Loaded()), ElementsAre("Slabs")) << "the caller's record undoes both stores";
    EXPECT_THAT(Read(), IsEmpty());
}

TEST_F(VoidDefinitionStores, DefinitionsSortByTheirDisciplinesNameFirstThenByName) {
    std::vector<sVoidDefinition> definitions{
        VoidDefinitionSelecting("Aardvark", 86, 5), VoidDefinitionSelecting("Zinc", 68, 4),
        VoidDefinitionSelecting("Ducts", 86, 2),    VoidDefinitionSelecting("Beams", 86, 4),
        VoidDefinitionSelecting("Misc", 86, 0),     VoidDefinitionSelecting("Pipes", 86, 1),
        VoidDefinitionSelecting("Cables", 86, 3),   VoidDefinitionSelecting("Another", 86, 5)};
    // The order follows the discipline's name, not its number: 4, 3, 2, 0, 1, 5. Aardvark, first
    // by its own name, comes seventh because its discipline 5 is last. The sort is not stable, so
    // the comparison itself must settle ties by name, as with Beams before Zinc.
    std::ranges::sort(definitions, sVoidDefinition::SortUsingDiscipline);
    // Architectural, Electrical, Mechanical, Other, Plumbing, Structural.
    EXPECT_THAT(StoresNames(definitions),
                ElementsAre("Beams", "Zinc", "Cables", "Ducts", "Misc", "Pipes", "Aardvark", "Another"));
}

} // namespace

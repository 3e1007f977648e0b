// Insulations and linings of the piping and ducting disciplines: numbering of new entries (insulation ids
// are never used twice, the id of the lining added last is free again after it is removed), the fields they
// are kept in, listing by name, editing with and without ranges, and formats that are missing, damaged or
// blocked by another object.

#include "definitions/Insulation.h"
#include "definitions/Lining.h"
#include "support/FieldList.h"
#include "support/HostFixture.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace VWFC::Definitions;
using ::testing::ElementsAre;
using Listed = std::vector<std::pair<int32_t, std::string>>;

// Insulations and linings seen through the same three operations.
struct Kind {
    // Shown in the trace of a failing case, since the same checks run for both kinds.
    const char* label;
    // The name of the piping format, so tests that use it have to work with the piping discipline.
    const char* format;
    // Returns the id the entry holds after adding. It stays -1 when the entry was not taken.
    std::function<int32_t(MEP::eDiscipline, const char*)> add;
    std::function<void(MEP::eDiscipline, int32_t)> remove;
    std::function<Listed(MEP::eDiscipline)> listed;
};

// Adapts the insulation calls to the common operations. Class and ranges are left out because the
// tests that go through Kind look at ids, names and blocked formats.
const Kind kInsulation{"insulation", "Piping_Insulation",
                       [](MEP::eDiscipline discipline, const char* name) {
                           // Add takes the struct by reference and writes the new id into it,
                           // which is why a named variable is needed and why its id can be
                           // returned below.
                           sInsulation insulation{-1, name, -1};
                           TInsulationRanges none;
                           Insulation::Add(discipline, insulation, none);
                           return insulation.id;
                       },
                       [](MEP::eDiscipline discipline, int32_t id) {
                           // The id is enough to find the entry to remove, so the name stays empty
                           // here.
                           sInsulation insulation{id, "", -1};
                           Insulation::Remove(discipline, insulation);
                       },
                       [](MEP::eDiscipline discipline) {
                           Listed listed;
                           for (const sInsulation& insulation : Insulation::Get(discipline))
                               listed.emplace_back(insulation.id, insulation.name.GetStdString());
                           return listed;
                       }};

// The counterpart for linings. It differs by the roughness in the struct and by the name of the
// listing call, so the tests can run both kinds through the same steps.
const Kind kLining{"lining", "Piping_Lining",
                   [](MEP::eDiscipline discipline, const char* name) {
                       sLining lining{-1, name, -1, 0.0};
                       TInsulationRanges none;
                       Lining::Add(discipline, lining, none);
                       return lining.id;
                   },
                   [](MEP::eDiscipline discipline, int32_t id) {
                       sLining lining{id, "", -1, 0.0};
                       Lining::Remove(discipline, lining);
                   },
                   [](MEP::eDiscipline discipline) {
                       Listed listed;
                       for (const sLining& lining : Lining::GetLinings(discipline))
                           listed.emplace_back(lining.id, lining.name.GetStdString());
                       return listed;
                   }};

// A step adds a named entry (expecting an id per kind) or removes an id.
struct Step {
    // Null marks a removal, and the two ids then name the entry to remove instead of the id
    // expected from adding.
    const char* add;
    int32_t insulationId; // the id the insulation added gets, or the id removed
    // Kept apart from the insulation id because the two kinds number differently after a removal.
    int32_t liningId;
};

struct NumberingCase {
    const char* label;
    std::vector<Step> steps;
    // In the order of the listing, which is by name and not by id.
    Listed insulations; // listed at the end
    Listed linings;
};

// In "removing from the end twice", A and B get 1 and 2 and are both removed. C then becomes
// insulation 3, because removed insulations keep their numbers taken, but lining 1, because no
// lining is left to count on from. In the case with the middle entry removed both kinds give D the
// id 4, since C still holds 3.
const std::vector<NumberingCase> kNumberingCases = {
    {"the first entry gets 1", {{"Foam", 1, 1}}, {{1, "Foam"}}, {{1, "Foam"}}},
    {"removing the only entry",
     {{"Foam", 1, 1}, {nullptr, 1, 1}, {"Felt", 2, 1}},
     {{2, "Felt"}},
     {{1, "Felt"}}},
    {"removing the entry added last",
     {{"A", 1, 1}, {"B", 2, 2}, {"C", 3, 3}, {nullptr, 3, 3}, {"D", 4, 3}},
     {{1, "A"}, {2, "B"}, {4, "D"}},
     {{1, "A"}, {2, "B"}, {3, "D"}}},
    {"removing an entry in the middle",
     {{"A", 1, 1}, {"B", 2, 2}, {"C", 3, 3}, {nullptr, 2, 2}, {"D", 4, 4}},
     {{1, "A"}, {3, "C"}, {4, "D"}},
     {{1, "A"}, {3, "C"}, {4, "D"}}},
    {"removing from the end twice",
     {{"A", 1, 1}, {"B", 2, 2}, {nullptr, 2, 2}, {nullptr, 1, 1}, {"C", 3, 1}},
     {{3, "C"}},
     {{1, "C"}}},
    {"removing an id that is not there",
     {{"A", 1, 1}, {nullptr, 7, 7}, {"B", 2, 2}},
     {{1, "A"}, {2, "B"}},
     {{1, "A"}, {2, "B"}}},
};

class InsulationLiningTest : public HostFixture {
protected:
    Standin::Document& Doc() { return app.Doc(); }
};

TEST_F(InsulationLiningTest, IdsFollowTheNumberingOfEachKind) {
    for (const NumberingCase& numbering : kNumberingCases) {
        // The loop goes over the addresses of the two constants, so that comparing the pointer
        // with &kLining below tells which expectations apply.
        for (const Kind* kind : {&kInsulation, &kLining}) {
            SCOPED_TRACE(std::string(numbering.label) + ", " + kind->label);
            // Each kind starts every case in a blank drawing. Otherwise the numbering would go on
            // from the entries of the case before.
            Doc().Load(Standin::Document().Save());
            const bool lining = kind == &kLining;
            for (const Step& step : numbering.steps) {
                const int32_t id = lining ? step.liningId : step.insulationId;
                if (step.add) {
                    EXPECT_EQ(kind->add(MEP::kPiping, step.add), id) << "adding " << step.add;
                } else {
                    // Removing reports nothing, so its effect shows in the ids given afterwards
                    // and in the final listing. Id 7 in the last case must leave both unchanged.
                    kind->remove(MEP::kPiping, id);
                }
            }
            EXPECT_EQ(kind->listed(MEP::kPiping), lining ? numbering.linings : numbering.insulations);
        }
    }
}

TEST_F(InsulationLiningTest, InsulationsKeepNameAndClassInAHiddenFieldPair) {
    sInsulation foam{-1, "Foam", 3};
    sInsulation felt{-1, "Felt", -1};
    TInsulationRanges none;
    Insulation::Add(MEP::kDucting, foam, none);
    Insulation::Add(MEP::kDucting, felt, none);
    // The first entry is removed while a later one exists, so the format shows how a removed pair
    // and a remaining pair look side by side.
    Insulation::Remove(MEP::kDucting, foam);

    const HostObject* format = Doc().Find("Ducting_Insulation");
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(VisibilityOf(Doc(), format), false);
    // Removing empties the name and sets the class to -1 but leaves both fields in place. The
    // field "1" that remains is what keeps the number 1 from being given out again.
    EXPECT_THAT(FieldsOf(format), ElementsAre(FieldRow{"1", 4, ""}, FieldRow{"1_CLASS", 1, "-1"},
                                              FieldRow{"2", 4, "Felt"}, FieldRow{"2_CLASS", 1, "-1"}));
    EXPECT_EQ(Doc().Find("Piping_Insulation"), nullptr) << "each discipline has its own format";
}

TEST_F(InsulationLiningTest, LiningsKeepNameClassAndRoughnessInAHiddenFieldTriple) {
    sLining rubber{-1, "Rubber", 2, 0.15};
    sLining felt{-1, "Felt", -1, 3.0};
    TInsulationRanges none;
    Lining::Add(MEP::kDucting, rubber, none);
    Lining::Add(MEP::kDucting, felt, none);
    // Unlike an insulation, a removed lining loses its three fields, so nothing of number 1
    // remains in the format.
    Lining::Remove(MEP::kDucting, rubber);

    const HostObject* format = Doc().Find("Ducting_Lining");
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(VisibilityOf(Doc(), format), false);
    // The lining keeps its id 2 although its group is now the first one: the id comes from the
    // field names and not from the position.
    EXPECT_THAT(FieldsOf(format), ElementsAre(FieldRow{"2", 4, "Felt"}, FieldRow{"2_CLASS", 1, "-1"},
                                              FieldRow{"2_ROUGHNESS", 3, "3"}));
    // Read back through the lookup as well, to show that the text "3" in the field becomes the
    // roughness 3.0 again.
    const sLining listed = Lining::GetLining(MEP::kDucting, 2);
    EXPECT_EQ(listed.name, "Felt");
    EXPECT_EQ(listed.roughness, 3.0);
}

// The names are added so that neither the order of adding nor a comparison with case gives the
// expected list. With case, "Alpha" would come first and "gamma" last, but "alpha" would stand
// ahead of "beta" without its equal beside it.
TEST_F(InsulationLiningTest, ListsAreOrderedByNameIgnoringCase) {
    for (const char* name : {"gamma", "Alpha", "beta", "alpha"})
        kInsulation.add(MEP::kPiping, name);
    const Listed listed = kInsulation.listed(MEP::kPiping);
    ASSERT_EQ(listed.size(), 4u) << "equal names are both listed";
    // The order between two names that differ just in case is left open, so these lines compare
    // the names without case and do not look at the ids.
    EXPECT_EQ(CompareNoCase(listed[0].second, "alpha"), 0);
    EXPECT_EQ(CompareNoCase(listed[1].second, "alpha"), 0);
    // The ids show that sorting does not renumber: beta was added third and gamma first.
    EXPECT_EQ(listed[2], (std::pair<int32_t, std::string>{3, "beta"}));
    EXPECT_EQ(listed[3], (std::pair<int32_t, std::string>{1, "gamma"}));
}

TEST_F(InsulationLiningTest, LookupByIdAnswersOnlyListedEntries) {
    sInsulation foam{-1, "Foam", 5};
    TInsulationRanges none;
    Insulation::Add(MEP::kPiping, foam, none);
    EXPECT_EQ(Insulation::Get(MEP::kPiping, 1).classIndex, 5);
    // An id that is not listed is answered with an entry whose id is -1, so callers have to check
    // the id before using the rest.
    EXPECT_EQ(Insulation::Get(MEP::kPiping, 2).id, -1);
    EXPECT_EQ(Insulation::Get(MEP::kDucting, 1).id, -1);
    Insulation::Remove(MEP::kPiping, foam);
    // The fields of number 1 are still in the format after the removal, but their empty name makes
    // the entry count as absent.
    const sInsulation removed = Insulation::Get(MEP::kPiping, 1);
    EXPECT_EQ(removed.id, -1);
    EXPECT_EQ(removed.classIndex, -1);
    EXPECT_TRUE(removed.name.IsEmpty());

    const sLining absent = Lining::GetLining(MEP::kPiping, 1);
    EXPECT_EQ(absent.id, -1);
    EXPECT_EQ(absent.classIndex, -1);
    // An absent lining has the roughness 0.0, which a real lining can have too. The id is what
    // tells the two apart.
    EXPECT_EQ(absent.roughness, 0.0);
}

TEST_F(InsulationLiningTest, EditRewritesTheFieldsOfItsId) {
    sInsulation foam{-1, "Foam", 1};
    sInsulation felt{-1, "Felt", 2};
    sLining rubber{-1, "Rubber", 1, 0.1};
    TInsulationRanges none;
    Insulation::Add(MEP::kPiping, foam, none);
    Insulation::Add(MEP::kPiping, felt, none);
    Lining::Add(MEP::kPiping, rubber, none);

    // The struct got id 2 from Add, and Edit finds the fields through that id, so a new name does
    // not make a new entry.
    felt.name = "Wool";
    felt.classIndex = 7;
    Insulation::Edit(MEP::kPiping, felt, none);
    rubber.roughness = 0.25;
    rubber.classIndex = 4;
    Lining::Edit(MEP::kPiping, rubber, none);

    // The neighbouring entry 1 must keep its values, and the edited fields stay where they were in
    // the format.
    EXPECT_THAT(FieldsOf(Doc().Find("Piping_Insulation")),
                ElementsAre(FieldRow{"1", 4, "Foam"}, FieldRow{"1_CLASS", 1, "1"}, FieldRow{"2", 4, "Wool"},
                            FieldRow{"2_CLASS", 1, "7"}));
    EXPECT_THAT(FieldsOf(Doc().Find("Piping_Lining")),
                ElementsAre(FieldRow{"1", 4, "Rubber"}, FieldRow{"1_CLASS", 1, "4"},
                            FieldRow{"1_ROUGHNESS", 3, "0.25"}));
}

TEST_F(InsulationLiningTest, EditOrRemoveOfAnUnknownIdChangesNothing) {
    sInsulation foam{-1, "Foam", 1};
    sLining rubber{-1, "Rubber", 1, 0.1};
    TInsulationRanges ranges{{0, 20, -1}};
    Insulation::Add(MEP::kPiping, foam, ranges);
    Lining::Add(MEP::kPiping, rubber, ranges);
    // Comparing the whole drawing covers fields and ranges at once, for both kinds.
    const nlohmann::json before = Doc().Save();

    sInsulation ghost{9, "Ghost", 1};
    sLining ghostLining{9, "Ghost", 1, 1.0};
    // The ranges differ from the stored ones and are not empty, so a range written by mistake for
    // id 9 would show in the saved drawing.
    TInsulationRanges more{{0, 50, -1}};
    Insulation::Edit(MEP::kPiping, ghost, more);
    Lining::Edit(MEP::kPiping, ghostLining, more);
    Insulation::Remove(MEP::kPiping, ghost);
    Lining::Remove(MEP::kPiping, ghostLining);

    EXPECT_EQ(Doc().Save(), before) << "no ranges are stored for an id without fields";
}

TEST_F(InsulationLiningTest, DisciplinesWithoutFormatsReadEmptyAndWriteNothing) {
    // Taken once before the loop, so the comparison at the end covers what the calls did for all
    // three values together.
    const nlohmann::json before = Doc().Save();
    for (const MEP::eDiscipline discipline : {MEP::kDisciplineNone, MEP::kElectrical, MEP::eDiscipline(9)}) {
        SCOPED_TRACE(int(discipline));
        EXPECT_EQ(Insulation::GetCreateRF_Insulation(discipline), nullptr);
        EXPECT_EQ(Lining::GetCreateRF_Lining(discipline), nullptr);
        EXPECT_EQ(kInsulation.add(discipline, "Foam"), -1);
        EXPECT_EQ(kLining.add(discipline, "Rubber"), -1);
        kInsulation.remove(discipline, 1);
        kLining.remove(discipline, 1);
        EXPECT_TRUE(kInsulation.listed(discipline).empty());
        EXPECT_TRUE(kLining.listed(discipline).empty());
        // The list starts with an entry, so that it being empty afterwards shows that Get cleared
        // it even though there is no format to read from.
        TInsulationRanges ranges{{0, 10, 1}};
        EXPECT_FALSE(InsulationRange::Get(discipline, ranges, false));
        EXPECT_TRUE(ranges.empty());
        // Save gives no answer to check. Whether it wrote anything shows in the comparison after
        // the loop.
        InsulationRange::Save(discipline, {{0, 10, 1}}, true);
    }
    EXPECT_EQ(Doc().Save(), before);
}

TEST_F(InsulationLiningTest, ANameHeldByAnotherObjectIsLeftAlone) {
    for (const Kind* kind : {&kInsulation, &kLining}) {
        SCOPED_TRACE(kind->label);
        Doc().Load(Standin::Document().Save());
        // A symbol definition takes the name the format would need, so no format can be found or
        // made under that name.
        HostObject* symbol = Doc().CreateSymbolDefinition(kind->format);
        const nlohmann::json before = Doc().Save();

        // The id staying at -1 is how the caller learns that the entry was not stored.
        EXPECT_EQ(kind->add(MEP::kPiping, "Foam"), -1);
        kind->remove(MEP::kPiping, 1);
        EXPECT_TRUE(kind->listed(MEP::kPiping).empty());
        const bool lining = kind == &kLining;
        InsulationRange::Save(MEP::kPiping, {{0, 10, 1}}, lining);
        TInsulationRanges ranges;
        EXPECT_FALSE(InsulationRange::Get(MEP::kPiping, ranges, lining));

        EXPECT_EQ(Doc().Save(), before);
        // Ranges are kept as tagged values on the format object, so this would catch ranges
        // attached to the symbol that merely bears the name.
        EXPECT_TRUE(symbol->tagged.empty());
    }
}

TEST_F(InsulationLiningTest, MissingFieldsReadAsTheirDefaults) {
    // The fields are put in by hand because Add writes complete groups. This lining lacks its
    // roughness, and the insulation below lacks its class.
    HostObject* lining = Doc().CreateRecordFormat("Piping_Lining");
    Doc().AddField(lining, Field("1", 4, "Felt"));
    Doc().AddField(lining, Field("1_CLASS", 1, "6"));
    HostObject* insulation = Doc().CreateRecordFormat("Piping_Insulation");
    Doc().AddField(insulation, Field("1", 4, "Foam"));

    const std::vector<sLining> linings = Lining::GetLinings(MEP::kPiping);
    ASSERT_EQ(linings.size(), 1u);
    // The class that is present is read as usual. A missing roughness becomes 0.0 and a missing
    // class -1, and neither hides the entry.
    EXPECT_EQ(linings[0].classIndex, 6);
    EXPECT_EQ(linings[0].roughness, 0.0);
    const std::vector<sInsulation> insulations = Insulation::Get(MEP::kPiping);
    ASSERT_EQ(insulations.size(), 1u);
    EXPECT_EQ(insulations[0].classIndex, -1);
}

// The fields are put into a new piping format of the given kind, and the list is what must still
// be readable from them, ordered by name.
struct DamagedCase {
    const char* label;
    const Kind* kind;
    std::vector<Standin::FieldDefinition> fields;
    Listed listed;
};

// Formats that cannot take a new entry: a group appended after an incomplete one would be read out of step,
// and a new id that a field bears already would be found as the older entry.
const std::vector<DamagedCase> kDamagedCases = {
    {"an insulation without its class", &kInsulation, {Field("1", 4, "Foam")}, {{1, "Foam"}}},
    {"a lining without its roughness",
     &kLining,
     {Field("1", 4, "Felt"), Field("1_CLASS", 1, "6")},
     {{1, "Felt"}}},
    {"insulations stored out of order",
     &kInsulation,
     {Field("2", 4, "Wool"), Field("2_CLASS", 1, "-1"), Field("1", 4, "Foam"), Field("1_CLASS", 1, "-1")},
     {{1, "Foam"}, {2, "Wool"}}},
};

TEST_F(InsulationLiningTest, ADamagedFormatKeepsWhatItHoldsAndTakesNoNewEntry) {
    for (const DamagedCase& damaged : kDamagedCases) {
        SCOPED_TRACE(damaged.label);
        Doc().Load(Standin::Document().Save());
        HostObject* format = Doc().CreateRecordFormat(damaged.kind->format);
        // The fields go in exactly in the order given, which is what makes the out-of-order case
        // differ from a sound format.
        for (const Standin::FieldDefinition& field : damaged.fields)
            Doc().AddField(format, field);
        const nlohmann::json before = Doc().Save();

        EXPECT_EQ(damaged.kind->listed(MEP::kPiping), damaged.listed);
        // In the out-of-order case the last group has the number 1. Counting on from it would give
        // 2, which Wool already holds, so the entry is refused and its id stays -1.
        EXPECT_EQ(damaged.kind->add(MEP::kPiping, "New"), -1);
        EXPECT_EQ(Doc().Save(), before);
    }
}

} // namespace

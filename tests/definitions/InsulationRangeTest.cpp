// Thickness ranges: the thickness found for a size, filtering by material, how the ranges of all
// insulations (or linings) of a discipline are stored together under "QVIR", and stored lists that end in
// an entry that cannot be read completely.

#include "definitions/Insulation.h"
#include "definitions/Lining.h"
#include "support/HostFixture.h"
#include "support/SerializerGroup.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace {

using namespace VWFC::Definitions;
using ::testing::ElementsAre;

// The tag under which a format object holds its ranges. The tests use it to look at the stored
// values, and to damage them, without going through InsulationRange.
constexpr OSType kQVIR = MakeOSType("QVIR");
struct MatchCase {
    TInsulationRanges ranges;
    double size;
    std::optional<double> thickness; // none: no range matches and the thickness stays untouched
};

// Each entry is the lower end of a step, its thickness and its material. Size 75 reaches 0 and 50
// but not 100 and gets 30, size 100 counts as reaching the last step and gets 40, and size -1 lies
// below them all.
const TInsulationRanges kSteps{{0, 20, 1}, {50, 30, 1}, {100, 40, 1}};

const std::vector<MatchCase> kMatchCases = {
    {kSteps, 75, 30},
    {kSteps, 100, 40},
    {kSteps, 10, 20},
    {kSteps, 1000, 40},
    {kSteps, -1, std::nullopt},
    {{{15, 25, 1}}, 10, std::nullopt},
    {{}, 10, std::nullopt},
    // The list is walked in its own order: the last range not above the size wins.
    {{{100, 40, 1}, {0, 20, 1}}, 150, 20},
};

TEST(InsulationRangeMatch, TakesTheLastRangeNotAboveTheSize) {
    for (const MatchCase& match : kMatchCases) {
        SCOPED_TRACE(testing::Message() << "size " << match.size << ", " << match.ranges.size() << " ranges");
        // No case expects -7 as a thickness, so finding it afterwards proves that FindMatch did
        // not write to the variable.
        double thickness = -7;
        EXPECT_EQ(InsulationRange::FindMatch(match.ranges, match.size, thickness),
                  match.thickness.has_value());
        EXPECT_EQ(thickness, match.thickness.value_or(-7));
    }
}

TEST(InsulationRangeLists, FilterSetAndRemoveByMaterial) {
    TInsulationRanges ranges{{50, 30, 1}, {0, 10, 2}, {0, 20, 1}, {80, 15, 2}};
    // With false the list stays as it is and the answer is a copy, sorted by the start of the
    // range: 0 comes before 50 although the list has them the other way round.
    EXPECT_THAT(InsulationRange::GetFiltered(ranges, 1, false),
                ElementsAre(sInsulationRange{0, 20, 1}, sInsulationRange{50, 30, 1}));
    EXPECT_EQ(ranges.size(), 4u);
    // With true the ranges found are also taken out of the list.
    EXPECT_THAT(InsulationRange::GetFiltered(ranges, 2, true),
                ElementsAre(sInsulationRange{0, 10, 2}, sInsulationRange{80, 15, 2}));
    // What remains keeps its own order, 50 before 0. The sorting applies to the ranges handed out
    // and not to the list they came from.
    EXPECT_THAT(ranges, ElementsAre(sInsulationRange{50, 30, 1}, sInsulationRange{0, 20, 1}));
    EXPECT_TRUE(InsulationRange::GetFiltered(ranges, 3, true).empty());

    // The material is overwritten in every range whatever it was before, so removing material 9
    // below leaves nothing.
    InsulationRange::SetMaterial(ranges, 9);
    EXPECT_THAT(ranges, ElementsAre(sInsulationRange{50, 30, 9}, sInsulationRange{0, 20, 9}));
    InsulationRange::RemoveMaterial(ranges, 9);
    EXPECT_TRUE(ranges.empty());
}

class InsulationRangeTest : public HostFixture {
protected:
    Standin::Document& Doc() { return app.Doc(); }

    // Reads the piping ranges afresh from the drawing. The result of Get is dropped because
    // nothing stored shows as an empty list.
    static TInsulationRanges Stored(bool lining) {
        TInsulationRanges ranges;
        InsulationRange::Get(MEP::kPiping, ranges, lining);
        return ranges;
    }
};

TEST_F(InsulationRangeTest, RangesOfAllMaterialsAreStoredTogether) {
    sInsulation foam{-1, "Foam", -1};
    sInsulation felt{-1, "Felt", -1};
    // Given in descending order on purpose, to tell the order of the caller's list, which stays,
    // from the order in which the ranges are stored.
    TInsulationRanges foamRanges{{50, 30, -1}, {0, 20, -1}};
    TInsulationRanges feltRanges{{25, 10, -1}};
    Insulation::Add(MEP::kPiping, foam, foamRanges);
    Insulation::Add(MEP::kPiping, felt, feltRanges);
    EXPECT_THAT(foamRanges, ElementsAre(sInsulationRange{50, 30, 1}, sInsulationRange{0, 20, 1}))
        << "the given ranges take the new id";

    const HostObject* format = Doc().Find("Piping_Insulation");
    ASSERT_NE(format, nullptr);
    const Standin::TaggedValues& stored = format->tagged.at(kQVIR);
    // Three ranges with three values each: the material in group 1, the start in group 2 and the
    // thickness in group 3. The second part of a key is the position of the range, counted from 0.
    EXPECT_EQ(stored.size(), 9u);
    EXPECT_EQ(stored.at({SerializerGroup(1), 0}), TVariableBlock(int32_t{1}));
    EXPECT_EQ(stored.at({SerializerGroup(2), 0}), TVariableBlock(0.0)) << "stored again in ascending order";
    EXPECT_EQ(stored.at({SerializerGroup(3), 0}), TVariableBlock(20.0));
    // Position 2 belongs to Felt, behind both ranges of Foam, although its start of 25 lies
    // between theirs. The stored order goes by material here.
    EXPECT_EQ(stored.at({SerializerGroup(1), 2}), TVariableBlock(int32_t{2}));
    EXPECT_EQ(stored.at({SerializerGroup(2), 2}), TVariableBlock(25.0));

    // Reading sorts by start across the materials, so Felt's 25 now comes between Foam's 0 and 50.
    EXPECT_THAT(Stored(false), ElementsAre(sInsulationRange{0, 20, 1}, sInsulationRange{25, 10, 2},
                                           sInsulationRange{50, 30, 1}));
    EXPECT_TRUE(Stored(true).empty()) << "linings keep their own ranges";
    TInsulationRanges untouched{{1, 2, 3}};
    EXPECT_FALSE(InsulationRange::Get(MEP::kPiping, untouched, true));
    EXPECT_TRUE(untouched.empty()) << "the list is replaced even when nothing is stored";
}

// The editor hands over the material's whole list: removing every range in it leaves the material without
// ranges, for insulations and linings alike, after the drawing is saved and opened again.
TEST_F(InsulationRangeTest, EditReplacesTheMaterialsRangesEvenByNone) {
    for (const bool lining : {false, true}) {
        SCOPED_TRACE(lining ? "lining" : "insulation");
        // The second pass starts blank, so ids begin at 1 again and the check that the other kind
        // has no ranges holds for both passes.
        Doc().Load(Standin::Document().Save());
        TInsulationRanges firstRanges{{0, 5, -1}, {100, 8, -1}};
        TInsulationRanges secondRanges{{0, 3, -1}};
        // Ids 1 and 2; the edits go to the first.
        const auto add = [&](TInsulationRanges& ranges) {
            if (lining) {
                sLining added{-1, "L", -1, 0.1};
                Lining::Add(MEP::kPiping, added, ranges);
            } else {
                sInsulation added{-1, "I", -1};
                Insulation::Add(MEP::kPiping, added, ranges);
            }
        };
        // The list is taken by value so that the calls below can pass a literal, while Edit gets a
        // variable it may change.
        const auto edit = [&](TInsulationRanges ranges) {
            if (lining) {
                sLining edited{1, "L", -1, 0.1};
                Lining::Edit(MEP::kPiping, edited, ranges);
            } else {
                sInsulation edited{1, "I", -1};
                Insulation::Edit(MEP::kPiping, edited, ranges);
            }
            // Saving and loading after every edit means that Stored sees what the drawing holds
            // and not a state kept in memory.
            Doc().Load(nlohmann::json::parse(Doc().Save().dump()));
        };
        add(firstRanges);
        add(secondRanges);

        // The material 7 in the given range is ignored: the edit is for id 1, and the range is
        // stored under 1. Both earlier ranges of that material are gone, while material 2 keeps
        // its own.
        edit({{40, 6, 7}});
        EXPECT_THAT(Stored(lining), ElementsAre(sInsulationRange{0, 3, 2}, sInsulationRange{40, 6, 1}));
        // An empty list is a valid edit that clears the ranges of id 1.
        // InsulationRange::ModifyRanges behaves differently and does nothing when given an empty
        // list.
        edit({});
        EXPECT_THAT(Stored(lining), ElementsAre(sInsulationRange{0, 3, 2}));
        EXPECT_TRUE(Stored(!lining).empty());
    }
}

TEST_F(InsulationRangeTest, RemovingAMaterialKeepsTheOrderOfTheOthers) {
    sInsulation a{-1, "A", -1};
    sInsulation b{-1, "B", -1};
    sInsulation c{-1, "C", -1};
    TInsulationRanges aRanges{{0, 1, -1}};
    // The material to be removed lies between the others and has two ranges, so both must go and
    // the neighbours must close up.
    TInsulationRanges bRanges{{0, 2, -1}, {10, 3, -1}};
    TInsulationRanges cRanges{{0, 4, -1}};
    Insulation::Add(MEP::kPiping, a, aRanges);
    Insulation::Add(MEP::kPiping, b, bRanges);
    Insulation::Add(MEP::kPiping, c, cRanges);

    Insulation::Remove(MEP::kPiping, b);
    // Both remaining ranges start at 0, so the sorting cannot separate them and they appear in the
    // order in which they were stored. Material 3 keeps its number.
    EXPECT_THAT(Stored(false), ElementsAre(sInsulationRange{0, 1, 1}, sInsulationRange{0, 4, 3}));

    sLining lining{-1, "L", -1, 0};
    TInsulationRanges liningRanges{{0, 1, -1}};
    Lining::Add(MEP::kPiping, lining, liningRanges);
    // Removing the sole lining leaves no ranges at all, the case in which an old list could
    // otherwise remain readable.
    Lining::Remove(MEP::kPiping, lining);
    EXPECT_TRUE(Stored(true).empty());
}

TEST_F(InsulationRangeTest, ModifyingWithAnEmptyListChangesNothing) {
    // Save writes the list with the materials it is given, so ranges can be stored here without
    // adding insulations first.
    InsulationRange::Save(MEP::kDucting, {{0, 20, 1}, {0, 30, 2}}, false);
    const auto before = Doc().Save();
    // The materials to replace are taken from the ranges themselves, and an empty list names none.
    TInsulationRanges none;
    InsulationRange::ModifyRanges(MEP::kDucting, none, false);
    EXPECT_EQ(Doc().Save(), before);

    TInsulationRanges second{{5, 35, 2}};
    // The range names material 2, so the old range of 2 with thickness 30 is replaced and the one
    // of material 1 stays.
    InsulationRange::ModifyRanges(MEP::kDucting, second, false);
    TInsulationRanges stored;
    EXPECT_TRUE(InsulationRange::Get(MEP::kDucting, stored, false));
    EXPECT_THAT(stored, ElementsAre(sInsulationRange{0, 20, 1}, sInsulationRange{5, 35, 2}));
}

TEST_F(InsulationRangeTest, ReadingStopsAtTheFirstIncompleteEntry) {
    struct Damage {
        const char* label;
        // 1 for the material, 2 for the start and 3 for the thickness of a range.
        int32_t group;
        TVariableBlock value; // written over entry 2 of the group; empty removes it
    };
    const std::vector<Damage> damages = {
        {"missing thickness", 3, {}},
        {"missing from", 2, {}},
        {"missing material", 1, {}},
        {"material of the wrong type", 1, TVariableBlock(2.0)},
        {"thickness of the wrong type", 3, TVariableBlock("30")},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.label);
        // Saved again for each case, so the damage done in the pass before is overwritten.
        // Position 2 is the range that starts at 40.
        InsulationRange::Save(MEP::kPiping, {{0, 10, 1}, {20, 15, 1}, {40, 20, 1}, {60, 25, 1}}, false);
        // A reference into the format object, so the changes below hit the stored values directly.
        Standin::TaggedValues& stored = Doc().Find("Piping_Insulation")->tagged.at(kQVIR);
        // A default block has the type kEmpty and means that the value is to be taken out, while
        // any other block replaces it.
        if (damage.value.GetType() == TVariableBlock::kEmpty) {
            ASSERT_EQ(stored.erase({SerializerGroup(damage.group), 2}), 1u);
        } else {
            stored.at({SerializerGroup(damage.group), 2}) = damage.value;
        }
        // The range starting at 60 is complete but does not appear either: reading ends at the
        // damaged position instead of skipping it, and the two ranges before it are kept.
        EXPECT_THAT(Stored(false), ElementsAre(sInsulationRange{0, 10, 1}, sInsulationRange{20, 15, 1}));
    }
}

} // namespace

// Stakes at the points of a path: which points get one, what is made, moved, kept and deleted.

#include "services/UtilityStakes.h"
#include "support/HostFixture.h"

#include <map>
#include <string>

namespace {

using Utility::StakeMode;
using VWFC::Math::VWPoint3D;

// Three points give the stake indices 0 to 2, so a stake with index 3 belongs to no point of this
// path.
const std::vector<VWPoint3D> kPoints = {{0, 0, 0}, {1000, 0, 100}, {1000, 2000, 100}};

class UtilityStakesTest : public HostFixture {
protected:
    // A stake left from an earlier call, at a place it no longer belongs.
    MCObjectHandle OldStake(const char* name) {
        // The place is none of kPoints, so a stake that is kept but not moved fails the comparison
        // of places.
        MCObjectHandle stake = app.SDK().CreateCustomObject("Stake Object", {-5, -5, -5}, 0);
        app.SDK().SetObjectName(stake, name);
        return stake;
    }

    // The stake objects named as stakes of "Run", by name, with their places.
    std::map<std::string, WorldPt3> Stakes() {
        std::map<std::string, WorldPt3> stakes;
        // The search runs to index 4, past the last point's index 2, so a stake left over beyond
        // the path is found as well. The type is tested before the place is read, which keeps out
        // other objects that bear a stake's name.
        for (int index = 0; index < 5; ++index) {
            const std::string name = "Run_STAKE" + std::to_string(index);
            MCObjectHandle stake = app.SDK().GetNamedObject(TXString(name));
            if (app.SDK().GetParametricName(stake) == "Stake Object")
                stakes[name] = stake->matrix.offset;
        }
        return stakes;
    }
};

TEST_F(UtilityStakesTest, TheModeChoosesThePointsThatKeepAStake) {
    struct Case {
        StakeMode mode;
        std::map<std::string, WorldPt3> expected;
    };
    const Case cases[] = {
        {StakeMode::None, {}},
        {StakeMode::First, {{"Run_STAKE0", {0, 0, 0}}}},
        {StakeMode::AllButFirst, {{"Run_STAKE1", {1000, 0, 100}}, {"Run_STAKE2", {1000, 2000, 100}}}},
        {StakeMode::All,
         {{"Run_STAKE0", {0, 0, 0}}, {"Run_STAKE1", {1000, 0, 100}}, {"Run_STAKE2", {1000, 2000, 100}}}},
    };
    // Every round starts with an old stake at index 1 and one at index 3. Stake 3 has to go in
    // each mode; stake 1 is deleted with None and First, but moved to {1000, 0, 100} with
    // AllButFirst and All.
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        MCObjectHandle kept = OldStake("Run_STAKE1");
        OldStake("Run_STAKE3"); // of a point the path no longer has
        Utility::ManageStakeObjects("Run", nullptr, kPoints, c.mode);
        EXPECT_EQ(Stakes(), c.expected);
        if (c.expected.count("Run_STAKE1")) {
            EXPECT_EQ(app.SDK().GetNamedObject("Run_STAKE1"), kept) << "an existing stake is moved";
        }
        // Moved and new stakes alike are reset exactly once and left unselected. They are deleted
        // here so that the next round can give their names to its own old stakes.
        for (const auto& [name, place] : c.expected) {
            MCObjectHandle stake = app.SDK().GetNamedObject(TXString(name));
            EXPECT_EQ(stake->regenerations, 1) << name;
            EXPECT_FALSE(stake->selected) << name;
            app.SDK().DeleteObject(stake);
        }
    }
}

TEST_F(UtilityStakesTest, NewStakesGoIntoTheContainer) {
    MCObjectHandle group = app.SDK().CreateGroup();
    // The old stake is made outside the group, so its parent tells whether the call moved it into
    // the container along with the new ones.
    MCObjectHandle kept = OldStake("Run_STAKE0");
    Utility::ManageStakeObjects("Run", group, kPoints, StakeMode::All);
    EXPECT_EQ(app.SDK().ParentObject(kept), app.SDK().GetActiveLayer())
        << "an existing stake stays where it is";
    for (const char* name : {"Run_STAKE1", "Run_STAKE2"})
        EXPECT_EQ(app.SDK().ParentObject(app.SDK().GetNamedObject(name)), group) << name;
}

TEST_F(UtilityStakesTest, AnotherObjectOfAStakesNameIsLeftAlone) {
    // The locus holds the name the first point's stake would get. That point goes without a stake,
    // while the other two still receive theirs.
    MCObjectHandle locus = app.SDK().CreateLocus({7, 7});
    app.SDK().SetObjectName(locus, "Run_STAKE0");
    Utility::ManageStakeObjects("Run", nullptr, kPoints, StakeMode::All);
    EXPECT_EQ(app.SDK().GetNamedObject("Run_STAKE0"), locus);
    EXPECT_EQ(locus->matrix.offset, (WorldPt3{7, 7, 0}));
    EXPECT_EQ(Stakes(), (std::map<std::string, WorldPt3>{{"Run_STAKE1", {1000, 0, 100}},
                                                         {"Run_STAKE2", {1000, 2000, 100}}}));

    // An empty path leaves no point to keep a stake for, so even with mode All the stakes are
    // deleted.
    Utility::ManageStakeObjects("Run", nullptr, {}, StakeMode::All);
    EXPECT_EQ(app.SDK().GetNamedObject("Run_STAKE0"), locus) << "not deleted with the stakes";
    EXPECT_TRUE(Stakes().empty());
}

} // namespace

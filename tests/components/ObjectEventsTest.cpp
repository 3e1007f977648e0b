// The record of a path object's last host state change.

#include "components/ObjectEvents.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using VWFC::VWObjects::ObjectEvents;

TEST(ObjectEvents, EachChangeReplacesTheKindKeptAndAMoveKeepsItsMatrix) {
    ObjectEvents events;
    struct Case {
        int32_t kind;
        bool kept;
    };
    // The kinds 2 and 9 come after 7 was kept, so their rows show that such a change also clears
    // the earlier kind instead of being ignored.
    const Case cases[] = {{1, true}, {3, true}, {4, true},  {5, true},
                          {6, true}, {7, true}, {2, false}, {9, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ParametricObjectState state;
        state.type = c.kind;
        events.SetStateInfo(state);
        // Asking for every kind each time proves that at most one is held.
        for (const int32_t kind : {1, 2, 3, 4, 5, 6, 7})
            EXPECT_EQ(events.Has(kind), c.kept && kind == c.kind);
    }
    ParametricObjectState moved;
    moved.type = 1;
    moved.matrix.offset = {10, 20, 30};
    events.SetStateInfo(moved);
    // Compared byte for byte, so the kept matrix needs the same layout as the host's.
    EXPECT_EQ(std::memcmp(events.Moved().matrix.data(), &moved.matrix, sizeof(moved.matrix)), 0);
    EXPECT_FALSE(events.Moved().flag);
    EXPECT_EQ(events.Reshaped().value, 7) << "kinds the host sends without data keep their first values";
    EXPECT_EQ(events.Vertices().first, -1);
}

} // namespace

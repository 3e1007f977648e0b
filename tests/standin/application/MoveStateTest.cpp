// Object states 1 and 2 as a plug-in object's own event sink gets them: the state's matrix is the change's
// transform, so that the sink can tell how far the object moved; a turn follows with state 2 carrying the
// turn. Both carry the host's flag false: the user moved or turned the object.

#include "standin/ParametricTestModule.h"

#include <functional>

namespace {

using namespace ParametricTesting;

TransformMatrix Shift(const WorldPt3& offset) {
    TransformMatrix shift;
    shift.offset = offset;
    return shift;
}

struct Change {
    const char* what;
    std::function<void(Standin::Application&, MCObjectHandle)> apply;
    TransformMatrix state;       // the matrix the sink gets
    TransformMatrix placedAfter; // the object's matrix afterwards, from (1, 2, 0) unturned
    bool turned = false;         // state 2 follows with the same matrix
};

using MoveState = ParametricFixture;

TEST_F(MoveState, TheChangedStateCarriesTheMoveOfTheObject) {
    const TransformMatrix quarterTurn = Standin::Document::PlacementMatrix({5, 0, 0}, 90);
    const Change changes[] = {
        {"moved by an offset",
         [](Standin::Application& app, MCObjectHandle object) {
             app.SDK().MoveObject(object, {10, -5, 2});
         },
         Shift({10, -5, 2}), Shift({11, -3, 2})},
        {"transformed",
         [&quarterTurn](Standin::Application& app, MCObjectHandle object) {
             app.SDK().TransformObject(object, quarterTurn);
         },
         quarterTurn, Standin::Document::PlacementMatrix({5 - 2, 1, 0}, 90), true},
        {"a parameter changed",
         [](Standin::Application& app, MCObjectHandle object) { app.ObjectUpdates().ObjectChanged(object); },
         TransformMatrix{}, Shift({1, 2, 0})},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        MCObjectHandle object = Create(change.what, {1, 2, 0});
        ASSERT_NE(object, nullptr);
        gSinkScript.states.clear();
        change.apply(app, object);

        ASSERT_EQ(gSinkScript.states.size(), change.turned ? 2u : 1u);
        for (size_t i = 0; i < gSinkScript.states.size(); ++i) {
            EXPECT_EQ(gSinkScript.states[i].type, int32_t(i + 1));
            EXPECT_FALSE(gSinkScript.states[i].flag);
            for (int row = 0; row < 3; ++row)
                for (int column = 0; column < 3; ++column)
                    EXPECT_NEAR(gSinkScript.states[i].matrix.v[row][column], change.state.v[row][column],
                                1e-12);
            EXPECT_NEAR(gSinkScript.states[i].matrix.offset.x, change.state.offset.x, 1e-12);
            EXPECT_NEAR(gSinkScript.states[i].matrix.offset.y, change.state.offset.y, 1e-12);
        }
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                EXPECT_NEAR(object->matrix.v[row][column], change.placedAfter.v[row][column], 1e-12);
        EXPECT_NEAR(object->matrix.offset.x, change.placedAfter.offset.x, 1e-12);
        EXPECT_NEAR(object->matrix.offset.y, change.placedAfter.offset.y, 1e-12);
        EXPECT_NEAR(object->matrix.offset.z, change.placedAfter.offset.z, 1e-12);
    }
}

} // namespace

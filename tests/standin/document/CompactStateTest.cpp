// An object's state as an undo snapshot keeps it: the fields that differ from a new object's, given back
// exactly, and the record's values, points and holes kept by reference until the object changes them.

#include "standin/document/CompactState.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Standin::CompactState;
using Standin::ObjectState;

// A state in which every field differs from a new object's.
ObjectState EveryFieldSet(HostObject* other) {
    ObjectState state;
    state.kind = ObjectKinds::Parametric;
    state.name = "Named";
    state.classIndex = 3;
    state.selected = true;
    state.locked = true;
    state.matrix.offset = {1, 2, 3};
    state.points = {{1, 2, 3}};
    state.variables[5] = TVariableBlock(2.5);
    state.tagged[MakeOSType("TAGG")][{1, 2}] = TVariableBlock(int32_t(7));
    state.taggedEntries[{MakeOSType("TAGG"), 1}] = {2, 1, {TVariableBlock(int16_t(1))}};
    state.text = "A text";
    state.fieldLink = {"Format", "Field"};
    state.textJustification = 2;
    state.textVerticalAlignment = 3;
    state.beginMarker.visible = true;
    state.endMarker.style.size = 2;
    state.layer.elevation = 100;
    state.format.parametric = true;
    state.recordFormat = other;
    state.recordValues.Write()[0] = "Value";
    state.symbolDefinition = other;
    state.universalName = "Universal";
    state.closed = true;
    state.arc.sweep = 90;
    state.nurbs = {NurbsPiece{}};
    state.grownDegree = 3;
    state.grownIn3D = false;
    state.cornerDiameters = {1, 2};
    state.holes = {{{0, 0, 0}}};
    state.arcRadii = {1};
    state.vertexTypes = {EVertexType(1)};
    state.loft.ruled = true;
    state.extrusion.top = 5;
    state.wall.height = 3;
    state.mesh.points = {{0, 0, 0}};
    state.roofFaces = {{{1, 1, 1}}};
    state.wallBreak.offset = 2;
    state.role = Standin::MemberRole::ProfileGroup;
    state.associations = {{1, other}};
    state.referenceNumber = 4;
    state.pluginStyle = 5;
    state.layerReferenceOf = 6;
    state.styleSettings = {{"Width", 1}};
    state.symbolType = 2;
    state.pageBased = true;
    state.fillPattern = 0;
    state.penPattern = 0;
    state.worksheet.shown = true;
    state.byClass = 1;
    state.ifc.entity = "IfcEntity";
    state.creationUntold = true;
    return state;
}

size_t KeptFields(const CompactState& compact) {
    size_t kept = 0;
    compact.ForEachKept([&kept](auto, const auto&) { ++kept; });
    return kept;
}

// Every field set is kept and comes back, none set keeps nothing and gives the new object's back; a field
// that differs after the copy is seen.
TEST(CompactState, KeepsTheFieldsThatDifferFromANewObjectsAndGivesThemBack) {
    HostObject other;
    struct Case {
        const char* what;
        ObjectState state;
        size_t kept;
    };
    for (const Case& c : {Case{"every field set", EveryFieldSet(&other), Standin::kStateFieldCount},
                          Case{"a new object's", ObjectState{}, 0}}) {
        SCOPED_TRACE(c.what);
        const CompactState compact(c.state);
        EXPECT_EQ(KeptFields(compact), c.kept);
        EXPECT_EQ(compact.BlockBytes() == 0, c.kept == 0);
        EXPECT_TRUE(compact == c.state);
        EXPECT_EQ(compact.Get<&ObjectState::name>(), c.state.name);

        for (ObjectState target : {ObjectState{}, EveryFieldSet(&other)}) {
            compact.AssignTo(target);
            EXPECT_EQ(target, c.state);
        }
        ObjectState changed = c.state;
        changed.matrix.offset.z += 1;
        EXPECT_FALSE(compact == changed);
    }
}

// The record's values are kept by reference: the object writing them afterwards takes a copy of its own, and
// the kept values stay as they were.
TEST(CompactState, KeepsARecordsValuesByReferenceUntilTheObjectWritesThem) {
    ObjectState record;
    record.kind = ObjectKinds::Record;
    record.recordValues.Write()[0] = "400";
    const CompactState compact(record);
    EXPECT_TRUE(compact.Get<&ObjectState::recordValues>().Shares(record.recordValues));

    record.recordValues.Write()[0] = "500";

    EXPECT_FALSE(compact.Get<&ObjectState::recordValues>().Shares(record.recordValues));
    EXPECT_EQ(compact.Get<&ObjectState::recordValues>()->at(0), TXString("400"));
    compact.AssignTo(record);
    EXPECT_EQ(record.recordValues->at(0), TXString("400"));
}

// An outline's points and holes are kept by reference: each way of changing them gives the object a list of
// its own first, and the kept lists stay as they were.
TEST(CompactState, KeepsPointsAndHolesByReferenceUntilTheObjectChangesThem) {
    using Points = std::vector<WorldPt3>;
    const Points points{{0, 0, 0}, {100, 0, 0}, {100, 100, 0}};
    const Points hole{{10, 10, 0}, {20, 10, 0}, {20, 20, 0}};
    struct Case {
        const char* what;
        std::function<void(ObjectState&)> change;
    };
    const Case cases[] = {
        {"a point moved", [](ObjectState& s) { s.points.Write()[0].x = 5; }},
        {"a point added",
         [](ObjectState& s) {
             s.points.push_back({0, 100, 0});
         }},
        {"a point put first",
         [](ObjectState& s) {
             s.points.insert(s.points.begin(), WorldPt3{1, 1, 0});
         }},
        {"the last point taken out", [](ObjectState& s) { s.points.erase(s.points.end() - 1); }},
        {"the points emptied", [](ObjectState& s) { s.points.clear(); }},
        {"the points replaced",
         [](ObjectState& s) {
             s.points = {{7, 7, 7}};
         }},
        {"a hole's point moved", [](ObjectState& s) { s.holes.Write()[0][1].y = 15; }},
        {"a hole added",
         [](ObjectState& s) {
             s.holes.push_back({{30, 30, 0}, {40, 30, 0}, {40, 40, 0}});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ObjectState outline;
        outline.kind = ObjectKinds::Polyline;
        outline.points = points;
        outline.holes = {hole};
        const CompactState compact(outline);
        EXPECT_TRUE(compact.Get<&ObjectState::points>().Shares(outline.points));
        EXPECT_TRUE(compact.Get<&ObjectState::holes>().Shares(outline.holes));

        c.change(outline);

        EXPECT_FALSE(compact == outline);
        EXPECT_EQ(compact.Get<&ObjectState::points>(), points);
        EXPECT_EQ(compact.Get<&ObjectState::holes>(), std::vector<Points>{hole});
        compact.AssignTo(outline);
        EXPECT_EQ(outline.points, points);
        EXPECT_EQ(outline.holes, std::vector<Points>{hole});
    }
}

} // namespace

// Program variables, layers and the view, classes, and the identifiers the host makes.

#include "standin/DocumentFixture.h"

#include <gmock/gmock.h>

#include <array>

namespace {

using ::testing::ElementsAre;
using HostState = DocumentFixture;

// Checks the drawing-wide state a plug-in reads and changes through sdk, mostly by writing a value
// and reading it back, with refused calls beside the accepted ones. sdk and doc work on the same
// drawing, so a value set on one side is read on the other, as with class markers and object
// bounds. The identifier tests set up further Applications next to app, each with its own
// identifier sequence, and compare what they give. Within a test the order of the steps matters,
// since later checks rest on the objects, classes and sequence positions that earlier ones left.
TEST_F(HostState, ProgramVariablesHaveFixedTypes) {
    struct Case {
        int16_t selector;
        TVariableBlock::Type type;
    };
    for (const Case c : {Case{1809, TVariableBlock::kRGBColor}, Case{250, TVariableBlock::kInt16},
                         Case{251, TVariableBlock::kInt16}, Case{260, TVariableBlock::kInt16},
                         Case{262, TVariableBlock::kUInt16}, Case{263, TVariableBlock::kUInt16},
                         Case{500, TVariableBlock::kReal}}) {
        SCOPED_TRACE(c.selector);
        TVariableBlock value;
        ASSERT_TRUE(sdk.GetProgramVariable(c.selector, value));
        EXPECT_EQ(value.GetType(), c.type);
        // A string is none of the types listed, so it is refused, while the value just read has
        // the right type and is taken back.
        EXPECT_FALSE(sdk.SetProgramVariable(c.selector, TVariableBlock("wrong")));
        EXPECT_TRUE(sdk.SetProgramVariable(c.selector, value));
    }
    TVariableBlock value;
    // A selector outside the table has no value until the first write, so the failing read must
    // come before it.
    EXPECT_FALSE(sdk.GetProgramVariable(4711, value)) << "never set";
    EXPECT_TRUE(sdk.SetProgramVariable(4711, TVariableBlock(true)));
    ASSERT_TRUE(sdk.GetProgramVariable(4711, value));
    EXPECT_EQ(value, TVariableBlock(true));
}

TEST_F(HostState, LayerAndViewChangesAreKeptAndLogged) {
    MCObjectHandle layer = sdk.GetActiveLayer();
    EXPECT_EQ(sdk.GetObjectName(layer), "Design Layer-1");
    EXPECT_EQ(sdk.GetLayerProjection(layer), 6);
    sdk.SetLayerProjection(layer, 2, false, false);
    sdk.SetLayerRenderMode(layer, 3, true, false);
    TransformMatrix view;
    // An offset other than zero sets this matrix apart from a default one, such as the one read
    // into below.
    view.offset = {1, 2, 3};
    sdk.SetViewMatrix(layer, view);
    sdk.SetCurrentView(4, true);

    EXPECT_EQ(sdk.GetLayerProjection(layer), 2);
    EXPECT_EQ(sdk.GetLayerRenderMode(layer), 3);
    TransformMatrix read;
    ASSERT_TRUE(sdk.GetViewMatrix(layer, read));
    EXPECT_EQ(read, view);
    EXPECT_EQ(sdk.GetCurrentView(), 4);
    // The log holds the four changes in call order and none of the reads made since; it is
    // compared before the second layer is made.
    EXPECT_THAT(app.CallLog(), ElementsAre("SetLayerProjection(2)", "SetLayerRenderMode(3)", "SetViewMatrix",
                                           "SetCurrentView(4)"));

    MCObjectHandle second = sdk.CreateLayer("Level 1");
    sdk.SetLayerElevation(second, 3000, 250);
    double elevation = 0;
    double thickness = 0;
    ASSERT_TRUE(sdk.GetLayerElevation(second, elevation, thickness));
    EXPECT_EQ(elevation, 3000);
    EXPECT_EQ(thickness, 250);
    EXPECT_FALSE(sdk.GetLayerElevation(doc.CreateObject(ObjectKinds::Line), elevation, thickness));
    sdk.SetActiveLayer(second);
    EXPECT_EQ(sdk.GetActiveLayer(), second);
    EXPECT_EQ(sdk.NextObject(layer), second);
}

TEST_F(HostState, ClassesAreFoundWithoutRegardToLetterCase) {
    EXPECT_EQ(sdk.ClassIndexToName(0), "None");
    const InternalIndex pipes = sdk.AddClass("Pipes");
    // Index 0 is taken by "None", so the first class added gets 1; adding it in other letters
    // returns 1 again and leaves the first spelling.
    EXPECT_EQ(pipes, 1);
    EXPECT_EQ(sdk.AddClass("PIPES"), pipes);
    EXPECT_EQ(sdk.ClassNameToIndex("pipes"), pipes);
    EXPECT_EQ(sdk.ClassIndexToName(pipes), "Pipes");
    EXPECT_EQ(sdk.ClassIndexToName(7), "");

    doc.Classes().SetMarker(pipes, SMarkerStyle{2, 5.0, 30.0});
    SMarkerStyle marker;
    ASSERT_TRUE(sdk.GetClassMarker(pipes, marker));
    EXPECT_EQ(marker, (SMarkerStyle{2, 5.0, 30.0}));
    EXPECT_FALSE(sdk.GetClassMarker(7, marker));
    // Starts as a colour other than black, so reading black proves that the call wrote it.
    TRGBColor pen{1, 2, 3};
    ASSERT_TRUE(sdk.GetClassPenColorFore(pipes, pen));
    EXPECT_EQ(pen, TRGBColor{}) << "black until the user sets another";
    doc.Classes().SetPenFore(pipes, {0xffff, 0, 0});
    ASSERT_TRUE(sdk.GetClassPenColorFore(pipes, pen));
    EXPECT_EQ(pen, (TRGBColor{0xffff, 0, 0}));
    EXPECT_FALSE(sdk.GetClassPenColorFore(7, pen));
    EXPECT_EQ(pen, (TRGBColor{0xffff, 0, 0})) << "untouched";

    MCObjectHandle line = doc.CreateObject(ObjectKinds::Line);
    EXPECT_TRUE(sdk.SetObjectClass(line, pipes));
    EXPECT_FALSE(sdk.SetObjectClass(line, 7));
    EXPECT_EQ(sdk.GetObjectClass(line), pipes);
}

TEST_F(HostState, IdentifiersAreRandomVersion4AndRepeatForASeed) {
    auto make = [](Standin::Application& application) {
        std::array<uint8_t, 16> bytes{};
        application.SDK().MakeUUIDBytes(bytes.data());
        return bytes;
    };
    const auto first = make(app);
    const auto second = make(app);
    EXPECT_NE(first, second);
    for (const auto& bytes : {first, second}) {
        // In a version 4 identifier the upper half of byte 6 is 4 and the top two bits of byte 8
        // are binary 10, so a byte 8 of 0xA7 gives 2.
        EXPECT_EQ(bytes[6] >> 4, 4);
        EXPECT_EQ(bytes[8] >> 6, 2);
    }
    Standin::Application other;
    EXPECT_EQ(make(other), first) << "the default seed is fixed";
    other.SeedIdentifiers(99);
    // app has already made two identifiers and other one; seeding starts both sequences anew, so
    // their next ones agree.
    app.SeedIdentifiers(99);
    EXPECT_EQ(make(other), make(app));
}

// A run with the fixed seed hands out what an earlier run handed out: a drawing it saved and reopens bears
// those identifiers, as names with or without braces, and the host passes over them.
TEST_F(HostState, IdentifiersTheOpenDrawingBearsAreNotHandedOutAgain) {
    // Shares the default seed with app, so without the names below app would give handedOut[0]
    // first.
    Standin::Application earlier;
    std::vector<std::array<uint8_t, 16>> handedOut(3);
    for (auto& bytes : handedOut)
        earlier.SDK().MakeUUIDBytes(bytes.data());
    Named(ObjectKinds::Locus, VWIIDToText(VWIIDFromBytes(handedOut[0].data()), true).c_str());
    Named(ObjectKinds::Locus, VWIIDToText(VWIIDFromBytes(handedOut[1].data()), false).c_str());

    std::array<uint8_t, 16> bytes{};
    sdk.MakeUUIDBytes(bytes.data());
    EXPECT_EQ(bytes, handedOut[2]) << "the seeded sequence goes on past the identifiers borne";
}

// A drawing counts what the identifier source gave for it: a later run that reads it goes on where the run
// that saved it stopped, so identifiers kept in records (which no object name shows) are not made again.
TEST_F(HostState, AReopenedDrawingContinuesTheIdentifiersOfTheRunThatSavedIt) {
    const auto make = [](Standin::Application& application) {
        std::array<uint8_t, 16> bytes{};
        application.SDK().MakeUUIDBytes(bytes.data());
        return bytes;
    };
    Standin::Application earlier;
    const auto firstOfEarlier = make(earlier);
    make(earlier);
    const std::string saved = earlier.Doc().SaveText();

    // Makes two identifiers as the earlier run did, so its third is the one the later run has to
    // give.
    Standin::Application uninterrupted;
    make(uninterrupted);
    make(uninterrupted);
    Standin::Application later;
    later.Doc().Load(nlohmann::json::parse(saved));
    // Comes after Load, since the count to go on from is part of the drawing read.
    later.ContinueIdentifiers();
    const auto next = make(later);
    EXPECT_NE(next, firstOfEarlier);
    EXPECT_EQ(next, make(uninterrupted)) << "the sequence goes on as if the run had not stopped";

    Standin::Application fresh;
    fresh.Doc().Load(nlohmann::json::parse(Standin::Application().Doc().SaveText()));
    fresh.ContinueIdentifiers();
    EXPECT_EQ(make(fresh), firstOfEarlier) << "a drawing that made none starts the sequence";
}

TEST_F(HostState, BoundsFollowTheGeometryAndThePlacement) {
    HostObject* line = doc.CreateObject(ObjectKinds::Line);
    line->points = {{0, 0, 0}, {10, 5, 0}};
    // The rectangle is given as left, top, right, bottom, with top the larger y.
    EXPECT_EQ(sdk.GetObjectBounds(line), (WorldRect{0, 5, 10, 0}));

    HostObject* symbol = doc.CreateSymbolDefinition("S");
    doc.CreateObject(ObjectKinds::Line, symbol)->points = {{0, 0, 0}, {2, 1, 0}};
    HostObject* instance = doc.CreateSymbolInstance(symbol);
    instance->matrix = Standin::Document::PlacementMatrix({100, 100, 0}, 0);
    // The definition's line reaches from 0,0 to 2,1; moved by 100,100 it spans x 100 to 102 and y
    // 100 to 101.
    EXPECT_EQ(sdk.GetObjectBounds(instance), (WorldRect{100, 101, 102, 100}));

    HostObject* group = doc.CreateObject(ObjectKinds::Group);
    sdk.AddObjectToContainer(line, group);
    EXPECT_EQ(sdk.GetObjectBounds(group), (WorldRect{0, 5, 10, 0}));
    EXPECT_TRUE(sdk.GetObjectBounds(doc.CreateObject(ObjectKinds::Polygon)).IsEmpty());
    EXPECT_FALSE(sdk.AddObjectToContainer(group, group)) << "not into itself";
}

} // namespace

// The routines of the library "QV_VSRoutines" called as a script calls them: families and family types,
// panels and circuits, the reference number, the symbol chooser, the move to a layer and the conversions.

#include "definitions/Families.h"
#include "definitions/FamilyTypes.h"
#include "definitions/Systems.h"
#include "frame/FrameDialogControls.h"
#include "services/UtilityRecords.h"
#include "services/UtilityReferenceNumbers.h"
#include "support/CircuitRecords.h"
#include "support/DialogFixture.h"

namespace {

using Standin::DialogUser;
using Standin::ScriptArguments;
using Standin::ScriptCall;
using VWFC::Definitions::Families;
using VWFC::Definitions::FamilyTypes;
using VWFC::Definitions::sFamilyType;
using VWFC::Definitions::sSystem;
using VWFC::Definitions::Systems;

// Calls the routines by name through the host, with named arguments as a script passes them, and
// checks the result, the output arguments and the effect on the drawing. A test first prepares
// records, objects or dialog answers, then goes through Call, which demands that the host carried
// the call out, and reads outputs with Out. Routines that mirror a menu command are checked by the
// alerts, undo events and selection they leave behind.
class ScriptRoutinesTest : public DialogFixture {
protected:
    // A refused call is recorded as a failure with the host's reason, but the test goes on with
    // whatever the call returned. Calls that are meant to be refused therefore cannot go through
    // here.
    ScriptCall Call(const char* routine, const ScriptArguments& arguments = {}) {
        ScriptCall call = app.CallScriptRoutine(routine, arguments);
        EXPECT_TRUE(call.done) << routine << ": " << call.refusal;
        return call;
    }
    // Looks up an argument by its parameter name as it stands after the call. The reference points
    // into the given call, so that call must outlive its use.
    static const VWFC::PluginSupport::VWPluginLibraryArgument& Out(const ScriptCall& call, const char* name) {
        for (const auto& [parameter, argument] : call.arguments)
            if (parameter == name)
                return argument;
        // Static, so that the reference returned for an unknown name stays valid after the
        // function ends; the failure below marks the test, which then continues with this empty
        // argument.
        static const VWFC::PluginSupport::VWPluginLibraryArgument none;
        ADD_FAILURE() << "no argument " << name;
        return none;
    }
};

TEST_F(ScriptRoutinesTest, FamiliesOfEachDisciplineAndTheirNames) {
    struct Case {
        int64_t discipline;
        int32_t families;
    };
    // Disciplines 1 to 3 have families; 0, 4 and -1 lie just outside and must count as having none
    // rather than fail.
    for (const Case& c : {Case{1, 12}, Case{2, 4}, Case{3, 9}, Case{0, 0}, Case{4, 0}, Case{-1, 0}}) {
        SCOPED_TRACE(c.discipline);
        EXPECT_EQ(Call("QV_NumFamilies", {{"DisciplineIndex", c.discipline}}).result.GetArgumentLong(),
                  c.families);
        const auto names = Families::Get(MEP::eDiscipline(c.discipline));
        // First, last, one past the last and one before the first. With 12 families that is 0, 11,
        // 12 and -1, of which the first two are inside. With no families every position is
        // outside, 0 included.
        for (int32_t position : {0, c.families - 1, c.families, -1}) {
            const ScriptCall call = Call(
                "QV_GetFamilyName", {{"DisciplineIndex", c.discipline}, {"FamilyIndex", int64_t(position)}});
            const bool inside = position >= 0 && position < c.families;
            // The names are indexed only when the position is inside; outside, the routine answers
            // with a message in place of a name, not with an empty text.
            EXPECT_EQ(call.result.GetArgumentString(),
                      inside ? names[size_t(position)].name : TXString("Index out of range."))
                << position;
        }
    }
}

TEST_F(ScriptRoutinesTest, FamilyTypesAreCountedAndDescribedAndAMissingIdAnswersFalse) {
    sFamilyType heating;
    heating.name = "Heating flow";
    heating.abbreviation = "HF";
    heating.family = MEP::Piping::kFamilyHydronicSupply;
    // The record stores the class as an index, while the routine hands the script the class name;
    // the check on "Class" below covers that translation.
    heating.classIndex = app.SDK().AddClass("Pipes-Heating");
    FamilyTypes::Add(MEP::kPiping, heating);
    // The calls below look the type up by this id, so going on without a valid one would make them
    // meaningless.
    ASSERT_NE(heating.id, -1);

    const auto inUse = FamilyTypes::Get(MEP::kPiping, MEP::Piping::kFamilyHydronicSupply);
    // At least one type besides the added one, so that the count compared below is not simply the
    // 1 just added.
    ASSERT_GE(inUse.size(), 2u);
    const ScriptCall count =
        Call("QV_NumFamilyTypes", {{"DisciplineIndex", int64_t(1)}, {"FamilyIndex", int64_t(0)}});
    EXPECT_EQ(count.result.GetType(), VWFC::PluginSupport::kPluginLibraryArgType_LongInteger);
    EXPECT_EQ(count.result.GetArgumentLong(), int32_t(inUse.size()));
    // A discipline that does not exist counts 0 types; the call itself is still carried out.
    EXPECT_EQ(Call("QV_NumFamilyTypes", {{"DisciplineIndex", int64_t(7)}, {"FamilyIndex", int64_t(0)}})
                  .result.GetArgumentLong(),
              0);

    // FamilyTypeIndex takes the id of the type, not its position within the family, unlike
    // FamilyIndex, which counts positions from 0.
    const ScriptCall found = Call("QV_GetFamilyTypeInfo", {{"DisciplineIndex", int64_t(1)},
                                                           {"FamilyIndex", int64_t(0)},
                                                           {"FamilyTypeIndex", int64_t(heating.id)}});
    EXPECT_TRUE(found.result.GetArgumentBool());
    EXPECT_EQ(Out(found, "Name").GetArgumentString(), "Heating flow");
    EXPECT_EQ(Out(found, "Abbrevation").GetArgumentString(), "HF");
    EXPECT_EQ(Out(found, "Class").GetArgumentString(), "Pipes-Heating");

    for (int64_t id : {int64_t(999), int64_t(-1)}) {
        const ScriptCall missing =
            Call("QV_GetFamilyTypeInfo",
                 {{"DisciplineIndex", int64_t(1)}, {"FamilyIndex", int64_t(0)}, {"FamilyTypeIndex", id}});
        EXPECT_FALSE(missing.result.GetArgumentBool()) << id;
        EXPECT_EQ(Out(missing, "Name").GetArgumentString(), "") << id;
    }
    // The id exists, but under family 0. Asking for it under family 1 must answer false, so the
    // lookup has to match family and id together.
    const ScriptCall otherFamily = Call("QV_GetFamilyTypeInfo", {{"DisciplineIndex", int64_t(1)},
                                                                 {"FamilyIndex", int64_t(1)},
                                                                 {"FamilyTypeIndex", int64_t(heating.id)}});
    EXPECT_FALSE(otherFamily.result.GetArgumentBool()) << "the id belongs to another family";
}

// Derives the family type from the id as 10 + id, so each circuit has its own and a mix-up shows:
// circuit 3 has family type 13, which the cases below expect for "B".
sSystem Circuit(int32_t id, const char* name, int32_t number, int32_t panelId, int32_t panelOrder) {
    return CircuitRecord(id, name, number, panelId, panelOrder, 10 + id);
}

TEST_F(ScriptRoutinesTest, CircuitsOfAPanelInPanelOrderAndPositionsOutsideLeaveTheOutputs) {
    // Panel 5 gets three circuits, saved out of order. "A" and "B" share panel order 1, and "B"
    // must come first: its number 2 is lower than 7, although its id and name come later. "C" with
    // panel order 2 follows, giving B, A, C.
    Systems::Save_(MEP::kElectrical,
                   {Circuit(0, "C", 3, 5, 2), Circuit(1, "A", 7, 5, 1), Circuit(2, "D", 1, 6, 0),
                    Circuit(3, "B", 2, 5, 1), Circuit(4, "E", 4, -1, 0)});
    // Panel -1 selects the circuits assigned to no panel, here only "E"; panel 9 is used by no
    // circuit and counts 0.
    for (const auto& [panel, count] : {std::pair{5, 3}, {6, 1}, {-1, 1}, {9, 0}})
        EXPECT_EQ(Call("QV_NumCircuits", {{"PanelID", int64_t(panel)}}).result.GetArgumentLong(), count)
            << panel;

    struct Case {
        int32_t panel;
        int32_t position;
        const char* name;
        int32_t familyType;
        int32_t number;
    };
    for (const Case& c :
         {Case{5, 0, "B", 13, 2}, Case{5, 1, "A", 11, 7}, Case{5, 2, "C", 10, 3}, Case{-1, 0, "E", 14, 4}}) {
        SCOPED_TRACE(c.name);
        // FamilyIndex goes in as -5 and must come back as 0, which shows that the routine
        // overwrites it. Name and FamilyTypeIndex are not passed at all, yet come back filled.
        const ScriptCall call = Call("QV_GetCircuit", {{"PanelID", int64_t(c.panel)},
                                                       {"CircuitIndex", int64_t(c.position)},
                                                       {"FamilyIndex", int64_t(-5)}});
        EXPECT_EQ(Out(call, "Name").GetArgumentString(), c.name);
        EXPECT_EQ(Out(call, "FamilyIndex").GetArgumentLong(), 0);
        EXPECT_EQ(Out(call, "FamilyTypeIndex").GetArgumentLong(), c.familyType);
        EXPECT_EQ(call.result.GetArgumentLong(), c.number);
    }
    // Panel 5 has positions 0 to 2, so -1 and 3 are the nearest ones outside. The values passed in
    // must come back untouched, and the result, otherwise the circuit's number, is 0.
    for (int64_t position : {int64_t(-1), int64_t(3)}) {
        const ScriptCall call = Call("QV_GetCircuit", {{"PanelID", int64_t(5)},
                                                       {"CircuitIndex", position},
                                                       {"Name", TXString("kept")},
                                                       {"FamilyIndex", int64_t(21)},
                                                       {"FamilyTypeIndex", int64_t(22)}});
        EXPECT_EQ(Out(call, "Name").GetArgumentString(), "kept") << position;
        EXPECT_EQ(Out(call, "FamilyIndex").GetArgumentLong(), 21) << position;
        EXPECT_EQ(Out(call, "FamilyTypeIndex").GetArgumentLong(), 22) << position;
        EXPECT_EQ(call.result.GetArgumentLong(), 0) << position;
    }
}

// Position 0 is the first a script would ask for, so it must give a null handle just as -1 does
// when the drawing holds no panel object.
TEST_F(ScriptRoutinesTest, WithoutPanelObjectsThereAreNoPanels) {
    EXPECT_EQ(Call("QV_NumPanels", {{"FamilyIndex", int64_t(-1)}}).result.GetArgumentLong(), 0);
    for (int64_t position : {int64_t(-1), int64_t(0)})
        EXPECT_EQ(Call("QV_GetPanel", {{"FamilyIndex", int64_t(0)}, {"PanelIndex", position}})
                      .result.GetArgumentHandle(),
                  nullptr);
}

TEST_F(ScriptRoutinesTest, TheInternalIndexIsTheObjectsReferenceNumber) {
    const MCObjectHandle line = app.SDK().CreateLine({0, 0}, {10, 0});
    const int32_t first = Call("QV_GetInternalIndex", {{"hObject", line}}).result.GetArgumentLong();
    EXPECT_GT(first, 0);
    // Asking again must give the same number, not a new one, since scripts may keep it as a key to
    // the object.
    EXPECT_EQ(Call("QV_GetInternalIndex", {{"hObject", line}}).result.GetArgumentLong(), first);
    EXPECT_EQ(Utility::GetObjectByRefNumber(first), line);
    EXPECT_EQ(Call("QV_GetInternalIndex", {{"hObject", MCObjectHandle(nullptr)}}).result.GetArgumentLong(), 0)
        << "the host's answer for no object";
}

TEST_F(ScriptRoutinesTest, RecordsAreUnhiddenAndSimilarObjectsSelectedAsTheCommandsDo) {
    // The alert must name this format, so it has to be there before the routine runs.
    Utility::GetFormat("Hidden", false);
    Call("QV_UnhideRecords");
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(app.Alerts()[0].text, "Hidden");

    const MCObjectHandle line = app.SDK().CreateLine({0, 0}, {10, 0});
    const MCObjectHandle otherLine = app.SDK().CreateLine({0, 10}, {10, 10});
    // The counterexample: of the two objects not selected at the start, only the one of the same
    // kind as the selected line may join the selection.
    const MCObjectHandle polygon = app.Doc().CreateObject(ObjectKinds::Polygon);
    app.SDK().SetSelected(line, true);
    Call("QV_SelectSimilar", {{"TraverseWhat", int64_t(3)}});
    EXPECT_TRUE(app.SDK().IsSelected(otherLine));
    EXPECT_FALSE(app.SDK().IsSelected(polygon));
}

// The routine declares no result; the line becomes the array's reference object as with the command.
TEST_F(ScriptRoutinesTest, TheArrayRoutineConvertsTheSelectionAsTheCommandDoes) {
    const MCObjectHandle line = app.SDK().CreateLine({500, 300}, {1500, 300});
    app.SDK().SetSelected(line, true);
    const ScriptCall call = Call("QV_ConvertToArray");
    EXPECT_EQ(call.result.GetType(), VWFC::PluginSupport::kPluginLibraryArgType_None);
    // The line ends up two levels deep: its parent is a container within the array object, and
    // only that container's parent is the array itself.
    const MCObjectHandle array = app.SDK().ParentObject(app.SDK().ParentObject(line));
    EXPECT_EQ(app.SDK().GetParametricName(array), "VW_Array");
    EXPECT_EQ(app.Doc().Journal().Events().back().name, "Convert to array");
    EXPECT_TRUE(app.Alerts().empty());
    EXPECT_TRUE(Dialogs().Shown().empty());
}

// The routine declares no result: the command's answer is not handed to the script.
TEST_F(ScriptRoutinesTest, TheSymbolObjectRoutineConvertsTheSelectedInstancesAsTheCommandDoes) {
    const MCObjectHandle socket = app.SDK().CreateSymbolDefinition("Socket");
    const MCObjectHandle instance = app.SDK().PlaceSymbol(socket, {100, 0}, 0);
    app.SDK().SetSelected(instance, true);
    const ScriptCall call = Call("QV_ConvertToSymbolObject");
    EXPECT_EQ(call.result.GetType(), VWFC::PluginSupport::kPluginLibraryArgType_None);
    // The conversion replaces the instance, so its old handle is no longer part of the drawing and
    // is used here for nothing but this lookup.
    EXPECT_FALSE(app.Doc().Contains(instance));
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(app.Alerts()[0].text, "Symbols found in the selection: 1.");
    EXPECT_EQ(app.Doc().Journal().Events().back().name, "Convert to SymbolObject");
}

TEST_F(ScriptRoutinesTest, TheDataMappingRoutineInstallsTheDefaultIFCDataMappingReplacingItsTypesEntities) {
    Call("QV_DataMapping");
    const Standin::IFCDataMapping* mapping = app.Doc().IFCDataMappings().Find("Zeruzid_2021_IFC2X3");
    ASSERT_NE(mapping, nullptr);
    EXPECT_EQ(mapping->types.size(), 27u);
    // A copy, not the pointer: the second run works on the mapping of the same name, and comparing
    // through the pointer could compare the mapping with itself.
    const Standin::IFCDataMapping first = *mapping;

    // Emptied so that a RemoveEntity call found below can only come from the second run.
    app.Requests().ifcMappingCalls.clear();
    Call("QV_DataMapping");
    // Equality of the whole mapping shows that running the routine twice neither duplicates
    // entries nor loses any.
    EXPECT_EQ(*app.Doc().IFCDataMappings().Find("Zeruzid_2021_IFC2X3"), first);
    EXPECT_TRUE(std::ranges::any_of(app.Requests().ifcMappingCalls,
                                    [](const auto& call) { return call.call == "RemoveEntity"; }));
    EXPECT_EQ(app.Alerts().size(), 2u) << "the default-mapping alert after each run";
}

TEST_F(ScriptRoutinesTest, TheSymbolChooserAnswersTheSelectionOnOKAndThePassedSymbolOnCancel) {
    app.Doc().CreateSymbolDefinition("Pump");
    app.Doc().CreateSymbolDefinition("Gate");
    struct Case {
        const char* passed;
        bool confirm;
        const char* expected;
    };
    // The user picks "Pump" each time, so the answer depends on the button alone: with "Gate"
    // passed in, OK gives "Pump" and Cancel gives "Gate" back, even though the selection in the
    // dialog had changed.
    for (const Case& c : {Case{"Gate", true, "Pump"}, Case{"Gate", false, "Gate"}, Case{"", false, ""}}) {
        SCOPED_TRACE(std::string(c.passed) + (c.confirm ? " OK" : " Cancel"));
        // The answer has to be registered before the call, because the dialog opens and closes
        // inside it. The captured case is still alive then, so capturing by reference holds.
        Dialogs().Respond([&](DialogUser& user) {
            EXPECT_EQ(user.Value(kThumbnails), c.passed) << "the passed symbol is preselected";
            user.SetValue(kThumbnails, "Pump");
            c.confirm ? user.OK() : user.Cancel();
        });
        const ScriptCall call = Call(
            "QV_SelectSymbolDialog",
            {{"Symbol", TXString(c.passed)}, {"FolderSpecifier", int64_t(0)}, {"Subfolder", TXString("")}});
        EXPECT_EQ(call.result.GetArgumentString(), c.expected);
    }
}

// Four lines cover the ways an object can stand towards a move to Ground: free to move, locked,
// already on the target, and not selected. Only the first may change its layer. The tests call
// MoveTo with a handle or with none and compare the layers with ExpectLayers.
class MoveToLayerTest : public ScriptRoutinesTest {
protected:
    void SetUp() override {
        // The fixture's own set-up must come first, as the layers and lines below are created in
        // the drawing it provides.
        ScriptRoutinesTest::SetUp();
        design = app.Doc().Find("Design Layer-1");
        ground = app.Doc().CreateLayer("Ground");
        roof = app.Doc().CreateLayer("Roof");
        free = Line(design, true);
        locked = Line(design, true);
        app.SDK().SetLocked(locked, true);
        onGround = Line(ground, true);
        unselected = Line(design, false);
    }
    // A new line lands on the active layer, so it is moved explicitly to the wanted one; its
    // selection is set either way, so it does not depend on what drawing or moving the line
    // leaves.
    MCObjectHandle Line(MCObjectHandle layer, bool selected) {
        const MCObjectHandle line = app.SDK().CreateLine({0, 0}, {10, 0});
        app.SDK().AddObjectToContainer(line, layer);
        app.SDK().SetSelected(line, selected);
        return line;
    }
    MCObjectHandle LayerOf(MCObjectHandle object) { return app.SDK().ParentObject(object); }
    // Only the free line's layer is a parameter; the other three are expected where SetUp put
    // them, whatever the outcome of the move.
    void ExpectLayers(MCObjectHandle freeLayer) {
        EXPECT_EQ(LayerOf(free), freeLayer);
        EXPECT_EQ(LayerOf(locked), design);
        EXPECT_EQ(LayerOf(onGround), ground);
        EXPECT_EQ(LayerOf(unselected), design);
    }
    ScriptCall MoveTo(MCObjectHandle layer) { return Call("QV_MoveToLayer", {{"ToLayer", layer}}); }

    MCObjectHandle design = nullptr;
    MCObjectHandle ground = nullptr;
    MCObjectHandle roof = nullptr;
    MCObjectHandle free = nullptr;
    MCObjectHandle locked = nullptr;
    MCObjectHandle onGround = nullptr;
    MCObjectHandle unselected = nullptr;
};

TEST_F(MoveToLayerTest, ALayerHandleMovesTheSelectionWithoutAskingAndDeselectsAll) {
    MoveTo(ground);
    EXPECT_TRUE(Dialogs().Shown().empty());
    ExpectLayers(ground);
    // The locked line and the one already on Ground are deselected too, although neither was
    // moved.
    for (MCObjectHandle object : {free, locked, onGround})
        EXPECT_FALSE(app.SDK().IsSelected(object));
}

TEST_F(MoveToLayerTest, LeavesOneNamedEvent) {
    MoveTo(ground);
    // Also shows that SetUp leaves no event of its own in the journal; the size must be certain
    // before Events()[0] is read.
    ASSERT_EQ(app.Doc().Journal().Events().size(), 1u);
    EXPECT_EQ(app.Doc().Journal().Events()[0].name.GetStdString(), "Move objects to layer");
    EXPECT_EQ(app.Doc().Journal().Events()[0].method, 21);
}

TEST_F(MoveToLayerTest, UndoBringsBackTheLayersAndTheSelection) {
    // Opens the undo record that UndoAndRemove below rolls back, so it must come before the move;
    // SetUp's changes lie before it and stay.
    app.SDK().SupportUndoAndRemove();
    MoveTo(ground);
    app.SDK().UndoAndRemove();
    ExpectLayers(design);
    for (MCObjectHandle object : {free, locked, onGround})
        EXPECT_TRUE(app.SDK().IsSelected(object));
    // Undo must restore the selection as it was, not select everything the move looked at.
    EXPECT_FALSE(app.SDK().IsSelected(unselected));
}

TEST_F(MoveToLayerTest, WithoutALayerItAsksAndPreselectsTheLastTargetNextTime) {
    // Rows 1 and 2 of the layer list are Ground and Roof. Each answer is registered just before
    // the call whose dialog it serves, since MoveTo returns only after the dialog has closed.
    Dialogs().RespondTo("Zeruzid/SelectLayers", [](DialogUser& user) {
        EXPECT_NE(user.Browser(kLayerList)->CellChoice(1, kTick), kTicked) << "no target yet";
        EXPECT_TRUE(user.ClickCell(kLayerList, 1, kTick)); // Ground
        user.OK();
    });
    MoveTo(nullptr);
    ExpectLayers(ground);

    // The first move took the line to Ground and deselected it; both are reversed here, or the
    // second move would find nothing to move.
    app.SDK().AddObjectToContainer(free, design);
    app.SDK().SetSelected(free, true);
    Dialogs().RespondTo("Zeruzid/SelectLayers", [](DialogUser& user) {
        EXPECT_EQ(user.Browser(kLayerList)->CellChoice(1, kTick), kTicked) << "the last target";
        // Ground starts ticked as the last target, so this click removes its tick. Without it two
        // layers would be ticked, and the routine ends without change unless exactly one is.
        EXPECT_TRUE(user.ClickCell(kLayerList, 1, kTick));
        EXPECT_TRUE(user.ClickCell(kLayerList, 2, kTick)); // Roof only
        user.OK();
    });
    // A handle that is no layer is treated like a null one: the routine asks, and the answer from
    // the dialog decides the target.
    MoveTo(locked); // an object, not a layer
    EXPECT_EQ(LayerOf(free), roof);

    // The remembered target must have followed the second move from Ground to Roof; one that kept
    // the first choice would show row 1 ticked.
    Dialogs().RespondTo("Zeruzid/SelectLayers", [](DialogUser& user) {
        EXPECT_EQ(user.Browser(kLayerList)->CellChoice(2, kTick), kTicked) << "the last target";
        EXPECT_NE(user.Browser(kLayerList)->CellChoice(1, kTick), kTicked);
        user.Cancel();
    });
    MoveTo(nullptr);
    EXPECT_EQ(Dialogs().Shown().size(), 3u);
}

TEST_F(MoveToLayerTest, CancelOrNotExactlyOneLayerEndsWithoutChange) {
    // Cancel, OK with no layer ticked, and OK with two. The second and third rely on no layer
    // being preselected, which holds because no move in this test succeeds and so none leaves a
    // last target.
    const std::function<void(DialogUser&)> answers[] = {
        [](DialogUser& user) { user.Cancel(); },
        [](DialogUser& user) { user.OK(); },
        [](DialogUser& user) {
            user.ClickCell(kLayerList, 1, kTick);
            user.ClickCell(kLayerList, 2, kTick);
            user.OK();
        },
    };
    for (const auto& answer : answers) {
        Dialogs().RespondTo("Zeruzid/SelectLayers", answer);
        MoveTo(nullptr);
        ExpectLayers(design);
        EXPECT_TRUE(app.SDK().IsSelected(free)) << "the selection stays";
    }
    // One dialog per answer. Without this check, a routine that returned early and never asked
    // would also pass the loop, as it too leaves layers and selection alone.
    EXPECT_EQ(Dialogs().Shown().size(), std::size(answers));
}

} // namespace

// The symbol object type as the host sees it: its definition, parameter table and choices, the extended
// properties it declares, the label kept in place when the object turns, a new number for a copy, the
// plug-in styles made of a symbol object and the further layers a styled object takes from its style; its
// tool, select-similar lists, the "Orgn" notification and the double-click on a symbol holding one.

#include "SymbolObjectExtFixture.h"
#include "host/ProviderSelectSimilar.h"
#include "host/VWTransformMatrix.h"
#include "support/ParametricExtension.h"
#include "support/PathExpectations.h"
#include "support/PlanPlacements.h"
#include "support/ToolDefinitionExpectations.h"
#include "symbols/CProviderSelectSimilar_SymbolObject.h"
#include "symbols/SymbolObject_EventSink.h"

#include <optional>

namespace {

class SymbolObjectSinkTest : public SymbolObjectExtFixture {
protected:
    // The caller releases the sink after its last call on it, as StyleOf and the style tests below
    // do.
    Zeruzid::SymbolObject_EventSink* Sink(MCObjectHandle object) {
        return SinkOf<Zeruzid::SymbolObject_EventSink>(app, SymbolObject::kUniversalName, object);
    }
    // A style made of the object, its settings given by the sink, then "numReferencedObjects" set as given.
    HostObject* StyleOf(MCObjectHandle object, const char* name, int16_t layersSetting) {
        HostObject* style = Doc().CreatePluginStyle(object, name);
        EXPECT_NE(style, nullptr);
        Zeruzid::SymbolObject_EventSink* sink = Sink(object);
        // The sink was obtained for the object, not for the style, so it finds the style it writes
        // its settings to through that object. The style therefore has to be made first.
        EXPECT_EQ(sink->OnFinalizeCreatePluginStyle(), 8);
        sink->Release();
        // This comes after the sink's own settings because those set "numReferencedObjects" to 1.
        // Written earlier, a caller's 2 would be overwritten and the per-object case would test
        // the wrong setting.
        EXPECT_TRUE(sdk.SetPluginStyleSetting(object, "numReferencedObjects", layersSetting));
        return style;
    }
    // The object's "SymbolObject_Layers" record holding the layers, the format made when missing.
    void StoreLayers(MCObjectHandle object, const std::vector<int32_t>& layers) {
        InEvent([&] { SymbolObject(object).SetLayerList(layers); });
    }
    // The array reference takes exactly four characters and the terminating null, so a code of
    // another length, such as "Org", does not compile.
    void Notify(const char (&code)[5]) { app.ObjectUpdates().SendNotification(MakeOSType(code), 0); }
};

TEST_F(SymbolObjectSinkTest, APointObjectRegeneratedWhenMovedOrTurnedAndPlacedByItsTool) {
    ExpectPointType(app, SymbolObject::kUniversalName,
                    {.localizedName = "Symbol Object",
                     .resetOnMove = true,
                     .resetOnRotate = true,
                     .toolName = "qf_SymbolObject Tool"});
}

TEST_F(SymbolObjectSinkTest, TheTableHoldsEveryRowInOrderWithItsStyleAndDefault) {
    ExpectEveryLabelAndChoiceText(SymbolObject::kUniversalName);
    // Each row gives the name, the field style number and the default as text. The vectors are
    // compared element by element, so a row inserted, moved or given another default fails the
    // test even if the names all remain.
    const std::vector<FieldRow> expected = {
        {"Class", 18, "\x02@SFB,8"},
        {"ID", 1, "0"},
        {"CustomField1", 4, ""},
        {"CustomField2", 4, ""},
        {"Reference", 8, "1"},
        {"numReferencedObjects", 1, "0"},
        {"Absolute CoordinateX", 7, "0"},
        {"Absolute CoordinateY", 7, "0"},
        {"Absolute CoordinateZ", 7, "0"},
        {"Relative CoordinateX", 7, "0"},
        {"Relative CoordinateY", 7, "0"},
        {"Relative CoordinateZ", 7, "0"},
        {"ReferenceSymbol", 14, "SymbolObject_Symbol"},
        {"ReferenceSymbolScale", 8, "0"},
        {"RefSymbolScaleX", 3, "1"},
        {"RefSymbolScaleY", 3, "1"},
        {"RefSymbolScaleZ", 3, "1"},
        {"ShowLabelSymbol", 2, "true"},
        {"ShowLabelSymbolLeader", 2, "true"},
        {"ShiftLabelSymbol", 2, "false"},
        {"LabelSymbol", 14, "SymbolObject_LabelSymbol"},
        {"LabelSymbolScale", 8, "0"},
        {"LabelSymbolScaleX", 3, "1"},
        {"LabelSymbolScaleY", 3, "1"},
        {"LabelSymbolScaleZ", 3, "1"},
        {"__Space_ID", 4, "0"},
        {"Space_Building", 14, ""},
        {"Space_RoomName", 14, ""},
        {"Space_RoomNumber", 14, ""},
        {"Poly_Name", 14, ""},
        {"ControlPoint01X", 10, "0"},
        {"ControlPoint01Y", 11, "0"},
        {"test", 30, ""},
        {"__Version", 14, "2023.04.01"},
    };
    EXPECT_EQ(FieldsOf(sdk.GetParametricFormat(SymbolObject::kUniversalName)), expected);
    // These are the stored values, not the texts a user reads. The three scale values are the
    // modes 0 to 2 that the pane's factor rows follow.
    EXPECT_EQ(ChoiceValues(SymbolObject::kUniversalName, "Reference"), (std::vector<std::string>{"0", "1"}));
    for (const char* scale : {"ReferenceSymbolScale", "LabelSymbolScale"})
        EXPECT_EQ(ChoiceValues(SymbolObject::kUniversalName, scale),
                  (std::vector<std::string>{"0", "1", "2"}))
            << scale;
    EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
}

// Seven properties, then program variable 590 set to 3, then six more.
TEST_F(SymbolObjectSinkTest, ExtendedPropertiesAreDeclaredInTheirOrderAroundTheProgramVariable) {
    // A starting value of 7, different from the 3 the module sets, makes the moment of the change
    // visible: the last number of a record is the variable's value when that property was
    // declared. The first seven records carry 7 and the last six carry 3. The variable must be set
    // before EnsureType, which brings about the declarations.
    sdk.SetProgramVariable(VazavaZerev::Extension::kProgramVariable_ExtendedProps,
                           TVariableBlock(int16_t(7)));
    ASSERT_TRUE(app.ParametricTypes().EnsureType(SymbolObject::kUniversalName));
    const int32_t typeID = app.ParametricTypes().TypeID(SymbolObject::kUniversalName);
    const Standin::ExtendedPropertyRecord expected[] = {
        {typeID, 30, false, 1, 7}, {typeID, 49, false, 1, 7}, {typeID, 54, false, 0, 7},
        {typeID, 55, false, 0, 7}, {typeID, 8, false, 1, 7},  {typeID, 12, false, 1, 7},
        {typeID, 17, false, 0, 7}, {typeID, 18, false, 1, 3}, {typeID, 19, false, 0, 3},
        {typeID, 40, false, 1, 3}, {typeID, 45, false, 0, 3}, {typeID, 53, false, 1, 3},
        {typeID, 81, true, 2, 3},
    };
    const std::vector<Standin::ExtendedPropertyRecord> declared = app.ExtendedProps().RecordsOf(typeID);
    // The match is ordered, so the right properties declared in another sequence would fail as
    // well.
    EXPECT_THAT(declared, ::testing::ElementsAreArray(expected));
}

// Turning the object turns its contents; the label's position in the object's own coordinates turns back
// so that the label stays where it stood in the drawing, to the right of the symbol.
TEST_F(SymbolObjectSinkTest, ATurnKeepsTheLabelWhereItStood) {
    // The object stands at the drawing's origin, so the turn below, which is about that same
    // point, leaves its insertion point alone and changes only its direction.
    const MCObjectHandle object = PlaceSymbolObject({{"ControlPoint01X", "100"}, {"ControlPoint01Y", "0"}});
    VWFC::Math::VWTransformMatrix turn;
    turn.RotateRoundPoint(0, 0, 90, {0, 0, 0});
    InEvent([&] { sdk.TransformObject(object, turn.GetTransformMatrix()); });
    // The stored position is turned back by the angle the object was turned: (100, 0) turned by
    // -90 degrees is (0, -100). Seen through the object's new matrix, (0, -100) turned by 90
    // degrees is (100, 0) again, where the label stood.
    EXPECT_NEAR(Real(object, "ControlPoint01X"), 0, 1e-9);
    EXPECT_NEAR(Real(object, "ControlPoint01Y"), -100, 1e-9);
}

// Turned with the host's rotate command, and then mirrored with its mirror command, the object keeps its
// label where it stood beside it in the drawing, reading as it did: neither turned nor mirrored.
TEST_F(SymbolObjectSinkTest, ATurnedOrMirroredObjectsLabelStaysBesideItAndReadsUpright) {
    DefineSymbol("Socket");
    DefineSymbol("Tag");
    const WorldPt3 at{1200, 300, 0};
    // The label's distance from the insertion point in the drawing. It equals the control point
    // values given below because the object is placed unturned, and it must still hold after every
    // placement.
    const WorldPt3 beside{100, 40, 0};
    for (const PlanPlacement& c : TurnsThenMirrored()) {
        SCOPED_TRACE(c.name);
        const MCObjectHandle object = PlaceSymbolObject({{"ReferenceSymbol", "Socket"},
                                                         {"LabelSymbol", "Tag"},
                                                         {"ControlPoint01X", "100"},
                                                         {"ControlPoint01Y", "40"}},
                                                        at);
        PlaceObjects(app, c, {object});
        MCObjectHandle label = nullptr;
        // The object's reference symbol is a symbol instance too, so the kind alone does not
        // single out the label. The name of its definition does: "Tag" is the label, "Socket" the
        // symbol.
        for (MCObjectHandle member = sdk.FirstMemberObj(object); member; member = sdk.NextObject(member))
            if (sdk.GetObjectType(member) == ObjectKinds::SymbolInstance &&
                sdk.GetObjectName(sdk.GetSymbolDefinition(member)) == "Tag")
                label = member;
        ASSERT_NE(label, nullptr);
        TransformMatrix placed;
        // The model matrix gives the label's place in the drawing with the object's own placement
        // included. The label's matrix inside the object would show the compensating turn instead.
        ASSERT_TRUE(sdk.GetObjectModelMatrix(label, placed));
        const WorldPt3 standing = PlacedBy(c, at);
        // The insertion point goes where the placement takes it, while the offset from it is added
        // unturned. If it stands at (1200, 300), the label is expected at (1300, 340).
        ExpectPoint(placed.offset, {standing.x + beside.x, standing.y + beside.y, standing.z}, "the label");
        // Both axes are checked because a mirror can leave one of them as it was: mirrored across
        // the X axis, a label keeps (1, 0, 0) and only its y axis becomes (0, -1, 0).
        ExpectPoint({placed.v[0][0], placed.v[0][1], placed.v[0][2]}, {1, 0, 0}, "the label's x axis");
        ExpectPoint({placed.v[1][0], placed.v[1][1], placed.v[1][2]}, {0, 1, 0}, "the label's y axis");
        sdk.DeleteObject(object);
    }
}

// The copy is added to the drawing (state 13), which clears its number for its first regeneration.
TEST_F(SymbolObjectSinkTest, ADuplicateIsNumberedAnewAndTheSourceKeepsItsNumber) {
    const MCObjectHandle source = PlaceSymbolObject();
    // Placing the object also regenerates it, which has already replaced the default "0" with the
    // first number.
    ASSERT_EQ(Param(source, "ID"), "1");
    MCObjectHandle copy = nullptr;
    InEvent([&] { copy = sdk.DuplicateObject(source); });
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Param(copy, "ID"), "0") << "cleared until its next regeneration";
    // Numbering happens in the regeneration, not in the duplication, so the copy needs this call
    // to get its number. The source must not be renumbered by it.
    sdk.ResetObject(copy);
    EXPECT_EQ(Param(source, "ID"), "1");
    EXPECT_EQ(Param(copy, "ID"), "2");
}

TEST_F(SymbolObjectSinkTest, ANewStyleSetsTheReferenceGroupAndLeavesTheLabelAndEachObjectsValues) {
    const MCObjectHandle object = PlaceSymbolObject();
    HostObject* style = Doc().CreatePluginStyle(object, "Sockets");
    ASSERT_NE(style, nullptr);
    Zeruzid::SymbolObject_EventSink* sink = Sink(object);
    ASSERT_NE(sink, nullptr);
    EXPECT_EQ(sink->OnFinalizeCreatePluginStyle(), 8);
    // 1 means that the style sets the parameter and 2 that each object keeps its own value, as the
    // cases of the next test name them. std::nullopt expects no setting at all under that name,
    // which differs from a setting of 0. The list samples the groups, it does not cover the whole
    // parameter table.
    const std::pair<const char*, std::optional<int16_t>> settings[] = {
        {"Class", 0},
        {"ShowLabelSymbol", 0},
        {"LabelSymbol", 0},
        {"LabelSymbolScaleZ", 0},
        {"Reference", 1},
        {"ReferenceSymbol", 1},
        {"RefSymbolScaleZ", 1},
        {"numReferencedObjects", 1},
        {"ID", 2},
        {"__Space_ID", 2},
        {"ControlPoint01Y", 2},
        {"__Version", 2},
        {"CustomField1", std::nullopt},
        {"test", std::nullopt},
    };
    for (const auto& [name, setting] : settings)
        EXPECT_EQ(Standin::Document::StyleSettingOf(style, name), setting) << name;
    // The other style callbacks are held to their exact return values, since the host receives
    // nothing else from these calls that the test could compare.
    EXPECT_EQ(sink->OnCreatePluginStyle(), 0);
    EXPECT_EQ(sink->OnEditPluginStyle(), -10);
    EXPECT_EQ(sink->OnFinalizeUpdateStyledObject(), 8);
    sink->Release();
}

// The symbol object inside the style's definition holds the style's layers.
TEST_F(SymbolObjectSinkTest, AStyledObjectTakesTheStylesLayersOnlyWhenTheStyleSetsThem) {
    const int32_t first = Doc().ReferenceNumber(Doc().CreateLayer("Ceiling"));
    const int32_t second = Doc().ReferenceNumber(Doc().CreateLayer("Roof"));
    // The object stores the first layer and the symbol object in the style the second, so the
    // layer found afterwards tells whose list was taken: the second under setting 1, the first
    // under setting 2.
    const struct {
        const char* name;
        int16_t setting;
        std::string expected;
    } cases[] = {{"set by the style", 1, std::to_string(second)},
                 {"set per object", 2, std::to_string(first)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MCObjectHandle object = PlaceSymbolObject();
        StoreLayers(object, {first});
        HostObject* style = StyleOf(object, c.name, c.setting);
        // Written after the style is made, so that the style's member differs from the object
        // whatever it took over at its creation.
        StoreLayers(Standin::Document::Members(style).front(), {second});
        Zeruzid::SymbolObject_EventSink* sink = Sink(object);
        // The callback may rewrite the object's layer record, so it runs inside an undo event that
        // the test opens and ends itself.
        Doc().OpenUndoEvent();
        EXPECT_EQ(sink->OnUpdateStyledObject(), 8);
        Doc().EndUndoEvent();
        sink->Release();
        EXPECT_EQ(FieldValue(object, SymbolObject::kLayersRecord, "Layer1"), c.expected);
    }
}

TEST_F(SymbolObjectSinkTest, AStyleWhoseFirstMemberIsNoSymbolObjectGivesNoLayers) {
    const int32_t own = Doc().ReferenceNumber(Doc().CreateLayer("Ceiling"));
    const MCObjectHandle object = PlaceSymbolObject();
    StoreLayers(object, {own});
    // With setting 1 the style claims the layers, so the callback has a reason to look into the
    // style. With 2 the object would keep its own layers whatever the first member was.
    HostObject* style = StyleOf(object, "Sockets", 1);
    HostObject* line = Doc().CreateObject(ObjectKinds::Line, style);
    // The line has to stand before the symbol object, as the first member is the one under test.
    // The symbol object is still in the style, just no longer at its front.
    ASSERT_TRUE(sdk.InsertObjectBefore(line, Standin::Document::Members(style).front()));
    Zeruzid::SymbolObject_EventSink* sink = Sink(object);
    EXPECT_EQ(sink->OnUpdateStyledObject(), 8);
    sink->Release();
    EXPECT_EQ(FieldValue(object, SymbolObject::kLayersRecord, "Layer1"), std::to_string(own));
}

// The reference copies what its source drew; nothing of its own is computed: neither its coordinates nor
// its number.
TEST_F(SymbolObjectSinkTest, AReferenceOnAFurtherLayerShowsItsSourcesContentsAndComputesNothing) {
    DefineSymbol("Socket");
    DefineSymbol("Tag");
    HostObject* ceiling = Doc().CreateLayer("Ceiling");
    const MCObjectHandle source = PlaceSymbolObject(
        {{"ReferenceSymbol", "Socket"}, {"LabelSymbol", "Tag"}, {"ControlPoint01X", "300"}}, {1000, 200, 0});
    InEvent([&] { SymbolObject(source).SetLayerList({Doc().ReferenceNumber(ceiling)}); });
    // Storing the list only writes the record. The regeneration makes the reference on the further
    // layer and counts it in "numReferencedObjects".
    sdk.ResetObject(source);
    ASSERT_EQ(Param(source, "numReferencedObjects"), "1");
    std::vector<MCObjectHandle> references;
    // The layer's members are filtered by their source, so the count below speaks of references to
    // this object alone.
    for (HostObject* object : Standin::Document::Members(ceiling))
        if (sdk.GetLayerReferenceSource(object) == source)
            references.push_back(object);
    ASSERT_EQ(references.size(), 1u);
    // Pairs the kind with the name of the symbol definition, so that the reference symbol and the
    // label, both symbol instances, cannot be mistaken for each other. Members with a special role
    // are left out as they are not drawn contents of the plain kind.
    const auto kindsOf = [](MCObjectHandle object) {
        std::vector<std::pair<ObjectKind, std::string>> kinds;
        for (HostObject* member : Standin::Document::Members(object))
            if (member->role == Standin::MemberRole::None)
                kinds.emplace_back(member->kind, Standin::Document::Label(member->symbolDefinition));
        return kinds;
    };
    EXPECT_EQ(kindsOf(references[0]), kindsOf(source));
    // The equality above would also hold for two empty objects. The count rules that out.
    EXPECT_EQ(kindsOf(source).size(), 4u) << "the locus, the leader, the symbol and its label";
    // The source stands at X 1000, so a reference that computed its own coordinates would not be
    // left with the table's default "0".
    EXPECT_EQ(Param(references[0], "Absolute CoordinateX"), "0");
    EXPECT_EQ(Param(references[0], "numReferencedObjects"), "0");
}

TEST_F(SymbolObjectSinkTest, TheToolDescribesItselfAndPlacesOneObjectAClick) {
    IExtensionTool* tool = app.FindExtensionTool("qf_SymbolObject Tool");
    ASSERT_NE(tool, nullptr);
    ExpectToolDefinition(tool->GetToolDefinition(), {.parametricName = SymbolObject::kUniversalName,
                                                     .icon = "Zeruzid/Images/Tools/Tool_SymbolObject.png",
                                                     .versionCreated = 20});
    EXPECT_EQ(tool->GetVersion(), 1);
    ASSERT_TRUE(app.ChooseTool("qf_SymbolObject Tool"));
    for (const WorldPt3& point : {WorldPt3{1000, 500, 0}, WorldPt3{-400, 0, 0}}) {
        // A click and its completion make one object, and the tool stays chosen for the next
        // round. It is released only after the loop.
        ASSERT_TRUE(app.ToolClick(point));
        app.ToolComplete();
    }
    app.ReleaseTool();
    const std::vector<MCObjectHandle> placed = SymbolObjects();
    ASSERT_EQ(placed.size(), 2u);
    // SymbolObjects lists in drawing order, so the first entry belongs to the first click. The
    // second object's number 2 shows that placing by the tool numbers objects in turn.
    EXPECT_EQ(placed[0]->matrix.offset, (WorldPt3{1000, 500, 0}));
    EXPECT_EQ(placed[1]->matrix.offset, (WorldPt3{-400, 0, 0}));
    EXPECT_EQ(Param(placed[1], "ID"), "2");
    EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
}

TEST_F(SymbolObjectSinkTest, SelectSimilarComparesTheSymbolsTheCustomFieldsAndTheOrigin) {
    Zeruzid::CProviderSelectSimilar_SymbolObject provider;
    const TXStringArray subType = provider.GetSubTypeParameters();
    ASSERT_EQ(subType.GetSize(), 1u);
    EXPECT_EQ(subType.GetAt(0), "ReferenceSymbol");
    const TXStringArray compared = provider.GetRecordParameters();
    std::vector<std::string> names;
    for (size_t i = 0; i < compared.GetSize(); ++i)
        names.push_back(compared.GetAt(i).GetStdString());
    // The order counts here too. The scales and the label switch are not among the compared
    // parameters, so objects that differ only in those still count as similar.
    EXPECT_THAT(names, ::testing::ElementsAre("ReferenceSymbol", "LabelSymbol", "CustomField1",
                                              "CustomField2", "Reference"));
}

// Each object counts anew from the user origin as it is now; one event holds every regeneration.
TEST_F(SymbolObjectSinkTest, AMovedUserOriginRenumbersTheRelativeCoordinatesOfEveryObject) {
    const MCObjectHandle user = PlaceSymbolObject({}, {1000, 500, 0});
    const MCObjectHandle internal = PlaceSymbolObject({{"Reference", "0"}}, {-200, 0, 0});
    Doc().SetUserOrigin({300, 100});
    // Counted after the origin was set, so that only events opened by the notification enter the
    // comparison below.
    const size_t events = Doc().Journal().Events().size();
    Notify("Orgn");
    // Relative is the position less the user origin: 1000 - 300 = 700 and 500 - 100 = 400. The
    // object with "Reference" 0 is recomputed as well, -200 - 300 = -500, while its absolute
    // coordinate stays at -200.
    EXPECT_DOUBLE_EQ(Real(user, "Relative CoordinateX"), 700);
    EXPECT_DOUBLE_EQ(Real(user, "Relative CoordinateY"), 400);
    EXPECT_DOUBLE_EQ(Real(internal, "Relative CoordinateX"), -500);
    EXPECT_DOUBLE_EQ(Real(internal, "Absolute CoordinateX"), -200);
    // Two objects were regenerated but just one event was added, so a single undo takes back the
    // whole update.
    ASSERT_EQ(Doc().Journal().Events().size(), events + 1);
    EXPECT_EQ(Doc().Journal().Events().back().name, "Updating SymbolObjects");
}

TEST_F(SymbolObjectSinkTest, DoubleClickingASymbolHoldingASymbolObjectActivatesItsTool) {
    // No symbol object has been placed in this test, so the type is defined here before an object
    // of it is made inside the symbol.
    ASSERT_TRUE(sdk.DefineCustomObject(SymbolObject::kUniversalName, 0));
    HostObject* symbol = Doc().CreateSymbolDefinition("Socket symbol");
    HostObject* object = Doc().CreateParametric(SymbolObject::kUniversalName, symbol);
    EXPECT_EQ(app.ObjectUpdates().DoubleClickSymbol(symbol), "qf_SymbolObject Tool");
    // The property is looked up under the reference number of the object inside the symbol, not
    // under the type's ID, and 59 is not among the properties the type declares for itself.
    EXPECT_EQ(app.ExtendedProps().Value(Doc().ReferenceNumber(object), 59), 1);
    EXPECT_NE(app.FindExtensionTool("qf_SymbolObject Tool"), nullptr) << "the tool named is registered";
}

} // namespace

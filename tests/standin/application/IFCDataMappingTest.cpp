// The drawing's IFC data mappings as the host's IFC service keeps them: named mappings selected, started and
// finished, object types the host knows, failures that leave the caller's values alone, calls the host
// refuses, every call recorded, and the mappings saved with the drawing.

#include "standin/DocumentFixture.h"

#include <gmock/gmock.h>

namespace {

using nlohmann::json;
using ::testing::ElementsAre;

// Both are universal names the host knows without the test defining a type. The failure cases use
// "QV_Nothing" as a name it does not know.
constexpr const char* kMappingStake = "Stake Object";
constexpr const char* kMappingSpace = "Space";

class IFCDataMapping : public DocumentFixture {
protected:
    // Starts a mapping with the stake's entity, two fields (an attribute and a property) and a property set,
    // and finishes it under the name.
    void StoreStakeMapping(const char* name) {
        // Selecting the empty name starts a new mapping, and the calls that follow work on it
        // until Finish stores it. A failed assertion here leaves this helper only, so the calling
        // test runs on.
        ASSERT_EQ(ifc.DataMapping_Select(""), kVCOMError_NoError);
        ASSERT_EQ(ifc.DataMapping_SetSchema(VazavaZerev::IFCLib::eIFCSupportSchema_IFC2X3),
                  kVCOMError_NoError);
        // This sets the entity of the object type itself. The entry in the type's list of
        // entities, which holds fields and property sets, is made separately by AddEntity.
        ASSERT_EQ(ifc.DataMapping_SetObjectEntity(kMappingStake, true, "IfcBuildingElementProxy"),
                  kVCOMError_NoError);
        ASSERT_EQ(ifc.DataMapping_AddEntity(kMappingStake, "IfcBuildingElementProxy", true, 0),
                  kVCOMError_NoError);
        ASSERT_EQ(ifc.DataMapping_AddField(kMappingStake, "IfcBuildingElementProxy", "Name", -1, true, true,
                                           false, ""),
                  kVCOMError_NoError);
        // The empty last argument makes this the mapping of an attribute. It is saved as the pair
        // of an empty set name and the formula.
        ASSERT_EQ(ifc.DataMapping_SetFieldMapping(kMappingStake, "IfcBuildingElementProxy", "Name",
                                                  "[Object.Name]", ""),
                  kVCOMError_NoError);
        ASSERT_EQ(ifc.DataMapping_AddPset(kMappingStake, "IfcBuildingElementProxy", "System", true, ""),
                  kVCOMError_NoError);
        ASSERT_EQ(ifc.DataMapping_AddField(kMappingStake, "IfcBuildingElementProxy", "SystemName1", -1, true,
                                           true, false, ""),
                  kVCOMError_NoError);
        // The field sits in the entity's own list beside the attribute, and this set name is what
        // ties it to "System". Looking up the fields of the set later finds SystemName1 through
        // it.
        ASSERT_EQ(ifc.DataMapping_SetFieldMapping(kMappingStake, "IfcBuildingElementProxy", "SystemName1",
                                                  "[Object.strFamily]", "System"),
                  kVCOMError_NoError);
        // Finish stores the mapping under the name and makes it the current one. The other two
        // arguments are saved as its text and flag.
        ASSERT_EQ(ifc.DataMapping_Finish(name, "", true), kVCOMError_NoError);
    }

    // A drawing without mappings has no such key, so the result is then a null value, which the
    // tests check with is_null.
    json SavedMappings() const { return doc.Save().value("ifcMappings", json()); }

    Standin::IFCSupport& ifc = app.IFC();
};

// The exact saved form of what StoreStakeMapping("A") builds. Each formula is a pair of property
// set name and formula text, so a change to the helper must be matched here.
const json kMappingStakeSaved = json::parse(R"({
  "name": "A", "schema": 1, "text": "", "flag": true,
  "types": [{"universalName": "Stake Object", "entityFlag": true, "entity": "IfcBuildingElementProxy",
             "entities": [{"name": "IfcBuildingElementProxy", "flag": true, "value": 0,
                           "fields": [{"name": "Name", "type": -1, "flags": [true, true, false], "text": "",
                                       "formulas": [["", "[Object.Name]"]]},
                                      {"name": "SystemName1", "type": -1, "flags": [true, true, false], "text": "",
                                       "formulas": [["System", "[Object.strFamily]"]]}],
                           "psets": [{"name": "System", "flag": true, "text": ""}]}]}]})");

TEST_F(IFCDataMapping, TheEmptyNameStartsAMappingThatFinishStoresUnderItsName) {
    EXPECT_TRUE(SavedMappings().is_null()) << "a fresh drawing has no mappings";
    StoreStakeMapping("A");
    // The inner braces make an array holding one mapping, while the outer pairs become the keys of
    // an object.
    EXPECT_EQ(SavedMappings(), json({{"mappings", {kMappingStakeSaved}}, {"current", "A"}}));
}

// A second mapping is built from empty and appended after the first, so "A" must stay at position
// 0 unchanged and only the current name moves to "B".
TEST_F(IFCDataMapping, StartingAndFinishingAnotherMappingLeavesTheFirstAsItWas) {
    StoreStakeMapping("A");
    ASSERT_EQ(ifc.DataMapping_Select(""), kVCOMError_NoError);
    int64_t types = -1;
    ASSERT_EQ(ifc.DataMapping_GetObjectTypeCount(types), kVCOMError_NoError);
    EXPECT_EQ(types, 0) << "the started mapping is empty";
    ASSERT_EQ(ifc.DataMapping_SetObjectEntity(kMappingSpace, true, "IfcSpace"), kVCOMError_NoError);
    ASSERT_EQ(ifc.DataMapping_Finish("B", "second", false), kVCOMError_NoError);

    const json saved = SavedMappings();
    EXPECT_EQ(saved["current"], "B");
    ASSERT_EQ(saved["mappings"].size(), 2u);
    EXPECT_EQ(saved["mappings"][0], kMappingStakeSaved);
    EXPECT_EQ(saved["mappings"][1]["types"][0]["universalName"], kMappingSpace);

    // Selecting a stored name makes that mapping current at once, without a Finish, and the saved
    // current name follows.
    ASSERT_EQ(ifc.DataMapping_Select("A"), kVCOMError_NoError);
    EXPECT_EQ(ifc.DataMapping_CheckEntity(kMappingStake, "IfcBuildingElementProxy", ""), kVCOMError_NoError);
    EXPECT_EQ(SavedMappings()["current"], "A");
}

// Each row plays calls on a drawing holding mapping "A" (current) and expects the last call to fail with
// every value the caller preset kept, and the stored mappings unchanged.
TEST_F(IFCDataMapping, AFailedCallKeepsWhatTheCallerPresetAndChangesNothing) {
    // Each call receives the service and two values preset by the loop. A call that uses just one
    // of them, or neither, leaves the rest trivially unchanged.
    struct Case {
        const char* what;
        std::function<VCOMError(Standin::IFCSupport&, int64_t&, TXString&)> call;
    };
    const std::vector<Case> cases = {
        {"select an unknown name",
         [](auto& s, int64_t&, TXString&) { return s.DataMapping_Select("Unknown"); }},
        {"set the entity of a type the host does not know",
         [](auto& s, int64_t&, TXString&) {
             return s.DataMapping_SetObjectEntity("QV_Nothing", true, "IfcWall");
         }},
        {"add an entity to a type the host does not know",
         [](auto& s, int64_t&, TXString&) {
             return s.DataMapping_AddEntity("QV_Nothing", "IfcWall", true, 0);
         }},
        {"count the entities of a type the host does not know",
         [](auto& s, int64_t& count, TXString&) {
             // The service counts in 16 bits while the row's value has 64, so the call gets a
             // local preset to the same 7. Copying it back shows whether the failed call wrote to
             // it.
             int16_t entities = 7;
             const VCOMError result = s.DataMapping_GetEntityCount("QV_Nothing", entities);
             count = entities;
             return result;
         }},
        {"count the fields of an entity the type lacks",
         [](auto& s, int64_t& count, TXString&) {
             int16_t fields = 7;
             const VCOMError result = s.DataMapping_GetFieldCount(kMappingStake, "IfcWall", fields, "");
             count = fields;
             return result;
         }},
        {"an entity index beyond the list",
         [](auto& s, int64_t&, TXString& text) { return s.DataMapping_GetEntity(1, kMappingStake, text); }},
        {"an object type index below 0",
         [](auto& s, int64_t&, TXString& text) { return s.DataMapping_GetObjectType(-1, text, text); }},
        {"a property set index beyond the list",
         [](auto& s, int64_t&, TXString& text) {
             // The entity has one property set, at index 0, so 1 is the first index beyond the
             // list.
             return s.DataMapping_GetPset(kMappingStake, "IfcBuildingElementProxy", 1, text, text);
         }},
        {"a field mapping for a property set the field has none for",
         [](auto& s, int64_t&, TXString& text) {
             // The entity does have the set "System", but the field Name is mapped as an attribute
             // only, so there is no formula for that pair.
             return s.DataMapping_GetFieldMapping(kMappingStake, "IfcBuildingElementProxy", "Name", text,
                                                  "System");
         }},
        {"add a field the entity has",
         [](auto& s, int64_t&, TXString&) {
             // The name alone decides that the field exists already. The differing type and flags
             // given here must not replace the stored ones.
             return s.DataMapping_AddField(kMappingStake, "IfcBuildingElementProxy", "Name", 4, false, false,
                                           false, "");
         }},
        {"map a field the entity lacks",
         [](auto& s, int64_t&, TXString&) {
             return s.DataMapping_SetFieldMapping(kMappingStake, "IfcBuildingElementProxy", "Other", "x", "");
         }},
        {"remove an entity the type lacks",
         [](auto& s, int64_t&, TXString&) { return s.DataMapping_RemoveEntity(kMappingStake, "IfcWall"); }},
        {"check an entity the type lacks",
         [](auto& s, int64_t&, TXString&) {
             return s.DataMapping_CheckEntity(kMappingStake, "IfcWall", "");
         }},
        {"a schema the host does not know",
         [](auto& s, int64_t&, TXString&) {
             // The cast makes an enum value that the host has no schema for, to show that the
             // value is checked before it is stored.
             return s.DataMapping_SetSchema(static_cast<VazavaZerev::IFCLib::EIFCSupportSchema>(2));
         }},
        {"finish without a name",
         [](auto& s, int64_t&, TXString&) { return s.DataMapping_Finish("", "", true); }},
        {"the property set count of an object the drawing does not hold",
         [](auto& s, int64_t& count, TXString&) {
             int16_t sets = 7;
             const VCOMError result = s.GetObjectPsetCount(nullptr, 1, sets);
             count = sets;
             return result;
         }},
    };
    // The mapping is stored once for all rows, so a row that changed it would show against the
    // saved state taken here.
    StoreStakeMapping("A");
    const json before = SavedMappings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int64_t count = 7;
        TXString text = "preset";
        // Only failure is required, not a particular error code, since the rows fail for different
        // reasons.
        EXPECT_NE(c.call(ifc, count, text), kVCOMError_NoError);
        EXPECT_EQ(count, 7);
        EXPECT_EQ(text, "preset");
        EXPECT_EQ(SavedMappings(), before);
        // A failed call is expected to leave a record without answers, in line with the caller's
        // values not being written.
        EXPECT_THAT(app.Requests().ifcMappingCalls.back().answers, ::testing::IsEmpty());
    }
}

// Nothing is selected in a fresh drawing, so reads, changes and Finish fail alike. Finish storing
// nothing matters most here, because it would otherwise add an empty mapping "A".
TEST_F(IFCDataMapping, WithoutACurrentMappingReadsAndChangesFail) {
    int64_t types = -1;
    EXPECT_EQ(ifc.DataMapping_GetObjectTypeCount(types), kVCOMError_Failed);
    EXPECT_EQ(types, -1);
    EXPECT_EQ(ifc.DataMapping_SetObjectEntity(kMappingStake, true, "IfcWall"), kVCOMError_Failed);
    std::vector<TXString> fields = {"preset"};
    EXPECT_EQ(ifc.DataMapping_GetPsetFieldNames("System", fields), kVCOMError_Failed);
    EXPECT_THAT(fields, ElementsAre("preset"));
    EXPECT_EQ(ifc.DataMapping_Finish("A", "", true), kVCOMError_Failed);
    EXPECT_TRUE(SavedMappings().is_null());
}

TEST_F(IFCDataMapping, TheCurrentMappingAnswersTheObjectTypesEntitiesFieldsAndPropertySets) {
    StoreStakeMapping("A");
    int64_t types = -1;
    TXString name, second;
    ASSERT_EQ(ifc.DataMapping_GetObjectTypeCount(types), kVCOMError_NoError);
    ASSERT_EQ(types, 1);
    ASSERT_EQ(ifc.DataMapping_GetObjectType(0, name, second), kVCOMError_NoError);
    EXPECT_EQ(name, kMappingStake);
    EXPECT_EQ(second, "IfcBuildingElementProxy");
    int16_t count = -1;
    // A known type that the mapping does not mention succeeds with 0, whereas an unknown universal
    // name fails. Callers can therefore tell an empty answer from a wrong name.
    ASSERT_EQ(ifc.DataMapping_GetEntityCount(kMappingSpace, count), kVCOMError_NoError);
    EXPECT_EQ(count, 0) << "a type the host knows but the mapping does not hold has no entities";
    ASSERT_EQ(ifc.DataMapping_GetFieldCount(kMappingStake, "IfcBuildingElementProxy", count, ""),
              kVCOMError_NoError);
    EXPECT_EQ(count, 2);
    TXString formula;
    // A formula is found by field and set name together. The same field with an empty set name
    // fails just below, because it was mapped for "System" only.
    ASSERT_EQ(ifc.DataMapping_GetFieldMapping(kMappingStake, "IfcBuildingElementProxy", "SystemName1",
                                              formula, "System"),
              kVCOMError_NoError);
    EXPECT_EQ(formula, "[Object.strFamily]");
    EXPECT_NE(
        ifc.DataMapping_GetFieldMapping(kMappingStake, "IfcBuildingElementProxy", "SystemName1", formula, ""),
        kVCOMError_NoError)
        << "a property's field has no attribute mapping";
    std::vector<TXString> fields;
    ASSERT_EQ(ifc.DataMapping_GetPsetFieldNames("System", fields), kVCOMError_NoError);
    EXPECT_THAT(fields, ElementsAre("SystemName1"));
    // An unknown set is no error: the call succeeds and empties the list, which still held
    // SystemName1 from the call before. Without a current mapping the list would have been left as
    // it was.
    ASSERT_EQ(ifc.DataMapping_GetPsetFieldNames("Pset_Unknown", fields), kVCOMError_NoError);
    EXPECT_THAT(fields, ::testing::IsEmpty());

    // The removal acts on the stored mapping directly, with no Finish needed. The object type
    // stays in the mapping with an empty list of entities.
    ASSERT_EQ(ifc.DataMapping_RemoveEntity(kMappingStake, "IfcBuildingElementProxy"), kVCOMError_NoError);
    EXPECT_NE(ifc.DataMapping_CheckEntity(kMappingStake, "IfcBuildingElementProxy", ""), kVCOMError_NoError);
    EXPECT_EQ(SavedMappings()["mappings"][0]["types"][0]["entities"], json::array())
        << "a selected mapping is changed in place";
}

// These are the property sets attached to one object, not those of a mapping, so no mapping is
// selected. An object with no entity yet answers 0 and no error.
TEST_F(IFCDataMapping, AnObjectsPropertySetsAreCounted) {
    HostObject* stake = Named(ObjectKinds::Locus, "Stake");
    int16_t count = -1;
    ASSERT_EQ(ifc.GetObjectPsetCount(stake, 1, count), kVCOMError_NoError);
    EXPECT_EQ(count, 0);
    ifc.SetEntity(stake, "IfcBuildingElementProxy");
    ifc.AddPset(stake, "System");
    ASSERT_EQ(ifc.GetObjectPsetCount(stake, 1, count), kVCOMError_NoError);
    EXPECT_EQ(count, 1);
}

TEST_F(IFCDataMapping, ARefusedCallFailsOnlyForTheNameGiven) {
    // With a name given, only the call for that field is refused, so the same call for Description
    // goes through. The next line gives no name and so refuses AddPset for the set tried here.
    // Calls are named without their DataMapping_ prefix.
    ifc.RefuseMappingCall("SetFieldMapping", "Name");
    ifc.RefuseMappingCall("AddPset");
    ASSERT_EQ(ifc.DataMapping_Select(""), kVCOMError_NoError);
    ASSERT_EQ(ifc.DataMapping_AddEntity(kMappingStake, "IfcBuildingElementProxy", true, 0),
              kVCOMError_NoError);
    for (const char* field : {"Name", "Description"})
        ASSERT_EQ(ifc.DataMapping_AddField(kMappingStake, "IfcBuildingElementProxy", field, -1, true, true,
                                           false, ""),
                  kVCOMError_NoError);
    EXPECT_EQ(ifc.DataMapping_SetFieldMapping(kMappingStake, "IfcBuildingElementProxy", "Name",
                                              "[Object.Name]", ""),
              kVCOMError_Failed);
    EXPECT_EQ(ifc.DataMapping_SetFieldMapping(kMappingStake, "IfcBuildingElementProxy", "Description",
                                              "[Object.Description]", ""),
              kVCOMError_NoError);
    EXPECT_EQ(ifc.DataMapping_AddPset(kMappingStake, "IfcBuildingElementProxy", "System", true, ""),
              kVCOMError_Failed);
    // Refused calls do not spoil the mapping being built: it can still be finished. The field Name
    // is saved without a formula, and the entity without property sets.
    ASSERT_EQ(ifc.DataMapping_Finish("A", "", true), kVCOMError_NoError);

    const json fields = SavedMappings()["mappings"][0]["types"][0]["entities"][0]["fields"];
    EXPECT_EQ(fields[0]["formulas"], json::array());
    EXPECT_EQ(fields[1]["formulas"], json::parse(R"([["", "[Object.Description]"]])"));
    EXPECT_EQ(SavedMappings()["mappings"][0]["types"][0]["entities"][0]["psets"], json::array());
}

// The return values are ignored because the records hold them: 1 for the failed selection and 0
// for the others. Answers are recorded as text, so the count of one type appears as "1".
TEST_F(IFCDataMapping, EveryCallIsRecordedInOrderWithItsArgumentsAnswersAndResult) {
    ifc.DataMapping_Select("Missing");
    ifc.DataMapping_Select("");
    ifc.DataMapping_SetObjectEntity(kMappingSpace, true, "IfcSpace");
    int64_t types = -1;
    ifc.DataMapping_GetObjectTypeCount(types);
    TXString name, second;
    ifc.DataMapping_GetObjectType(0, name, second);
    ifc.DataMapping_Finish("A", "", true);

    // Each record becomes an array of call name, arguments, answers and result, so that a mismatch
    // in any part shows in one comparison.
    std::vector<json> calls;
    for (const Standin::IFCMappingCallRecord& call : app.Requests().ifcMappingCalls)
        calls.push_back({call.call, call.arguments, call.answers, call.result});
    EXPECT_THAT(calls,
                ElementsAre(json::parse(R"(["Select", ["Missing"], [], 1])"),
                            json::parse(R"(["Select", [""], [], 0])"),
                            json::parse(R"(["SetObjectEntity", ["Space", "true", "IfcSpace"], [], 0])"),
                            json::parse(R"(["GetObjectTypeCount", [], ["1"], 0])"),
                            json::parse(R"(["GetObjectType", ["0"], ["Space", "IfcSpace"], 0])"),
                            json::parse(R"(["Finish", ["A", "", "true"], [], 0])")));
}

TEST_F(IFCDataMapping, MappingsAreSavedWithTheDrawingAndReadBack) {
    StoreStakeMapping("A");
    const json saved = doc.Save();
    Standin::Application other;
    other.Doc().Load(saved);
    EXPECT_EQ(other.Doc().Save(), saved);
    EXPECT_EQ(other.IFC().DataMapping_CheckEntity(kMappingStake, "IfcBuildingElementProxy", ""),
              kVCOMError_NoError)
        << "the mapping current when saved is current when read";

    json without = saved;
    // Loading a drawing without the key into an application that already holds mappings must clear
    // them, not keep the ones read before.
    without.erase("ifcMappings");
    other.Doc().Load(without);
    EXPECT_EQ(other.Doc().IFCDataMappings().Current(), nullptr);
    EXPECT_EQ(other.IFC().DataMapping_Select("A"), kVCOMError_Failed)
        << "a drawing without mappings has none";
}

TEST_F(IFCDataMapping, AFaultyMappingInASavedDrawingIsRefused) {
    StoreStakeMapping("A");
    const json good = doc.Save();
    // Each row makes one change to a good save and gives the message expected for it, with the
    // path to the faulty place. The duplicate name is reported at the second mapping, index 1.
    const SpoiledDrawing cases[] = {
        {"a current name no mapping has", [](json& d) { d["ifcMappings"]["current"] = "B"; },
         "ifcMappings.current: no mapping \"B\""},
        {"a mapping named twice",
         [](json& d) { d["ifcMappings"]["mappings"].push_back(d["ifcMappings"]["mappings"][0]); },
         "ifcMappings.mappings[1].name: the name \"A\" is given twice"},
        {"an entity without a name",
         [](json& d) { d["ifcMappings"]["mappings"][0]["types"][0]["entities"][0]["name"] = ""; },
         "ifcMappings.mappings[0].types[0].entities[0].name: expected the name of an entity"},
        {"two flags of a field",
         [](json& d) {
             // A field is saved with three flags, so a list of two is refused instead of being
             // filled up with a default.
             d["ifcMappings"]["mappings"][0]["types"][0]["entities"][0]["fields"][0]["flags"] = {true, false};
         },
         "ifcMappings.mappings[0].types[0].entities[0].fields[0].flags: expected three flags"},
    };
    ExpectRefused(good, cases);
}

// A mapping changed in an undo event comes back as it was when the event is undone, though the event recorded
// no object: the change alone takes an undo level. A selection that leaves the mappings as they were takes
// none.
TEST_F(IFCDataMapping, UndoGivesBackTheMappings) {
    // "A" is stored before the event begins, so undoing the event must bring back "A" as the
    // current mapping and not an empty drawing.
    StoreStakeMapping("A");
    const json first = SavedMappings();
    sdk.SupportUndoAndRemove();
    sdk.NameUndoEvent("Mapping");
    StoreStakeMapping("B");
    sdk.EndUndoEvent();
    // Makes sure the event changed the mappings, as the comparison after the undo would otherwise
    // prove nothing.
    ASSERT_NE(SavedMappings(), first);
    ASSERT_TRUE(doc.UndoLastEvent());
    EXPECT_EQ(SavedMappings(), first);

    // After the undo "A" is current again, so selecting it changes nothing and the number of
    // recorded events must stay the same.
    const size_t events = doc.Journal().Events().size();
    sdk.SupportUndoAndRemove();
    ASSERT_EQ(ifc.DataMapping_Select("A"), kVCOMError_NoError);
    sdk.EndUndoEvent();
    EXPECT_EQ(doc.Journal().Events().size(), events);
}

} // namespace

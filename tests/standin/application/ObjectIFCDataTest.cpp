// The IFC data the host's IFC service sets on an object is part of the object: it is saved with the drawing
// and read back, copied with the object, restored by undo and gone with the object.

#include "standin/DocumentFixture.h"

#include <gmock/gmock.h>

namespace {

using nlohmann::json;
using Standin::IFCObjectData;

// Gives a locus and a line nested in a group IFC data through the host's service, then takes the
// drawing through saving, loading, duplicating, undoing and deleting. SetUp fills the data anew
// for each test, and DataOf reads it back as one value, so whole states are compared instead of
// single fields. The JSON paths rest on the order of creation: Pump is object 0 of the first
// layer, Group is object 1 with Member inside it, Plain is object 2. Plain gets nothing in SetUp
// and serves as the empty case.
class ObjectIFCData : public DocumentFixture {
protected:
    void SetUp() override {
        pump = Named(ObjectKinds::Locus, "Pump");
        HostObject* group = Named(ObjectKinds::Group, "Group");
        member = Named(ObjectKinds::Line, "Member", group);
        Named(ObjectKinds::Line, "Plain");
        // This one call is what the save shows as "preparations": 1. The count belongs to the
        // object and not to its entity, so it outlives RemoveEntity.
        ifc.PrepareObject(pump, true);
        ifc.SetEntity(pump, "IfcPump");
        ifc.SetEntityValue(pump, "Name", "P-1");
        ifc.SetEntityValue(pump, "Description", "Supply");
        ifc.AddPset(pump, "Pset_PumpCommon");
        ifc.SetPsetValue(pump, "Pset_PumpCommon", "FlowRate", "2");
        // Left without values, so that the save has a property set with a name alone.
        ifc.AddPset(pump, "Pset_Zeruzid");
        // Member gets an entity but is not prepared: its saved field holds the entity and nothing
        // else, and removing the entity leaves nothing to save.
        ifc.SetEntity(member, "IfcOpeningElement");
    }

    // What the service holds of the object; empty data when it holds nothing.
    IFCObjectData DataOf(MCObjectHandle object) const {
        // Returned as a copy, so that data taken before a change, a deletion or an undo can be
        // compared with the object afterwards.
        const IFCObjectData* data = ifc.Find(object);
        return data ? *data : IFCObjectData{};
    }

    Standin::IFCSupport& ifc = app.IFC();
    HostObject* pump = nullptr;
    HostObject* member = nullptr;
};

TEST_F(ObjectIFCData, SaveAndLoadKeepTheEntityItsValuesAndThePropertySets) {
    const IFCObjectData pumpData = DataOf(pump);
    const json saved = doc.Save();
    // The whole field is compared, so a superfluous key fails as well. Values and property sets
    // keep the order of the calls in SetUp, and Pset_Zeruzid, which has no values, is written
    // without a "values" key.
    EXPECT_EQ(saved["layers"][0]["objects"][0]["ifc"],
              json::parse(R"({"entity": "IfcPump", "values": [["Name", "P-1"], ["Description", "Supply"]],
                              "propertySets": [{"name": "Pset_PumpCommon", "values": [["FlowRate", "2"]]},
                                               {"name": "Pset_Zeruzid"}],
                              "preparations": 1})"));
    EXPECT_EQ(saved["layers"][0]["objects"][1]["objects"][0]["ifc"], json::parse(R"({"entity":
                                                                                   "IfcOpeningElement"})"));
    // Object 1 is the group: the data of its member does not count as its own.
    EXPECT_FALSE(saved["layers"][0]["objects"][1].contains("ifc")) << "an object without IFC data saves none";
    EXPECT_FALSE(saved["layers"][0]["objects"][2].contains("ifc"));

    // A second application has a document and a service of its own, so what is found there can
    // only come from the JSON. Saving it again must give the same JSON: loading neither loses nor
    // adds anything.
    Standin::Application other;
    other.Doc().Load(saved);
    EXPECT_EQ(other.Doc().Save(), saved);
    const IFCObjectData* loaded = other.IFC().Find(other.Doc().Find("Pump"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(*loaded, pumpData);
    TXString entity;
    ASSERT_TRUE(other.IFC().GetEntity(other.Doc().Find("Member"), entity));
    EXPECT_EQ(entity, "IfcOpeningElement");
    // Find is asked directly, because DataOf turns a null answer into empty data and would hide
    // the difference.
    EXPECT_EQ(other.IFC().Find(other.Doc().Find("Plain")), nullptr);
}

TEST_F(ObjectIFCData, ADrawingWithoutIFCDataLoadsWithNone) {
    json saved = doc.Save();
    saved["layers"][0]["objects"][0].erase("ifc");
    saved["layers"][0]["objects"][1]["objects"][0].erase("ifc");
    // Loaded into the document whose service held data for Pump and Member until now; none of it
    // may turn up on the loaded objects of the same names.
    doc.Load(saved);
    for (const char* name : {"Pump", "Member", "Plain"}) {
        TXString entity;
        EXPECT_FALSE(ifc.GetEntity(doc.Find(name), entity)) << name;
        EXPECT_EQ(ifc.Find(doc.Find(name)), nullptr) << name;
    }
    EXPECT_EQ(doc.Save(), saved);
}

TEST_F(ObjectIFCData, AnObjectWhoseEntityWasRemovedSavesOnlyWhatIsLeft) {
    ifc.RemoveEntity(member);
    // The values and property sets go with the entity; the count of preparations is all that stays
    // of the pump's data.
    ifc.RemoveEntity(pump);
    const json saved = doc.Save();
    EXPECT_FALSE(saved["layers"][0]["objects"][1]["objects"][0].contains("ifc"));
    EXPECT_EQ(saved["layers"][0]["objects"][0]["ifc"], json::parse(R"({"preparations": 1})"));
}

TEST_F(ObjectIFCData, AMalformedIFCFieldIsRefusedAndNamesThePlace) {
    const json good = doc.Save();
    // Narrows an edit of the whole drawing to the pump's field. The edit is captured by value,
    // since the returned function is called after this one has ended.
    const auto spoilIFC = [](std::function<void(json&)> spoil) {
        return [spoil](json& d) { spoil(d["layers"][0]["objects"][0]["ifc"]); };
    };
    // Each case spoils one place, and the message must name it with its indexes: values[1][1] is
    // the text of the second pair, Description, and values[1][0] its name.
    const SpoiledDrawing cases[] = {
        {"not an object", spoilIFC([](json& i) { i = "IfcPump"; }),
         "layers[0].objects[0].ifc: expected an object"},
        {"entity not a text", spoilIFC([](json& i) { i["entity"] = 3; }),
         "layers[0].objects[0].ifc.entity: expected a text"},
        {"empty entity", spoilIFC([](json& i) { i["entity"] = ""; }),
         "layers[0].objects[0].ifc.entity: expected the name of an entity"},
        {"values without an entity", spoilIFC([](json& i) { i.erase("entity"); }),
         "layers[0].objects[0].ifc.values: values need an entity"},
        {"value without its name", spoilIFC([](json& i) { i["values"][0] = json::array({"P-1"}); }),
         "layers[0].objects[0].ifc.values[0]: expected a name and a value"},
        {"value not a text", spoilIFC([](json& i) { i["values"][1][1] = 2.5; }),
         "layers[0].objects[0].ifc.values[1][1]: expected a text"},
        {"value named twice", spoilIFC([](json& i) { i["values"][1][0] = "Name"; }),
         "layers[0].objects[0].ifc.values[1][0]: the name \"Name\" is given twice"},
        {"property set without a name", spoilIFC([](json& i) { i["propertySets"][1].erase("name"); }),
         "layers[0].objects[0].ifc.propertySets[1].name: missing"},
        {"property set with an empty name", spoilIFC([](json& i) { i["propertySets"][1]["name"] = ""; }),
         "layers[0].objects[0].ifc.propertySets[1].name: expected the name of a property set"},
        {"property set twice", spoilIFC([](json& i) { i["propertySets"][1]["name"] = "Pset_PumpCommon"; }),
         "layers[0].objects[0].ifc.propertySets[1].name: the property set \"Pset_PumpCommon\" is given "
         "twice"},
        {"property set value named twice", spoilIFC([](json& i) {
             // "values" is an array, so the two texts are appended as one pair; it becomes
             // values[1], and its name repeats that of values[0].
             i["propertySets"][0]["values"].push_back({"FlowRate", "3"});
         }),
         "layers[0].objects[0].ifc.propertySets[0].values[1][0]: the name \"FlowRate\" is given twice"},
        {"property sets not a list", spoilIFC([](json& i) { i["propertySets"] = json::object(); }),
         "layers[0].objects[0].ifc.propertySets: expected an array"},
        {"negative preparations", spoilIFC([](json& i) { i["preparations"] = -1; }),
         "layers[0].objects[0].ifc.preparations: expected a whole number from 0 to 2147483647"},
    };
    ExpectRefused(good, cases);
}

TEST_F(ObjectIFCData, ADuplicateCarriesItsOwnCopy) {
    const IFCObjectData pumpData = DataOf(pump);
    // Copied once by the document itself and once through the SDK call; both routes have to take
    // the data along.
    HostObject* copies[] = {doc.Duplicate(pump), static_cast<HostObject*>(sdk.DuplicateObject(pump))};
    for (HostObject* copy : copies) {
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(DataOf(copy), pumpData);
        // Changed only after the comparison: if copy and original shared their data, the pump's
        // would differ below.
        ifc.SetPsetValue(copy, "Pset_Zeruzid", "System", "Return");
    }
    EXPECT_EQ(DataOf(pump), pumpData) << "changing a copy leaves the original alone";

    HostObject* group = doc.Duplicate(doc.Find("Group"));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(DataOf(group->firstMember).entity, "IfcOpeningElement") << "members are copied with theirs";
}

TEST_F(ObjectIFCData, UndoRestoresTheDataTheObjectHadBefore) {
    struct Case {
        const char* what;
        HostObject* object;
        std::function<void(Standin::IFCSupport&, HostObject*)> change;
    };
    HostObject* plain = doc.Find("Plain");
    const Case cases[] = {
        {"new entity", pump, [](auto& s, HostObject* o) { s.SetEntity(o, "IfcFlowTerminal"); }},
        {"changed value", pump, [](auto& s, HostObject* o) { s.SetEntityValue(o, "Name", "P-2"); }},
        {"added property set", pump, [](auto& s, HostObject* o) { s.AddPset(o, "Pset_Other"); }},
        {"property set value", pump,
         [](auto& s, HostObject* o) { s.SetPsetValue(o, "Pset_PumpCommon", "FlowRate", "7"); }},
        {"removed entity", pump, [](auto& s, HostObject* o) { s.RemoveEntity(o); }},
        {"first entity", plain, [](auto& s, HostObject* o) { s.SetEntity(o, "IfcWall"); }},
        {"prepared", plain, [](auto& s, HostObject* o) { s.PrepareObject(o, true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const IFCObjectData before = DataOf(c.object);
        sdk.SupportUndoAndRemove();
        sdk.NameUndoEvent("IFC");
        // Recorded before the change, since undo puts back what the object held at this moment.
        sdk.AddBeforeSwapObject(c.object);
        c.change(ifc, c.object);
        sdk.EndUndoEvent();
        // Without a real change the comparison after the undo would pass for nothing. The next
        // case can start from the same data because the undo has restored it.
        ASSERT_NE(DataOf(c.object), before) << "the case changes something";

        ASSERT_EQ(doc.UndoLastEvent(), TXString("IFC"));
        EXPECT_EQ(DataOf(c.object), before);
    }
}

TEST_F(ObjectIFCData, ADeletedObjectTakesItsDataAlongAndUndoBringsItBack) {
    const IFCObjectData pumpData = DataOf(pump);
    sdk.SupportUndoAndRemove();
    sdk.NameUndoEvent("Delete");
    sdk.DeleteObject(pump);
    sdk.EndUndoEvent();
    const json saved = doc.Save();
    for (const json& object : saved["layers"][0]["objects"])
        EXPECT_NE(object.value("name", ""), "Pump");

    ASSERT_TRUE(doc.UndoLastEvent());
    // The same handle is used again: a deletion inside an undo event can be taken back, and the
    // object returns as itself, to its old place at index 0.
    EXPECT_EQ(DataOf(pump), pumpData);
    EXPECT_EQ(doc.Save()["layers"][0]["objects"][0]["ifc"]["entity"], "IfcPump");
}

// A handle freed outside an undo event neither reads nor takes IFC data.
TEST_F(ObjectIFCData, AFreedHandleHasNoDataAndTakesNone) {
    sdk.DeleteObject(pump);
    // Makes sure that the handle really is no longer the document's, on which the refusals below
    // depend.
    ASSERT_FALSE(doc.Owns(pump));
    TXString entity;
    EXPECT_EQ(ifc.Find(pump), nullptr);
    EXPECT_FALSE(ifc.GetEntity(pump, entity));
    EXPECT_FALSE(ifc.SetEntity(pump, "IfcPump"));
    EXPECT_FALSE(ifc.SetEntityValue(pump, "Name", "P-1"));
    EXPECT_FALSE(ifc.RemoveEntity(pump));
    EXPECT_FALSE(ifc.AddPset(pump, "Pset_PumpCommon"));
    EXPECT_FALSE(ifc.SetPsetValue(pump, "Pset_PumpCommon", "FlowRate", "2"));
    EXPECT_EQ(ifc.GetNumPsets(pump), 0);
    EXPECT_EQ(ifc.GetPsetName(pump, 0), "");
    ifc.PrepareObject(pump, true);
}

} // namespace

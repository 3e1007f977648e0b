// The host's data-reference support: numbers assigned from the document's counter, found again, kept by
// their objects only.

#include "standin/DocumentFixture.h"

#include "host/DataReferenceSupport.h"

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

class ReferenceNumbersTest : public DocumentFixture {
protected:
    VazavaZerev::Extension::IDataReferenceSupport* Service() {
        IVWUnknown* found = nullptr;
        EXPECT_EQ(app.QueryInterface(IID_DataReferenceSupport, &found), kVCOMError_NoError);
        auto* service = dynamic_cast<VazavaZerev::Extension::IDataReferenceSupport*>(found);
        held = service;
        return service;
    }
    void TearDown() override {
        if (held)
            held->Release();
    }

    // The layers with their objects, then the definitions with theirs, each container before its members,
    // then the worksheets.
    std::vector<HostObject*> Everything() const {
        std::vector<HostObject*> objects;
        auto walk = [&objects](auto& self, HostObject* container) -> void {
            for (HostObject* member : Standin::Document::Members(container)) {
                objects.push_back(member);
                self(self, member);
            }
        };
        for (HostObject* layer : doc.Layers()) {
            objects.push_back(layer);
            walk(walk, layer);
        }
        walk(walk, doc.Header());
        walk(walk, doc.WorksheetList());
        return objects;
    }

    VazavaZerev::Extension::IDataReferenceSupport* held = nullptr;
};

TEST_F(ReferenceNumbersTest, NumbersComeFromASeedableCounterAndStay) {
    auto* service = Service();
    ASSERT_NE(service, nullptr);
    doc.SetNextReferenceNumber(100);
    MCObjectHandle a = doc.CreateObject(ObjectKinds::Locus);
    MCObjectHandle b = doc.CreateObject(ObjectKinds::Locus);
    EXPECT_EQ(service->GetReferenceNumber(b), 101) << "numbered as made";
    EXPECT_EQ(service->GetReferenceNumber(a), 100);
    EXPECT_EQ(service->GetReferenceNumber(b), 101) << "kept";
    EXPECT_EQ(service->GetReferenceNumber(nullptr), 0);
    EXPECT_EQ(service->GetObjectByReferenceNumber(100), a);

    MCObjectHandle copy = sdk.DuplicateObject(a);
    EXPECT_EQ(service->GetReferenceNumber(copy), 102) << "a copy is a new object";
    sdk.DeleteObject(a);
    EXPECT_EQ(service->GetObjectByReferenceNumber(100), nullptr);
    EXPECT_EQ(service->GetObjectByReferenceNumber(0), nullptr);
}

// The lookup follows every way an object enters or leaves the drawing.
TEST_F(ReferenceNumbersTest, TheLookupFollowsDeletionUndoAndLoad) {
    auto* service = Service();
    ASSERT_NE(service, nullptr);
    HostObject* group = doc.CreateObject(ObjectKinds::Group);
    HostObject* member = doc.CreateObject(ObjectKinds::Locus, group);
    const int32_t number = service->GetReferenceNumber(member);
    EXPECT_EQ(service->GetObjectByReferenceNumber(number), member) << "inside a group";

    sdk.SupportUndoAndRemove();
    sdk.DeleteObject(group);
    EXPECT_EQ(service->GetObjectByReferenceNumber(number), nullptr) << "deleted with its group";
    sdk.UndoAndRemove();
    EXPECT_EQ(service->GetObjectByReferenceNumber(number), member) << "back with the undo";

    sdk.SupportUndoAndRemove();
    HostObject* created = doc.CreateObject(ObjectKinds::Locus);
    sdk.AddAfterSwapObject(created);
    const int32_t createdNumber = service->GetReferenceNumber(created);
    EXPECT_EQ(service->GetObjectByReferenceNumber(createdNumber), created);
    sdk.UndoAndRemove();
    EXPECT_EQ(service->GetObjectByReferenceNumber(createdNumber), nullptr) << "its creation undone";

    HostObject* madeBefore = doc.CreateObject(ObjectKinds::Locus);
    sdk.SupportUndoAndRemove();
    sdk.AddBothSwapObject(madeBefore);
    const int32_t beforeNumber = service->GetReferenceNumber(madeBefore);
    sdk.UndoAndRemove();
    EXPECT_EQ(service->GetObjectByReferenceNumber(beforeNumber), madeBefore)
        << "numbered before the event, it keeps its number";

    Standin::Application other;
    other.Doc().Load(doc.Save());
    HostObject* loaded = other.Doc().FindByReferenceNumber(number);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->referenceNumber, number);
}

// A record is no object of its own: it has no number and is not found by one.
TEST_F(ReferenceNumbersTest, RecordsAreNotNumbered) {
    auto* service = Service();
    ASSERT_NE(service, nullptr);
    HostObject* format = doc.CreateRecordFormat("Asset");
    HostObject* record = doc.AttachRecord(doc.CreateObject(ObjectKinds::Locus), format);
    const int32_t next = doc.NextReferenceNumber();
    EXPECT_EQ(service->GetReferenceNumber(record), 0);
    EXPECT_EQ(doc.NextReferenceNumber(), next);
    EXPECT_EQ(service->GetObjectByReferenceNumber(service->GetReferenceNumber(format)), format);
}

// Every way an object enters the drawing numbers it, its members and the definitions it brings, inside the
// event that makes it: asking for their numbers afterwards changes nothing, and undoing the event gives back
// the drawing before it, the counter included.
TEST_F(ReferenceNumbersTest, ObjectsAreNumberedAsTheyAreMade) {
    auto* service = Service();
    ASSERT_NE(service, nullptr);
    HostObject* line = sdk.CreateLine({0, 0}, {1000, 0});
    HostObject* definition = sdk.CreateSymbolDefinition("Chair");
    doc.CreateObject(ObjectKinds::Rectangle, definition);
    Standin::Application library;
    HostObject* libraryTable = library.Doc().CreateSymbolDefinition("Table");
    library.Doc().CreateObject(ObjectKinds::Line,
                               library.Doc().CreateObject(ObjectKinds::Group, libraryTable));

    const struct {
        const char* way;
        std::function<void()> make;
    } cases[] = {
        {"a line drawn",
         [&] {
             sdk.AddAfterSwapObject(sdk.CreateLine({0, 0}, {0, 500}));
         }},
        {"a group with members",
         [&] {
             HostObject* group = sdk.CreateGroup();
             doc.CreateObject(ObjectKinds::Line, doc.CreateObject(ObjectKinds::Group, group));
             sdk.AddAfterSwapObject(group);
         }},
        {"a tool's preview kept",
         [&] {
             sdk.SetKeepCreatedObjects(false);
             HostObject* preview = sdk.CreateLine({0, 0}, {200, 200});
             const int32_t next = doc.NextReferenceNumber();
             EXPECT_EQ(service->GetReferenceNumber(preview), 0) << "a preview is numbered once kept";
             EXPECT_EQ(doc.NextReferenceNumber(), next);
             sdk.SetKeepCreatedObjects(true);
             HostObject* group = sdk.CreateGroup();
             sdk.AddObjectToContainer(preview, group);
             sdk.AddAfterSwapObject(group);
         }},
        {"a copy", [&] { sdk.AddAfterSwapObject(sdk.DuplicateObject(line)); }},
        {"a symbol placed with a new definition",
         [&] {
             HostObject* stool = sdk.CreateSymbolDefinition("Stool");
             doc.CreateObject(ObjectKinds::Oval, doc.CreateObject(ObjectKinds::Group, stool));
             sdk.AddAfterSwapObject(sdk.PlaceSymbol(stool, {0, 0}, 0));
         }},
        {"a symbol placed",
         [&] {
             sdk.AddAfterSwapObject(sdk.PlaceSymbol(definition, {0, 0}, 90));
         }},
        {"a definition imported", [&] { doc.ImportDefinition(library.Doc(), libraryTable); }},
        {"a record format", [&] { sdk.CreateRecordFormat("Made", 1); }},
        {"a layer", [&] { sdk.AddAfterSwapObject(doc.CreateLayer("Level 2")); }},
        {"a worksheet", [&] { doc.CreateWorksheet("Schedule", 2, 2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        const std::string before = doc.SaveText();
        sdk.SupportUndoAndRemove();
        sdk.NameUndoEvent("Make");
        c.make();
        sdk.EndUndoEvent();
        const std::string made = doc.SaveText();
        ASSERT_NE(made, before);

        std::set<int32_t> numbers;
        for (HostObject* object : Everything()) {
            const int32_t number = service->GetReferenceNumber(object);
            EXPECT_GT(number, 0) << Standin::Document::Label(object);
            EXPECT_TRUE(numbers.insert(number).second) << "the number " << number << " is taken";
            EXPECT_EQ(service->GetObjectByReferenceNumber(number), object) << number;
        }
        EXPECT_EQ(doc.SaveText(), made) << "asking for the numbers changes nothing";

        EXPECT_EQ(doc.UndoLastEvent(), TXString("Make"));
        EXPECT_EQ(doc.SaveText(), before);
    }
}

// Undoing a deletion brings the object and its members back with the numbers they had, and undoing it
// again gives the same drawing: the numbers are no one else's meanwhile. While deleted, kept for the undo,
// they are not found by their numbers.
TEST_F(ReferenceNumbersTest, AnObjectBroughtBackByUndoKeepsItsNumber) {
    HostObject* group = sdk.CreateGroup();
    HostObject* member = doc.CreateObject(ObjectKinds::Line, group);
    sdk.CreateLine({0, 0}, {1000, 0});
    const std::string before = doc.SaveText();
    const int32_t next = doc.NextReferenceNumber();
    const int32_t groupNumber = group->referenceNumber;
    const int32_t memberNumber = member->referenceNumber;

    sdk.SupportUndoAndRemove();
    sdk.DeleteObject(group);
    sdk.EndUndoEvent();
    EXPECT_EQ(doc.FindByReferenceNumber(groupNumber), nullptr);
    EXPECT_EQ(doc.FindByReferenceNumber(memberNumber), nullptr);
    sdk.SupportUndoAndRemove();
    sdk.AddAfterSwapObject(sdk.CreateLine({0, 0}, {0, 1000}));
    sdk.EndUndoEvent();
    ASSERT_TRUE(doc.UndoLastEvent());
    ASSERT_TRUE(doc.UndoLastEvent());

    EXPECT_EQ(doc.SaveText(), before);
    EXPECT_EQ(doc.FindByReferenceNumber(groupNumber), group);
    EXPECT_EQ(doc.FindByReferenceNumber(memberNumber), member);
    EXPECT_EQ(sdk.CreateLine({0, 0}, {500, 0})->referenceNumber, next) << "the undone line's number is free";
}

// Undoing an event that made objects after an object was made outside any event (a regeneration drawing its
// contents anew) takes back what numbers it can: the counter stays above the number the later object holds,
// so that none is handed out twice.
TEST_F(ReferenceNumbersTest, UndoHandsNoNumberOutTwice) {
    sdk.SupportUndoAndRemove();
    sdk.NameUndoEvent("Draw");
    sdk.AddAfterSwapObject(sdk.CreateLine({0, 0}, {1000, 0}));
    sdk.AddAfterSwapObject(sdk.CreateLine({0, 0}, {0, 1000}));
    sdk.EndUndoEvent();
    HostObject* madeSince = sdk.CreateLine({0, 0}, {500, 500});
    ASSERT_EQ(doc.UndoLastEvent(), TXString("Draw"));

    std::set<int32_t> numbers{madeSince->referenceNumber};
    for (const double x : {100.0, 200.0, 300.0})
        EXPECT_TRUE(numbers.insert(sdk.CreateLine({x, 0}, {x, 1000})->referenceNumber).second);
    EXPECT_EQ(doc.FindByReferenceNumber(madeSince->referenceNumber), madeSince);
}

// A drawing read keeps the numbers saved, and numbers the objects saved without one after them, in the order
// read (the definitions, the layers, the worksheets, each container before its members), so that reading it
// again and asking changes nothing.
TEST_F(ReferenceNumbersTest, ObjectsReadWithoutANumberAreNumberedAfterThoseRead) {
    HostObject* definition = sdk.CreateSymbolDefinition("Chair");
    doc.CreateObject(ObjectKinds::Rectangle, definition);
    HostObject* group = sdk.CreateGroup();
    doc.CreateObject(ObjectKinds::Line, group);
    sdk.CreateLine({0, 0}, {1000, 0});
    nlohmann::json saved = doc.Save();
    nlohmann::json& layer = saved["layers"][0];
    layer.erase("referenceNumber");
    layer["objects"][0].erase("referenceNumber");
    layer["objects"][0]["objects"][0].erase("referenceNumber");
    saved["definitions"][0]["objects"][0].erase("referenceNumber");
    layer["objects"][1]["referenceNumber"] = 40;
    saved.erase("nextReferenceNumber");

    doc.Load(saved);
    std::vector<std::pair<std::string, int32_t>> read;
    for (const HostObject* object : Everything())
        read.emplace_back(Standin::Document::Label(object), object->referenceNumber);
    using Pairs = std::vector<std::pair<std::string, int32_t>>;
    EXPECT_EQ(read, (Pairs{{"Design Layer-1", 42},
                           {"kind 11", 43},
                           {"kind 2", 44},
                           {"kind 2", 40},
                           {"Chair", 2},
                           {"kind 3", 41}}));
    EXPECT_EQ(doc.NextReferenceNumber(), 45);
    EXPECT_EQ(SavedAndReadBack()->referenceNumber, 40);
}

} // namespace

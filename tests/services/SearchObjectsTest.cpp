// SearchObjects against one small drawing: every search form with its filters, descent into groups, and
// filters that stay on the search object from one search to the next.

#include "services/SearchObjects.h"
#include "support/FieldList.h"
#include "support/HostFixture.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace {

using VWFC::Definitions::sVoidDefinition;
using Names = std::vector<std::string>;

// Options are combined by adding them; only the second constant lets a search reach Pipe3 inside
// the group.
constexpr int16_t kAll = TraversalOptions::AllDrawing;
constexpr int16_t kAllAndGroups = TraversalOptions::AllDrawing + TraversalOptions::DescendGroups;

// The drawing, in drawing order on the active layer:
//   Pipe1 (QV_Pipe, Size A), Pipe2 (QV_Pipe, Size B, record "Tag" with Zone North), Duct1 (QV_Duct),
//   PumpA and ValveA (instances of the symbols "Pump" and "Valve"), Line1, Group1 holding Pipe3 (QV_Pipe, A).
class SearchObjectsTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        auto& doc = app.Doc();
        // "Size" defaults to "A" in both types, so Pipe1, Duct1 and Pipe3 have that value without
        // being given it.
        for (const char* type : {"QV_Pipe", "QV_Duct"})
            doc.DefineParametricType({type, type, {{"Size", 4, "A", {}, {}, "Size"}}});
        Named(doc.CreateParametric("QV_Pipe"), "Pipe1");
        HostObject* pipe2 = Named(doc.CreateParametric("QV_Pipe"), "Pipe2");
        // Index 0 is the only parameter, "Size". Pipe2 is thus the one pipe that a search for "B"
        // can find.
        doc.SetFieldValue(Standin::Document::ParametricRecord(pipe2), 0, "B");
        HostObject* tag = doc.CreateRecordFormat("Tag");
        // "South" is the default of the format; only the record attached to Pipe2 is set to
        // "North".
        doc.AddField(tag, Field("Zone", 4, "South"));
        doc.SetFieldValue(doc.AttachRecord(pipe2, tag), 0, "North");
        Named(doc.CreateParametric("QV_Duct"), "Duct1");
        // Object names differ from symbol names on purpose: a filter on "Pump" has to find PumpA
        // through its symbol, not through its own name.
        Named(doc.CreateSymbolInstance(doc.CreateSymbolDefinition("Pump")), "PumpA");
        Named(doc.CreateSymbolInstance(doc.CreateSymbolDefinition("Valve")), "ValveA");
        Named(doc.CreateObject(ObjectKinds::Line), "Line1");
        HostObject* group = Named(doc.CreateObject(ObjectKinds::Group), "Group1");
        Named(doc.CreateParametric("QV_Pipe", group), "Pipe3");
    }

    // Hands the object back so that creating and naming fit in one expression.
    HostObject* Named(HostObject* object, const char* name) {
        app.Doc().SetName(object, name);
        return object;
    }

    // Keeps order and repetitions, so the comparisons also notice a changed drawing order or an
    // object listed twice.
    static Names NamesOf(const SearchObjects::Results& results) {
        Names names;
        for (MCObjectHandle object : results)
            names.push_back(object->name.GetStdString());
        return names;
    }

    // The record comes last here, unlike in the sub-type lists below, where it stands between the
    // type name and the field.
    static sVoidDefinition Definition(int16_t type, const char* objectName, const char* field = "",
                                      const char* value = "", const char* record = "") {
        sVoidDefinition definition;
        definition.objectType = type;
        definition.objectName = objectName;
        definition.fieldName = field;
        definition.value = value;
        definition.recordName = record;
        return definition;
    }
};

struct Query {
    const char* what;
    // Takes the search object by reference, so its stored results can be read after the call.
    std::function<SearchObjects::Results(SearchObjects&)> search;
    Names expected;
};

TEST_F(SearchObjectsTest, EachFormFindsWhatItsFilterSelects) {
    // The seven objects directly on the layer; Pipe3 is missing because descent into groups is a
    // separate option.
    const Names everything = {"Pipe1", "Pipe2", "Duct1", "PumpA", "ValveA", "Line1", "Group1"};
    const std::vector<Query> queries = {
        {"no filter", [](SearchObjects& s) { return s.Search(kAll); }, everything},
        {"any kind ignores the name", [](SearchObjects& s) { return s.Search(kAll, -1, "QV_Duct"); },
         everything},
        {"all plug-in objects",
         [](SearchObjects& s) { return s.Search(kAll, 86); },
         {"Pipe1", "Pipe2", "Duct1"}},
        {"plug-in objects by universal name",
         [](SearchObjects& s) { return s.Search(kAll, 86, "QV_Pipe"); },
         {"Pipe1", "Pipe2"}},
        {"into groups",
         [](SearchObjects& s) { return s.Search(kAllAndGroups, 86, "QV_Pipe"); },
         {"Pipe1", "Pipe2", "Pipe3"}},
        {"every symbol instance",
         [](SearchObjects& s) { return s.Search(kAll, 15, ""); },
         {"PumpA", "ValveA"}},
        {"instances of one symbol", [](SearchObjects& s) { return s.Search(kAll, 15, "Valve"); }, {"ValveA"}},
        {"the name plays no part for other kinds",
         [](SearchObjects& s) { return s.Search(kAll, 2, "Anything"); },
         {"Line1"}},
        {"an unknown universal name", [](SearchObjects& s) { return s.Search(kAll, 86, "QV_Nothing"); }, {}},
        {"kind list, any name",
         [](SearchObjects& s) {
             return s.Search(kAll, std::vector<int16_t>{86, 2});
         },
         {"Pipe1", "Pipe2", "Duct1", "Line1"}},
        {"plug-in objects of two types, in drawing order, each once",
         [](SearchObjects& s) {
             // The result follows the drawing, not the name list, and the repeated "QV_Duct" does
             // not bring Duct1 in twice.
             return s.Search(kAll, std::vector<int16_t>{86}, TXStringArray{"QV_Duct", "QV_Pipe", "QV_Duct"});
         },
         {"Pipe1", "Pipe2", "Duct1"}},
        {"plug-in objects never have the empty name",
         [](SearchObjects& s) { return s.Search(kAll, std::vector<int16_t>{86}, TXStringArray{""}); },
         {}},
        {"other kinds have the empty name",
         [](SearchObjects& s) {
             // A line counts as having the empty name and passes. Plug-in objects are compared by
             // their universal name, which is not empty, and drop out.
             return s.Search(kAll, std::vector<int16_t>{2, 86}, TXStringArray{""});
         },
         {"Line1"}},
        {"other kinds drop out of a list without the empty name",
         [](SearchObjects& s) {
             // The same line now fails, because its empty name is not in the list although its
             // kind is.
             return s.Search(kAll, std::vector<int16_t>{2, 86}, TXStringArray{"QV_Duct"});
         },
         {"Duct1"}},
        {"names across kinds",
         [](SearchObjects& s) {
             // An empty kind list lets every kind through. PumpA matches by its symbol's name and
             // Duct1 by its universal name; Duct1 comes first because it was drawn first.
             return s.Search(kAll, std::vector<int16_t>{}, TXStringArray{"Pump", "QV_Duct"});
         },
         {"Duct1", "PumpA"}},
        {"sub-type without value",
         [](SearchObjects& s) {
             // The entries are type name, record, field and value; with an empty value the type
             // name alone decides.
             return s.Search(kAll, std::vector<sParametricSubObjectType>{{"QV_Pipe", "", "", ""}});
         },
         {"Pipe1", "Pipe2"}},
        {"sub-type by parameter value",
         [](SearchObjects& s) {
             // An empty record name means the plug-in object's own parameters: Pipe1 has "A" and
             // fails, Pipe2 has "B" and passes.
             return s.Search(kAll, std::vector<sParametricSubObjectType>{{"QV_Pipe", "", "Size", "B"}});
         },
         {"Pipe2"}},
        {"sub-type by a field of another record",
         [](SearchObjects& s) {
             // Pipe1 is of the right type but carries no "Tag" record, so it is left out.
             return s.Search(kAll,
                             std::vector<sParametricSubObjectType>{{"QV_Pipe", "Tag", "Zone", "North"}});
         },
         {"Pipe2"}},
        {"each sub-type without value adds the object again",
         [](SearchObjects& s) {
             // Neither entry has a value, so each matches Duct1 by type and adds it, even the one
             // that names a field.
             return s.Search(kAll, std::vector<sParametricSubObjectType>{{"QV_Duct", "", "", ""},
                                                                         {"QV_Duct", "", "Size", ""}});
         },
         {"Duct1", "Duct1"}},
        {"the first sub-type with a matching value ends the object's test",
         [](SearchObjects& s) {
             // Duct1 has "Size" "A", so the first entry adds it and the second, which would match
             // as well, is not reached.
             return s.Search(kAll, std::vector<sParametricSubObjectType>{{"QV_Duct", "", "Size", "A"},
                                                                         {"QV_Duct", "", "", ""}});
         },
         {"Duct1"}},
        {"void definition of another kind",
         [](SearchObjects& s) { return s.Search(kAll, Definition(2, "")); },
         {"Line1"}},
        {"void definition by universal name",
         [](SearchObjects& s) { return s.Search(kAll, Definition(86, "QV_Pipe")); },
         {"Pipe1", "Pipe2"}},
        {"void definition by parameter value",
         [](SearchObjects& s) { return s.Search(kAll, Definition(86, "QV_Pipe", "Size", "A")); },
         {"Pipe1"}},
        {"void definition by a field of another record",
         [](SearchObjects& s) { return s.Search(kAll, Definition(86, "QV_Pipe", "Zone", "North", "Tag")); },
         {"Pipe2"}},
        {"void definition whose record the object lacks",
         [](SearchObjects& s) {
             // Pipe2 does have "Zone" set to "North", but in the record "Tag"; the record name has
             // to match too.
             return s.Search(kAll, Definition(86, "QV_Pipe", "Zone", "North", "Missing"));
         },
         {}},
        {"void definition with a field but no value",
         [](SearchObjects& s) { return s.Search(kAll, Definition(86, "QV_Duct", "Size", "")); },
         {"Duct1"}},
        {"an object matched by two definitions is listed twice",
         [](SearchObjects& s) {
             // Each object is tested against both definitions before the next object: Pipe1 has
             // "Size" "A" and matches both, Pipe2 only the first. That is why the two entries for
             // Pipe1 stand together.
             return s.Search(kAll, std::vector<sVoidDefinition>{Definition(86, "QV_Pipe"),
                                                                Definition(86, "QV_Pipe", "Size", "A")});
         },
         {"Pipe1", "Pipe1", "Pipe2"}},
    };
    for (const Query& query : queries) {
        SCOPED_TRACE(query.what);
        // A fresh object for each query, because filters stay on a search object and would affect
        // the next query.
        SearchObjects search;
        EXPECT_EQ(NamesOf(query.search(search)), query.expected);
        // The returned list and the stored one must agree.
        EXPECT_EQ(NamesOf(search.GetResults()), query.expected);
    }
}

TEST_F(SearchObjectsTest, FiltersLastUntilReplaced) {
    SearchObjects search;
    // Run only to leave a kind and a name behind for the next search to clear.
    search.Search(kAll, 86, "QV_Pipe");
    EXPECT_EQ(NamesOf(search.Search(kAll)),
              Names({"Pipe1", "Pipe2", "Duct1", "PumpA", "ValveA", "Line1", "Group1"}))
        << "a new search clears kind and name";

    search.Search(kAll, std::vector<int16_t>{86}, TXStringArray{"QV_Duct"});
    // Kinds 86 and 15 alone would select the pipes, the duct and both symbol instances. The kept
    // list {"QV_Duct"} cuts that down to Duct1, since "Pump" and "Valve" are not in it.
    EXPECT_EQ(NamesOf(search.Search(kAll, std::vector<int16_t>{86, 15})), Names({"Duct1"}))
        << "the kind-list search keeps the earlier name list";

    search.Search(kAll, Definition(86, "QV_Duct"));
    // The definition given just before is still in force, so Duct1 is found beside the line.
    EXPECT_EQ(NamesOf(search.Search(kAll, Definition(2, ""))), Names({"Duct1", "Line1"}))
        << "single definitions add up";
    // Passed as a list, the one definition pushes out both earlier ones, and neither Duct1 nor
    // Line1 appears.
    EXPECT_EQ(NamesOf(search.Search(kAll, std::vector<sVoidDefinition>{Definition(15, "")})),
              Names({"PumpA", "ValveA"}))
        << "a definition list replaces them";
}

TEST_F(SearchObjectsTest, ClearResultsAndSearch2) {
    SearchObjects search;
    search.Search(kAll, 86);
    search.ClearResults();
    EXPECT_TRUE(search.GetResults().empty());

    // Leaves the kind list {2} and an empty name list on the object, which the next call depends
    // on.
    search.Search(kAll, std::vector<int16_t>{2}, TXStringArray{});
    // The kind 86 and the name passed here do not decide the result: the list test still uses kind
    // 2 and finds Line1. The return value counts the objects visited, seven on the layer, not
    // those found.
    const int32_t visited = search.Search2(kAll, nullptr, 86, "QV_Pipe");
    EXPECT_EQ(visited, 7) << "the traversal's own count";
    EXPECT_EQ(NamesOf(search.GetResults()), Names({"Line1"})) << "Search2 runs the list test";
}

TEST_F(SearchObjectsTest, SearchChangesNothing) {
    // Made first: a new definition takes a new identifier from the host.
    const std::vector<sVoidDefinition> definitions{Definition(86, "QV_Pipe", "Zone", "North", "Tag")};
    // Taken after the definitions are made, so that the identifier they use up does not count as a
    // change by the search.
    const auto before = app.Doc().Save();
    SearchObjects search;
    // Both searches descend into the group and read record fields, so finding, attaching or
    // writing a record by mistake would show up in the comparison.
    search.Search(kAllAndGroups, definitions);
    search.Search(kAllAndGroups, std::vector<sParametricSubObjectType>{{"QV_Pipe", "Tag", "Zone", "North"}});
    EXPECT_EQ(app.Doc().Save(), before);
}

} // namespace

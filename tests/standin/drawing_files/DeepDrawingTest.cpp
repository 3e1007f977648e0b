// Objects nest in at most Document::kMaxNestingDepth containers: a drawing that deep is saved and read back
// without recursion on the machine stack, in time and space in proportion to its size, and its saved text is
// not multiplied by indentation; a drawing nested deeper is refused with its place, and the document places
// no object deeper.

#include "standin/DocumentFixture.h"
#include "standin/drawing_files/JsonText.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Standin::Document;
using ::testing::HasSubstr;

// The tests build a chain of groups, each the first member of the one before, and check depth at
// its end. The layer does not count as a container: the outermost group has depth 0, and a line
// inside n nested groups has depth n. Saved drawings go to one file per process, removed after
// each test.
class DeepDrawing : public DocumentFixture {
protected:
    // The removal also runs after a failed assertion, and a test that wrote no file passes through
    // it without error.
    void TearDown() override { fs::remove(path); }

    // Groups nested `groups` deep on the active layer, a line in the innermost; the innermost group.
    HostObject* NestGroups(int groups) {
        // A null container stands for the active layer, so the first group lands there and each
        // later one inside its predecessor.
        HostObject* container = nullptr;
        for (int i = 0; i < groups; ++i) {
            container = doc.CreateObject(ObjectKinds::Group, container);
            // A fatal assertion cannot be used in a function that returns a value, so the failure
            // is recorded here and the null result lets the caller stop with its own assertion.
            EXPECT_NE(container, nullptr) << "group " << i;
            if (!container)
                return nullptr;
        }
        // With 1000 groups this line lies in 1000 containers, which is the deepest place allowed.
        doc.CreateObject(ObjectKinds::Line, container)->points = {{0, 0, 0}, {100, 0, 0}};
        return container;
    }

    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The process number keeps test processes running side by side from writing each other's file.
    const fs::path path =
        fs::path(testing::TempDir()) / ("deep-drawing-" + std::to_string(::getpid()) + ".json");
};

TEST_F(DeepDrawing, TheDeepestDrawingRoundTripsCompactly) {
    HostObject* innermost = NestGroups(Document::kMaxNestingDepth);
    ASSERT_NE(innermost, nullptr);
    // The innermost of 1000 groups lies in the 999 others, its line in all 1000. Seen from the
    // top, the outermost group has 1000 levels below it.
    EXPECT_EQ(Document::NestingDepth(innermost), Document::kMaxNestingDepth - 1);
    EXPECT_EQ(Document::NestingDepth(innermost->firstMember), Document::kMaxNestingDepth);
    EXPECT_EQ(Document::NestedHeight(doc.ActiveLayer()->firstMember), Document::kMaxNestingDepth);

    doc.SaveFile(path.string());
    const std::string text = Read(path);
    const std::string compact = Standin::JsonText(doc.Save(), 0);
    // Each group adds an object and an array to the JSON, about 2000 levels in all. Indenting
    // every level by a single space would already add around two million characters, far over the
    // 8000 allowed here.
    EXPECT_LT(text.size(), compact.size() + 8000) << "indented only near the top";

    Standin::Application other;
    other.Doc().LoadFile(path.string());
    // The texts are compared, not the json values, because comparing json values descends
    // recursively through every level.
    EXPECT_EQ(Standin::JsonText(other.Doc().Save(), 0), compact);
    other.Doc().SaveFile(path.string());
    EXPECT_EQ(Read(path), text);
}

TEST_F(DeepDrawing, TheDocumentPlacesNoObjectDeeper) {
    HostObject* innermost = NestGroups(Document::kMaxNestingDepth);
    ASSERT_NE(innermost, nullptr);
    HostObject* line = innermost->firstMember;
    EXPECT_EQ(doc.CreateObject(ObjectKinds::Line, line), nullptr) << "not a container";
    // A group may still stand at depth 1000, but anything put into it would be at 1001, which the
    // next calls try in each way of creating an object.
    HostObject* group = doc.CreateObject(ObjectKinds::Group, innermost);
    ASSERT_NE(group, nullptr) << "at the deepest place";
    EXPECT_EQ(doc.CreateObject(ObjectKinds::Line, group), nullptr);
    // The type is defined first, and the symbol below likewise, so that a null result comes from
    // the depth and not from an unknown type or definition.
    doc.DefineParametricType({"QV_Pump", "Pump", {}});
    EXPECT_EQ(doc.CreateParametric("QV_Pump", group), nullptr);
    HostObject* symbol = doc.CreateSymbolDefinition("Valve");
    EXPECT_EQ(doc.CreateSymbolInstance(symbol, group), nullptr);

    // The pair is one level high. Moved into the innermost group it would itself lie at 1000,
    // which is allowed, but its line at 1001, so a move has to count the height of what is moved.
    // The line alone fits.
    HostObject* pair = doc.CreateObject(ObjectKinds::Group);
    doc.CreateObject(ObjectKinds::Line, pair);
    EXPECT_FALSE(doc.MoveToContainer(pair, innermost)) << "its line would lie too deep";
    EXPECT_TRUE(doc.MoveToContainer(pair->firstMember, innermost));
    EXPECT_EQ(doc.CreateObject(ObjectKinds::Group, nullptr)->container, doc.ActiveLayer());
}

TEST_F(DeepDrawing, ADrawingNestedDeeperIsRefusedWithItsPlace) {
    ASSERT_NE(NestGroups(Document::kMaxNestingDepth), nullptr);
    // The document refuses to build a drawing this deep, so a valid one is saved and deepened by
    // hand in its JSON.
    nlohmann::json saved = doc.Save();
    nlohmann::json* innermost = &saved["layers"][0]["objects"][0];
    // The walk goes down by a loop and stops at the group whose first member is the line. That
    // line is then replaced by a group with a line in it, which puts the new line in 1001
    // containers.
    while (innermost->contains("objects") && (*innermost)["objects"][0]["kind"] == ObjectKinds::Group)
        innermost = &(*innermost)["objects"][0];
    (*innermost)["objects"][0] = {{"kind", ObjectKinds::Group}, {"objects", {{{"kind", ObjectKinds::Line}}}}};
    std::ofstream(path) << Standin::JsonText(saved, 0);

    const nlohmann::json before = doc.Save();
    try {
        doc.LoadFile(path.string());
        ADD_FAILURE() << "loaded";
    } catch (const Standin::DocumentFormatError& error) {
        // The place has 2006 steps: layers and [0], then 1002 times objects and [0]. The message
        // shows the first 8 and the last 8, which leaves 1990 in between.
        EXPECT_EQ(std::string(error.what()),
                  path.string() +
                      ": layers[0].objects[0].objects[0].objects[0] ... 1990 more steps ... "
                      ".objects[0].objects[0].objects[0].objects[0]: an object nested in more than "
                      "1000 containers (the most the host allows)");
    }
    EXPECT_EQ(Standin::JsonText(doc.Save(), 0), Standin::JsonText(before, 0))
        << "the document stays as it was";
}

TEST_F(DeepDrawing, AFileNestedFarDeeperIsRefusedBeforeItIsBuilt) {
    // The brackets are balanced, so the text is well-formed JSON and depth is the one reason to
    // refuse it.
    std::ofstream(path) << R"({"format": "standin-drawing", "layers": [{"kind": 31, "objects": [)"
                        << std::string(1000000, '[') << std::string(1000000, ']') << "]}]}";
    try {
        doc.LoadFile(path.string());
        ADD_FAILURE() << "loaded";
    } catch (const Standin::DocumentFormatError& error) {
        // The refusal comes at the first value past the limit, 2032 steps down: 8 are shown at the
        // start, 2016 left out and 8 shown at the end, of which the matched text covers two.
        EXPECT_THAT(
            error.what(),
            HasSubstr(path.string() + ": layers[0].objects[0][0][0][0][0] ... 2016 more steps ... [0][0]"));
        EXPECT_THAT(error.what(), HasSubstr("nested more than 2032 arrays and objects deep"));
    }
}

TEST_F(DeepDrawing, SymbolFoldersAndDefinitionsCountAsContainers) {
    HostObject* symbol = doc.CreateSymbolDefinition("Valve");
    // A definition at the top level has depth 0 and its members 1, whereas a layer adds nothing,
    // so the members of a layer are at 0.
    EXPECT_EQ(Document::MembersDepth(symbol), 1);
    EXPECT_EQ(Document::MembersDepth(doc.ActiveLayer()), 0);
    HostObject* folder = doc.CreateSymbolFolder("Folder");
    // The move puts the definition one level down, and its members with it: the definition goes
    // from 0 to 1, the depth of its members from 1 to 2.
    ASSERT_TRUE(doc.MoveToContainer(symbol, folder));
    EXPECT_EQ(Document::NestingDepth(symbol), 1);
    EXPECT_EQ(Document::MembersDepth(symbol), 2);
    HostObject* line = doc.CreateObject(ObjectKinds::Line, symbol);
    EXPECT_EQ(Document::NestingDepth(line), 2);

    Standin::Application other;
    // Loading has to count folders and definitions as the document does when placing objects, so
    // the nested line is read back along with them.
    other.Doc().Load(doc.Save());
    EXPECT_EQ(other.Doc().Save(), doc.Save());
}

} // namespace

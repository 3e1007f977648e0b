// What the host brings for tag labels: its "Tag Label" type, symbol folders, libraries read one file at a
// time from its default-resources folder (with the shipped tag library), and measures as dimension texts.

#include "standin/DocumentFixture.h"
#include "standin/files/HostPaths.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

constexpr ResourceType kSymbols = 16;
// The same folder number serves SaveLibrary for writing and ListFile for reading, so a saved
// library lies where the listing looks.
constexpr int32_t kDefaults = 199;

class TagLabelHostTest : public DocumentFixture {
protected:
    // A library of one symbol definition of the name, saved at the path below a copy of the defaults folder.
    void SaveLibrary(bool userCopy, const char* relativePath, const char* symbol) {
        // A document of its own, so the symbol exists only in the saved file and not in the
        // document under test.
        Standin::Document library;
        library.CreateSymbolDefinition(symbol);
        // The flag picks the user's copy of the folder or the application's; the relative path is
        // the same below both.
        const fs::path file = fs::path(app.Filing().FolderPath(kDefaults, userCopy)) / relativePath;
        fs::create_directories(file.parent_path());
        library.SaveFile(file.string());
    }
    // Takes a path relative to the folder and does not say which copy is meant; that choice is
    // what the tests observe.
    std::vector<std::string> ListFile(const char* relativePath) {
        return ListLibrary(kSymbols, kDefaults, relativePath);
    }
};

TEST_F(TagLabelHostTest, TheTagLabelTypeIsTheHostsOwn) {
    EXPECT_TRUE(sdk.DefineCustomObject("Tag Label", 2));
    const MCObjectHandle format = sdk.GetParametricFormat("Tag Label");
    ASSERT_NE(format, nullptr);
    const char* expected[] = {
        "Horizontal Position", "Leader Type",     "Custom Leader Length", "Leader Length",    "Leader Radius",
        "AssociationOffX",     "AssociationOffY", "BezierLenFactor1",     "BezierLenFactor2", "BezierOffset1",
        "BezierOffset2",       "ShoulderOffX",    "ShoulderOffY",         "IsForUpdate",      "SymbolName"};
    // Asserted first, so the loop neither reads past the format's fields nor misses extra ones.
    // The names are then compared by position, so inserting or reordering a field fails the test.
    ASSERT_EQ(sdk.GetNumFields(format), int16_t(std::size(expected)));
    for (int16_t index = 0; index < int16_t(std::size(expected)); ++index)
        EXPECT_EQ(sdk.GetFieldName(format, index), expected[index]);
}

TEST_F(TagLabelHostTest, ATagWithoutATaggedObjectDrawsNothing) {
    const MCObjectHandle tag = sdk.CreateCustomObject("Tag Label", {}, 0);
    sdk.ResetObject(tag);
    EXPECT_EQ(sdk.FirstMemberObj(tag), nullptr);
    // Shows that the regeneration did run, so the tag is empty because it drew nothing and not
    // because it was skipped.
    EXPECT_EQ(tag->regenerations, 1);
}

TEST_F(TagLabelHostTest, SymbolFoldersHoldSymbolDefinitionsAndAreSavedWithThem) {
    const MCObjectHandle folder = sdk.CreateSymbolFolder("Tags");
    ASSERT_NE(folder, nullptr);
    // A refused folder is reported as null, both for a taken name and for an empty one.
    EXPECT_EQ(sdk.CreateSymbolFolder("Tags"), nullptr) << "the name is taken";
    EXPECT_EQ(sdk.CreateSymbolFolder(""), nullptr);
    HostObject* symbol = doc.CreateSymbolDefinition("Tag - Box");
    doc.CreateObject(ObjectKinds::Rectangle, symbol);
    EXPECT_TRUE(sdk.AddObjectToContainer(symbol, folder));
    EXPECT_FALSE(sdk.AddObjectToContainer(doc.CreateObject(ObjectKinds::Line), folder))
        << "a folder takes symbol definitions and folders only";
    doc.CreateSymbolInstance(symbol);

    // Loading into a second document means that everything found below comes from the saved data
    // and not from objects still in memory.
    Standin::Document reloaded;
    reloaded.Load(doc.Save());
    const HostObject* loadedFolder = reloaded.Find("Tags");
    const HostObject* loadedSymbol = reloaded.Find("Tag - Box");
    ASSERT_NE(loadedFolder, nullptr);
    ASSERT_NE(loadedSymbol, nullptr);
    EXPECT_EQ(loadedFolder->kind, ObjectKinds::SymbolFolder);
    // The symbol must hang under the reloaded folder, so the nesting is saved along with the
    // names.
    EXPECT_EQ(loadedSymbol->container, loadedFolder);
    EXPECT_NE(loadedSymbol->firstMember, nullptr) << "the symbol's contents";
    // Saving what was loaded must give the same result again, which also catches losses the single
    // checks do not look at.
    EXPECT_EQ(reloaded.Save(), doc.Save());
}

// The two copies are not merged: when both hold the file, only the application's symbol is listed.
// The user's copy answers when the application has none, and a file in neither gives an empty
// list.
TEST_F(TagLabelHostTest, ALibraryFileIsTakenFromTheApplicationsCopyFirst) {
    SaveLibrary(false, "Tags/Both.vwx", "From application");
    SaveLibrary(true, "Tags/Both.vwx", "From user");
    SaveLibrary(true, "Tags/User.vwx", "Only user");
    EXPECT_EQ(ListFile("Tags/Both.vwx"), std::vector<std::string>{"From application"});
    EXPECT_EQ(ListFile("Tags/User.vwx"), std::vector<std::string>{"Only user"});
    EXPECT_TRUE(ListFile("Tags/Missing.vwx").empty());
    // The path climbs out and heads back to a file name that was listed above, but the climb alone
    // is enough for an empty list.
    EXPECT_TRUE(ListFile("../Defaults/Tags/Both.vwx").empty()) << "a path may not leave the folder";
}

TEST_F(TagLabelHostTest, TheShippedGenericTagLibraryIsInstalled) {
    // Vectors compare in order, so the library must list the circle before the box.
    EXPECT_EQ(ListFile("Tags/Generic Tags.vwx"), (std::vector<std::string>{"Tag - Circle", "Tag - Box"}));
}

TEST_F(TagLabelHostTest, MeasuresCarryUnitMarksWhileProgramVariable163IsOn) {
    struct Case {
        double value;
        EMeasureKind kind;
        const char* withMarks;
        const char* withoutMarks;
    };
    // Values go in as millimetres, square and cubic millimetres, while areas and volumes come out
    // in metres: 1500000 / 1e6 is 1.5 and 2e9 / 1e9 is 2. The conversion is the same with and
    // without marks; only the suffix goes.
    const Case cases[] = {
        {1250, EMeasureKind::Dimension, "1250 mm", "1250"},
        {90, EMeasureKind::Angle, "90\u00B0", "90"},
        {1500000, EMeasureKind::Area, "1.5 m\u00B2", "1.5"},
        {2e9, EMeasureKind::Volume, "2 m\u00B3", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.withMarks);
        // Each case sets the variable on and then off itself, so none depends on the state the one
        // before left.
        ASSERT_TRUE(sdk.SetProgramVariable(kProgramVariable_DimensionUnitMarks, TVariableBlock(true)));
        EXPECT_EQ(sdk.MeasureToText(c.value, c.kind).GetStdString(), c.withMarks);
        ASSERT_TRUE(sdk.SetProgramVariable(kProgramVariable_DimensionUnitMarks, TVariableBlock(false)));
        EXPECT_EQ(sdk.MeasureToText(c.value, c.kind).GetStdString(), c.withoutMarks);
    }
    // The variable takes a boolean only; an integer 1 is refused, not converted.
    EXPECT_FALSE(sdk.SetProgramVariable(kProgramVariable_DimensionUnitMarks, TVariableBlock(int16_t{1})));
}

} // namespace

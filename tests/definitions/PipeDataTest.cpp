// Material files of a folder: what an import takes and leaves out, and exports that read back and never
// lose a material, even when writing fails half-way.

#include "definitions/PipeData.h"
#include "MaterialExpectations.h"
#include "services/FilingFixture.h"

#include <cmath>
#include <functional>

namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;

// Relative to the content folder, which the helpers below put in front.
const std::filesystem::path kDuctMaterialsFolder = "Zeruzid/Ducting - Materials";

// The ten-cell form, with inner size and four use flags. The numbers agree with each other: 100 -
// 2 x 0.5 = 99.
const char* const kSpiral =
    "Roughness;0.15\n"
    "Article;Nominal;Outer;Inner;Thickness;MaxLength;UseAsWidth;UseAsHeight;UseInLists;"
    "UseForSizing\n"
    "SPR-0100;100;100;99;0.5;3000;TRUE;FALSE;TRUE;TRUE\n"
    "SPR-0125;125;125;124;0.5;3000;TRUE;FALSE;TRUE;TRUE\n";
// The five-cell form, which has neither an inner size nor use flags.
const char* const kRectangular = "Roughness;0.15\n"
                                 "Article;Nominal;Outer;Thickness;MaxLength\n"
                                 "REC-0200;200;200;0.6;1500\n";
const char* const kSevenFields = "Roughness;0.15\nheader\nA;B;100;99;0.5;3000;TRUE\n";

// Puts material files into the ducting folder and looks at them directly, so that the tests can
// judge imports and exports by what is on disk.
class PipeDataTest : public FilingFixture {
protected:
    void Put(const std::string& fileName, const std::string& text) {
        WriteFile(kDuctMaterialsFolder / fileName, text);
    }
    std::string Get(const std::string& fileName) { return ReadFile(kDuctMaterialsFolder / fileName); }
    // The names in the folder, hidden ones too.
    std::vector<std::string> Listing() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Content() / kDuctMaterialsFolder))
            names.push_back(entry.path().filename().string());
        // A directory is listed in no particular order, so the names are sorted to make
        // comparisons stable. Capitals sort before small letters, which puts "notes.txt" after
        // "Spiral.csv".
        std::sort(names.begin(), names.end());
        return names;
    }

    // Carries knowledge from an import to the following export, such as which files were loaded
    // and which were refused. Tests that want to judge only the files read them with a fresh
    // PipeData instead.
    PipeData data{MEP::kDucting};
};

// Sets the measures and leaves the use flags at their defaults. The article is derived from the
// nominal size, so "100" gets "A-100".
sMEPSize Size(const char* nominal, double outer, double inner, double thickness) {
    sMEPSize size;
    size.article = TXString("A-") + nominal;
    size.nominal = nominal;
    size.outer = outer;
    size.inner = inner;
    size.thickness = thickness;
    size.maxLength = 3000;
    return size;
}

TEST_F(PipeDataTest, ImportTakesThePlaceholderThenEveryRecognisedFileInListingOrder) {
    // Written out of order on purpose, to show that the materials come in the order of their names
    // and not of their creation.
    Put("Spiral.csv", kSpiral);
    Put("Rectangular.csv", kRectangular);
    Put("Empty.csv", "");
    Put("notes.txt", kSpiral);
    Put("Copy of Spiral.CSV", kSpiral);

    const std::vector<sMEPMaterial> materials = data.Import();
    // "notes.txt" and "Copy of Spiral.CSV" hold valid contents but are left out by their
    // extension, which has to be .csv in small letters.
    EXPECT_THAT(Names(materials), ElementsAre("---", "Empty", "Rectangular", "Spiral"));
    EXPECT_THAT(app.Alerts(), IsEmpty());
    EXPECT_TRUE(materials[1].sizes.empty()) << "an empty file is a material without sizes";

    // Comes from no file and stands first in each import. Its measures agree with each other: 50 -
    // 2 x 2 = 46.
    const sMEPMaterial& placeholder = materials[0];
    EXPECT_EQ(placeholder.roughness, 0);
    ASSERT_EQ(placeholder.sizes.size(), 1u);
    EXPECT_EQ(placeholder.sizes[0].nominal, "50");
    EXPECT_EQ(placeholder.sizes[0].outer, 50);
    EXPECT_EQ(placeholder.sizes[0].inner, 46);
    EXPECT_EQ(placeholder.sizes[0].thickness, 2);
    EXPECT_EQ(placeholder.sizes[0].maxLength, 0);

    // Position 3 is "Spiral", after the placeholder, "Empty" and "Rectangular".
    EXPECT_EQ(materials[3].roughness, 0.15);
    ASSERT_EQ(materials[3].sizes.size(), 2u);
    EXPECT_EQ(materials[3].sizes[1].article, "SPR-0125");
    EXPECT_FALSE(materials[3].sizes[1].useAsHeight);
}

TEST_F(PipeDataTest, AnImportWithoutAFolderHasOnlyThePlaceholder) {
    EXPECT_THAT(Names(data.Import()), ElementsAre("---"));
}

// The broken file sorts between two good ones, so loading "Spiral" proves that the import went on
// after the failure.
TEST_F(PipeDataTest, ABadFileGivesOneCriticalAlertAndTheOtherFilesStillLoad) {
    Put("A good one.csv", kRectangular);
    Put("Broken.csv", kSevenFields);
    Put("Spiral.csv", kSpiral);

    EXPECT_THAT(Names(data.Import()), ElementsAre("---", "A good one", "Spiral"));
    // Ends the test if there is no alert, as the first one is read right after.
    ASSERT_EQ(app.Alerts().size(), 1u);
    const Standin::AlertRecord& alert = app.Alerts()[0];
    EXPECT_EQ(alert.kind, Standin::AlertRecord::Kind::Critical);
    EXPECT_FALSE(alert.text.IsEmpty());
    EXPECT_THAT(alert.advice.GetStdString(),
                EndsWith("\n\nBroken.csv, line 3: a size row has 5, 9 or 10 cells\n"));
    EXPECT_THAT(app.MissingStrings(), IsEmpty());
}

// A file is read as it stands at each import, whatever an earlier import made of it: edited, broken
// (told every time) and mended again.
TEST_F(PipeDataTest, EachImportReadsTheFilesAsTheyStandThen) {
    // The same material as before with another size. The nominal alone tells whether the new or
    // the old contents were read.
    const std::string widened = "Roughness;0.15\nheader\nREC-0300;300;300;0.6;1500\n";
    const struct {
        const char* what;
        std::string text;
        std::vector<std::string> names;
        const char* nominal; // of the first size of "Rect"; null when it is left out
    } steps[] = {
        {"as first written", kRectangular, {"---", "Rect"}, "200"},
        {"edited", widened, {"---", "Rect"}, "300"},
        {"broken", kSevenFields, {"---"}, nullptr},
        {"still broken", kSevenFields, {"---"}, nullptr},
        {"mended", kRectangular, {"---", "Rect"}, "200"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // Empties the record so that the count below covers this import only.
        app.ClearAlerts();
        Put("Rect.csv", step.text);
        const std::vector<sMEPMaterial> materials = data.Import();
        ASSERT_EQ(Names(materials), step.names);
        // A null nominal marks the steps where the file is refused: one alert is expected and no
        // sizes can be compared.
        if (!step.nominal) {
            ASSERT_EQ(app.Alerts().size(), 1u);
            EXPECT_THAT(app.Alerts()[0].advice.GetStdString(),
                        EndsWith("\n\nRect.csv, line 3: a size row has 5, 9 or 10 cells\n"));
            continue;
        }
        EXPECT_THAT(app.Alerts(), IsEmpty());
        ASSERT_EQ(materials[1].sizes.size(), 1u);
        EXPECT_EQ(materials[1].sizes[0].nominal, step.nominal);
    }
}

TEST_F(PipeDataTest, AnImpossibleRowRefusesTheFileWithAnAlertNamingFileLineAndReason) {
    const struct {
        const char* what;
        const char* text;
        const char* ending;
    } cases[] = {
        {"a roughness below 0", "Roughness;-0.15\nheader\nA;100;100;0.5;3000\n", "\n\nBad.csv, line 1: "},
        {"a roughness above 100 mm", "Roughness;1e308\nheader\nA;100;100;0.5;3000\n",
         "\n\nBad.csv, line 1: "},
        {"a wall above half the outer size",
         "Roughness;0.15\nheader\nA;100;100;0.5;3000\nB;125;125;63;3000\n", "\n\nBad.csv, line 4: "},
        {"an inner size above the outer size",
         "Roughness;0.15\nheader\nA;100;100;101;0.5;3000;TRUE;TRUE;TRUE;TRUE\n", "\n\nBad.csv, line 3: "},
        {"a measure beyond doubles", "Roughness;0.15\nheader\n\nA;100;100;0.5;1e999\n",
         "\n\nBad.csv, line 4: "},
        {"a wall lost beside an outer size of 1e20", "Roughness;0.15\nheader\nA;100;1e20;1;3000\n",
         "\n\nBad.csv, line 3: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        app.ClearAlerts();
        Put("Bad.csv", c.text);
        EXPECT_THAT(Names(data.Import()), ElementsAre("---"));
        ASSERT_EQ(app.Alerts().size(), 1u);
        EXPECT_EQ(app.Alerts()[0].kind, Standin::AlertRecord::Kind::Critical);
        // Only the file and line are fixed here. The wording of the reason follows them and is
        // left open.
        EXPECT_THAT(app.Alerts()[0].advice.GetStdString(), ::testing::HasSubstr(c.ending));
    }
}

// A nominal size listed again keeps its material, every row as read so that an export writes the file back
// unchanged, and is told once for the file, naming each later line of a nominal listed before.
TEST_F(PipeDataTest, ANominalListedAgainIsToldOnceAndTheFileKeptAsRead) {
    const struct {
        const char* what;
        const char* rows;
        std::size_t sizes;
        const char* ending; // of the alert; null for none
    } cases[] = {
        {"a nominal listed twice", "A;100;100;0.5;3000\nB;125;125;0.5;3000\nC;100;110;0.5;3000\n", 3,
         "\n\nTwice.csv, lines 5\n"},
        {"in other letters, and a third time", "A;DN20;20;1;3000\nB;dn20;21;1;3000\n\nC;Dn20;22;1;3000\n", 3,
         "\n\nTwice.csv, lines 4, 6\n"},
        {"two nominals listed again", "A;1;10;1;3000\nB;2;20;1;3000\nC;2;30;1;3000\nD;1;40;1;3000\n", 4,
         "\n\nTwice.csv, lines 5, 6\n"},
        {"each nominal once", "A;100;100;0.5;3000\nB;1000;1000;0.5;3000\n", 2, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        app.ClearAlerts();
        Put("Twice.csv", std::string("Roughness;0.15\nheader\n") + c.rows);
        const std::vector<sMEPMaterial> materials = data.Import();
        ASSERT_THAT(Names(materials), ElementsAre("---", "Twice"));
        // Repeated rows are kept, so the count is that of all rows and not of the different
        // nominals.
        EXPECT_EQ(materials[1].sizes.size(), c.sizes);
        if (!c.ending) {
            EXPECT_THAT(app.Alerts(), IsEmpty());
            continue;
        }
        ASSERT_EQ(app.Alerts().size(), 1u);
        // An Inform alert, not a Critical one, because the material was loaded and nothing is
        // missing.
        EXPECT_EQ(app.Alerts()[0].kind, Standin::AlertRecord::Kind::Inform);
        EXPECT_THAT(app.Alerts()[0].advice.GetStdString(), ::testing::HasSubstr(c.ending));

        ASSERT_TRUE(data.Export(materials).complete);
        // Drops the alert of the first import, so the one counted below must come from reading the
        // exported file.
        app.ClearAlerts();
        ExpectSameSizes(data.Import()[1].sizes, materials[1].sizes);
        EXPECT_EQ(app.Alerts().size(), 1u) << "told again at the next reading";
    }
    EXPECT_THAT(app.MissingStrings(), IsEmpty());
}

// Materials exported and imported again, twice: every value reads back as it was.
TEST_F(PipeDataTest, ExportsReadBackExactly) {
    // Close to the largest double. Inner and outer are equal, so the wall is 0 and the file has to
    // hold the full size of the exponent.
    sMEPSize huge = Size("huge", 1e308, 1e308, 0);
    sMEPSize tiny = Size("tiny", 1e-7, 5e-8, 0);
    tiny.DeriveThickness();
    // The next double above 1.0. It reads back equal only if the export writes enough digits to
    // tell the two apart.
    tiny.maxLength = std::nextafter(1.0, 2.0); // the shortest piece a file holds, and a hair
    sMEPSize odd = Size("odd", 110.0000004, 101.6000001, 0);
    odd.DeriveThickness();
    // Neither 100/3 nor 10/3 has a finite decimal form, so these test the digits written rather
    // than the size of the number.
    sMEPSize thirds = Size("thirds", 100.0 / 3, 10.0 / 3, 0);
    thirds.DeriveThickness();
    // The sum 0.1 + 0.2 is 0.30000000000000004 as a double, so a roughness shortened to 0.3 would
    // be noticed.
    const std::vector<sMEPMaterial> materials{
        data.Import()[0], {"Limits", 1e-7, {huge, tiny}}, {"Derived", 0.1 + 0.2, {odd, thirds}}};
    std::filesystem::create_directories(Content() / kDuctMaterialsFolder);
    // The second round writes over the files of the first, so replacing existing files is covered
    // as well.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(data.Export(materials));
        // The files are read in name order, which puts "Derived" ahead of "Limits", the reverse of
        // the exported order.
        ExpectSameMaterials(PipeData(MEP::kDucting).Import(), {materials[0], materials[2], materials[1]});
    }
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

TEST_F(PipeDataTest, AMaterialItsFileCannotHoldWritesNothing) {
    Put("Spiral.csv", kSpiral);
    std::vector<sMEPMaterial> materials = data.Import();
    // Infinity cannot be written as a measure a file could give back, so the material must be
    // refused before its old file is touched.
    materials[1].sizes[0].outer = HUGE_VAL;
    EXPECT_FALSE(data.Export(materials));
    EXPECT_EQ(Get("Spiral.csv"), kSpiral);
    EXPECT_THAT(Listing(), ElementsAre("Spiral.csv"));
}

// A file the import refused stays the user's to mend: a material given its name in the dialog is not
// written over it, and the export says so.
TEST_F(PipeDataTest, AMaterialNamedAsAnUnreadFileIsNotWrittenOverIt) {
    Put("Broken.csv", kSevenFields);
    std::vector<sMEPMaterial> materials = data.Import();
    sMEPMaterial added;
    // Differs from "Broken.csv" in letter case only, and still counts as the same file.
    added.name = "broken";
    added.roughness = 0.15;
    added.sizes = {Size("100", 100, 99, 0.5)};
    materials.push_back(added);
    const PipeData::ExportOutcome outcome = data.Export(materials);
    EXPECT_FALSE(outcome);
    EXPECT_THAT(outcome.notWritten, ElementsAre(TXString("broken")));
    // The refused contents must be unchanged to the byte, as the user still has to mend them.
    EXPECT_EQ(Get("Broken.csv"), kSevenFields);
    EXPECT_THAT(Listing(), ElementsAre("Broken.csv"));
}

TEST_F(PipeDataTest, ExportedMaterialsImportEqual) {
    // The measures follow the same rule as in the files: 315 - 2 x 0.6 = 313.8. The changes below
    // add an empty article and flags set to false, so values other than the defaults make the
    // round trip too.
    sMEPMaterial spiral{"Spiral duct", 0.15, {Size("100", 100, 99, 0.5), Size("315", 315, 313.8, 0.6)}};
    spiral.sizes[0].article = "";
    spiral.sizes[1].useAsHeight = false;
    spiral.sizes[1].useForSizing = false;
    const sMEPMaterial flexible{"Flexible duct", 0.9, {Size("102", 102, 101.6, 0.2)}};
    const std::vector<sMEPMaterial> materials{data.Import()[0], spiral, flexible};

    std::filesystem::create_directories(Content() / kDuctMaterialsFolder);
    ASSERT_TRUE(data.Export(materials));
    EXPECT_THAT(Listing(), ElementsAre("Flexible duct.csv", "Spiral duct.csv")) << "no file for ---";

    PipeData reader(MEP::kDucting);
    // "Flexible duct" comes before "Spiral duct" because the import goes by name, whatever order
    // was exported.
    ExpectSameMaterials(reader.Import(), {materials[0], flexible, spiral});
}

// A material is added in the settings before its sizes are: it is still there, roughness and all,
// when the folder is read again.
TEST_F(PipeDataTest, AMaterialWithoutSizesReadsBack) {
    const sMEPMaterial bare{"Bare duct", 0.09, {}};
    const std::vector<sMEPMaterial> materials{data.Import()[0], bare};
    std::filesystem::create_directories(Content() / kDuctMaterialsFolder);
    ASSERT_TRUE(data.Export(materials));
    // The file has the ten-cell header although no row follows, which lets a later import keep the
    // roughness of a material without sizes.
    EXPECT_EQ(Get("Bare duct.csv"),
              "Roughness;0.09\nArticle;Nominal;Outer;Inner;Thickness;MaxLength;UseAsWidth;UseAsHeight;"
              "UseInLists;UseForSizing\n");
    ExpectSameMaterials(PipeData(MEP::kDucting).Import(), materials);
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

// The folder holds files of three kinds: loaded, refused and foreign. Only those that came in as
// materials may be deleted.
TEST_F(PipeDataTest, ExportDeletesOnlyTheFilesOfLoadedMaterialsThatWereRemoved) {
    Put("Spiral.csv", kSpiral);
    Put("Rectangular.csv", kRectangular);
    Put("Broken.csv", kSevenFields);
    Put("notes.txt", "keep me");
    std::vector<sMEPMaterial> materials = data.Import();
    ASSERT_THAT(Names(materials), ElementsAre("---", "Rectangular", "Spiral"));

    // Rectangular is removed, Spiral renamed.
    materials.erase(materials.begin() + 1);
    // After the erase, position 1 is "Spiral". To the export a new name is a removal and an
    // addition: "Spiral galvanised.csv" is written and "Spiral.csv" is deleted.
    materials[1].name = "Spiral galvanised";
    ASSERT_TRUE(data.Export(materials));

    EXPECT_THAT(Listing(), ElementsAre("Broken.csv", "Spiral galvanised.csv", "notes.txt"));
    EXPECT_EQ(Get("Broken.csv"), kSevenFields) << "a file the import did not recognise stays as it was";
    EXPECT_EQ(Get("notes.txt"), "keep me");
}

// Combines a removal, a change and an addition, then lets writing fail. Each material that existed
// before must still be readable afterwards.
TEST_F(PipeDataTest, AnExportThatCannotWriteLosesNothing) {
    Put("Spiral.csv", kSpiral);
    Put("Rectangular.csv", kRectangular);
    std::vector<sMEPMaterial> materials = data.Import();
    // A copy from before the changes, used at the end to look for each original material.
    const std::vector<sMEPMaterial> before = materials;

    // Rectangular removed, Spiral changed, a new material added.
    materials.erase(materials.begin() + 1);
    materials[1].sizes.push_back(Size("160", 160, 159, 0.5));
    materials.push_back({"Oval", 0.15, {Size("300", 300, 299, 0.5)}});

    // The two obstacles act differently: too little space can stop any file, while the folder
    // named "Oval.csv" blocks only the new material.
    const struct {
        const char* what;
        std::function<void()> obstruct;
    } cases[] = {
        {"the disk is full", [this] { app.Filing().SetFreeSpace(200); }},
        {"a folder stands where a material file goes",
         [this] { std::filesystem::create_directory(Content() / kDuctMaterialsFolder / "Oval.csv"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.obstruct();

        EXPECT_FALSE(data.Export(materials));

        // Deleting has to wait until everything is written. Otherwise a failed export would have
        // removed one file without completing the others.
        EXPECT_EQ(Get("Rectangular.csv"), kRectangular) << "a removed material stays until all is written";
        // The listing includes hidden names, so a temporary file left behind would show up here
        // whatever it is called, unless it ended in .csv.
        for (const std::string& name : Listing())
            EXPECT_THAT(name, EndsWith(".csv")) << "no temporary file is left";
        std::vector<sMEPMaterial> after = PipeData(MEP::kDucting).Import();
        // Looks for the names only. "Spiral" may have its old or its new sizes by now, depending
        // on how far the export got.
        for (const sMEPMaterial& material : before)
            EXPECT_NE(sMEPMaterial::GetMaterial(&after, material.name), nullptr)
                << material.name.GetStdString();
        // Lifts the limit, so the next case is held up by its own obstacle alone.
        app.Filing().SetFreeSpace(std::nullopt);
    }
}

// One material that cannot be written, before a good one: it is left out and named, the good one is
// written all the same.
TEST_F(PipeDataTest, AMaterialThatCannotBeWrittenIsLeftOutAndTheOthersAreWritten) {
    Put("Spiral.csv", kSpiral);
    const std::vector<sMEPMaterial> loaded = data.Import();
    // Placed after the failing material in each round, so it is written only if the export goes on
    // past the failure.
    const sMEPMaterial rectangular{"Rectangular", 0.15, {Size("200", 200, 198.8, 0.6)}};
    sMEPMaterial unbounded{"Unbounded", 0.15, {Size("100", 100, 99, 0.5)}};
    unbounded.sizes[0].outer = HUGE_VAL;
    // The cases range from names that cannot become a file in this folder, through a size that
    // cannot be written, to a target that is occupied. An empty obstruct means that the material
    // itself is the obstacle.
    const struct {
        const char* what;
        sMEPMaterial material;
        std::function<void()> obstruct;
    } cases[] = {
        {"no name", {"", 0.15, {}}, [] {}},
        {"a hidden file", {".hidden", 0.15, {}}, [] {}},
        {"in a sub-folder", {"Sub/Folder", 0.15, {}}, [] {}},
        {"too long a file name", {std::string(300, 'x'), 0.15, {}}, [] {}},
        {"a size its file cannot hold", unbounded, [] {}},
        {"a folder where its file goes",
         {"Oval", 0.15, {}},
         [this] { std::filesystem::create_directory(Content() / kDuctMaterialsFolder / "Oval.csv"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.obstruct();
        // Starts from the loaded list in each round, so no failing material is carried into the
        // next one.
        std::vector<sMEPMaterial> materials = loaded;
        materials.push_back(c.material);
        materials.push_back(rectangular);

        const PipeData::ExportOutcome outcome = data.Export(materials);

        EXPECT_FALSE(outcome);
        // Exactly the failing material is named. "Rectangular" must not appear, even though the
        // outcome as a whole is a failure.
        EXPECT_THAT(outcome.notWritten, ElementsAre(c.material.name));
        EXPECT_EQ(Get("Spiral.csv"), kSpiral);
        const std::vector<sMEPMaterial> after = PipeData(MEP::kDucting).Import();
        // Name order again: "Rectangular" was added last but is read before "Spiral". In the last
        // case the folder named "Oval.csv" must not turn into a material.
        ExpectSameMaterials(after, {loaded[0], rectangular, loaded[1]});
        for (const std::string& name : Listing())
            EXPECT_THAT(name, EndsWith(".csv")) << "no temporary file is left";
        // Restores the folder to "Spiral.csv" alone for the next round. Removing "Oval.csv"
        // matters only after the last case; where there is nothing to remove, the call just
        // returns false.
        std::filesystem::remove(Content() / kDuctMaterialsFolder / "Rectangular.csv");
        std::filesystem::remove(Content() / kDuctMaterialsFolder / "Oval.csv");
    }
}

// The same object exports the same list twice. The removal of "Rectangular" must still be
// remembered after the failed attempt, or its file would stay for good.
TEST_F(PipeDataTest, AnExportWithoutAFailureAfterAFailedOneCompletesTheChange) {
    Put("Spiral.csv", kSpiral);
    Put("Rectangular.csv", kRectangular);
    std::vector<sMEPMaterial> materials = data.Import();
    materials.erase(materials.begin() + 1);

    // Ten bytes are fewer than the "Spiral" file needs, so it cannot be written anew.
    app.Filing().SetFreeSpace(10);
    EXPECT_FALSE(data.Export(materials));
    // The old file may be replaced only by a finished new one, so a write that breaks off leaves
    // it complete.
    EXPECT_EQ(Get("Spiral.csv"), kSpiral) << "the old content, whole";
    app.Filing().SetFreeSpace(std::nullopt);

    EXPECT_TRUE(data.Export(materials));
    // With the limit lifted, the repeated export succeeds and only now deletes "Rectangular.csv".
    EXPECT_THAT(Listing(), ElementsAre("Spiral.csv"));
}

} // namespace

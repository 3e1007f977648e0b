// Files are saved as a whole: the text goes to a hidden file beside the target that replaces it only once the
// whole text is written, so a save that fails leaves the old file as it was and leaves nothing behind. The
// failures are ones that stop root as well (tests may run as root, where permissions stop nothing): a target
// that is a folder, a folder that does not exist, a file size limit that stops the write halfway, and a
// drawing holding a value that no JSON text can hold.

#include "standin/files/WholeFile.h"
#include "HostFilingFixture.h"
#include "host/XMLFile.h"
#include "standin/plan/PlanSvg.h"

#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <unistd.h>

#include <limits>
#include <vector>

namespace {

using namespace VazavaZerev::Filing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

class WholeFile : public HostFilingFixture {
protected:
    void SetUp() override {
        HostFilingFixture::SetUp();
        folder = fs::path(testing::TempDir()) / ("whole-file-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        fs::remove_all(folder);
        HostFilingFixture::TearDown();
    }

    // Names of everything in the folder, hidden files included.
    std::vector<std::string> Entries() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder;
};

TEST_F(WholeFile, ReplacesTheFileAndKeepsItsPermissions) {
    const fs::path target = folder / "drawing.json";
    WriteBytes(target, "old text, longer than the new one");
    ::chmod(target.c_str(), 0640);
    EXPECT_EQ(Standin::SaveWholeFile(target, "new"), "");
    EXPECT_EQ(ReadBytes(target), "new");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Standin::SaveWholeFile(folder / "new.json", "made"), "");
    EXPECT_EQ(ReadBytes(folder / "new.json"), "made");
    EXPECT_THAT(Entries(), ElementsAre("drawing.json", "new.json")) << "no hidden file is left";
}

TEST_F(WholeFile, ASaveThatFailsLeavesEverythingAsItWas) {
    fs::create_directories(folder / "drawing.json");
    WriteBytes(folder / "drawing.json" / "kept.txt", "kept");
    EXPECT_THAT(Standin::SaveWholeFile(folder / "drawing.json", "new"), HasSubstr("it is a folder"));
    EXPECT_EQ(ReadBytes(folder / "drawing.json" / "kept.txt"), "kept");

    EXPECT_THAT(Standin::SaveWholeFile(folder / "missing" / "drawing.json", "new"),
                HasSubstr("No such file or directory"))
        << "the hidden file cannot be made";
    EXPECT_THAT(Entries(), ElementsAre("drawing.json"));
}

TEST_F(WholeFile, AWriteThatFailsHalfwayLeavesTheOldFileWhole) {
    const fs::path target = folder / "drawing.json";
    WriteBytes(target, "old");
    const std::string failure =
        WithSmallDisk([&] { return Standin::SaveWholeFile(target, std::string(10000, 'x')); });
    EXPECT_THAT(failure, HasSubstr("cannot write"));
    EXPECT_THAT(failure, HasSubstr("File too large"));
    EXPECT_EQ(ReadBytes(target), "old");
    EXPECT_THAT(Entries(), ElementsAre("drawing.json")) << "the hidden file is removed";
}

TEST_F(WholeFile, ADrawingThatCannotBeSavedLeavesTheOldFileWhole) {
    const fs::path target = folder / "drawing.json";
    Standin::Document& doc = app.Doc();
    HostObject* line = doc.CreateObject(ObjectKinds::Line);
    line->points = {{0, 0, 0}, {1000, 0, 0}};
    doc.SaveFile(target.string());
    const std::string saved = ReadBytes(target);

    // A value no JSON text can hold: found while the text is built, before the file is touched.
    line->points.Write()[1].x = std::numeric_limits<double>::quiet_NaN();
    try {
        doc.SaveFile(target.string());
        ADD_FAILURE() << "saved";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), ("cannot save the drawing " + target.string() +
                                    ": layers[0].objects[0].points[1][0]: not a finite number")
                                       .c_str());
    }
    EXPECT_EQ(ReadBytes(target), saved);

    line->points.Write()[1].x = 2000;
    fs::remove(target);
    fs::create_directories(target / "inside");
    EXPECT_THROW(doc.SaveFile(target.string()), std::runtime_error);
    EXPECT_TRUE(fs::is_directory(target / "inside")) << "a folder in the file's place is left alone";
    EXPECT_THAT(Entries(), ElementsAre("drawing.json"));

    fs::remove_all(target);
    doc.SaveFile(target.string());
    Standin::Application other;
    other.Doc().LoadFile(target.string());
    EXPECT_EQ(other.Doc().Save(), doc.Save());
}

TEST_F(WholeFile, PlansAndXMLFilesAreSavedAsAWhole) {
    fs::create_directories(folder / "plan.svg");
    EXPECT_FALSE(Standin::SavePlanSvg(app.Doc(), (folder / "plan.svg").string()));
    EXPECT_TRUE(fs::is_directory(folder / "plan.svg"));
    EXPECT_TRUE(Standin::SavePlanSvg(app.Doc(), (folder / "other.svg").string()));
    EXPECT_EQ(ReadBytes(folder / "other.svg").rfind("<?xml", 0), 0u);

    auto xml = Query<IXMLFile>(IID_XMLFile);
    ASSERT_EQ(xml->CreateNewXMLDocument("Zeruzid"), kVCOMError_NoError);
    const fs::path settings = Root() / "user/Settings";
    fs::create_directories(settings / "out.xml");
    EXPECT_EQ(xml->WriteFile(File(kSettings, true, "out.xml").Get(), eXMLEncoding_UTF8), kVCOMError_Failed);
    EXPECT_TRUE(fs::is_directory(settings / "out.xml"));
    WriteBytes(settings / "kept.xml", "<Old/>");
    EXPECT_EQ(xml->WriteFile(File(kSettings, true, "kept.xml").Get(), eXMLEncoding_UTF8), kVCOMError_NoError);
    EXPECT_THAT(ReadBytes(settings / "kept.xml"), HasSubstr("<Zeruzid"));
}

} // namespace

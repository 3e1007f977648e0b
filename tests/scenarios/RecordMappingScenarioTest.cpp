// The record-mapping scenarios print what their pages show: a mapping written by hand in Latin-1 is told at
// the next start's first use (file, line, reason), and OK in "Organisation - Records" asks before it puts the
// user's file aside: declined, the file stays as it is; agreed, it lies aside byte for byte and the mapping
// is written in its place.

#include "VzhostRun.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using nlohmann::json;

class RecordMappingScenario : public VzhostRun {
protected:
    void PlayChapter(const std::string& file, const std::string& outName) {
        ASSERT_EQ(
            Run("../../../scenarios/record-mapping/" + file, out / outName, "--root " + Root().string()), 0)
            << console;
        // The pages show the root, which each run places elsewhere, as ROOT.
        for (std::size_t at; (at = console.find(Root().string())) != std::string::npos;)
            console.replace(at, Root().string().size(), "ROOT");
    }
    std::filesystem::path Root() const { return out / "root"; }
    std::filesystem::path MappingFolder() const { return Root() / "user/Settings/Zeruzid"; }
};

TEST_F(RecordMappingScenario, AnUnreadableMappingIsToldAtItsFirstUseAndPutAsideOnlyWhenTheUserAgrees) {
    PlayChapter("1-spoil.json", "chapter-1");
    ExpectPageBlocks("docs/scenarios/record-mapping/1-spoil.md", {"so nothing reads it yet:"});
    const std::string written = ReadText(MappingFolder() / "RecordMapping.xml");
    EXPECT_EQ(written, "<Zeruzid>\n<Records>\n<Record Name=\"Geb\xE4ude\"><Object Name=\"Wall\"/></Record>\n"
                       "</Records>\n</Zeruzid>\n")
        << "the line in Latin-1, a byte a character";

    PlayChapter("2-start.json", "chapter-2");
    ExpectPageBlocks("docs/scenarios/record-mapping/2-start.md",
                     {"\"Organisation - Records\" lists no record:", "the file stays as the user wrote it:",
                      "is written as `RecordMapping.xml`:"});
    const json report = Read(out / "chapter-2" / "report.json");
    std::size_t told = 0;
    for (const json& alert : report["alerts"])
        told += alert["text"].get<std::string>().find("could not be read whole") != std::string::npos;
    EXPECT_EQ(told, 1u) << "told once, at the first use";
    EXPECT_EQ(ReadText(MappingFolder() / "RecordMapping.unreadable.xml"), written) << "put aside as it was";
    EXPECT_EQ(ReadText(MappingFolder() / "RecordMapping.xml"),
              "<?xml version=\"1.0\"?>\n<Zeruzid>\n\t<Records />\n</Zeruzid>\n");
}

} // namespace

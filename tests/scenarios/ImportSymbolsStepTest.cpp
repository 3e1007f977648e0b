// vzhost imports symbol definitions from a library file of the content folder into the drawing: the ones
// named, or all of them; a symbol the drawing holds already stays as it is, and a library without symbols,
// a name the library lacks or one the drawing gives another object stops the run.

#include "VzhostRun.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using nlohmann::json;
using ::testing::HasSubstr;

class ImportSymbolsStep : public VzhostRun {
protected:
    int Play(const std::string& steps) { return PlaySteps(steps); }
    static constexpr const char* kLibrary = "Zeruzid/Duct - Air Terminals/Zeruzid Equipment.vwx";
};

TEST_F(ImportSymbolsStep, TheNamedSymbolsOrAllComeWithTheirConnectors) {
    ASSERT_EQ(Play(std::string(R"({ "step": "import-symbols", "library": ")") + kLibrary +
                   R"(", "symbols": ["Wash-hand Basin"] },
                      { "step": "import-symbols", "library": ")" +
                   kLibrary + R"(" })"),
              0)
        << console;
    EXPECT_THAT(console, HasSubstr("imported from " + std::string(kLibrary) + ": Wash-hand Basin\n"));
    const json report = Read(out / "run" / "report.json");
    EXPECT_EQ(report["steps"][1]["imported"].size(), 8u) << "every symbol, the basin again among them";
    const json drawing = Read(out / "run" / "drawing.json");
    std::vector<std::string> symbols;
    for (const json& definition : drawing["definitions"])
        if (definition["kind"] == 16)
            symbols.push_back(definition["name"]);
    EXPECT_EQ(symbols.size(), 8u) << "the basin once";
    EXPECT_EQ(symbols.front(), "Wash-hand Basin");
    size_t connectors = 0;
    for (const json& member : Named(drawing["definitions"], "Wash-hand Basin")["objects"])
        connectors += member.value("universalName", "") == "QV_PipeConnector";
    EXPECT_EQ(connectors, 3u);
}

TEST_F(ImportSymbolsStep, ALibraryWithoutSymbolsASymbolItLacksOrANameTakenStopsTheRun) {
    EXPECT_EQ(Play(R"({ "step": "import-symbols", "library": "Zeruzid/No such library.vwx" })"), 1);
    EXPECT_THAT(console, HasSubstr("step 1 (import-symbols): library: \"Zeruzid/No such library.vwx\" holds "
                                   "no symbols"));
    EXPECT_EQ(Play(std::string(R"({ "step": "import-symbols", "library": ")") + kLibrary +
                   R"(", "symbols": ["Boiler"] })"),
              1);
    EXPECT_THAT(console, HasSubstr("step 1 (import-symbols): symbols: \"Boiler\" is not in"));
    EXPECT_EQ(Play(std::string(R"({ "step": "create-object", "kind": 2, "name": "Wash-hand Basin",
                                    "points": [[0, 0], [600, 0]] },
                                  { "step": "import-symbols", "library": ")") +
                   kLibrary + R"(", "symbols": ["Wash-hand Basin"] })"),
              1);
    EXPECT_THAT(console,
                HasSubstr("step 2 (import-symbols): symbols: \"Wash-hand Basin\" cannot be imported: "
                          "the drawing holds another object of that name"));
}

// A library is read as a drawing is: one whose symbol holds an instance of itself lists no symbols, and the
// run stops with the reader's fault, where importing that symbol overflowed the stack.
TEST_F(ImportSymbolsStep, ALibraryWhoseSymbolPlacesItselfStopsTheRun) {
    json library = Read(std::filesystem::path(ZERUZID_SOURCE_DIR) / "content" / kLibrary);
    json& symbol =
        *std::ranges::find(library["definitions"], json(16), [](const json& d) { return d["kind"]; });
    symbol["objects"].push_back({{"kind", 15}, {"definition", symbol["name"]}});
    WriteText(out / "root" / "user" / "Plug-ins" / "Zeruzid" / "Loop.vwx", library.dump());
    WriteText(out / "scenario.json",
              R"({ "steps": [ { "step": "import-symbols", "library": "Zeruzid/Loop.vwx" } ] })");

    EXPECT_EQ(Vzhost("run " + (out / "scenario.json").string() + " --out " + (out / "run").string() +
                     " --root " + (out / "root").string()),
              1);
    EXPECT_THAT(console,
                HasSubstr("step 1 (import-symbols): library: \"Zeruzid/Loop.vwx\" cannot be read: "));
    EXPECT_THAT(console, HasSubstr(".definition: the symbol \"" + symbol["name"].get<std::string>() +
                                   "\" holds an instance of itself\n"));
}

} // namespace

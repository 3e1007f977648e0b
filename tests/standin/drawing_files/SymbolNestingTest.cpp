// A saved drawing or library whose symbol definitions place themselves, or nest through one another deeper
// than the document nests objects, is refused where it is read: importing, drawing and measuring its symbols
// would otherwise never end or overflow the machine stack.

#include "standin/DocumentFixture.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using nlohmann::json;
using Standin::Document;

class SymbolNesting : public DocumentFixture {
protected:
    // "Outer" holds a line and, in a group, an instance of "Inner"; an instance of "Outer" is on the layer.
    void SetUp() override {
        HostObject* outer = doc.CreateSymbolDefinition("Outer");
        HostObject* inner = doc.CreateSymbolDefinition("Inner");
        doc.CreateObject(ObjectKinds::Line, outer)->points = {{0, 0, 0}, {1, 0, 0}};
        doc.CreateSymbolInstance(inner, doc.CreateObject(ObjectKinds::Group, outer));
        doc.CreateSymbolInstance(outer);
        good = doc.Save();
    }

    // The saved form of an instance of the definition, without a number (numbered as it is read).
    json InstanceOf(const std::string& definition) const {
        json instance = good["layers"][0]["objects"][0];
        instance.erase("referenceNumber");
        instance["definition"] = definition;
        return instance;
    }

    // A definition saved with the objects given, without a number.
    json Definition(const std::string& name, const json& objects) const {
        json definition = good["definitions"][1];
        definition.erase("referenceNumber");
        definition["name"] = name;
        definition["objects"] = objects;
        return definition;
    }

    // Definitions "Chain 0" to "Chain <links>", each but the last holding an instance of the next one.
    void AddChain(json& drawing, int links) const {
        for (int link = 0; link <= links; ++link)
            drawing["definitions"].push_back(
                Definition("Chain " + std::to_string(link),
                           link == links ? json::array()
                                         : json::array({InstanceOf("Chain " + std::to_string(link + 1))})));
    }

    json good;
};

TEST_F(SymbolNesting, ASymbolPlacingItselfOrNestedTooDeepIsRefused) {
    ASSERT_EQ(good["definitions"][0]["name"], "Outer");
    ASSERT_EQ(good["definitions"][1]["name"], "Inner");
    const SpoiledDrawing cases[] = {
        {"an instance of itself",
         [this](json& d) { d["definitions"][1]["objects"].push_back(InstanceOf("Inner")); },
         "definitions[1].objects[0].definition: the symbol \"Inner\" holds an instance of itself"},
        {"an instance of itself through another",
         [this](json& d) { d["definitions"][1]["objects"].push_back(InstanceOf("Outer")); },
         "definitions[1].objects[0].definition: the symbol \"Outer\" holds an instance of itself through "
         "\"Inner\""},
        {"a chain one link too long", [this](json& d) { AddChain(d, Document::kMaxNestingDepth + 1); },
         "definitions[1002].objects[0].definition: the symbol \"Chain 0\" places symbols nested more than "
         "1000 "
         "levels deep"},
        {"the instance at the end of the chain within a group",
         [this](json& d) {
             AddChain(d, Document::kMaxNestingDepth);
             d["definitions"].back()["objects"] = json::array({InstanceOf("Outer")});
         },
         "definitions[1002].objects[0].definition: the symbol \"Chain 0\" places symbols nested more than "
         "1000 "
         "levels deep"},
    };
    ExpectRefused(good, cases);
}

TEST_F(SymbolNesting, SymbolsNestedAsDeepAsObjectsMayBeAreRead) {
    json chain = good;
    AddChain(chain, Document::kMaxNestingDepth);
    doc.Load(chain);
    EXPECT_EQ(doc.Find("Chain 999")->firstMember->symbolDefinition, doc.Find("Chain 1000"));
}

} // namespace

// A scenario's slab and its links: the host's "Slab" made by create-object and regenerated with its body,
// set-parameters' references taking an object's reference number, and the host's serial number and clock
// set on the command line.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using ::testing::HasSubstr;
using json = nlohmann::json;

// Four steps without a trailing comma, so a test appends its own as ", {...}" and that one becomes
// step 5. The type is defined before Probe-1, which is created from it.
constexpr const char* kSlabAndProbe =
    R"({"step": "create-object", "universalName": "Slab", "name": "Floor", "location": [0, 0, 3000],
        "points": [[0, 0], [4000, 0], [4000, 3000], [0, 3000]]},
       {"step": "set-parameters", "object": "Floor", "values": {"Thickness": 250}, "reset": true},
       {"step": "define-parametric-type", "universalName": "QV_Probe",
        "parameters": [{"name": "__Host", "style": 1, "default": "-1"}, {"name": "Label", "style": 4}]},
       {"step": "create-object", "universalName": "QV_Probe", "name": "Probe-1"})";

// The object of the saved drawing's layer objects that bears the name.
const json& SlabStepsNamed(const json& drawing, const std::string& name) {
    // Looks only at objects directly on a layer, not at those inside other objects; an object
    // without a name compares as "". The result refers into the drawing passed in, which has to
    // outlive it.
    for (const json& layer : drawing["layers"])
        for (const json& object : layer["objects"])
            if (object.value("name", "") == name)
                return object;
    // There is no object to refer to, so the exception fails the test with the missing name.
    throw std::runtime_error("no object " + name);
}

class SlabAndReferenceSteps : public VzhostRun {};

TEST_F(SlabAndReferenceSteps, TheSlabStandsAtItsPlaceWithItsBodyAndAReferenceTakesItsNumber) {
    ASSERT_EQ(
        PlaySteps(std::string(kSlabAndProbe) +
                  R"(, {"step": "set-parameters", "object": "Probe-1", "references": {"__Host": "Floor"},
                              "values": {"Label": "on the floor"}})"),
        0)
        << console;
    const json drawing = Read(out / "run" / "drawing.json");
    const json& slab = SlabStepsNamed(drawing, "Floor");
    // Asserted rather than expected because the number is read below, and indexing a const json by
    // an absent key is undefined.
    ASSERT_TRUE(slab.contains("referenceNumber")) << slab.dump();
    const json& values = SlabStepsNamed(drawing, "Probe-1")["records"][0]["values"];
    // The record keeps the reference as text, so the slab's integer is turned into a string before
    // comparing.
    EXPECT_EQ(values["__Host"], std::to_string(slab["referenceNumber"].get<int>()));
    EXPECT_EQ(values["Label"], "on the floor") << "values beside references";
    bool body = false;
    // The body has to run from 0 to 250, the Thickness the shared steps set. The kind is tested
    // first, so "extrusion" is read only from members of kind 24.
    for (const json& member : slab["objects"])
        body = body || (member.value("kind", 0) == 24 && member["extrusion"] == json::array({0, 250}));
    EXPECT_TRUE(body) << slab.dump();
    EXPECT_THAT(ReadText(out / "run" / "plan.svg"), HasSubstr("data-type=\"Slab\""));
}

// The four shared steps succeed and the appended one fails, hence "step 5" in the message, which
// counts from 1. The exit status is 1, against 2 for the refused options in the next test.
TEST_F(SlabAndReferenceSteps, AReferenceToNoObjectStopsTheRunAtItsStep) {
    EXPECT_EQ(
        PlaySteps(
            std::string(kSlabAndProbe) +
            R"(, {"step": "set-parameters", "object": "Probe-1", "references": {"__Host": "Ceiling"}})"),
        1);
    EXPECT_THAT(console, HasSubstr("step 5 (set-parameters): references: no object named \"Ceiling\""));
}

TEST_F(SlabAndReferenceSteps, TheSerialNumberAndClockOptionsTakeOnlyGoodValues) {
    // A scenario without steps leaves the options alone to decide the exit status.
    WriteText(out / "empty.json", R"({"steps": []})");
    const struct {
        const char* options;
        int status;
        // An empty message matches whatever the console holds, as every string contains the empty
        // one.
        const char* message; // in the console; empty for none asked
    } cases[] = {
        {"--clock 1781000000 --serial AB-12", 0, ""},
        {"--clock -5 --serial ''", 0, ""},
        {"--clock 1.5", 2, "--clock does not take 1.5 (SECONDS)"},
        {"--clock soon", 2, "--clock does not take soon (SECONDS)"},
        {"--clock 99999999999", 2, "--clock does not take 99999999999 (SECONDS)"},
        {"--clock ''", 2, "--clock does not take  (SECONDS)"},
        {"--serial", 2, "--serial needs a value"},
    };
    for (const auto& c : cases) {
        // The options go last on the command line, so the bare "--serial" case has nothing after
        // it that could be taken as its value.
        EXPECT_EQ(Vzhost("run " + (out / "empty.json").string() + " --out " + (out / "options").string() +
                         " " + c.options),
                  c.status)
            << c.options << ": " << console;
        EXPECT_THAT(console, HasSubstr(c.message)) << c.options;
    }
}

} // namespace

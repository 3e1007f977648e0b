// Insulations, linings, their ranges, reference levels and operating areas live in the drawing: they
// survive saving and loading its JSON, and undoing the event that changed them brings back the previous
// definitions, down to formats made inside the event.

#include "definitions/CustomLevel.h"
#include "definitions/Insulation.h"
#include "definitions/Lining.h"
#include "definitions/OperatingArea.h"
#include "frame/UndoSupport.h"
#include "support/HostFixture.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using namespace VWFC::Definitions;

// Everything the definitions answer, one line per entry.
std::vector<std::string> Describe(MCObjectHandle device) {
    // The answers are flattened to text so that two states can be compared with one == and a
    // failed expectation prints readable lines. The order of the lines counts in that comparison
    // too.
    std::vector<std::string> lines;
    for (const MEP::eDiscipline discipline : {MEP::kPiping, MEP::kDucting}) {
        const std::string prefix = discipline == MEP::kPiping ? "piping " : "ducting ";
        for (const sInsulation& insulation : Insulation::Get(discipline))
            lines.push_back(prefix + "insulation " + std::to_string(insulation.id) + " " +
                            insulation.name.GetStdString() + " class " +
                            std::to_string(insulation.classIndex));
        for (const sLining& lining : Lining::GetLinings(discipline))
            lines.push_back(prefix + "lining " + std::to_string(lining.id) + " " +
                            lining.name.GetStdString() + " class " + std::to_string(lining.classIndex) +
                            " roughness " + std::to_string(lining.roughness));
        // One call reads the ranges of both kinds, and this flag chooses between them: false for
        // insulations, true for linings.
        for (const bool lining : {false, true}) {
            TInsulationRanges ranges;
            // The result can be ignored: a discipline without ranges leaves the list empty and
            // adds no line.
            InsulationRange::Get(discipline, ranges, lining);
            for (const sInsulationRange& range : ranges)
                lines.push_back(prefix + (lining ? "lining" : "insulation") + " range of " +
                                std::to_string(range.material) + " from " + std::to_string(range.from) +
                                ": " + std::to_string(range.thickness));
        }
    }
    for (const sReferenceLevel& level : CustomLevel::Get())
        lines.push_back("level " + std::to_string(level.id) + " " + level.name.GetStdString() + " at " +
                        std::to_string(level.offset));
    // Areas belong to a single object, unlike the definitions above, so the caller has to pass an
    // object that is valid in the drawing loaded at that moment.
    std::vector<sOperatingArea> areas;
    OperatingArea::Get(device, areas);
    for (const sOperatingArea& area : areas)
        lines.push_back("area " + area.name.GetStdString() + " type " + std::to_string(area.type) +
                        " radius " + std::to_string(area.radius) + " angle " + std::to_string(area.angle) +
                        " direction " + std::to_string(area.direction) +
                        (area.active ? " active" : " inactive") + " class " + area.className.GetStdString());
    return lines;
}

// Populate gives the tests a known set of definitions, and each test compares what Describe
// answers before and after its own round trip.
class InsulationLevelsStorageTest : public HostFixture {
protected:
    Standin::Document& Doc() { return app.Doc(); }

    // Two piping insulations with ranges, a ducting lining with ranges, two levels and two areas on the
    // object "Device", made in a kept event.
    void Populate() {
        // SetState is not called on this event, so its changes stay when it goes out of scope at
        // the end of the method.
        CUndoSupport event(21, "Definitions");
        // The id -1 stands for an entry without a number. Add writes the new id into the struct,
        // and the material of the ranges is filled in from it as well.
        sInsulation foam{-1, "Foam", 2};
        sInsulation felt{-1, "Felt", -1};
        TInsulationRanges foamRanges{{0, 20, -1}, {50, 30, -1}};
        TInsulationRanges feltRanges{{0, 9, -1}};
        Insulation::Add(MEP::kPiping, foam, foamRanges);
        Insulation::Add(MEP::kPiping, felt, feltRanges);
        sLining rubber{-1, "Rubber", 1, 0.15};
        TInsulationRanges rubberRanges{{200, 25, -1}};
        Lining::Add(MEP::kDucting, rubber, rubberRanges);
        sReferenceLevel ground{-1, "Ground", 0};
        sReferenceLevel roof{-1, "Roof", 3000};
        CustomLevel::Add(ground);
        CustomLevel::Add(roof);
        device = Doc().CreateObject(ObjectKinds::Group);
        Doc().SetName(device, "Device");
        // The object must exist before it can be handed to the event, and it is handed over before
        // its areas are saved.
        event.AddAfterSwapObject(device);
        OperatingArea::Save(device,
                            {{"Reach", 1, 1500, 0, 0, true, "Areas"}, {"Door", 2, 900, 90, 180, false, ""}});
    }

    // Null until Populate runs. A test that loads a drawing has to look the object up again by
    // name before using this pointer.
    HostObject* device = nullptr;
};

TEST_F(InsulationLevelsStorageTest, DefinitionsSurviveSavingAndLoadingTheDrawing) {
    Populate();
    const std::vector<std::string> before = Describe(device);
    // Two piping insulations with three ranges, one ducting lining with one range, two levels and
    // two areas give 2 + 3 + 1 + 1 + 2 + 2 = 11. Without this check the later comparison could
    // pass on two empty lists.
    ASSERT_EQ(before.size(), 11u);

    // Dumping to a string and parsing it again takes the values through real JSON text, not just
    // through a copy of the object in memory.
    const std::string text = Doc().Save().dump();
    // A blank drawing is loaded in between, so that definitions found afterwards come from the
    // parsed text and not from what was there before.
    Doc().Load(Standin::Document().Save());
    Doc().Load(nlohmann::json::parse(text));
    device = Doc().Find("Device");
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(Describe(device), before);

    // Numbering goes on from the loaded fields.
    sInsulation wool{-1, "Wool", -1};
    sLining felt{-1, "Felt", -1, 0};
    sReferenceLevel basement{-1, "Basement", -3000};
    TInsulationRanges none;
    Insulation::Add(MEP::kPiping, wool, none);
    Lining::Add(MEP::kDucting, felt, none);
    CustomLevel::Add(basement);
    // Piping holds insulations 1 and 2, ducting holds lining 1 and there are levels 1 and 2, so
    // the next numbers are 3, 2 and 3. A counter starting afresh after loading would give 1.
    EXPECT_EQ(wool.id, 3);
    EXPECT_EQ(felt.id, 2);
    EXPECT_EQ(basement.id, 3);
}

TEST_F(InsulationLevelsStorageTest, UndoingTheEnclosingEventRestoresThePreviousDefinitions) {
    Populate();
    const std::vector<std::string> before = Describe(device);
    // The saved drawing is compared besides the described entries because it also shows leftovers
    // that the definitions do not answer, such as an empty format.
    const nlohmann::json drawing = Doc().Save();
    {
        CUndoSupport dialog(21, "Settings");
        // Ids follow the order of adding in Populate: insulation 1 is Foam and 2 is Felt, level 1
        // is Ground and 2 is Roof.
        sInsulation foam = Insulation::Get(MEP::kPiping, 1);
        foam.name = "Foam glass";
        TInsulationRanges foamRanges{{10, 40, -1}};
        Insulation::Edit(MEP::kPiping, foam, foamRanges);
        sInsulation felt = Insulation::Get(MEP::kPiping, 2);
        Insulation::Remove(MEP::kPiping, felt);
        sInsulation wool{-1, "Wool", -1};
        TInsulationRanges woolRanges{{0, 5, -1}};
        Insulation::Add(MEP::kPiping, wool, woolRanges);

        sLining rubber = Lining::GetLining(MEP::kDucting, 1);
        Lining::Remove(MEP::kDucting, rubber);
        sLining cork{-1, "Cork", -1, 0.5};
        TInsulationRanges corkRanges{{0, 12, -1}};
        Lining::Add(MEP::kDucting, cork, corkRanges);
        // Populate makes no piping lining, so this call also creates the piping lining format
        // inside the event, and undoing has to take that away again.
        Lining::Add(MEP::kPiping, cork, corkRanges);

        sReferenceLevel roof = CustomLevel::Get(2);
        CustomLevel::Remove(roof);
        // The level is found by its id, so Ground turns into Street and moves from 0 to -100.
        CustomLevel::Edit({1, "Street", -100});
        sReferenceLevel attic{-1, "Attic", 6000};
        CustomLevel::Add(attic);

        OperatingArea::Activate(device, false);
        OperatingArea::Save(device, {});
        // This proves that the edits took effect. If they had done nothing, the comparisons after
        // the block would pass without any undoing.
        ASSERT_NE(Describe(device), before);
        // With the state set to false the event takes its changes back when it ends, at the
        // closing brace, so the expectations have to stand outside the block.
        dialog.SetState(false);
    }
    EXPECT_EQ(Describe(device), before);
    EXPECT_EQ(Doc().Save(), drawing);
}

TEST_F(InsulationLevelsStorageTest, FormatsMadeInsideAnUndoneEventDisappear) {
    const nlohmann::json empty = Doc().Save();
    {
        // Populate opens and keeps an event of its own inside this one. Undoing the outer event
        // has to take the kept inner changes along.
        CUndoSupport dialog(21, "Settings");
        Populate();
        dialog.SetState(false);
    }
    // These are the formats Populate brings into being: piping insulations, ducting linings and
    // the levels. The comparison of the whole drawing below also covers the object "Device".
    for (const char* format : {"Piping_Insulation", "Ducting_Lining", "CustomLevels"})
        EXPECT_EQ(Doc().Find(format), nullptr) << format;
    EXPECT_EQ(Doc().Save(), empty);
}

} // namespace

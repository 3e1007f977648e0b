// Reading a definition the drawing does not hold yet makes nothing: the read answers what a new format would
// hold, and the first write makes the format inside the writer's undo event, so that undoing that event
// takes it away again.

#include "DefinitionsFixture.h"
#include "definitions/CustomLevel.h"
#include "definitions/Insulation.h"
#include "definitions/Lining.h"

#include <functional>
#include <string>

namespace {

using VWFC::Definitions::CustomLevel;
using VWFC::Definitions::FamilyTypes;
using VWFC::Definitions::Fluids;
using VWFC::Definitions::Insulation;
using VWFC::Definitions::InsulationRange;
using VWFC::Definitions::Lining;
using VWFC::Definitions::sFluid;
using VWFC::Definitions::sFTSettings_Electrical;
using VWFC::Definitions::sFTSettings_Piping;
using VWFC::Definitions::sInsulation;
using VWFC::Definitions::sInsulationRange;
using VWFC::Definitions::sLining;
using VWFC::Definitions::sReferenceLevel;
using VWFC::Definitions::TInsulationRanges;

// Puts the result of the read in front of the ranges, so a failed read and a successful one
// without ranges give different texts. A range of material 2 from 0 with thickness 25 reads "found
// 2:0/25".
std::string RangesText(MEP::eDiscipline discipline, bool lining) {
    TInsulationRanges ranges;
    std::string text = InsulationRange::Get(discipline, ranges, lining) ? "found" : "none";
    for (const sInsulationRange& range : ranges)
        text += TXString::Format(" %d:%g/%g", range.material, range.from, range.thickness).GetStdString();
    return text;
}

// Writes each fluid followed by its data rows, so a difference in either shows up in the
// comparison.
std::string FluidsText() {
    std::string text;
    for (const sFluid& fluid : Fluids::Get()) {
        text += Row(fluid) + ";";
        for (const std::string& row : Rows(fluid.rows))
            text += " " + row;
    }
    return text;
}

// A level reads like "1|Ceiling|2800;". A drawing without levels gives an empty text.
std::string LevelsText() {
    std::string text;
    for (const sReferenceLevel& level : CustomLevel::Get())
        text += TXString::Format("%d|%s|%g;", level.id, level.name.GetStdString().c_str(), level.offset)
                    .GetStdString();
    return text;
}

// A kind of definition: the format a drawing holds it in, a read, the making of a new empty format as the
// first write makes it, and a write.
struct DefinitionKind {
    const char* what;
    const char* format;
    // Answers as text so that one loop can compare definitions of different types. It runs several
    // times for each kind and must depend on the drawing alone.
    std::function<std::string()> read;
    // Must leave the format with the content a first write would start from, because the read
    // before it is compared with the read after it.
    std::function<void()> make;
    std::function<void()> write;
};

// The loop undoes what each kind makes, so the entries do not depend on one another or on their
// order. The format name is looked up after the write, and the family types 40 and 3 are part of
// it.
const DefinitionKind kDefinitionKinds[] = {
    {"a piping family type's settings", "FTSettings_Piping_40",
     [] {
         // Members the read does not set would show through.
         sFTSettings_Piping settings{7, 3, 5, 0.25};
         FamilyTypes::GetSettings(40, settings);
         return Row(settings);
     },
     [] { FamilyTypes::GetCreateRF_Settings(MEP::kPiping, 40); },
     [] {
         sFTSettings_Piping settings;
         FamilyTypes::GetSettings(40, settings);
         // Edit takes only the struct, so GetSettings has to fill it for type 40 first; the
         // changed value then gives the edit something to store.
         settings.degreeOfFilling = 0.5;
         FamilyTypes::Edit(settings);
     }},
    {"an electrical family type's settings", "FTSettings_Electrical_3",
     [] {
         sFTSettings_Electrical settings;
         // Values a new format would not be expected to hold. If the read skipped a member while
         // the format is absent, its value here would differ from the one read once the format
         // exists.
         settings.circuitPrefix = "zz";
         settings.maxComponents = 12;
         settings.createCircuits = true;
         settings.circuitBreakerSpareFactor = 0.5;
         FamilyTypes::GetSettings(3, settings);
         return Row(settings);
     },
     [] { FamilyTypes::GetCreateRF_Settings(MEP::kElectrical, 3); },
     [] {
         sFTSettings_Electrical settings;
         FamilyTypes::GetSettings(3, settings);
         settings.circuitPrefix = "L";
         FamilyTypes::Edit(settings);
     }},
    {"the ducting insulation ranges", "Ducting_Insulation", [] { return RangesText(MEP::kDucting, false); },
     [] { Insulation::GetCreateRF_Insulation(MEP::kDucting); },
     [] {
         sInsulation insulation{-1, "Mineral wool", -1};
         TInsulationRanges ranges{{0, 25, -1}};
         Insulation::Add(MEP::kDucting, insulation, ranges);
     }},
    {"the piping lining ranges", "Piping_Lining", [] { return RangesText(MEP::kPiping, true); },
     [] { Lining::GetCreateRF_Lining(MEP::kPiping); },
     [] {
         sLining lining{-1, "Foam", -1};
         TInsulationRanges ranges{{0, 10, -1}};
         Lining::Add(MEP::kPiping, lining, ranges);
     }},
    {"the fluids", "Piping_Fluids", FluidsText,
     [] {
         // Fluids are spread over two formats, the fluids and their data, and a new drawing needs
         // both. Only "Piping_Fluids" is looked up by name; the comparison of whole drawings also
         // covers the second.
         Fluids::GetCreateRF_Fluids();
         Fluids::GetCreateRF_FluidData();
     },
     [] {
         sFluid glycol;
         glycol.name = "Glycol";
         // Gives the fluid a data row, so the write has something for both formats.
         glycol.rows.push_back({-1, -1, 10, 0.004, 1040});
         Fluids::Add(glycol);
     }},
    {"the custom levels", "CustomLevels", LevelsText, [] { CustomLevel::GetCreateRF_CustomLevels(); },
     [] {
         sReferenceLevel level{-1, "Ceiling", 2800};
         CustomLevel::Add(level);
     }},
};

// Needs nothing beyond its base, whose string tables supply the texts the definitions look up and
// whose TearDown fails the test if a lookup found none.
class DefinitionReadsTest : public DefinitionsFixture {};

TEST_F(DefinitionReadsTest, AReadMakesNothingAndTheFirstWriteMakesTheFormatInItsEvent) {
    for (const DefinitionKind& kind : kDefinitionKinds) {
        SCOPED_TRACE(kind.what);
        // Taken anew for each kind, so that something left behind by one kind is not reported
        // again for the next.
        const nlohmann::json before = Doc().Save();
        const std::string read = kind.read();
        EXPECT_EQ(Doc().Save(), before) << "the read made something";
        // Shows that the first read left nothing behind, such as a cached answer, that changes the
        // second.
        EXPECT_EQ(kind.read(), read) << "a second read answers alike";

        // The format is made in an event only to be compared and is undone again, because the
        // write below must start from a drawing without it.
        Doc().OpenUndoEvent();
        kind.make();
        EXPECT_EQ(kind.read(), read) << "the read answers what a new format holds";
        Doc().UndoAndRemove();

        Doc().OpenUndoEvent();
        kind.write();
        // Checked before the undo, while the format must still be there. Without this check, a
        // write that did nothing would pass the comparison after the undo.
        EXPECT_NE(Doc().Find(kind.format), nullptr) << "the write makes the format";
        Doc().UndoAndRemove();
        // Compares the whole drawing, so other records the write made must be gone as well, not
        // just the named format.
        EXPECT_EQ(Doc().Save(), before) << "undoing the write takes the format away";
    }
}

} // namespace

// Systems, family types with their settings and fluids survive saving and loading the drawing, and every
// change, the first making of the formats included, is undone with the caller's undo event.

#include "DefinitionsFixture.h"
#include "definitions/GlobalSettings.h"

#include <functional>

namespace {

using namespace VWFC::Definitions;

// Turns the drawing's definitions into lists of text and compares them before and after a save and
// load, or before a change and after its undo. SettingsRows feeds Everything, which joins it with
// the rows of types, systems and fluids, while Populate brings the drawing into a state with
// additions, edits and removals. The first test compares the saved document as well as the texts;
// the second hands one change after another to ExpectUndoneCompletely. A plain read can already
// make formats, so the order of reading, saving and changing matters in both tests.
std::string SettingsRows() {
    std::string rows;
    // Ids 0 to 2 include id 2, whose circuit prefix Populate sets to "T", so an edited entry
    // stands beside two that Populate does not edit.
    for (int id = 0; id < 3; ++id) {
        sFTSettings_Piping piping;
        FamilyTypes::GetSettings(id, piping);
        sFTSettings_Electrical electrical;
        FamilyTypes::GetSettings(id, electrical);
        rows += TXString::Format("%d:%d/%d/%g %s/%d/%d;", id, piping.fluidIndex, piping.fluidDataIndex,
                                 piping.degreeOfFilling, electrical.circuitPrefix.GetStdString().c_str(),
                                 electrical.circuitType, electrical.createCircuits)
                    .GetStdString();
    }
    return rows;
}

// Everything the definitions of this drawing hold, one text per entry.
std::vector<std::string> Everything() {
    std::vector<std::string> all;
    for (MEP::eDiscipline discipline : {MEP::kPiping, MEP::kDucting, MEP::kElectrical}) {
        for (const std::string& row : Rows(FamilyTypes::Get(discipline)))
            all.push_back("type " + row);
        for (const std::string& row : Rows(Systems::Get(discipline)))
            all.push_back("system " + row);
    }
    for (const sFluid& fluid : Fluids::Get()) {
        all.push_back("fluid " + Row(fluid));
        // The rows directly follow their fluid, so a row that came back under another fluid would
        // change the order of the list and fail the comparison.
        for (const std::string& row : Rows(fluid.rows))
            all.push_back("row " + row);
    }
    all.push_back("settings " + SettingsRows());
    return all;
}

class DefinitionsStorageTest : public DefinitionsFixture {
protected:
    void SetUp() override {
        DefinitionsFixture::SetUp();
        // Set after the base fixture's own set-up, so every test of this class starts from the
        // metric profile before it touches a definition.
        GlobalSettings::SetProfile(eInstallationProfile_Metric);
    }

    // A drawing whose definitions have been added to, edited and removed from.
    void Populate() {
        sFamilyType type;
        type.name = "Chilled water";
        type.abbreviation = "CHW";
        type.family = MEP::Piping::kFamilyHydronicSupply;
        type.calculationMethod = "C291D135-A89C-43B2-B03C-E60D7C5EB253";
        // The type has to be added before the pipe system below uses type.id: nothing in this
        // function sets that id, so the pipe takes whatever the type holds after Add.
        FamilyTypes::Add(MEP::kPiping, type);
        sFamilyType removed = FamilyTypes::Get(MEP::kPiping, MEP::Piping::kFamilyGas, 11);
        FamilyTypes::Remove(MEP::kPiping, removed);
        sFTSettings_Electrical electrical;
        // Read first, so that the edit changes the prefix alone; editing a newly made struct would
        // write its other fields over those of id 2 too.
        FamilyTypes::GetSettings(2, electrical);
        electrical.circuitPrefix = "T";
        FamilyTypes::Edit(electrical);

        sFluid glycol;
        glycol.name = "Glycol";
        glycol.rows.push_back({-1, -1, 10, 0.004, 1040});
        Fluids::Add(glycol);
        Fluids::RemoveTemperature(12);

        sSystem circuit;
        circuit.name = "C-1";
        circuit.family = MEP::Electrical::kFamilyPower;
        circuit.familyType = 0;
        circuit.numberOfPoles = 3;
        circuit.additionalLoad = 250.25;
        Systems::Add_(MEP::kElectrical, circuit, {});
        sSystem pipe;
        pipe.family = type.family;
        pipe.familyType = type.id;
        // The name is left to SuggestName, which is called once the family and type are filled in
        // and before the system is added.
        Systems::SuggestName(MEP::kPiping, pipe);
        Systems::Add_(MEP::kPiping, pipe, {});
    }
};

TEST_F(DefinitionsStorageTest, EverythingSurvivesSavingAndLoadingTheDrawing) {
    Populate();
    // Read before the document is saved for comparison. Populate touches no ducting definitions,
    // so their first use is this read; with the two lines swapped, the formats it makes would be
    // missing from the saved state and the later comparisons would differ.
    const std::vector<std::string> before = Everything();
    const nlohmann::json saved = Doc().Save();

    SaveAndLoad();

    // Compared before Everything reads again, so a difference here comes from the save and load
    // and not from a read.
    EXPECT_EQ(Doc().Save(), saved);
    EXPECT_EQ(Everything(), before);
    EXPECT_EQ(Doc().Save(), saved) << "reading makes nothing new";
}

TEST_F(DefinitionsStorageTest, UndoingTheCallersEventRemovesTheChange) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // Each entry uses one kind of definition for the first time. As the change is undone after
    // each turn, the next entry again meets a drawing without definitions, and the order of the
    // entries does not matter.
    const Case firstUses[] = {
        {"the piping family types", [] { FamilyTypes::Get(MEP::kPiping); }},
        {"the ducting family types", [] { FamilyTypes::Get(MEP::kDucting); }},
        {"the electrical family types", [] { FamilyTypes::Get(MEP::kElectrical); }},
        {"the fluids", [] { Fluids::Get(); }},
        {"a settings format",
         [] {
             sFTSettings_Piping settings;
             FamilyTypes::GetSettings(40, settings);
         }},
        {"a systems list",
         [] {
             sSystem system;
             system.name = "S";
             system.family = 0;
             system.familyType = 0;
             Systems::Add_(MEP::kDucting, system, {});
         }},
        {"a system's settings format", [] { Systems::GetCreateRF_SystemSettings(MEP::kPiping, 3); }},
    };
    for (const Case& c : firstUses) {
        SCOPED_TRACE(c.what);
        ExpectUndoneCompletely(c.change);
    }

    // This event is not undone: the changes below need its results, such as the piping and
    // electrical systems that they take with front().
    InEvent([this] { Populate(); });
    const Case changes[] = {
        {"adding a type",
         [] {
             sFamilyType type;
             type.name = "Vent 2";
             type.family = MEP::Piping::kFamilyVent;
             FamilyTypes::Add(MEP::kPiping, type);
         }},
        {"editing a type",
         [] {
             sFamilyType type = FamilyTypes::Get(MEP::kDucting, 0, 0);
             type.abbreviation = "SA";
             FamilyTypes::Edit(MEP::kDucting, type);
         }},
        {"removing a type",
         [] {
             sFamilyType type = FamilyTypes::Get(MEP::kElectrical, 1, 1);
             FamilyTypes::Remove(MEP::kElectrical, type);
         }},
        {"editing settings",
         [] {
             sFTSettings_Piping settings;
             FamilyTypes::GetSettings(0, settings);
             settings.degreeOfFilling = 0.4;
             FamilyTypes::Edit(settings);
         }},
        {"removing settings",
         [] {
             sFTSettings_Electrical settings;
             FamilyTypes::GetSettings(2, settings);
             FamilyTypes::Remove(settings);
         }},
        {"adding a fluid",
         [] {
             sFluid fluid;
             fluid.name = "Brine";
             fluid.rows.push_back({-1, -1, 0, 0.003, 1200});
             Fluids::Add(fluid);
         }},
        {"editing a fluid and a row",
         [] {
             // Two edits in one change, the fluid and then one of its rows, so a single undo has
             // to take back both.
             sFluid water = Fluids::Get(1);
             water.name = "H2O";
             Fluids::Edit(water);
             // The row comes from the copy read above and keeps the ids it was read with; front()
             // needs the fluid to have at least one row.
             sFluidData row = water.rows.front();
             row.density = 1;
             Fluids::EditTemperature(row);
         }},
        {"removing a fluid", [] { Fluids::Remove(Fluids::Get(2)); }},
        {"adding a system",
         [] {
             sSystem system;
             system.name = "C-2";
             system.family = 0;
             system.familyType = 0;
             Systems::Add_(MEP::kElectrical, system, {});
         }},
        {"editing a system",
         [] {
             // Works on a copy of the pipe system that Populate added; the drawing changes when
             // Edit_ is called.
             sSystem system = Systems::Get(MEP::kPiping).front();
             system.name = "Renamed";
             Systems::Edit_(MEP::kPiping, system);
         }},
        {"removing a system",
         [] { Systems::Remove_(MEP::kElectrical, Systems::Get(MEP::kElectrical).front()); }},
        {"replacing a list", [] { Systems::Save_(MEP::kPiping, {}); }},
    };
    // Taken once, after Populate. It also reads every list, so formats still missing are made here
    // and not inside one of the changes, where they would blur what is being undone.
    const std::vector<std::string> populated = Everything();
    for (const Case& c : changes) {
        SCOPED_TRACE(c.what);
        ExpectUndoneCompletely(c.change);
        // Checks through the definitions themselves that the undo brought back the populated
        // state, which the next change relies on.
        EXPECT_EQ(Everything(), populated);
    }
}

} // namespace

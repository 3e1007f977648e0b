#pragma once
// A fresh stand-in host whose string tables are the test's own, each text naming its key ("[Fluid_Water]"),
// so that the keys and tables asked for are what is checked; every lookup must find its text. Helpers show
// definition records as one text each and run changes inside undo events.

#include "definitions/Families.h"
#include "definitions/FamilyTypes.h"
#include "definitions/Fluids.h"
#include "definitions/RecordRows.h"
#include "definitions/Systems.h"
#include "support/HostFixture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The keys of the families of a discipline, in enumeration order, without the undefined family.
inline std::vector<std::string> FamilyKeys(MEP::eDiscipline discipline) {
    switch (discipline) {
    case MEP::kPiping:
        return {"PipeFamily_HydronicSupply",
                "PipeFamily_HydronicReturn",
                "PipeFamily_Sanitary",
                "PipeFamily_Vent",
                "PipeFamily_DomesticHotWater",
                "PipeFamily_DomesticColdWater",
                "PipeFamily_FireProtectionWet",
                "PipeFamily_FireProtectionDry",
                "PipeFamily_FireProtectionPreAction",
                "PipeFamily_FireProtectionOther",
                "PipeFamily_Other",
                "PipeFamily_Gas"};
    case MEP::kDucting:
        return {"DuctFamily_SupplyAir", "DuctFamily_ReturnAir", "DuctFamily_ExhaustAir", "DuctFamily_Other"};
    default:
        return {"ElectricalFamily_Power",    "ElectricalFamily_Data",      "ElectricalFamily_Telephone",
                "ElectricalFamily_Security", "ElectricalFamily_FireAlarm", "ElectricalFamily_Nurse",
                "ElectricalFamily_Controls", "ElectricalFamily_Coms",      "ElectricalFamily_Other"};
    }
}

// The text of a key in the test's tables.
inline std::string Text(const std::string& key) {
    return "[" + key + "]";
}

class DefinitionsFixture : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        const std::filesystem::path strings =
            std::filesystem::path(app.Filing().Root()) / "resources" / "Strings";
        std::filesystem::create_directories(strings);
        std::vector<std::string> global;
        for (const MEP::eDiscipline discipline : {MEP::kPiping, MEP::kDucting, MEP::kElectrical})
            std::ranges::copy(FamilyKeys(discipline), std::back_inserter(global));
        global.insert(global.end(), {"FamilyType_Undefined", "Fluid_Water", "param_System",
                                     "param_FamilyType", "param_Family"});
        WriteTable(strings / "Global.vwstrings", global);
        WriteTable(strings / "ManagePipeSystems.vwstrings", {"SelectSystem"});
        WriteTable(strings / "ManageDuctSystems.vwstrings", {"SelectSystem"});
        WriteTable(strings / "MEPSystem.vwstrings", {"SelectkDis_Electrical"});
        app.SetResourceRoot(strings.parent_path().string());
    }
    void TearDown() override {
        EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
        HostFixture::TearDown();
    }

    Standin::Document& Doc() { return app.Doc(); }

    // Runs the change inside an undo event and ends the event.
    template <class Change> void InEvent(Change change) {
        Doc().OpenUndoEvent();
        change();
        Doc().EndUndoEvent();
    }

    // Runs the change inside an undo event, then undoes and removes the event; the drawing must be as
    // before.
    template <class Change> void ExpectUndoneCompletely(Change change) {
        const nlohmann::json before = Doc().Save();
        const auto opened = [this] { return std::ranges::count(app.CallLog(), "SupportUndoAndRemove"); };
        const auto openedBefore = opened();
        Doc().OpenUndoEvent();
        change();
        EXPECT_EQ(opened(), openedBefore) << "the change records into the caller's event and opens none";
        Doc().UndoAndRemove();
        EXPECT_EQ(Doc().Save(), before);
    }

    // Saves the drawing as JSON text and loads it back.
    void SaveAndLoad() {
        const std::string text = Doc().Save().dump();
        Doc().Load(nlohmann::json::parse(text));
    }

private:
    static void WriteTable(const std::filesystem::path& file, const std::vector<std::string>& keys) {
        std::ofstream out(file);
        for (const std::string& key : keys)
            out << '"' << key << "\" = \"" << Text(key) << "\";\n";
    }
};

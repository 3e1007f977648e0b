// Texts of the electrical enumerations and the resource sub-folders of the device kinds. The string-table
// texts come from tables of the test's own, so that the keys and tables asked for are what is checked.

#include "definitions/ElectricalNames.h"
#include "support/HostFixture.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace MEP::Electrical;

// Checks the texts given for electrical enumeration values and the resource folder names given for
// device types. Set-up writes two small string tables below the test's own root folder and points
// the app at them before a test asks for a text. Their texts differ from the keys, so a right
// answer can only come from the right key in the right table. Tear-down then checks that no text
// was asked for that the tables lack.
class ElectricalNames : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        const std::filesystem::path strings =
            std::filesystem::path(app.Filing().Root()) / "resources" / "Strings";
        std::filesystem::create_directories(strings);
        // The stream is a temporary and closes at the end of the statement, so the table is
        // complete on disk before the resource root is set.
        std::ofstream(strings / "MEPSettings.vwstrings") << "\"PhaseSingle\" = \"one phase\";\n"
                                                            "\"PhaseThree\" = \"three phases\";\n"
                                                            "\"PhaseConfiguration_Wye\" = \"star\";\n"
                                                            "\"PhaseConfiguration_Delta\" = \"triangle\";\n"
                                                            "\"CircuitType_Hidden\" = \"invisible\";\n"
                                                            "\"CircuitType_Straight\" = \"direct\";\n"
                                                            "\"CircuitType_Squared\" = \"right angles\";\n"
                                                            "\"CircuitType_Curved\" = \"arcs\";\n";
        // This text stands in a table of its own and serves both the phase configurations and the
        // circuit types when they have no name to give.
        std::ofstream(strings / "Global.vwstrings") << "\"choice_None\" = \"nothing\";\n";
        // The root is the folder above Strings, which is the parent of the path built here.
        app.SetResourceRoot(strings.parent_path().string());
    }
    void TearDown() override {
        // Must come before the base class tears down, as it still asks the app.
        EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
        HostFixture::TearDown();
    }
};

TEST_F(ElectricalNames, EnumerationTexts) {
    struct Case {
        TXString text;
        const char* expected;
    };
    // Values outside an enumeration differ by kind: load types and phases give an empty text,
    // phase configurations and circuit types give the text for none. The load type names are in
    // neither table, so they cannot come from there; a lookup would be caught in TearDown.
    const Case cases[] = {
        {GetLoadClassifcationTypeName(kLoadPower), "Power"},
        {GetLoadClassifcationTypeName(kLoadLighting), "Lighting"},
        {GetLoadClassifcationTypeName(kLoadOther), "Other"},
        {GetLoadClassifcationTypeName(eLoadClassType(3)), ""},
        {GetLoadClassifcationTypeName(eLoadClassType(-1)), ""},
        {GetPhaseName(kPhaseSingle), "one phase"},
        {GetPhaseName(kPhaseThree), "three phases"},
        {GetPhaseName(ePhase(2)), ""},
        {GetPhaseName(ePhase(-1)), ""},
        {GetPhaseConfigurationName(kPhaseConfigurationWye), "star"},
        {GetPhaseConfigurationName(kPhaseConfigurationDelta), "triangle"},
        {GetPhaseConfigurationName(kPhaseConfigurationNone), "nothing"},
        {GetPhaseConfigurationName(ePhaseConfiguration(-1)), "nothing"},
        {GetCircuitTypeName(kCircuitHidden), "invisible"},
        {GetCircuitTypeName(kCircuitStraight), "direct"},
        {GetCircuitTypeName(kCircuitSquared), "right angles"},
        {GetCircuitTypeName(kCircuitCurved), "arcs"},
        {GetCircuitTypeName(eCircuitType(4)), "nothing"},
        {GetCircuitTypeName(eCircuitType(-1)), "nothing"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, c.expected) << c.expected;
}

TEST_F(ElectricalNames, DeviceResourceFolders) {
    struct Case {
        int32_t type;
        const char* folder;
    };
    // Types 1 to 17 have a folder, with a leading slash so that it can be appended to a path. 0
    // and the values just outside the range, 18 and -1, give an empty text.
    const Case cases[] = {
        {0, ""},
        {1, "/ElectricalFixture"},
        {2, "/LightingFixture"},
        {3, "/ElectricalSwitch"},
        {4, "/CircuitBreaker"},
        {5, "/Communication"},
        {6, "/Data"},
        {7, "/FireAlarm"},
        {8, "/NurseCall"},
        {9, "/Security"},
        {10, "/Telephone"},
        {11, "/Other"},
        {12, "/BranchPanel"},
        {13, "/SwitchBoard"},
        {14, "/DataPanel"},
        {15, "/JunctionBox"},
        {16, "/DataSwitch"},
        {17, "/ElectricalDevice"},
        {18, ""},
        {-1, ""},
    };
    // The type is printed on failure because several cases expect the same empty folder.
    for (const Case& c : cases)
        EXPECT_EQ(GetDeviceResourceFolderName(eDeviceType(c.type)), c.folder) << c.type;
}

} // namespace

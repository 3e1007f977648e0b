// The drainage devices of "Devices.txt" and of the document's device worksheets, and their look-up by name.

#include "definitions/LOAD_Toestellen.h"
#include "services/FilingFixture.h"

#include <vector>

namespace {

constexpr const char* kSanitaryWorksheet = "[WS] Sanitair_Toestellen";
constexpr const char* kGasWorksheet = "[WS] Toestellen_gas";

// Gives each test an empty sanitary worksheet and helpers to write its own input. The gas
// worksheet is not made here, so a test that needs it has to write it.
class DrainageDevicesTest : public FilingFixture {
protected:
    // The file's devices come with the worksheet's, which starts with its two title rows only.
    void SetUp() override {
        FilingFixture::SetUp();
        // Without this worksheet, Load_Sanitair would report it as missing, and the tests that
        // expect no alert or exactly one would fail.
        WriteWorksheet(kSanitaryWorksheet, {});
    }
    void WriteDevices(const std::string& content) {
        WriteFile("Zeruzid/Drainage - Devices/Devices.txt", content);
    }
    // The worksheet of the name anew: two title rows, then a row of six cells typed for each device.
    void WriteWorksheet(const char* name, const std::vector<std::vector<const char*>>& devices) {
        // SetUp has already made a sanitary worksheet, so a test that writes its own has to delete
        // that one first to free the name.
        if (MCObjectHandle old = app.SDK().GetNamedObject(name))
            app.SDK().DeleteObject(old);
        // Two more rows than devices, for the titles: one device makes three rows and stands in
        // row 3. Rows and columns count from 1.
        MCObjectHandle worksheet = app.SDK().CreateWorksheet(name, int16_t(devices.size() + 2), 6);
        // A failed ASSERT leaves this helper only; the calling test is marked as failed but runs
        // on.
        ASSERT_NE(worksheet, nullptr);
        Type(worksheet, 1, {"Name", "Discharge", "Connection", "Slope", "Seal", "Continuous"});
        Type(worksheet, 2, {"", "l/s", "mm", "%", "mm", ""});
        for (size_t k = 0; k < devices.size(); ++k)
            Type(worksheet, int16_t(k + 3), devices[k]);
    }
    void Type(MCObjectHandle worksheet, int16_t row, const std::vector<const char*>& cells) {
        // A device may have fewer than six texts, and the cells left over stay empty, as for "Hob"
        // in the gas test.
        for (size_t k = 0; k < cells.size(); ++k) {
            const WorksheetCell cell{row, int16_t(k + 1)};
            // The same cell is given as both corners of the range, so one cell is written.
            ASSERT_TRUE(app.SDK().SetWorksheetCellFormula(worksheet, cell, cell, cells[k]));
        }
    }
    static std::vector<std::string> Names(const LOAD_Toestellen& devices) {
        std::vector<std::string> names;
        for (const LOAD_Toestellen::sDevice& device : devices.Devices())
            names.push_back(device.name.GetStdString());
        return names;
    }
};

TEST_F(DrainageDevicesTest, DevicesAreReadFromTheTabSeparatedFile) {
    // Of the five lines after the title, three become devices. The one without a name and the one
    // with four fields are left out, while "No flag" with five fields is kept, as a missing last
    // field reads as not continuous.
    WriteDevices("Name\tDischarge\tConnection\tSlope\tSeal\tContinuous\n"
                 "Washbasin\t0.3\t40\t2\t50\t0\n"
                 "\t1\t1\t1\t1\t1\n"
                 "Too short\t1\t2\t3\n"
                 "Sump pump\t1.0\t50\t1\t0\t1\n"
                 "No flag\t0.5\t50\t1\t50\n");
    LOAD_Toestellen devices;
    ASSERT_TRUE(devices.Load_Sanitair());
    ASSERT_EQ(devices.Devices().size(), 3u);
    const LOAD_Toestellen::sDevice& pump = devices.Devices()[1];
    EXPECT_EQ(pump.name, "Sump pump");
    EXPECT_EQ(pump.discharge, 1.0);
    EXPECT_EQ(pump.connection, 50);
    EXPECT_EQ(pump.minimumSlope, 1);
    // A seal of 0 is a valid value; what leaves a line out is a number that cannot be read.
    EXPECT_EQ(pump.trapSeal, 0);
    EXPECT_TRUE(pump.continuous);
    EXPECT_FALSE(devices.Devices()[0].continuous);
    EXPECT_EQ(devices.Devices()[2].name, "No flag");
    EXPECT_FALSE(devices.Devices()[2].continuous);
}

// Lines of a file saved by a spreadsheet program: a number it cannot read leaves the line out rather than
// giving a device that discharges nothing; a byte-order mark and CR LF line ends are no part of the text.
TEST_F(DrainageDevicesTest, ALineWhoseNumbersDoNotReadIsLeftOut) {
    struct Case {
        const char* name;
        const char* file;
        double discharge; // -1: the line is left out
    };
    const Case cases[] = {
        {"plain", "Name\nWashbasin\t0.3\t40\t2\t50\t0\n", 0.3},
        {"byte-order mark, CR LF, blank last line",
         "\xEF\xBB\xBFName\r\nWashbasin\t0.3\t40\t2\t50\t0\r\n\r\n", 0.3},
        {"blanks around a number", "Name\nWashbasin\t 0.3 \t40\t2\t50\t0\n", 0.3},
        {"decimal comma", "Name\nWashbasin\t0,3\t40\t2\t50\t0\n", -1},
        {"number in quotes", "Name\nWashbasin\t\"0.3\"\t40\t2\t50\t0\n", -1},
        {"empty trap seal", "Name\nWashbasin\t0.3\t40\t2\t\t0\n", -1},
        {"unit typed after the slope", "Name\nWashbasin\t0.3\t40\t2 %\t50\t0\n", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteDevices(c.file);
        LOAD_Toestellen devices;
        // Loading succeeds even when no line yields a device, so the return value says nothing
        // about how many were read.
        ASSERT_TRUE(devices.Load_Sanitair());
        if (c.discharge < 0) {
            // Holds because the worksheet from SetUp has no devices; otherwise a device from there
            // could fill the list.
            EXPECT_TRUE(devices.Devices().empty());
            continue;
        }
        // Exactly one device also shows that neither the title line nor the blank last line was
        // taken for one.
        EXPECT_THAT(Names(devices), ::testing::ElementsAre("Washbasin"));
        EXPECT_EQ(devices.Devices()[0].discharge, c.discharge);
        EXPECT_EQ(devices.Devices()[0].trapSeal, 50);
    }
}

// A line of the file left out gives way to the worksheet's device of that name.
TEST_F(DrainageDevicesTest, TheWorksheetStandsInForALineLeftOut) {
    // The decimal comma drops the line, so the name is not yet listed when the worksheet is read,
    // and the worksheet's row is added.
    WriteDevices("Name\nWashbasin\t0,3\t40\t2\t50\t0\n");
    WriteWorksheet(kSanitaryWorksheet, {{"Washbasin", "0.3", "40", "2", "50", "0"}});
    LOAD_Toestellen devices;
    ASSERT_TRUE(devices.Load_Sanitair());
    ASSERT_EQ(devices.GetID("Washbasin"), 0);
    EXPECT_EQ(devices.Devices()[0].discharge, 0.3);
}

TEST_F(DrainageDevicesTest, ADeviceIsFoundByNameWhateverItsLetterCase) {
    WriteDevices("Name\n"
                 "Shower\t0.4\t50\t2\t50\t0\n"
                 "WC 6 l\t2.0\t110\t1\t50\t0\n"
                 "shower\t0.6\t50\t2\t50\t0\n");
    LOAD_Toestellen devices;
    ASSERT_TRUE(devices.Load_Sanitair());
    EXPECT_EQ(devices.GetID("WC 6 L"), 1);
    // The file keeps both devices named alike, at 0 and 2, and the look-up returns the later one.
    EXPECT_EQ(devices.GetID("SHOWER"), 2) << "the last of that name";
    EXPECT_TRUE(app.Alerts().empty());

    // A name that is not found gives -1 and raises an alert. No alert was there before, so the
    // count below belongs to this call.
    EXPECT_EQ(devices.GetID("Bidet"), -1);
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(app.Alerts()[0].kind, Standin::AlertRecord::Kind::Critical);
    EXPECT_EQ(app.Alerts()[0].text, "The selected device Bidet could not be found in the worksheet.");
}

TEST_F(DrainageDevicesTest, WithoutTheFileTheListIsEmpty) {
    // One object is loaded twice, so that the second, failing load has devices to clear.
    LOAD_Toestellen devices;
    WriteDevices("Name\nShower\t0.4\t50\t2\t50\t0\n");
    ASSERT_TRUE(devices.Load_Sanitair());
    std::filesystem::remove(Content() / "Zeruzid/Drainage - Devices/Devices.txt");
    EXPECT_FALSE(devices.Load_Sanitair());
    EXPECT_TRUE(devices.Devices().empty());
    EXPECT_EQ(devices.GetID("Shower"), -1);
    // The one alert comes from the look-up just above; the load without the file failed without
    // raising any.
    EXPECT_EQ(app.Alerts().size(), 1u);
}

// Rows from the third on add the devices the file lacks, whatever the letter case of a name listed;
// a cell that shows no number reads 0.
TEST_F(DrainageDevicesTest, TheWorksheetAddsTheDevicesTheFileLacks) {
    WriteDevices("Name\n"
                 "Washbasin\t0.3\t40\t2\t50\t0\n");
    // Taken row by row: "Bath" is new and added; "WASHBASIN" is already listed from the file; the
    // row without a name is passed over; "Sink" is added; "bath" matches the "Bath" added from
    // this same worksheet. Unreadable numbers in the row of "Sink" read 0 and the device stays,
    // whereas in the file they would drop the line.
    WriteWorksheet(kSanitaryWorksheet, {
                                           {"Bath", "0.9", "50", "2", "50", "0"},
                                           {"WASHBASIN", "9", "9", "9", "9", "9"},
                                           {"", "1", "1", "1", "1", "1"},
                                           {"Sink", "abc", "40", "", "50", "1"},
                                           {"bath", "1", "1", "1", "1", "1"},
                                       });
    LOAD_Toestellen devices;
    ASSERT_TRUE(devices.Load_Sanitair());
    EXPECT_THAT(Names(devices), ::testing::ElementsAre("Washbasin", "Bath", "Sink"));
    EXPECT_EQ(devices.Devices()[0].discharge, 0.3) << "the file's device stays as the file gives it";
    const LOAD_Toestellen::sDevice& bath = devices.Devices()[1];
    EXPECT_EQ(bath.discharge, 0.9);
    EXPECT_EQ(bath.connection, 50);
    EXPECT_EQ(bath.minimumSlope, 2);
    EXPECT_EQ(bath.trapSeal, 50);
    EXPECT_FALSE(bath.continuous);
    const LOAD_Toestellen::sDevice& sink = devices.Devices()[2];
    EXPECT_EQ(sink.discharge, 0) << "a text where a number belongs";
    EXPECT_EQ(sink.minimumSlope, 0) << "an empty cell";
    EXPECT_TRUE(sink.continuous);
    EXPECT_TRUE(app.Alerts().empty());
}

TEST_F(DrainageDevicesTest, AMissingWorksheetIsReportedAndTheFileStays) {
    WriteDevices("Name\nShower\t0.4\t50\t2\t50\t0\n");
    // The worksheet is removed and its name given to a layer, so a look-up by name finds an object
    // that is not a worksheet. That is reported like a missing one, and the load still succeeds
    // with the file's devices.
    app.SDK().DeleteObject(app.SDK().GetNamedObject(kSanitaryWorksheet));
    app.Doc().CreateLayer(kSanitaryWorksheet); // the name is no worksheet's
    LOAD_Toestellen devices;
    ASSERT_TRUE(devices.Load_Sanitair());
    EXPECT_THAT(Names(devices), ::testing::ElementsAre("Shower"));
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(app.Alerts()[0].kind, Standin::AlertRecord::Kind::Critical);
    EXPECT_EQ(app.Alerts()[0].text, "The selected worksheet [WS] Sanitair_Toestellen could not be found.");
}

TEST_F(DrainageDevicesTest, GasDevicesComeFromTheirWorksheetOnly) {
    WriteDevices("Name\nShower\t0.4\t50\t2\t50\t0\n");
    LOAD_Toestellen devices;
    // The device file exists at this point, so the empty list shows that it is not used for gas.
    EXPECT_FALSE(devices.Load_Gas());
    EXPECT_TRUE(devices.Devices().empty());
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(app.Alerts()[0].text, "The selected worksheet [WS] Toestellen_gas could not be found.");

    WriteWorksheet(kGasWorksheet, {{"Boiler", "25", "15", "0", "0", "1"}, {"Hob", "8"}});
    // Fills the same object with the sanitary devices first; the gas load that follows has to
    // replace them, so "Shower" must not appear in the list.
    ASSERT_TRUE(devices.Load_Sanitair());
    ASSERT_TRUE(devices.Load_Gas());
    EXPECT_THAT(Names(devices), ::testing::ElementsAre("Boiler", "Hob"));
    EXPECT_EQ(devices.Devices()[1].discharge, 8);
    EXPECT_EQ(devices.Devices()[1].connection, 0);
    // Still the alert of the first gas load, as neither of the later loads raised one.
    EXPECT_EQ(app.Alerts().size(), 1u);
}

// Built on HostFixture, with no device file or worksheet written by the test, so the devices in
// the content folder are what is loaded.
class ShippedDrainageDevices : public HostFixture {};

TEST_F(ShippedDrainageDevices, EveryLineIsADeviceWithADischarge) {
    LOAD_Toestellen devices;
    ASSERT_TRUE(devices.Load_Sanitair());
    std::ifstream in(std::string(ZERUZID_SOURCE_DIR) + "/content/Zeruzid/Drainage - Devices/Devices.txt");
    size_t lines = 0;
    // Counts the lines independently of the loader. A newline at the end of the file does not add
    // a line.
    for (std::string line; std::getline(in, line);)
        ++lines;
    // The one line more is the title. A blank line, a missing name or an unreadable number in the
    // file makes the list too short and fails here, as does a source file that cannot be opened,
    // which gives 0 lines.
    EXPECT_EQ(devices.Devices().size() + 1, lines);
    for (const LOAD_Toestellen::sDevice& device : devices.Devices()) {
        EXPECT_GT(device.discharge, 0) << device.name.GetStdString();
        EXPECT_GT(device.connection, 0) << device.name.GetStdString();
    }
    EXPECT_GE(devices.GetID("washbasin"), 0);
}

} // namespace

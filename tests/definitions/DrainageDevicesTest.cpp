// The drainage devices of "Devices.txt" and their look-up by name.

#include "definitions/LOAD_Toestellen.h"
#include "services/FilingFixture.h"

namespace {

class DrainageDevicesTest : public FilingFixture {
protected:
    void WriteDevices(const std::string& content) {
        WriteFile("Zeruzid/Drainage - Devices/Devices.txt", content);
    }
};

TEST_F(DrainageDevicesTest, DevicesAreReadFromTheTabSeparatedFile) {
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
    EXPECT_EQ(pump.trapSeal, 0);
    EXPECT_TRUE(pump.continuous);
    EXPECT_FALSE(devices.Devices()[0].continuous);
    EXPECT_EQ(devices.Devices()[2].name, "No flag");
    EXPECT_FALSE(devices.Devices()[2].continuous);
}

TEST_F(DrainageDevicesTest, ADeviceIsFoundByNameWhateverItsLetterCase) {
    WriteDevices("Name\n"
                 "Shower\t0.4\t50\t2\t50\t0\n"
                 "WC 6 l\t2.0\t110\t1\t50\t0\n"
                 "shower\t0.6\t50\t2\t50\t0\n");
    LOAD_Toestellen devices;
    ASSERT_TRUE(devices.Load_Sanitair());
    EXPECT_EQ(devices.GetID("WC 6 L"), 1);
    EXPECT_EQ(devices.GetID("SHOWER"), 2) << "the last of that name";
    EXPECT_TRUE(app.Alerts().empty());

    EXPECT_EQ(devices.GetID("Bidet"), -1);
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(app.Alerts()[0].kind, Standin::AlertRecord::Kind::Critical);
    EXPECT_EQ(app.Alerts()[0].text, "The selected device Bidet could not be found in the worksheet.");
}

TEST_F(DrainageDevicesTest, WithoutTheFileTheListIsEmpty) {
    LOAD_Toestellen devices;
    WriteDevices("Name\nShower\t0.4\t50\t2\t50\t0\n");
    ASSERT_TRUE(devices.Load_Sanitair());
    std::filesystem::remove(Content() / "Zeruzid/Drainage - Devices/Devices.txt");
    EXPECT_FALSE(devices.Load_Sanitair());
    EXPECT_TRUE(devices.Devices().empty());
    EXPECT_EQ(devices.GetID("Shower"), -1);
    EXPECT_EQ(app.Alerts().size(), 1u);
}

class ShippedDrainageDevices : public HostFixture {};

TEST_F(ShippedDrainageDevices, EveryLineIsADeviceWithADischarge) {
    LOAD_Toestellen devices;
    ASSERT_TRUE(devices.Load_Sanitair());
    std::ifstream in(std::string(ZERUZID_SOURCE_DIR) + "/content/Zeruzid/Drainage - Devices/Devices.txt");
    size_t lines = 0;
    for (std::string line; std::getline(in, line);)
        ++lines;
    EXPECT_EQ(devices.Devices().size() + 1, lines);
    for (const LOAD_Toestellen::sDevice& device : devices.Devices()) {
        EXPECT_GT(device.discharge, 0) << device.name.GetStdString();
        EXPECT_GT(device.connection, 0) << device.name.GetStdString();
    }
    EXPECT_GE(devices.GetID("washbasin"), 0);
}

} // namespace

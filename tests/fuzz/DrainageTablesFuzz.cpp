// The gutter capacity factors and the drainage devices of any bytes: every row of factors read has a factor
// for every column, each a finite number, so that the capacity of a gutter at any key is finite; every
// device read has a name, under which it is found again.

#include "FuzzHost.h"
#include "definitions/LOAD_Toestellen.h"
#include "definitions/SiteDrainage.h"

#include <cmath>

namespace {

constexpr auto kContent = VazavaZerev::Filing::eFolderSpecifier_PluginContent;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Fuzz::Run run;
    Fuzz::Host& host = run.Host();
    const std::string_view bytes = Fuzz::Bytes(data, size);

    host.Put(kContent, "Zeruzid/Gutters - Dimensioning/Fl.csv", bytes);
    SiteDrainage drainage;
    Fuzz::Check(drainage.LoadData(), "the table is read");
    Fuzz::Check(drainage.Factors().size() == drainage.RowKeys().size(), "a row of factors per row key");
    for (const std::vector<double>& factors : drainage.Factors())
        Fuzz::Check(factors.size() == drainage.ColumnKeys().size(), "a factor per column");
    for (const double row : drainage.RowKeys())
        for (const double column : drainage.ColumnKeys())
            Fuzz::Check(std::isfinite(drainage.Ql(1, row * 100, 100, column, 1, false, true)),
                        "the capacity at the keys is a number");

    host.Put(kContent, "Zeruzid/Drainage - Devices/Devices.txt", bytes);
    LOAD_Toestellen devices;
    Fuzz::Check(devices.Load_Sanitair(), "the devices are read");
    for (const LOAD_Toestellen::sDevice& device : devices.Devices()) {
        Fuzz::Check(!device.name.IsEmpty(), "every device has a name");
        const int32_t id = devices.GetID(device.name);
        Fuzz::Check(id >= 0 && devices.Devices()[size_t(id)].name.EqualNoCase(device.name),
                    "a device is found under its name");
    }
    return 0;
}

#pragma once
// The drainage devices that can discharge into a drain, as the plug-in ships them in "Devices.txt" of its
// content folder: per device its name, discharge (l/s), connection diameter (mm), minimum slope of its
// connection pipe (%) and trap seal depth (mm), and whether it discharges continuously.

#include "host/TXString.h"

#include <vector>

class LOAD_Toestellen {
public:
    struct sDevice {
        TXString name;
        double discharge = 0;
        double connection = 0;
        double minimumSlope = 0;
        double trapSeal = 0;
        bool continuous = false;
    };

    // Replaces the list with the devices of "Devices.txt": tab-separated, the first line a header, then the
    // name, the four numbers and the flag "1" for a continuous discharge. Lines without a name or with
    // fewer than the name and the four numbers are left out. False, the list empty, when the file cannot be
    // read.
    bool Load_Sanitair();

    // The index of the last device of that name (letter case ignored); -1, after a critical alert naming
    // it, when there is none.
    int32_t GetID(const TXString& name) const;

    const std::vector<sDevice>& Devices() const { return fDevices; }

private:
    std::vector<sDevice> fDevices;
};

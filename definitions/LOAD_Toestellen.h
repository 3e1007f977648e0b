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
    // name, the four numbers and the flag "1" for a continuous discharge. Lines without a name, with
    // fewer than the name and the four numbers or with a number field that is no number (blanks around it
    // aside) are left out. Then adds the devices of the document's
    // worksheet "[WS] Sanitair_Toestellen" (see LoadWorksheet). False, the list empty, when the file cannot
    // be read.
    bool Load_Sanitair();
    // Replaces the list with the devices of the document's worksheet "[WS] Toestellen_gas".
    bool Load_Gas();

    // The index of the last device of that name (letter case ignored); -1, after a critical alert naming
    // it, when there is none.
    int32_t GetID(const TXString& name) const;

    const std::vector<sDevice>& Devices() const { return fDevices; }

private:
    // Adds the devices of the worksheet's rows from the third on, laid out as the file's lines from the
    // first column: a row whose name is empty or listed already (letter case ignored) is passed over, a
    // cell that shows no number reads 0. False, after a critical alert naming it, when the document has no
    // worksheet of that name.
    bool LoadWorksheet(const TXString& name);
    bool Listed(const TXString& name) const;

    std::vector<sDevice> fDevices;
};

#pragma once
// The demand factors of the file "Demand factors.csv".

#include "definitions/TableFile.h"
#include "host/TXString.h"

#include <cstdint>
#include <vector>

namespace MEP::Electrical {

struct sDemandFactor {
    // In the electrical folder of the user's content.
    static constexpr const char* kFileName = "Demand factors.csv";
    // The greatest index a line of the file holds, read or not; 0 for none. A new row's index lies above it.
    static int32_t HighestIndexInFile();

    // The factors a table holds, in percent. Below 0 a load would lower its panel's sums. Above, a factor
    // weighs the connected load and is applied again at every panel a load passes on its way up: the
    // highest factors in use (continuous loads, motors starting) are a few times 100 %, and at ten times
    // the load a sum of finite loads stays finite through any chain of panels a drawing holds (a load of
    // 1e12 VA would need some 300 panels in a row to leave the range of a double).
    static constexpr double kLowestFactor = 0;
    static constexpr double kHighestFactor = 1000;

    int32_t index = -1;
    TXString name;
    double factor = 100.0; // percent
    double additionalLoad = 0.0;

    // Whether a factor lies from kLowestFactor to kHighestFactor; not a NaN or an infinity.
    static bool InRange(double factor);
    // Whether an additional load lies in the range its dialog takes (0 to what a building draws); a load
    // below 0 would lower its panel's sums.
    static bool LoadInRange(double additionalLoad);

    // The lines with an index other than -1, a name and a factor in range, in file order; an additional
    // load out of range is named and the row taken. A line left out stays in the file when the table is
    // written, and a classification referring to its index counts at 100 %, as one referring to no factor.
    // The lines it leaves out are told once (TableFile::TellOnce) unless tellUnread is false, for a caller
    // that names them itself.
    static std::vector<sDemandFactor> GetFactors(bool tellUnread = true);
    // The factors of the file with the reader's report on the lines it did not take, for a user of the
    // factors that tells where it counts a load at 100 % instead. Nothing is told here.
    struct sTable {
        std::vector<sDemandFactor> factors;
        std::vector<VWFC::Definitions::TableFile::Fault> faults;

        // Why the list holds no factor of the index: the line that holds it and why it was not read, the
        // file refused whole and why, or that no line holds it: "Demand factors.csv, line 3: Demand factor
        // "4O" is not a number".
        TXString Missing(int32_t index) const;
    };
    static sTable GetTable();
    // One alert naming each load classification counted at 100 % and why, a line each ("Socket outlets
    // counts at 100 %: " and sTable::Missing); each line once while this file and that of the load
    // classifications hold the lines they held when the line was told, a changed file anew. Remembered while
    // the module is loaded; nothing for none.
    static void TellCountedInFullOnce(const std::vector<TXString>& classes);
    // Replaces the file; every factor keeps the index it carries, so callers number new rows themselves.
    // Not written, the file unchanged, when a factor cannot be written (see TableFile::Write).
    static VWFC::Definitions::TableFile::Saved SetFactors(const std::vector<sDemandFactor>& factors);
    // The factor of that index in the list, or in the file when the list is empty; a default factor when
    // none has the index.
    static sDemandFactor GetFactor(const unsigned long& index, const std::vector<sDemandFactor>& factors);
};

} // namespace MEP::Electrical

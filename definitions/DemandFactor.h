#pragma once
// The demand factors of the file "Demand factors.csv".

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

    // The lines with an index other than -1, a name, a factor and an additional load in range, in file order.
    // A line left out stays in the file when the table is written, and a classification referring to its
    // index counts at 100 %, as one referring to no factor.
    // The lines it leaves out are told once (TableFile::TellOnce) unless tellUnread is false, for a caller
    // that names them itself.
    static std::vector<sDemandFactor> GetFactors(bool tellUnread = true);
    // A value of a line that GetFactors leaves out for being out of range: the line's index, and the line
    // named by its index and name with the value found and the range
    // ("Index 4, Low: Additional load -1e308 found, from 0 to 1000000000").
    struct sOutOfRange {
        int32_t index = -1;
        TXString told;
    };
    // Each value out of range of the lines of the file that have an index, a name and numbers, in file order.
    static std::vector<sOutOfRange> RowsOutOfRange();
    // One alert naming the file and each of the values; nothing for none.
    static void TellOutOfRange(const std::vector<sOutOfRange>& values);
    // As TellOutOfRange, without the values told here before while the file holds the lines it held then:
    // a file read again as it was is told once, a changed one anew. Remembered while the module is loaded.
    static void TellOutOfRangeOnce(const std::vector<sOutOfRange>& values);
    // Replaces the file; every factor keeps the index it carries, so callers number new rows themselves.
    // False, the file unchanged, when a factor cannot be written (see TableFile::Write).
    static bool SetFactors(const std::vector<sDemandFactor>& factors);
    // The factor of that index in the list, or in the file when the list is empty; a default factor when
    // none has the index.
    static sDemandFactor GetFactor(const unsigned long& index, const std::vector<sDemandFactor>& factors);
};

} // namespace MEP::Electrical

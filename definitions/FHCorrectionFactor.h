#pragma once
// The floor-heating correction factors, kept in "CorrectionFactors.csv" of the floor-heating folder of the
// user's copy of the plug-in's content folder: the header "Index;Name;Description;Factor", then one factor
// per line.

#include "definitions/TableFile.h"
#include "host/TXString.h"

#include <cstdint>
#include <vector>

namespace VWFC::Definitions {

struct sFHCorrectionFactor {
    int32_t index = -1; // -1 until the list is written
    TXString name;
    TXString description;
    double factor = 1.0;

    // The file's name in the floor-heating folder.
    static constexpr const char* kFileName = "CorrectionFactors.csv";
    // The greatest index a line of the file holds, read or not; 0 for none. A new row's index lies above it.
    static int32_t HighestIndexInFile();

    // The factors of the file in file order: lines with four fields or more whose index is not -1, whose
    // name is not empty and whose factor is a number above 0. Empty without the file.
    static std::vector<sFHCorrectionFactor> Get();
    // Gives every factor of index -1 the smallest positive index that no factor holds, then replaces the
    // file, keeping the lines it could not read (TableFile::Write); false when it could not be written, and
    // false without writing when a name or description holds ";" or a line end or a factor is not finite.
    static VWFC::Definitions::TableFile::Saved Set(std::vector<sFHCorrectionFactor>& factors);
    // The first factor with that index, or a new factor.
    static sFHCorrectionFactor GetDefinition(unsigned long index,
                                             const std::vector<sFHCorrectionFactor>& factors);
};

} // namespace VWFC::Definitions

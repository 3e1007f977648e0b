#pragma once
// The load classifications of the file "Load classifications.csv". Each one refers to a demand factor by its
// index.

#include "definitions/DemandFactor.h"
#include "definitions/ElectricalTypes.h"
#include "host/TXString.h"

#include <cstdint>
#include <vector>

namespace MEP::Electrical {

struct sLoadClassification {
    // In the electrical folder of the user's content.
    static constexpr const char* kFileName = "Load classifications.csv";
    // The greatest index a line of the file holds, read or not; 0 for none. A new row's index lies above it.
    static int32_t HighestIndexInFile();

    int32_t index = -1;
    eLoadClassType type = kLoadOther;
    TXString name;
    int32_t demandFactor = -1; // index of a demand factor, -1 none

    // The lines with an index other than -1 and a name, in file order.
    static std::vector<sLoadClassification> GetLoadClassifications();
    // The classifications of the file with the reader's report on the lines it did not take, for a user
    // that tells where it counts a load in full instead. Nothing is told here.
    struct sTable {
        std::vector<sLoadClassification> classifications;
        std::vector<VWFC::Definitions::TableFile::Fault> faults;

        // Whether no classification of the index was read because its line, or the file, could not be.
        bool Unread(int32_t index) const;
        // Why: "Load classifications.csv, line 3: Demand factor "x" is not a whole number"
        // (TableFile::WhyNoRow).
        TXString Missing(int32_t index) const;
    };
    static sTable GetTable();
    // The file's lines as they stand; none without the file.
    static TXStringArray FileLines();
    // Numbers the classifications with index -1 (in the caller's list too) and replaces the file; false,
    // the file unchanged, when a classification cannot be written (see TableFile::Write).
    static VWFC::Definitions::TableFile::Saved
    SetLoadClassifications(std::vector<sLoadClassification>& classifications);
    // The classification of that index in the list, or in the file when the list is empty; a default
    // classification when none has the index.
    static sLoadClassification GetLoadClassification(const unsigned long& index,
                                                     const std::vector<sLoadClassification>& classifications);

    // The demand factor this classification refers to, or a default demand factor.
    sDemandFactor GetFactor(const std::vector<sDemandFactor>& factors) const;
};

} // namespace MEP::Electrical

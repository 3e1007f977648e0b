/*
 * Reads, writes and looks up the demand factors of the electrical table file and tells the user
 * which classes are counted in full. One table description serves all file access. GetFactors
 * reads the rows alone, while GetTable also keeps the faults found, from which Missing later
 * explains why an index has no row. The messages already shown are remembered for the whole
 * session, until the files behind them change.
 */
#include "definitions/DemandFactor.h"

#include "definitions/ContentFolder.h"
#include "definitions/LoadClassification.h"
#include "definitions/TableFile.h"
#include "definitions/TableIndexes.h"
#include "frame/ParameterLimits.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "services/Explorer.h"

#include <algorithm>

namespace MEP::Electrical {

namespace {

namespace TableFile = VWFC::Definitions::TableFile;
using VWFC::Definitions::ContentFolder::kElectricalTables;

// The additional load is no part of a panel's sums: a row whose load lies out of range keeps its factor,
// and the load is named in the reader's report (Fields::NoteOutside).
std::optional<sDemandFactor> ReadFactor(TableFile::Fields& fields) {
    // The factor is checked with Within and the load only with NoteOutside, so just the factor can
    // cost a row its place.
    sDemandFactor factor;
    factor.index = TableFile::ReadIndex(fields);
    factor.name = TableFile::ReadName(fields, 1);
    factor.factor = fields.Real(2);
    factor.additionalLoad = fields.Real(3);
    fields.Within(2, factor.factor, sDemandFactor::kLowestFactor, sDemandFactor::kHighestFactor);
    using VWFC::PluginSupport::FieldLimits::kAdditionalLoad;
    fields.NoteOutside(3, factor.additionalLoad, kAdditionalLoad.least, kAdditionalLoad.greatest);
    return factor;
}

TableFile::Record WriteFactor(const sDemandFactor& factor) {
    return TableFile::Record()
        .Integer(factor.index)
        .Text(factor.name)
        .Real(factor.factor)
        .Real(factor.additionalLoad);
}

// The heading, ReadFactor and WriteFactor must agree on the four columns and their order; a column
// added to one has to be added to all.
const TableFile::Table<sDemandFactor> kDemandFactorTable{{kElectricalTables, sDemandFactor::kFileName,
                                                          "Index;Name;Demand factor;Additional load", 4,
                                                          TableFile::FieldCount::Exactly},
                                                         ReadFactor,
                                                         WriteFactor};

} // namespace

bool sDemandFactor::InRange(double factor) {
    return factor >= kLowestFactor && factor <= kHighestFactor;
}

bool sDemandFactor::LoadInRange(double additionalLoad) {
    using VWFC::PluginSupport::FieldLimits::kAdditionalLoad;
    return additionalLoad >= kAdditionalLoad.least && additionalLoad <= kAdditionalLoad.greatest;
}

// The reader's own message is switched off because the faults travel with the table, to be given
// by Missing for the index that is really asked for.
sDemandFactor::sTable sDemandFactor::GetTable() {
    sTable table;
    table.factors = TableFile::Read(kDemandFactorTable, &table.faults, false);
    return table;
}

TXString sDemandFactor::sTable::Missing(int32_t index) const {
    return TableFile::WhyNoRow(kFileName, faults, index);
}

// Takes finished message lines and compares them as whole texts, so a line whose wording changes
// counts as new.
void sDemandFactor::TellCountedInFullOnce(const std::vector<TXString>& classes) {
    if (classes.empty())
        return;
    // The files, by their folder and lines, when classes were last told, and the lines told since.
    static struct {
        TXString folder;
        TXStringArray lines;
        std::vector<TXString> told;
    } file;
    TXString folder;
    Explorer::GetFolderPath(VWFC::Definitions::ContentFolder::kSpecifier,
                            VWFC::Definitions::ContentFolder::kUserFolder, kElectricalTables, folder);
    // A classification counted in full for its own row is told anew when that file changes.
    TXStringArray lines = TableFile::Load(kDemandFactorTable.layout).lines;
    for (const TXString& line : sLoadClassification::FileLines())
        lines.Append(line);
    // The folder is compared as well, so that a different folder with equal lines also starts
    // afresh. Replacing the whole record empties the told list, and this must happen before the
    // loop below consults it.
    if (folder != file.folder || lines != file.lines)
        file = {folder, std::move(lines), {}};
    TXString untold;
    // If A and B were told before, a call with B and C shows only C, and a later call with A shows
    // nothing. A line is marked as told at once, so a duplicate within one call appears once.
    for (const TXString& line : classes) {
        if (std::ranges::find(file.told, line) != file.told.end())
            continue;
        untold += (untold.IsEmpty() ? TXString() : TXString("\n")) + line;
        file.told.push_back(line);
    }
    if (!untold.IsEmpty())
        gSDK->AlertInform(TXResStr("MEPSettings", "Alert_FactorsCountedInFull"), untold, false);
}

std::vector<sDemandFactor> sDemandFactor::GetFactors(bool tellUnread) {
    return TableFile::Read(kDemandFactorTable, nullptr, tellUnread);
}

VWFC::Definitions::TableFile::Saved sDemandFactor::SetFactors(const std::vector<sDemandFactor>& factors) {
    return TableFile::Write(kDemandFactorTable, factors);
}

// An empty list means that the caller has none loaded, so the file is read for this one lookup.
// Callers with many lookups should pass a loaded list, though one that is empty still leads to a
// read each time.
sDemandFactor sDemandFactor::GetFactor(const unsigned long& index,
                                       const std::vector<sDemandFactor>& factors) {
    if (factors.empty())
        return VWFC::Definitions::FindByIndex(index, GetFactors());
    return VWFC::Definitions::FindByIndex(index, factors);
}

int32_t sDemandFactor::HighestIndexInFile() {
    return TableFile::HighestIndex(kDemandFactorTable.layout);
}

} // namespace MEP::Electrical

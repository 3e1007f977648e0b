#include "definitions/DemandFactor.h"

#include "definitions/ContentFolder.h"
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
// and the load is named by RowsOutOfRange.
std::optional<sDemandFactor> ReadFactor(TableFile::Fields& fields) {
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

// The column's label, the text found in it and its range, for a number out of range.
TXString OutOfRange(const char* label, const TXString& found, double least, double greatest) {
    return TXResStr("MEPSettings", label) + " " + FillResourceText(GlobalText("Limits_Found"), found) + ", " +
           VWFC::PluginSupport::LimitsText(least, greatest);
}

TableFile::Record WriteFactor(const sDemandFactor& factor) {
    return TableFile::Record()
        .Integer(factor.index)
        .Text(factor.name)
        .Real(factor.factor)
        .Real(factor.additionalLoad);
}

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

std::vector<sDemandFactor::sOutOfRange> sDemandFactor::RowsOutOfRange() {
    using VWFC::PluginSupport::FieldLimits::kAdditionalLoad;
    std::vector<sOutOfRange> rows;
    const TableFile::Contents contents = TableFile::Load(kDemandFactorTable.layout);
    if (contents.Refusal())
        return rows;
    for (std::size_t i = contents.FirstData(); i < contents.records.records.size(); ++i) {
        const VWFC::Definitions::TableLines::Record& record = contents.records.records[i];
        if (!contents.Fits(record, kDemandFactorTable.layout))
            continue;
        TableFile::Fields fields = contents.FieldsOf(record, kDemandFactorTable.layout);
        const int32_t index = fields.Integer(0);
        const double factor = fields.Real(2);
        const double load = fields.Real(3);
        if (!fields.AllNumbers() || index == -1 || fields.Text(1).IsEmpty())
            continue;
        std::vector<TXString> outside;
        if (!InRange(factor))
            outside.push_back(OutOfRange("DemandFactor", fields.Text(2), kLowestFactor, kHighestFactor));
        if (!LoadInRange(load))
            outside.push_back(OutOfRange("AdditionalLoad", fields.Text(3), kAdditionalLoad.least,
                                         kAdditionalLoad.greatest));
        for (const TXString& value : outside)
            rows.push_back(
                {index, FillResourceText(TXResStr("MEPSettings", "DemandFactorRow"), fields.Text(0)) + ", " +
                            fields.Text(1) + ": " + value});
    }
    return rows;
}

void sDemandFactor::TellOutOfRange(const std::vector<sOutOfRange>& values) {
    TXString rows;
    for (const sOutOfRange& value : values)
        rows += (rows.IsEmpty() ? TXString() : TXString("\n")) + value.told;
    if (!rows.IsEmpty())
        gSDK->AlertInform(
            FillResourceText(TXResStr("MEPSettings", "Alert_DemandFactorsOutOfRange"), kFileName), rows,
            false);
}

void sDemandFactor::TellOutOfRangeOnce(const std::vector<sOutOfRange>& values) {
    if (values.empty())
        return;
    // The file, by its folder and lines, when values of it were last told, and the values told since.
    static struct {
        TXString folder;
        std::vector<TXStringArray> lines;
        std::vector<TXString> told;
    } file;
    TXString folder;
    Explorer::GetFolderPath(VWFC::Definitions::ContentFolder::kSpecifier,
                            VWFC::Definitions::ContentFolder::kUserFolder, kElectricalTables, folder);
    std::vector<TXStringArray> lines;
    for (const VWFC::Definitions::TableLines::Record& record :
         TableFile::Load(kDemandFactorTable.layout).records.records)
        lines.push_back(record.cells);
    if (folder != file.folder || lines != file.lines)
        file = {folder, std::move(lines), {}};
    std::vector<sOutOfRange> untold;
    for (const sOutOfRange& value : values) {
        if (std::ranges::find(file.told, value.told) != file.told.end())
            continue;
        untold.push_back(value);
        file.told.push_back(value.told);
    }
    TellOutOfRange(untold);
}

std::vector<sDemandFactor> sDemandFactor::GetFactors(bool tellUnread) {
    return TableFile::Read(kDemandFactorTable, nullptr, tellUnread);
}

bool sDemandFactor::SetFactors(const std::vector<sDemandFactor>& factors) {
    return TableFile::Write(kDemandFactorTable, factors);
}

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

/*
 * Turns the capacity tables of floor-heating materials into maps keyed by two row values and a
 * column value. GetMaterials lists the folder and calls Get for each table file; Get loads the
 * lines and has ReadCapacities parse them, through a store that lives on between calls.
 */
#include "definitions/FloorHeatingCapacity.h"

#include "definitions/ContentFolder.h"
#include "definitions/FirstByName.h"
#include "definitions/ParsedLines.h"
#include "definitions/TableLines.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "services/Explorer.h"

#include <optional>

namespace VWFC::Definitions {

sFloorHeatingMaterial* sFloorHeatingMaterial::GetMaterial(std::vector<sFloorHeatingMaterial>* materials,
                                                          const TXString& name) {
    return FirstByName(materials, name);
}

namespace {

// Line 1 is a title; line 2 holds the column values from its third field on.
// A column whose value is not a number keeps no capacities.
FHCapacities ReadCapacities(const TXStringArray& lines) {
    FHCapacities capacities;
    std::vector<std::optional<double>> columns;
    const auto number = [](const TXString& cell, double& value) {
        return gSDK->TextToNumber(TableLines::NumberText(cell), value);
    };
    for (const TableLines::Record& record : TableLines::Read(lines, 1).records) {
        const TXStringArray& fields = record.cells;
        // Lines count from 0 here, so 1 is the second line. A heading that is no number still
        // takes its place as an empty entry, which keeps later columns aligned with their cells.
        if (record.line == 1) {
            for (std::size_t i = 2; i < fields.GetSize(); ++i) {
                double column = 0;
                columns.push_back(number(fields[i], column) ? std::optional(column) : std::nullopt);
            }
        }
        double first = 0;
        double second = 0;
        if (record.line < 2 || fields.GetSize() < 3 || !number(fields[0], first) ||
            !number(fields[1], second))
            continue;
        // With headings 10, x, 20 a row of 1, 2, 50, 60, 70 stores 50 under (1, 2, 10) and 70
        // under (1, 2, 20); the 60 is dropped. Cells beyond the last heading are ignored, and a
        // repeated key keeps the later capacity.
        for (std::size_t i = 2; i < fields.GetSize() && i - 2 < columns.size(); ++i) {
            double capacity = 0;
            if (columns[i - 2] && number(fields[i], capacity) && capacity > 0)
                capacities[{first, second, *columns[i - 2]}] = capacity;
        }
    }
    return capacities;
}

} // namespace

FHCapacities FloorHeatingCapacity::Get(const TXString& fileName) {
    TXStringArray lines;
    if (!Explorer::GetFileContent(ContentFolder::kSpecifier, ContentFolder::kUserFolder,
                                  ContentFolder::kFloorHeatingMaterials, fileName, lines))
        return {};
    static ParsedLines<FHCapacities> read;
    return *read.Get(fileName, std::move(lines),
                     [](const TXStringArray& fileLines) { return std::optional(ReadCapacities(fileLines)); });
}

std::vector<sFloorHeatingMaterial> FloorHeatingCapacity::GetMaterials() {
    std::vector<sFloorHeatingMaterial> materials;
    TXStringArray folderNames;
    TXStringArray fileNames;
    if (!Explorer::GetFolderContent(ContentFolder::kSpecifier, ContentFolder::kUserFolder,
                                    ContentFolder::kFloorHeatingMaterials, false, folderNames, fileNames))
        return materials;
    for (const TXString& fileName : fileNames) {
        // A table without usable rows is still listed, with an empty map.
        if (ContentFolder::TableExtension(fileName) != TXString::npos)
            materials.push_back({fileName, Get(fileName)});
    }
    return materials;
}

} // namespace VWFC::Definitions

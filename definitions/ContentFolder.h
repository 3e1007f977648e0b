#pragma once
// Where the material files, the electrical, floor-heating and gutter tables and the drainage devices live:
// sub-folders of the user's copy of the plug-in's content folder.

#include "definitions/MEPTypes.h"
#include "host/Filing.h"
#include "host/TXString.h"

namespace VWFC::Definitions::ContentFolder {

inline constexpr auto kSpecifier = VazavaZerev::Filing::eFolderSpecifier_PluginContent;
inline constexpr bool kUserFolder = true;

inline constexpr const char* kPipingMaterials = "Zeruzid/Piping - Materials/";
inline constexpr const char* kDuctingMaterials = "Zeruzid/Ducting - Materials/";
inline constexpr const char* kElectricalMaterials = "Zeruzid/Electrical - Materials/";
inline constexpr const char* kElectricalTables = "Zeruzid/Electrical/";
inline constexpr const char* kFloorHeating = "Zeruzid/Piping/FloorHeating/";
inline constexpr const char* kFloorHeatingMaterials = "Zeruzid/Piping/FloorHeating/Materials/";
inline constexpr const char* kGutterDimensioning = "Zeruzid/Gutters - Dimensioning/";
inline constexpr const char* kDrainageDevices = "Zeruzid/Drainage - Devices";

inline constexpr const char* kTableExtension = ".csv";

// The position of ".csv" in the name of a table file; npos for other files, whose name lacks it or begins
// with it.
inline std::size_t TableExtension(const TXString& fileName) {
    const std::size_t position = fileName.Find(kTableExtension);
    return position == 0 ? TXString::npos : position;
}

// The material folder of piping, ducting or electrical; empty for any other discipline.
inline const char* MaterialsOf(MEP::eDiscipline discipline) {
    switch (discipline) {
    case MEP::kPiping:
        return kPipingMaterials;
    case MEP::kDucting:
        return kDuctingMaterials;
    case MEP::kElectrical:
        return kElectricalMaterials;
    default:
        return "";
    }
}

} // namespace VWFC::Definitions::ContentFolder

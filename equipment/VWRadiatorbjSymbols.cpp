// The radiator's thermostat and label symbols, the label's record format and the leader tag.

#include "equipment/MyTag.h"
#include "equipment/VWRadiatorbj.h"
#include "host/Filing.h"
#include "host/ISDK.h"
#include "host/MathUtils.h"
#include "host/VCOMFunctions.h"
#include "host/VWRecordObj.h"
#include "host/VWTransformMatrix.h"
#include "services/UtilityResources.h"

#include <algorithm>
#include <cmath>

namespace VWFC::VWObjects {

using VWFC::Math::VWPoint2D;
using VWFC::Math::VWPoint3D;
using VWFC::Math::MathUtils::WorldPointsEqual;

namespace {

constexpr const char* kSymbolFolder = "Zeruzid/Radiator - Symbols/";
constexpr const char* kThermostatSymbol = "Radiator_Thermostat";
// The tag's anchor among the object's parameter control points (numbered from 0).
constexpr int32_t kTagAnchorControlPoint = 3;

// The symbol definition of the name, imported from the radiator's symbol library when the document lacks
// it; null when neither has it.
MCObjectHandle SymbolDefinition(const TXString& name) {
    // The import's result is not used; the lookup by name below decides, so a failed import ends
    // in the same null as a missing symbol.
    if (!gSDK->GetNamedObject(name))
        Utility::ImportResourceFromFolder(kResourceType_SymbolDefinition,
                                          VazavaZerev::Filing::eFolderSpecifier_PluginContent, kSymbolFolder,
                                          name);
    return Utility::SymbolDefinitionNamed(name);
}

// Position in the object's coordinates and the turn in degrees about the vertical axis.
struct ThermostatPlacement {
    VWPoint3D at;
    double rotation = 0;
};

} // namespace

// Odd positions lie on the left end, turned by 180 degrees, and even ones on the right; 1 and 2
// are high, 3 and 4 low. For a body 600 high, high means 500 and low means 100. DrawObject calls
// this only for a non-zero position.
void VWRadiatorbj::PlaceThermostat() const {
    const double middle = fDevice.controlPointY + fDevice.width / 2;
    const double high = fDevice.height - 100, low = 100;
    ThermostatPlacement placement;
    switch (fDevice.thermostatPosition) {
    case 1:
        placement = {{Left(), middle, high}, 180};
        break;
    case 2:
        placement = {{Right(), middle, high}, 0};
        break;
    case 3:
        placement = {{Left(), middle, low}, 180};
        break;
    case 4:
        placement = {{Right(), middle, low}, 0};
        break;
    default:
        break;
    }
    const MCObjectHandle definition = SymbolDefinition(kThermostatSymbol);
    if (!definition)
        return;
    // Placed flat at the origin first, because the call takes just a 2D point; the matrix below
    // then sets height and rotation.
    const MCObjectHandle instance = gSDK->PlaceSymbol(definition, {0, 0}, 0);
    if (!instance)
        return;
    VWFC::Math::VWTransformMatrix matrix;
    matrix.SetRotation(placement.rotation, {0, 0, 1});
    matrix.SetOffset(placement.at);
    gSDK->SetEntityMatrix(instance, matrix);
}

// Anything already bearing the format's name is left untouched, so a document's own format keeps
// its fields and PlaceLabel has to allow for differences.
void VWRadiatorbj::EnsureLabelRecordFormat() const {
    if (gSDK->GetNamedObject(fLabelRecordName))
        return;
    const MCObjectHandle format = gSDK->CreateRecordFormat(fLabelRecordName, 1);
    if (!format)
        return;
    constexpr EFieldStyle kText = 4;
    // Each field is paired with its default text, which a label symbol shows until PlaceLabel
    // writes real values.
    const std::pair<const char*, const char*> fields[] = {
        {"Number", "#"},           {"SpaceRoomName", ""},
        {"SpaceRoomNumber", ""},   {"Dimensions", "....X....X...."},
        {"ThermalPower", "....W"}, {"Regime", "75/65/20"},
        {"Type", "Type"},          {"Brand", "Brand"},
        {"Model", "Model"},        {"SubModel", "Submodel"},
    };
    for (const auto& [name, value] : fields)
        gSDK->AddField(format, name, kText, value, false);
}

// Control point 3 is the anchor on the radiator, 2 the bend and 1 the far end. When the anchor has
// left the label point, all three shift by the same amount, so the tag keeps its shape.
VWPoint2D VWRadiatorbj::PlaceTag(const TXString& className, const VWPoint2D& labelPoint) {
    const MCObjectHandle object = GetThisObject();
    VWFC::Tools::MyTag tag(object, GetParamIndex("ControlPoint02X"), GetParamIndex("ControlPoint03X"),
                           GetParamIndex("ControlPoint04X"), className + "-Tag");
    const VWPoint2D anchor = tag.GetTagControlPoint(3);
    // Resetting only on a real difference matters: the reset is asked for while drawing, and once
    // the points agree it is not asked for again.
    if (!WorldPointsEqual(anchor, labelPoint)) {
        const VWPoint2D moved = anchor - labelPoint;
        const VWPoint2D bend = tag.GetTagControlPoint(2), end = tag.GetTagControlPoint(1);
        tag.SetTagControlPoint(3, labelPoint);
        // Subtracting the anchor's error moves the point along with the radiator: anchor (0, 100)
        // and label point (50, 100) give (-50, 0), so a bend at (200, 300) goes to (250, 300).
        tag.SetTagControlPoint(2, bend - moved);
        tag.SetTagControlPoint(1, end - moved);
        ResetObject();
    }
    gSDK->SetParametricControlPointVisible(object, kTagAnchorControlPoint, false);
    // Read after the move, so the label follows the tag's new position.
    return tag.GetTagControlPoint(GetParamString("Label_Orientation") == "Left" ? 1 : 2);
}

void VWRadiatorbj::PlaceLabel(const VWPoint2D& at) const {
    // Without a usable symbol definition the radiator simply has no label.
    const MCObjectHandle definition = SymbolDefinition(GetParamString("Label_SymbolName"));
    if (!definition)
        return;
    const MCObjectHandle instance = gSDK->PlaceSymbol(definition, at.AsWorldPt(), 0);
    if (!instance)
        return;
    VWRecordObj record(instance, fLabelRecordName, false);
    if (record.HasParams()) {
        const std::pair<const char*, TXString> checked[] = {
            {"Number", TXString::Format("%d", fDevice.number)},
            {"SpaceBuilding", fDevice.building},
            {"SpaceRoomName", fDevice.roomName},
            {"SpaceRoomNumber", fDevice.roomNumber},
            {"Dimensions", fDevice.dimensions},
            {"ThermalPower", TXString::Format("%.f", fDevice.modelThermalPower) + "W"},
            {"Regime", "75/65/20"},
        };
        // The record format may lack some of these fields; "SpaceBuilding", for one, is not among
        // those EnsureLabelRecordFormat creates. A negative index means the field is absent, and
        // it is skipped.
        for (const auto& [field, value] : checked)
            if (record.GetParamIndex(field) >= 0)
                record.SetParamString(field, value);
        record.SetParamString("Type", fDevice.type);
        record.SetParamString("Brand", fDevice.brand);
        record.SetParamString("Model", fDevice.model);
        record.SetParamString("SubModel", fDevice.subModel);
    }
    // Comes after the record is filled, so that the label is regenerated with the new values.
    gSDK->ResetObject(instance);
}

} // namespace VWFC::VWObjects

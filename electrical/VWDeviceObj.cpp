// The regeneration of an electrical device: reference level, the secondary symbol's control point, the
// equipment rebuild, the placeholder box of a device without symbol, and the redraw of its circuits.

#include "electrical/VWDeviceObj.h"

#include "definitions/CustomLevel.h"
#include "host/ISDK.h"
#include "services/UtilityResources.h"

#include <algorithm>
#include <cmath>

namespace VWFC::VWObjects {

namespace {

using MEP::Electrical::sConnectorData;

// Sizes and positions within this of zero count as zero.
constexpr double kZeroTolerance = 0.1;
// The parameter control point "ControlPoint01X"/"ControlPoint01Y" is the object's first.
constexpr int32_t kSecondarySymbolControlPoint = 0;

bool IsZero(double value) {
    return std::abs(value) <= kZeroTolerance;
}

// The electrical connector records of every connector of the device, whatever system each belongs to.
std::vector<sConnectorData> ElectricalRecords(const VWMEPEquipmentObj& device) {
    std::vector<sConnectorData> records;
    device.GetConnectorsData(records, VWFC::Definitions::sSystem{});
    return records;
}

// The same connector objects in the same order.
bool SameConnectors(const std::vector<sConnectorData>& first, const std::vector<sConnectorData>& second) {
    return std::ranges::equal(first, second, [](const sConnectorData& a, const sConnectorData& b) {
        return a.base.object == b.base.object;
    });
}

} // namespace

VWDeviceObj::VWDeviceObj(MCObjectHandle object) : VWMEPEquipmentObj(object) {
    fDiscipline = MEP::kElectrical;
    if (GetParamIndex("SecondarySymbol") >= 0)
        fSecondarySymbolName = GetParamString("SecondarySymbol");
}

int32_t VWDeviceObj::RecalculateObject() {
    VWFC::Definitions::CustomLevel::HandleReferenceLevel(this, "ReferenceLevel");
    ShowSecondarySymbolControlPoint();
    const std::vector<sConnectorData> before = ElectricalRecords(*this);
    const int32_t result = VWMEPEquipmentObj::RecalculateObject();
    if (!Utility::SymbolDefinitionNamed(fSymbolName))
        DrawPlaceholderBox();
    const std::vector<sConnectorData> after = ElectricalRecords(*this);
    if (!after.empty())
        ResetDeviceCircuits(after);
    // The circuits that lost a connector are drawn again without it.
    if (!SameConnectors(before, after))
        ResetDeviceCircuits(before);
    return result;
}

int32_t VWDeviceObj::NextNumber(const std::vector<MCObjectHandle>& objects, const char* parameter) {
    int32_t largest = 0;
    for (const MCObjectHandle object : objects)
        largest = std::max(largest, VWParametricObj(object).GetParamLong(parameter));
    return largest + 1;
}

void VWDeviceObj::ShowSecondarySymbolControlPoint() {
    if (GetParamIndex("SecondarySymbol") < 0)
        return;
    fSecondarySymbolName = GetParamString("SecondarySymbol");
    const bool shown = Utility::SymbolDefinitionNamed(fSecondarySymbolName) != nullptr;
    gSDK->SetParametricControlPointVisible(fObject, kSecondarySymbolControlPoint, shown);
    if (shown || (IsZero(fControlPoint.x) && IsZero(fControlPoint.y)))
        return;
    SetParamReal("ControlPoint01X", 0);
    SetParamReal("ControlPoint01Y", 0);
    fControlPoint = VWFC::Math::VWPoint2D(0, 0);
}

void VWDeviceObj::DrawPlaceholderBox() {
    const double length = GetParamReal("Length");
    const double width = GetParamReal("Width");
    const double height = GetParamReal("Height");
    if (IsZero(length) || IsZero(width) || IsZero(height))
        return;
    const MCObjectHandle outline = gSDK->CreatePolygon();
    if (!outline)
        return;
    const double x = length / 2;
    const double y = width / 2;
    for (const WorldPt3& corner :
         {WorldPt3{-x, y, 0}, WorldPt3{x, y, 0}, WorldPt3{x, -y, 0}, WorldPt3{-x, -y, 0}})
        gSDK->AddVertex(outline, corner);
    gSDK->SetPolyClosed(outline, true);
    if (!gSDK->AddObjectToContainer(outline, fObject)) {
        gSDK->DeleteObject(outline);
        return;
    }
    const MCObjectHandle box = gSDK->CreateExtrude(outline, -height / 2, height / 2);
    if (!box) {
        gSDK->DeleteObject(outline);
        return;
    }
    gSDK->ResetObject(box);
    AlignGeometry(box);
}

} // namespace VWFC::VWObjects

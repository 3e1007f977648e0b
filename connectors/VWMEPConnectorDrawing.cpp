// The connector's drawing. Sizes that are not finite count as missing: such a connector draws no outline.

#include "connectors/VWMEPConnectorObj.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "services/UtilityContents.h"

#include <algorithm>
#include <cmath>

namespace VWFC::VWObjects {

namespace {

// The axis is this long unless the connector is longer than it; then it is twice the connector's length.
constexpr double kAxisLength = 500;

bool Positive(double size) {
    return std::isfinite(size) && size > 0;
}

void SwitchOff1160(MCObjectHandle object) {
    gSDK->SetObjectVariable(object, kObjectVariable_1160, TVariableBlock(false));
}

// The connector's outline in plan, centred on its origin; null for another shape or a missing size.
MCObjectHandle CreateOutline(const sConnectorBaseData& data) {
    const double w = data.width / 2;
    const double h = data.height / 2;
    const double r = data.radius;
    switch (data.shape) {
    case MEP::kRound:
        return Positive(r) ? gSDK->CreateOval({-r, r}, {r, -r}) : nullptr;
    case MEP::kRectangular:
        return Positive(w) && Positive(h) ? gSDK->CreateRectangle({-w, h}, {w, -h}) : nullptr;
    case MEP::kOval: {
        const double corner = std::min(w, h);
        return Positive(w) && Positive(h) ? gSDK->CreateRRectangle({-w, h}, {w, -h}, corner, corner)
                                          : nullptr;
    }
    default:
        return nullptr;
    }
}

// The two diagonals of the outline's bounds.
void CreateCross(const sConnectorBaseData& data) {
    const double x = data.shape == MEP::kRound ? data.radius : data.width / 2;
    const double y = data.shape == MEP::kRound ? data.radius : data.height / 2;
    SwitchOff1160(gSDK->CreateLine({-x, y}, {x, -y}));
    SwitchOff1160(gSDK->CreateLine({-x, -y}, {x, y}));
}

} // namespace

int32_t VWMEPConnectorObj::Draw() {
    const MCObjectHandle object = GetThisObject();
    Utility::ClearParametricObjectContents(object, false, false);
    gSDK->CreateLocus3D({0, 0, 0});
    gSDK->PrepareCustomSelectionGroup(0);
    const MCObjectHandle selection = gSDK->CreateGroup();
    const double c = fBaseData.connectorHeight;
    if (MCObjectHandle outline = CreateOutline(fBaseData)) {
        if (Positive(c))
            outline = gSDK->CreateExtrude(outline, 0, c);
        else
            SwitchOff1160(outline);
        gSDK->AddObjectToContainer(gSDK->DuplicateObject(outline), selection);
        if (fBaseData.primary)
            CreateCross(fBaseData);
    }
    const double axis = Positive(c) && c > kAxisLength ? 2 * c : kAxisLength;
    const MCObjectHandle line = gSDK->Create3DPolygon();
    gSDK->AddVertex(line, {0, 0, 0});
    gSDK->AddVertex(line, {0, 0, axis});
    gSDK->AddObjectToContainer(line, selection);
    gSDK->SetCustomObjectSelectionGroup(object, selection);
    return 0;
}

} // namespace VWFC::VWObjects

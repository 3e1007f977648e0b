// The drawing steps every component kind shares: symbols from the discipline settings, the profile
// extruded along the path and the class arrow.

#include "components/MEPComponentDrawing.h"

#include "components/VWInsulationObj.h"
#include "components/VWMEPComponentObj.h"
#include "host/ISDK.h"
#include "host/MathUtils.h"
#include "host/VCOMFunctions.h"
#include "host/VWObjectAttr.h"
#include "host/VWPolygon2DObj.h"
#include "host/VWPolygon3DObj.h"
#include "host/VWTransformMatrix.h"
#include "services/MathUtilsExt.h"
#include "services/UtilityClasses.h"
#include "services/UtilityPaths.h"
#include "services/UtilitySnapLoci.h"

#include <algorithm>
#include <cmath>

namespace VWFC::VWObjects {

using VWFC::Math::VWPoint2D;

namespace {

// Object variables of a placed symbol: the host draws it with the symbol's own smoothing, and scales it
// by the factors of 102 (x) and 103 (y) when 101 says so.
constexpr int16_t kSymbolSmoothing = 1160;
constexpr int16_t kScaleMode = 101;
constexpr int16_t kScaleX = 102;
constexpr int16_t kScaleY = 103;
constexpr int16_t kScaleModeSymmetric = 2;

// Below this a direction counts as none.
constexpr double kDirectionTolerance = 0.001;
constexpr double kScaleTolerance = 0.0001;
// Degrees within which the last path segment counts as vertical for the rise and drop symbols.
constexpr double kVerticalTolerance = 0.1;

// The factor that makes the first oval or arc of the definition, with a valid plan box wider than 0,
// as wide as `width`; 1 when the definition has none or the width is not above 0.
double SymbolScale(MCObjectHandle definition, double width) {
    if (!(width > 0))
        return 1;
    for (MCObjectHandle member = gSDK->FirstMemberObj(definition); member;
         member = gSDK->NextObject(member)) {
        const ObjectKind kind = gSDK->GetObjectType(member);
        if (kind != ObjectKinds::Oval && kind != ObjectKinds::Arc)
            continue;
        const WorldRect box = gSDK->GetObjectBounds(member);
        if (!box.IsEmpty() && box.right - box.left > 0)
            return width / (box.right - box.left);
    }
    return 1;
}

// The polygon moved into the container, in the class, without fill.
MCObjectHandle AddUnfilled(MCObjectHandle container, MCObjectHandle polygon, InternalIndex classIndex) {
    gSDK->AddObjectToContainer(polygon, container);
    gSDK->SetObjectClass(polygon, classIndex);
    VWObjectAttr(polygon).SetFillNone();
    return polygon;
}

} // namespace

void TurnAboutOrigin(MCObjectHandle object, double degrees) {
    if (!object || degrees == 0)
        return;
    VWFC::Math::VWTransformMatrix turn;
    turn.RotateRoundPoint(0, 0, degrees, {});
    gSDK->TransformObject(object, turn);
}

MCObjectHandle AddPathPolygon(MCObjectHandle container, const VWFC::Math::VWPolygon3D& path,
                              InternalIndex classIndex) {
    return AddUnfilled(container, VWPolygon3DObj(path).GetThisObject(), classIndex);
}

MCObjectHandle AddPlanPolygon(MCObjectHandle container, const VWFC::Math::VWPolygon2D& path,
                              InternalIndex classIndex) {
    return AddUnfilled(container, VWPolygon2DObj(path).GetThisObject(), classIndex);
}

void PlaceRiseDropSymbol(MCObjectHandle container, const VWFC::Definitions::MEPSettings& settings,
                         const VWFC::Math::VWPolygon3D& path, const VWPoint2D& position,
                         const sMEPDimension& dimension) {
    const size_t count = path.GetVertexCount();
    if (count < 2)
        return;
    const VWFC::Math::VWPoint3D last = path.GetVertexAt(count - 1) - path.GetVertexAt(count - 2);
    if (!(last.MagnitudeSquared() > 0))
        return;
    bool up = false, down = false;
    VWFC::Math::MathUtilsExt::DirectionIsVertical(last, up, down, kVerticalTolerance);
    if (up || down)
        VWMEPComponentObj::PlaceMEPSymbol(container, up ? settings.Symbol_Rise : settings.Symbol_Down, {},
                                          position, dimension);
}

void AddEndSnapLoci(MCObjectHandle container, const VWFC::Math::VWPolygon3D& path) {
    if (path.GetVertexCount() == 0)
        return;
    for (const VWFC::Math::VWPoint3D& end :
         {path.GetVertexAt(0), path.GetVertexAt(path.GetVertexCount() - 1)})
        gSDK->AddObjectToContainer(Utility::CreateMasterSnapLocus(end.AsWorldPt3(), true), container);
}

void VWMEPComponentObj::PlaceMEPSymbol(MCObjectHandle container,
                                       const VWFC::Definitions::sRiseDropSymbol& symbol,
                                       const VWPoint2D& direction, const VWPoint2D& position,
                                       const sMEPDimension& dimension) {
    const MCObjectHandle definition = symbol.Name.IsEmpty() ? nullptr : gSDK->GetNamedObject(symbol.Name);
    if (!definition || gSDK->GetObjectType(definition) != ObjectKinds::SymbolDefinition)
        return;
    double rotation = 0;
    if (symbol.Rotates && !direction.Equal(VWPoint2D(), kDirectionTolerance))
        rotation = VWFC::Math::MathUtils::Rad2Deg(VWPoint2D(1, 0).CalcAngleBetween(direction, true));
    const double scale = symbol.Scales ? SymbolScale(definition, dimension.width.outer) : 1;

    const MCObjectHandle instance = gSDK->PlaceSymbol(definition, {position.x, position.y}, rotation);
    if (!instance)
        return;
    gSDK->AddObjectToContainer(instance, container);
    gSDK->SetObjectVariable(instance, kSymbolSmoothing, TVariableBlock(true));
    if (std::abs(scale - 1) > kScaleTolerance) {
        gSDK->SetObjectVariable(instance, kScaleMode, TVariableBlock(kScaleModeSymmetric));
        gSDK->SetObjectVariable(instance, kScaleX, TVariableBlock(scale));
        gSDK->SetObjectVariable(instance, kScaleY, TVariableBlock(scale));
    }
    gSDK->ResetObject(instance);
}

void VWMEPComponentObj::Extrude(MCObjectHandle path) {
    const MCObjectHandle profile =
        CreateExtrudeShape(fSettings.startDimension, true, fCableCarrierSettingsRead,
                           fCableCarrierSettings.type, fCableCarrierSettings.cover, fSettings.componentType);
    if (!profile)
        return;
    TurnAboutOrigin(profile, fSettings.profileRotation);
    gSDK->SetObjectClass(profile, fDrawingClass.GetClassIndex());
    Utility::ExtrudeAlongPath(fObject, path, profile);
    gSDK->DeleteObject(profile);
}

void VWMEPComponentObj::UseClassArrow(MCObjectHandle target) {
    Utility::UseClassArrow(*this, target, false, true, 0);
}

void VWMEPComponentObj::DrawBody(MCObjectHandle path, const sInsulationData& insulation,
                                 const sInsulationData& lining) {
    Extrude(path);
    VWInsulationObj::CreateInsulationObj(path, fDiscipline, insulation);
    VWInsulationObj::CreateInsulationObj(path, fDiscipline, lining);
    gSDK->DeleteObject(path);
}

} // namespace VWFC::VWObjects

// The drawing of a geometry group and the measures of what it draws.

#include "symbols/VWGeometryGroupObj.h"

#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "host/VWPolygon3DObj.h"
#include "host/VWPolygonOperation.h"
#include "services/SearchObjects.h"

#include <cmath>

namespace VWFC::VWObjects {

namespace {

constexpr const char* kGeometryGroupAlerts = "Vazavazerev/Strings/600 VanillaAlert.vwstrings";
constexpr const char* kNameTakenKey = "259";

// Millimetres (squared or cubed) in one unit whose inch (squared or cubed) the program variable counts, as
// the framework turns document units into millimetres: `perInch` ÷ the variable. A variable that is no
// number above 0 would give infinite or meaningless measures; it gives 0.
double MillimetresPerUnit(int16_t selector, double perInch) {
    // With 25.4 millimetres to the inch, perInch is 645.16 for areas: a variable of 645.16 gives
    // 1, and a variable of 1 gives 645.16.
    TVariableBlock value;
    double units = 0;
    // Written as a negated comparison so that a NaN is refused along with zero and negative
    // numbers.
    if (!gSDK->GetProgramVariable(selector, value) || !value.GetReal(units) || !(units > 0))
        return 0;
    const double perUnit = perInch / units;
    // A very small variable can make the quotient overflow to infinity, which also becomes 0.
    return std::isfinite(perUnit) ? perUnit : 0;
}

} // namespace

VWGeometryGroupObj::SMeasures& VWGeometryGroupObj::SMeasures::operator+=(const SMeasures& other) {
    perimeter += other.perimeter;
    area += other.area;
    area3D += other.area3D;
    volume += other.volume;
    return *this;
}

// An empty name is never taken, so unnamed groups do not clash and the search of the drawing is
// spared. The others are wrapped as plain VWParametricObj because the constructor of
// VWGeometryGroupObj would give a profile group to each one lacking it, and a mere name check
// would change the drawing.
bool VWGeometryGroupObj::IsNameTaken() const {
    if (fName.IsEmpty())
        return false;
    const SearchObjects::Results groups =
        SearchObjects().Search(TraversalOptions::AllDrawing, ObjectKinds::Parametric, kFormatName);
    for (MCObjectHandle other : groups)
        if (other != fObject && VWParametricObj(other).GetParamString("Name") == fName)
            return true;
    return false;
}

VWGeometryGroupObj::SUnits VWGeometryGroupObj::DocumentUnits() {
    // The volume factor needs the inch cubed, hence the length times its square: 25.4 × 645.16 =
    // 16387.064.
    return {
        MillimetresPerUnit(kProgramVariable_AreaUnits, kWorldCoordsPerInch_Squared),
        MillimetresPerUnit(kProgramVariable_VolumeUnits, kWorldCoordsPerInch * kWorldCoordsPerInch_Squared)};
}

// Sums into fSums, which starts at zero with the wrapper and is not cleared here; a second call on
// the same wrapper would add the members again.
int32_t VWGeometryGroupObj::DrawObject() {
    if (IsNameTaken()) {
        gSDK->AlertCritical(TXResource(kGeometryGroupAlerts, kNameTakenKey), "");
        return kNameTaken;
    }
    if (MCObjectHandle profileGroup = gSDK->GetCustomObjectProfileGroup(fObject)) {
        const SUnits units = DocumentUnits();
        for (MCObjectHandle member = gSDK->FirstMemberObj(profileGroup); member;
             member = gSDK->NextObject(member)) {
            if (IsPassedOver(gSDK->GetObjectType(member)))
                continue;
            MCObjectHandle copy = gSDK->DuplicateObject(member);
            if (!copy)
                continue;
            // The copy leaves the profile group before NextObject is read, so the walk goes on
            // over the members and does not meet their copies.
            gSDK->AddObjectToContainer(copy, fObject);
            gSDK->SetObjectVariable(copy, kObjectVariable_1160, TVariableBlock(false));
            // The reset comes before Measure, which reads the copy in its regenerated state.
            gSDK->ResetObject(copy);
            fSums += Measure(copy, units);
        }
    }
    // Written without a profile group as well; the sums are then 0 and replace the values of an
    // earlier drawing.
    SetParamReal("Area", fSums.area);
    SetParamReal("Area3D", fSums.area3D);
    SetParamReal("Perimeter", fSums.perimeter);
    SetParamReal("Volume", fSums.volume);
    return 0;
}

// Measures that a kind does not set stay 0. Kinds that AddObjects turns away, such as lines,
// extrudes and roofs, are measured too, should the profile group hold them.
VWGeometryGroupObj::SMeasures VWGeometryGroupObj::Measure(MCObjectHandle copy, const SUnits& units) {
    SMeasures measures;
    switch (gSDK->GetObjectType(copy)) {
    case ObjectKinds::Line: {
        WorldPt start, end;
        // Length in plan: from (0, 0) to (3, 4) it is 5. If the host gives no end points, the
        // perimeter stays 0.
        if (gSDK->GetLinePoints(copy, start, end))
            measures.perimeter = std::hypot(end.x - start.x, end.y - start.y);
        break;
    }
    case ObjectKinds::Rectangle:
    case kPlainShapeKind:
    case ObjectKinds::Polygon:
    case ObjectKinds::Oval:
    case ObjectKinds::Arc:
    case ObjectKinds::RoundedRectangle:
    case ObjectKinds::Polyline:
        measures.perimeter = gSDK->GetObjectPerimeter(copy);
        // The sign of the host's area is dropped before the unit is applied: -2 with a factor of
        // 645.16 gives 1290.32. The perimeter above takes no factor, so it survives when the units
        // are 0.
        measures.area = std::abs(gSDK->GetObjectArea(copy)) * units.area;
        measures.area3D = measures.area;
        measures.volume = gSDK->GetObjectVolume(copy) * units.volume;
        break;
    case ObjectKinds::Extrude:
        return MeasureExtrude(copy, units);
    case ObjectKinds::Polygon3D:
        return MeasurePolygon3D(copy);
    case ObjectKinds::Roof:
        return MeasureRoof(copy);
    case ObjectKinds::Solid:
    case ObjectKinds::GenericSolid:
        measures.volume = gSDK->GetObjectVolume(copy) * units.volume;
        break;
    // Other kinds are drawn but add nothing to the sums; NURBS curves, which may join the group,
    // are among them.
    default:
        break;
    }
    return measures;
}

// The outlines of its profile list give the perimeter and the area, its body the volume.
VWGeometryGroupObj::SMeasures VWGeometryGroupObj::MeasureExtrude(MCObjectHandle extrude,
                                                                 const SUnits& units) {
    SMeasures measures;
    for (MCObjectHandle profile = gSDK->FirstMemberObj(extrude); profile;
         profile = gSDK->NextObject(profile)) {
        if (gSDK->GetObjectType(profile) == 0)
            continue;
        measures.perimeter += gSDK->GetObjectPerimeter(profile);
        // The sign is dropped for each profile, not for the total, so outlines of opposite sign do
        // not cancel: -20 and 30 add up to 50, not 10.
        measures.area += std::abs(gSDK->GetObjectArea(profile)) * units.area;
    }
    measures.area3D = measures.area;
    measures.volume = gSDK->GetObjectVolume(extrude) * units.volume;
    return measures;
}

// The perimeter and the area come from the outline in plan, the 3D area from the polygon in space.
// A square of side 100 tilted by 60 degrees about one edge has a plan perimeter of 300, a plan
// area of 5000 and a 3D area of 10000. No document units are applied, since the measures come from
// the polygon's own coordinates; the volume stays 0.
VWGeometryGroupObj::SMeasures VWGeometryGroupObj::MeasurePolygon3D(MCObjectHandle polygon) {
    const VWFC::Math::VWPolygon3D inSpace = VWPolygon3DObj(polygon).GetPolygon();
    const VWFC::Math::VWPolygon2D inPlan = inSpace.Get2DPolygon();
    SMeasures measures;
    measures.perimeter = inPlan.GetPerim();
    measures.area = std::abs(inPlan.GetArea());
    measures.area3D = inSpace.GetArea();
    return measures;
}

// Each face adds its areas; the perimeter is that of the faces united in plan, so that the edges two faces
// share do not count.
VWGeometryGroupObj::SMeasures VWGeometryGroupObj::MeasureRoof(MCObjectHandle roof) {
    SMeasures measures;
    std::vector<VWFC::Math::VWPolygon2D> united;
    const int32_t faces = gSDK->GetRoofFaceCount(roof);
    for (int32_t index = 0; index < faces; ++index) {
        std::vector<WorldPt3> corners;
        std::vector<WorldPt> planCorners;
        // A face the host cannot give is left out of the areas and the perimeter alike.
        if (!gSDK->GetRoofFace(roof, index, corners, planCorners))
            continue;
        const VWFC::Math::VWPolygon3D face({corners.begin(), corners.end()}, true);
        const VWFC::Math::VWPolygon2D plan({planCorners.begin(), planCorners.end()}, true);
        measures.area3D += face.GetArea();
        measures.area += std::abs(plan.GetArea());
        united.push_back(plan);
        // United after each face, so the list holds the outline of the faces so far. Faces that do
        // not touch may remain as several pieces, which is why the perimeter is summed over the
        // list at the end. Two faces of 100 by 50 in plan sharing a long edge give 400, where
        // their own perimeters would add up to 600.
        if (united.size() > 1)
            united = VWFC::Math::VWPolygonOperation::CombinePolygons(united);
    }
    for (const VWFC::Math::VWPolygon2D& piece : united)
        measures.perimeter += piece.GetPerim();
    return measures;
}

} // namespace VWFC::VWObjects

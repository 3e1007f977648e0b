// Drawing a flexible segment: the path curve in plan, and in the model the extrusion or the corrugated
// loft with insulation and lining.

#include "components/VWMEPFlexibleSegmentObj.h"

#include "components/VWInsulationObj.h"
#include "host/ISDK.h"
#include "host/MathUtils.h"
#include "host/VCOMFunctions.h"
#include "host/VWObjectAttr.h"
#include "host/VWPolygon3DObj.h"
#include "services/TransformConversions.h"
#include "services/UtilitySnapLoci.h"

#include <algorithm>
#include <cmath>

namespace VWFC::VWObjects {

using VWFC::Math::VWPoint3D;

namespace {

// The step constants are fractions of the whole path length, not distances: 0.02 is a fiftieth of
// the path.
constexpr double kDefaultStep = 0.02;
constexpr double kMinimumStep = 0.0001;
constexpr double kMinimumHalfSize = 0.0001;
// Compared with the length of a cross product of two unit vectors, which is the sine of the angle
// between them; 0.2 is about 11.5 degrees.
constexpr double kUpTolerance = 0.2;
constexpr int16_t kProfileVariable = 1160;
// The path's last vertex is no further section when it lies this close to the last sampled one (0.1 mm).
constexpr double kSameSectionDistance = 0.1;

const glm::dvec3 kUp(0, 1, 0);
const glm::dvec3 kTilted = glm::normalize(glm::dvec3(1, 1, 1));
const glm::dvec3 kReference(0, 0, -1);

// The rotation whose columns are normalize(up × d), (-d) × that, and -d.
glm::dmat3 Frame(const glm::dvec3& up, const glm::dvec3& direction) {
    // The cross product is zero when the direction is zero or parallel to up, and normalizing it
    // then gives NaN, which CreateLoft catches with IsFinite. For up (0, 1, 0) and direction (0,
    // 0, -1) the columns are (-1, 0, 0), (0, -1, 0) and (0, 0, 1), a half turn about z.
    const glm::dvec3 first = glm::normalize(glm::cross(up, direction));
    return {first, glm::cross(-direction, first), -direction};
}

// glm stores matrices by column, so the first index picks the column.
bool IsFinite(const glm::dmat3& matrix) {
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            if (!std::isfinite(matrix[column][row]))
                return false;
    return true;
}

} // namespace

VWMEPFlexibleSegmentObj::VWMEPFlexibleSegmentObj(MCObjectHandle object) : VWMEPComponentObj(object) {
    ReadLoftValues();
}

VWMEPFlexibleSegmentObj::VWMEPFlexibleSegmentObj(MCObjectHandle object,
                                                 const std::vector<sMEPMaterial>& materials)
    : VWMEPComponentObj(object, materials) {
    ReadLoftValues();
}

// Replaces the member initializers with the object's parameters. Both constructors call it in
// their bodies, once the base class has been built.
void VWMEPFlexibleSegmentObj::ReadLoftValues() {
    fSettings.componentType = MEP::kFlexibleSegment;
    fLoftSurface = GetParamBool("LoftSurface");
    fLoftRule = GetParamBool("LoftRule");
    fSegmentDistance = GetParamReal("SegmentDistance");
    fSegmentDepth = GetParamReal("SegmentDepth");
    DefineConnectionSpots();
}

glm::dmat3 VWMEPFlexibleSegmentObj::SectionOrientation(const VWPoint3D& direction) {
    const glm::dvec3 d(direction.x, direction.y, direction.z);
    // A direction close to the y axis, either way along it, would leave the cross product with up
    // too short to fix the section's x axis, so the tilted up takes over. Direction (0, 1, 0)
    // gives length 0 and switches; (1, 0, 0) gives 1 and keeps the y axis.
    glm::dvec3 up = glm::length(glm::cross(kUp, d)) < kUpTolerance ? kTilted : kUp;
    glm::dquat reference = glm::quat_cast(Frame(up, kReference));
    glm::dquat turn = glm::quat_cast(Frame(up, d));
    // A negative dot product means the two quaternions lie in opposite halves of quaternion space.
    // Both frames are then rebuilt from the tilted up, since they must share one up vector to be
    // comparable.
    if (glm::dot(reference, turn) < 0) {
        up = kTilted;
        reference = glm::quat_cast(Frame(up, kReference));
        turn = glm::quat_cast(Frame(up, d));
    }
    // At weight 1.0 the mix yields the turn itself, so the reference affects the result solely
    // through the choice of up above.
    return glm::mat3_cast(glm::mix(reference, turn, 1.0));
}

double VWMEPFlexibleSegmentObj::SectionStep(double distance, double pathLength) {
    // A distance of 50 on a path of 1000 gives 0.05. A NaN distance fails the comparison and takes
    // the default as well.
    const double step = distance > 0 ? distance / pathLength : kDefaultStep;
    // The quotient is NaN when the path length is NaN or both values are infinite. A path length
    // of 0 gives infinity instead, which makes the sampling loop stop after its first point.
    return std::isnan(step) ? kDefaultStep : std::max(step, kMinimumStep);
}

// Needs a path with at least one vertex, which ReDrawObject checks first; the last index is the
// count minus one.
void VWMEPFlexibleSegmentObj::AddMasterSnapLoci() {
    for (const VWPoint3D& end : {f3DPath.GetVertexAt(0), f3DPath.GetVertexAt(f3DPath.GetVertexCount() - 1)})
        gSDK->AddObjectToContainer(Utility::CreateMasterSnapLocus(end.AsWorldPt3(), true), fObject);
}

int32_t VWMEPFlexibleSegmentObj::ReDrawObject() {
    if (f3DPath.GetVertexCount() == 0 || !fPathHandle)
        return 0;
    const InternalIndex drawingClass = fDrawingClass.GetClassIndex();
    // Draws with a duplicate, so that the path object itself stays where it is when a copy is put
    // into the drawing or deleted.
    const auto pathCopy = [&] {
        const MCObjectHandle copy = gSDK->DuplicateObject(fPathHandle);
        gSDK->AddObjectToContainer(copy, fObject);
        gSDK->SetObjectClass(copy, drawingClass);
        return copy;
    };
    if (fSettings.DrawsPlan()) {
        AddMasterSnapLoci();
        // This copy stays in the object as the plan drawing, unlike the one made for the model
        // below.
        pathCopy();
        if (!fSettings.DrawsModel())
            return 0;
    }
    AddMasterSnapLoci();
    // Without discipline settings, or with content extrusion switched off, the model is just the
    // path as an unfilled 3D polygon, with no body, insulation or lining.
    if (!fDisciplineSettings || !fDisciplineSettings->Performance_ExtrudeContent) {
        const MCObjectHandle polygon = VWPolygon3DObj(f3DPath).GetThisObject();
        gSDK->AddObjectToContainer(polygon, fObject);
        gSDK->SetObjectClass(polygon, drawingClass);
        VWObjectAttr(polygon).SetFillNone();
        return 0;
    }
    // A working copy: the extrusion, insulation and lining are built along it, and it is deleted
    // at the end. The loft samples fPathHandle instead.
    const MCObjectHandle path = pathCopy();
    if (fLoftSurface)
        CreateLoft();
    else
        Extrude(path);
    VWInsulationObj::CreateInsulationObj(path, fDiscipline, fSettings.insulation);
    VWInsulationObj::CreateInsulationObj(path, fDiscipline, fSettings.lining);
    gSDK->DeleteObject(path);
    return 0;
}

std::vector<VWPoint3D> VWMEPFlexibleSegmentObj::SectionPoints(MCObjectHandle curve) const {
    std::vector<VWPoint3D> points;
    const double step = SectionStep(fSegmentDistance, f3DPath.GetPerim());
    // A length of 1000 and a distance of 300 sample at 0, 0.3, 0.6 and 0.9; the end vertex then
    // follows as a fifth point with a shorter gap. Rounding in the repeated addition can also push
    // the final sample past 1.0, which the same end vertex makes up for.
    for (double t = 0; t <= 1.0; t += step) {
        WorldPt3 point = kUnsetWorldPt3;
        int32_t piece = 0;
        double parameter = 0;
        if (gSDK->GetPointAndParameterOnNurbsCurveAtGivenLength(curve, t, point, piece, parameter))
            points.emplace_back(point);
    }
    const VWPoint3D end = f3DPath.GetVertexAt(f3DPath.GetVertexCount() - 1);
    // The empty test has to come first, because back() on an empty vector is undefined.
    if (points.empty() || points.back().DistanceTo(end) >= kSameSectionDistance)
        points.push_back(end);
    return points;
}

MCObjectHandle VWMEPFlexibleSegmentObj::SectionProfile(double halfWidth, double halfHeight) const {
    MCObjectHandle profile = nullptr;
    switch (fSettings.startDimension.shape) {
    case MEP::kRectangular:
        profile = gSDK->CreateRectangle({-halfWidth, halfHeight}, {halfWidth, -halfHeight});
        break;
    case MEP::kOval:
        profile = gSDK->CreateOval({-halfWidth, halfHeight}, {halfWidth, -halfHeight});
        break;
    case MEP::kRound:
        // A round profile takes its size from the half width in both directions and ignores the
        // half height.
        profile = gSDK->CreateOval({-halfWidth, halfWidth}, {halfWidth, -halfWidth});
        break;
    default:
        return nullptr;
    }
    gSDK->SetObjectVariable(profile, kProfileVariable, TVariableBlock(false));
    return gSDK->ConvertToNurbs(profile, false);
}

void VWMEPFlexibleSegmentObj::CreateLoft() {
    const size_t count = f3DPath.GetVertexCount();
    const MEP::eShape shape = fSettings.startDimension.shape;
    // At least two vertices are needed because the end directions below read vertices 1 and count
    // - 2.
    if (count < 2 || !fPathHandle || !std::isfinite(fSegmentDistance) || !std::isfinite(fSegmentDepth) ||
        (shape != MEP::kRound && shape != MEP::kRectangular && shape != MEP::kOval))
        return;
    const std::vector<VWPoint3D> points = SectionPoints(fPathHandle);
    const MCObjectHandle group = gSDK->CreateGroup();
    gSDK->AddObjectToContainer(group, fObject);
    const double insulation = fSettings.insulation.thickness > 0 ? fSettings.insulation.thickness : 0;
    // Half the outer size plus the insulation: a width of 200 with 20 of insulation gives 120. A
    // negative or zero thickness adds nothing.
    const double a = insulation + fSettings.startDimension.width.outer / 2;
    const double b = insulation + fSettings.startDimension.height.outer / 2;
    const InternalIndex drawingClass = fDrawingClass.GetClassIndex();
    size_t sections = 0;
    for (size_t k = 0; k < points.size(); ++k) {
        // The last section looks along the line from the path's second-to-last vertex, the first
        // one towards the path's second vertex, and the others towards the next sample. The last
        // case is tested first, so a single point does not read past the end of the list.
        VWPoint3D direction = k + 1 == points.size() ? points[k] - f3DPath.GetVertexAt(count - 2)
                              : k == 0               ? f3DPath.GetVertexAt(1) - points[0]
                                                     : points[k + 1] - points[k];
        direction.Normalize();
        double halfWidth = a, halfHeight = b;
        // Alternation follows the point index, so a skipped section does not shift the pattern.
        // With a half width of 120 and a depth of -25, sections 0, 2 and 4 get 120 and sections 1
        // and 3 get 95.
        if (k % 2 == 1) {
            // A depth that would use up the whole half size is not applied: 20 with -25 stays 20.
            // Width and height are decided separately, so one may change while the other keeps its
            // size.
            if (!VWFC::Math::MathUtils::LEish(a + fSegmentDepth, 0, kMinimumHalfSize))
                halfWidth = a + fSegmentDepth;
            if (!VWFC::Math::MathUtils::LEish(b + fSegmentDepth, 0, kMinimumHalfSize))
                halfHeight = b + fSegmentDepth;
        }
        const MCObjectHandle section = SectionProfile(halfWidth, halfHeight);
        if (!section)
            continue;
        const glm::dmat3 orientation = SectionOrientation(direction);
        if (!IsFinite(orientation)) {
            // The section exists in the document by now and has no place in the group yet, so
            // skipping it means deleting it.
            gSDK->DeleteObject(section);
            continue;
        }
        VWFC::Math::VWTransformMatrix placement = Converttmat3x3ToTransformMatrix(orientation);
        // The profile is centred on the origin, so the offset puts its centre exactly on the path
        // point.
        placement.SetOffset(points[k]);
        gSDK->TransformObject(section, placement);
        gSDK->SetObjectClass(section, drawingClass);
        gSDK->ResetObject(section);
        gSDK->AddObjectToContainer(section, group);
        ++sections;
    }
    if (sections == 0) {
        // Leaves no empty group behind in the object when every section was skipped.
        gSDK->DeleteObject(group);
        return;
    }
    const MCObjectHandle loft = gSDK->CreateLoftSurfaces(group, fLoftRule, false, false);
    if (!loft)
        return;
    // The sections are given up once the loft exists; until then they are the input it is made
    // from.
    gSDK->DeleteObject(group);
    gSDK->AddObjectToContainer(loft, fObject);
    gSDK->SetObjectClass(loft, drawingClass);
}

} // namespace VWFC::VWObjects

#include "components/VWInsulationObj.h"

#include "components/ElbowCurve.h"
#include "definitions/Insulation.h"
#include "definitions/Lining.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "services/UtilityContents.h"
#include "services/UtilityPaths.h"

#include <algorithm>
#include <string>
#include <utility>

using namespace VWFC::Math;

namespace VWFC::VWObjects {

namespace {

constexpr const char* kLiningName = "QV_Lining";
constexpr const char* kInsulationName = "QV_Insulation";
constexpr double kLevelTolerance = 0.01;

// The sizes of one end from the stored width and height. Insulation wraps the size, lining lines it; a
// lining thicker than half the size leaves no inner size (a solid body) rather than a negative one.
void SetSizes(sMEPDimension& dimension, double width, double height, double thickness, bool lining) {
    const auto set = [&](sMEPSize& size, double stored) {
        if (lining) {
            size.outer = stored;
            size.inner = std::max(0.0, stored - 2 * thickness);
        } else {
            size.inner = stored;
            size.outer = stored + 2 * thickness;
        }
    };
    set(dimension.width, width);
    set(dimension.height, height);
}

// The outline of a section that is set upright square to the path: width and height exchanged for angular
// shapes, as for the path object's lofts, so that the width lies level across a level run.
sMEPDimension UprightSection(sMEPDimension dimension) {
    if (dimension.shape == MEP::kRectangular || dimension.shape == MEP::kOval)
        std::swap(dimension.width, dimension.height);
    return dimension;
}

// The component has a cross-section to wrap or line: its width and, unless it is round, its height.
bool HasSection(const sMEPDimension& dimension, bool lining) {
    const auto component = [lining](const sMEPSize& size) { return lining ? size.outer : size.inner; };
    return component(dimension.width) > 0 &&
           (dimension.shape == MEP::kRound || component(dimension.height) > 0);
}

bool HasLength(const VWPolygon3D& path) {
    for (size_t i = 1; i < path.GetVertexCount(); ++i)
        if (!path.GetVertexAt(i).Equal(path.GetVertexAt(0), kLevelTolerance))
            return true;
    return false;
}

} // namespace

VWInsulationObj::VWInsulationObj(MCObjectHandle object) : VWPathObj(object) {
    fInsulationData.materialId = GetParamLong("MaterialID");
    fInsulationData.thickness = GetParamReal("MaterialThickness");
    fInsulationData.isLining = GetParametricName().EqualNoCase(kLiningName);
    fInsulationData.discipline = GetParamString("MEPCategory").atoi();
    fInsulationData.isTransition = GetParamBool("IsTransition");
    // No component writes a negative count; it draws as a straight body.
    fInsulationData.numberOfSegments = uint64_t(std::max<int32_t>(0, GetParamLong("NumSegments")));
    fStartDimension.shape = MEP::eShape(GetParamString("Shape").atoi());
    SetSizes(fStartDimension, GetParamReal("Width"), GetParamReal("Height"), fInsulationData.thickness,
             fInsulationData.isLining);
    if (fInsulationData.isTransition) {
        fEndDimension.shape = MEP::eShape(GetParamString("EndShape").atoi());
        SetSizes(fEndDimension, GetParamReal("EndWidth"), GetParamReal("EndHeight"),
                 fInsulationData.thickness, fInsulationData.isLining);
    }
}

MCObjectHandle VWInsulationObj::CreateInsulationObj(MCObjectHandle path, MEP::eDiscipline discipline,
                                                    const sInsulationData& data) {
    if (!path || !(data.thickness > 0))
        return nullptr;
    const MCObjectHandle copy = gSDK->DuplicateObject(path);
    if (!copy)
        return nullptr;
    const MCObjectHandle object =
        gSDK->CreateCustomObjectPath(data.isLining ? kLiningName : kInsulationName, copy);
    if (!object) {
        gSDK->DeleteObject(copy);
        return nullptr;
    }
    if (!IsParametricObject(object))
        return object;
    VWParametricObj parametric(object);
    parametric.SetParamLong("MaterialID", data.materialId);
    parametric.SetParamBool("IsTransition", data.isTransition);
    parametric.SetParamReal("Width", data.width);
    parametric.SetParamReal("EndWidth", data.endWidth);
    parametric.SetParamReal("Height", data.height);
    parametric.SetParamReal("EndHeight", data.endHeight);
    parametric.SetParamReal("MaterialThickness", data.thickness);
    parametric.SetParamString("MEPCategory", TXString(std::to_string(int32_t(discipline))));
    parametric.SetParamString("Shape", TXString(std::to_string(data.shape)));
    parametric.SetParamString("EndShape", TXString(std::to_string(data.endShape)));
    parametric.SetParamLong("NumSegments", int32_t(std::min<uint64_t>(data.numberOfSegments, INT32_MAX)));
    parametric.ResetObject();
    return object;
}

int32_t VWInsulationObj::Recalculate() {
    // What the object drew before goes; its path stays.
    Utility::ClearParametricObjectContents(fObject, false, false);
    return DrawObject();
}

int32_t VWInsulationObj::DrawObject() {
    int32_t id = -1;
    TXString name;
    InternalIndex classIndex = -1;
    FindDefinition(id, name, classIndex);
    if (id != -1 && !name.IsEmpty())
        SetParamString("strMaterial", name);
    // Nothing to draw without a discipline, a material, a thickness, a section to wrap or a path with
    // length. A definition removed since the component was drawn still draws: the body then keeps the
    // class it is made in.
    if (fInsulationData.discipline == MEP::kDisciplineNone || fInsulationData.materialId == -1 ||
        !(fInsulationData.thickness > 0) || !HasSection(fStartDimension, fInsulationData.isLining) ||
        !HasLength(f3DPath))
        return 0;
    if (fInsulationData.isTransition)
        DrawTransition(classIndex);
    else if (fInsulationData.numberOfSegments < 2)
        DrawStraight(classIndex);
    else
        DrawSegmentedElbow(classIndex);
    return 0;
}

void VWInsulationObj::FindDefinition(int32_t& id, TXString& name, InternalIndex& classIndex) const {
    if (fInsulationData.materialId == -1)
        return;
    const auto discipline = MEP::eDiscipline(fInsulationData.discipline);
    const auto material = static_cast<unsigned long>(uint32_t(fInsulationData.materialId));
    if (fInsulationData.isLining) {
        const Definitions::sLining lining = Definitions::Lining::GetLining(discipline, material);
        id = lining.id;
        name = lining.name;
        classIndex = lining.classIndex;
    } else {
        const Definitions::sInsulation insulation = Definitions::Insulation::Get(discipline, material);
        id = insulation.id;
        name = insulation.name;
        classIndex = insulation.classIndex;
    }
}

void VWInsulationObj::DrawTransition(InternalIndex classIndex) {
    if (const MCObjectHandle loft = CreateLoftSurface(fStartDimension, fEndDimension, 0.0, VWPoint3D()))
        gSDK->SetObjectClass(loft, classIndex);
}

void VWInsulationObj::DrawStraight(InternalIndex classIndex) {
    const MCObjectHandle profile = CreateExtrudeShape(
        fStartDimension, true, false, MEP::Electrical::kCableTray, false, MEP::kComponentNone);
    if (!profile)
        return;
    gSDK->SetObjectClass(profile, classIndex);
    Utility::ExtrudeAlongPath(fObject, fPathHandle, profile);
    gSDK->DeleteObject(profile);
}

std::vector<double> VWInsulationObj::ElbowSampleValues(uint64_t segments) {
    const uint64_t n = std::clamp<uint64_t>(segments, 2, kMaxElbowSegments);
    if (n == 2)
        return {0, 0.5, 1};
    // The sections sit in the middle of each segment between the two end sections.
    std::vector<double> values{0};
    for (uint64_t k = 0; k < n; ++k)
        values.push_back(double(2 * k + 1) / double(2 * n));
    values.push_back(1);
    return values;
}

void VWInsulationObj::DrawSegmentedElbow(InternalIndex classIndex) {
    if (f3DPath.GetVertexCount() < 3)
        return;
    const VWPoint3D p0 = f3DPath.GetVertexAt(0);
    const VWPoint3D p1 = f3DPath.GetVertexAt(1);
    const VWPoint3D p2 = f3DPath.GetVertexAt(2);

    // The guide: a quarter-circle arc of degree 2 from p0 over the corner p1 to p2.
    const MCObjectHandle curve = gSDK->CreateNurbsCurve();
    if (!curve)
        return;
    std::vector<VWPoint3D> points;
    if (gSDK->AddNurbsPiece(curve, ElbowCurve::Piece(p0, p1, p2, true)))
        points = ElbowCurve::PointsAt(curve, ElbowSampleValues(fInsulationData.numberOfSegments));
    gSDK->DeleteObject(curve);

    const sMEPDimension outline = UprightSection(fStartDimension);
    ElbowCurve::LoftThroughOutlines(
        points, p0, p1, p2,
        [&] {
            return CreateExtrudeShape(outline, false, false, MEP::Electrical::kCableTray, false,
                                      MEP::kComponentNone);
        },
        classIndex);
}

} // namespace VWFC::VWObjects

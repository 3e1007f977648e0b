// Drawing a label: the symbol instance with its record filled, standing on top of the target, and the
// leader to it.

#include "annotation/VWMEPLabelObj.h"

#include "components/VWPathObj.h"
#include "definitions/DisciplineSettings.h"
#include "host/Filing.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "services/UtilityClasses.h"
#include "services/UtilityContents.h"
#include "services/UtilityLayers.h"
#include "services/UtilityResources.h"

#include <cmath>

namespace VWFC::VWObjects {

using VWFC::Math::VWPoint3D;
using VWFC::Math::VWTransformMatrix;

namespace {

constexpr const char* kSymbolFolder = "Zeruzid/MEP - Symbols/";

// An instance standing further than this from the label's plane is brought back onto it.
constexpr double kInstanceHeightTolerance = 1.0;

// The middle of a path object in its own coordinates: the centre of a polygon's vertices, the point halfway
// along a NURBS curve; the origin for no path or another kind.
VWPoint3D PathMiddle(MCObjectHandle path) {
    if (!path)
        return {};
    switch (gSDK->GetObjectType(path)) {
    case ObjectKinds::Polygon:
    case ObjectKinds::Polygon3D:
        return VWPathObj::ReadPath(path).GetCenter();
    case ObjectKinds::NurbsCurve: {
        WorldPt3 point;
        int32_t piece = 0;
        double parameter = 0;
        // When the host finds no point, the origin stands in for it, and TargetPointOf then gives
        // the target's insertion point.
        return gSDK->GetPointAndParameterOnNurbsCurveAtGivenLength(path, 0.5, point, piece, parameter)
                   ? VWPoint3D(point)
                   : VWPoint3D();
    }
    default:
        return {};
    }
}

} // namespace

int32_t VWMEPLabelObj::RecalculateObject() {
    // What the previous regeneration drew goes first: every part of a label is drawn anew.
    Utility::ClearParametricObjectContents(fObject, false, false);
    // A target that is gone or is no plug-in object ends the drawing here: the label keeps its
    // height and its class, and no symbol or leader is drawn.
    if (!IsParametricObject(fTarget)) {
        DrawUnreferenced();
        return 0;
    }
    StandOnTarget();
    Utility::ForceClass(fObject, GetParamString("Class"), false);
    // PlaceSymbol may answer null, which FillRecord accepts, so a failed placement leaves a label
    // with its leader alone. The notice below appears only when the definition itself is not
    // found.
    if (const MCObjectHandle definition = LabelSymbol())
        FillRecord(PlaceSymbol(definition));
    else
        gSDK->CreateTextBlock("NO LABEL ASSIGNED", {0, 0});
    DrawLeader();
    return 0;
}

void VWMEPLabelObj::DrawUnreferenced() {
    // This locus at the label's own origin makes DrawnTargetPoint answer the insertion point for
    // an unreferenced label.
    gSDK->CreateLocus({0, 0});
    gSDK->CreateTextBlock("UNREFERENCED", {0, 0});
}

// The label's insertion point takes the height of the top of the target above the target's layer.
void VWMEPLabelObj::StandOnTarget() {
    const WorldCube cube = gSDK->GetObjectCube(fTarget);
    bool onActiveLayer = false;
    // A top at 3200 over a layer at elevation 3000 gives a height of 200. An empty cube counts as
    // a top at 0, which over the same layer gives -3000.
    const double height =
        (cube.IsEmpty() ? 0 : cube.upper.z) - Utility::GetLayerElevation(fTarget, onActiveLayer);
    VWTransformMatrix matrix = GetTransformMatrix();
    // The offset is read, changed in z and put back, so the label's position in plan and its
    // rotation survive the move.
    VWPoint3D offset = matrix.GetOffset();
    offset.z = height;
    matrix.SetOffset(offset);
    SetObjectMatrix(matrix);
}

MCObjectHandle VWMEPLabelObj::LabelSymbol() const {
    // Only the default symbol is worth an import; another name the drawing lacks goes straight to
    // the lookup below and gives null. That lookup is repeated because the import may have added
    // the definition, and it alone decides the answer.
    if (!Utility::SymbolDefinitionNamed(fLabelSymbol) && fLabelSymbol == kDefaultSymbol)
        Utility::ImportResourceFromFolder(kResourceType_SymbolDefinition,
                                          VazavaZerev::Filing::eFolderSpecifier_PluginContent, kSymbolFolder,
                                          fLabelSymbol);
    return Utility::SymbolDefinitionNamed(fLabelSymbol);
}

MCObjectHandle VWMEPLabelObj::PlaceSymbol(MCObjectHandle definition) const {
    const MCObjectHandle instance = gSDK->PlaceSymbol(definition, {0, 0}, 0);
    if (!instance)
        return nullptr;
    // In the symmetric mode ReadScale has already made the three factors equal, so they can be
    // passed on as they are.
    Utility::ScaleSymbolInstance(instance, fSymbolScaleMode, fSymbolScale[0], fSymbolScale[1],
                                 fSymbolScale[2]);
    gSDK->SetObjectVariable(instance, kObjectVariable_1160, TVariableBlock(false));
    return instance;
}

void VWMEPLabelObj::FillRecord(MCObjectHandle instance) const {
    if (!instance)
        return;
    // An instance without the record gets no texts, but it is still levelled, put into the label
    // and reset by the steps below.
    if (const MCObjectHandle record = gSDK->GetRecordByName(instance, kFieldsFormat)) {
        const VWFC::Definitions::DisciplineSettings settings;
        if (const VWFC::Definitions::MEPSettings* own = settings.For(fDiscipline))
            for (const auto& [field, text] : GetFieldTexts(*own))
                if (const int16_t index = gSDK->GetFieldIndex(record, field); index >= 0)
                    gSDK->SetFieldValue(record, index, text);
    }
    TransformMatrix placed;
    // The distance counts above and below the plane: an instance at 0.6 stays where it is, one at
    // -1.5 is set to 0 with its x and y kept.
    if (gSDK->GetEntityMatrix(instance, placed) && std::abs(placed.offset.z) > kInstanceHeightTolerance) {
        VWTransformMatrix matrix(placed);
        VWPoint3D offset = matrix.GetOffset();
        offset.z = 0;
        matrix.SetOffset(offset);
        gSDK->SetEntityMatrix(instance, matrix);
    }
    if (gSDK->ParentObject(instance) != fObject)
        gSDK->AddObjectToContainer(instance, fObject);
    // The reset follows the field texts and the matrix, so that the instance is regenerated from
    // its final values.
    gSDK->ResetObject(instance);
}

VWPoint3D VWMEPLabelObj::GetTargetPoint() const {
    return fTarget ? TargetPointOf(fTarget) : VWPoint3D();
}

VWPoint3D VWMEPLabelObj::TargetPointOf(MCObjectHandle target) {
    const VWPoint3D anchor = PathMiddle(gSDK->GetCustomObjectPath(target));
    // The target's own matrix has to be applied before its holder's, because it places the target
    // within that holder. Without rotation, a path middle at (50, 0) in a target at (100, 20)
    // gives (150, 20), and a plug-in holder at (1000, 0) makes it (1150, 20). One holder is taken
    // into account, not a chain of them.
    VWPoint3D point = VWObject(target).GetTransformMatrix().PointTransform(anchor);
    const MCObjectHandle parent = gSDK->ParentObject(target);
    if (IsParametricObject(parent))
        point = VWObject(parent).GetTransformMatrix().PointTransform(point);
    return point;
}

VWPoint3D VWMEPLabelObj::DrawnTargetPoint(MCObjectHandle label) {
    const VWPoint3D origin = VWObject(label).GetTransformMatrix().GetOffset();
    VWPoint3D point(origin.x, origin.y, 0);
    // The first 2D locus among the label's direct members decides. The walk does not enter the
    // symbol instance, so loci inside the symbol cannot be mistaken for the leader's end.
    for (MCObjectHandle member = gSDK->FirstMemberObj(label); member; member = gSDK->NextObject(member)) {
        if (gSDK->GetObjectType(member) != ObjectKinds::Locus2D)
            continue;
        const WorldRect end = gSDK->GetObjectBounds(member);
        return point + VWPoint3D(end.left, end.top, 0);
    }
    return point;
}

void VWMEPLabelObj::DrawLeader() const {
    const VWPoint3D leader = GetTargetPoint() - GetTransformMatrix().GetOffset();
    if (fShowLeader)
        gSDK->CreateLine({0, 0}, {leader.x, leader.y});
    // The locus is set even when the line is switched off, because DrawnTargetPoint reads the
    // leader's end from it. For a label at (100, 50) and a target point at (130, 90) it stands at
    // (30, 40), and adding the insertion point gives (130, 90) again.
    if (leader.x != 0 || leader.y != 0)
        gSDK->CreateLocus({leader.x, leader.y});
}

} // namespace VWFC::VWObjects

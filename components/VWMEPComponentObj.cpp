// The component wrapper's life: reading the parameters, working out the sizes from the material and the
// recalculation of the object.

#include "components/VWMEPComponentObj.h"

#include "annotation/VWMEPLabelObj.h"
#include "components/MEPComponentDrawing.h"
#include "components/PathObjectSizing.h"
#include "definitions/Families.h"
#include "definitions/FamilyTypes.h"
#include "definitions/Insulation.h"
#include "definitions/Lining.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "services/UtilityClasses.h"
#include "services/UtilityContents.h"
#include "services/UtilityIdentity.h"
#include "services/UtilityRecords.h"

#include <algorithm>

namespace VWFC::VWObjects {

namespace {

using namespace VWFC::Definitions;

// Sets the parameter to -1 when the wrapper dropped the definition the parameter still names.
void ClearStaleId(VWParametricObj& object, int32_t id, const TXString& parameter) {
    // The second test spares a write when the parameter is -1 already. Example: the parameter says
    // 7 but definition 7 is gone, so the constructor set the id to -1 and the parameter becomes -1
    // here.
    if (id == -1 && object.GetParamLong(parameter) != -1)
        object.SetParamLong(parameter, -1);
}

} // namespace

VWMEPComponentObj::VWMEPComponentObj(MCObjectHandle object) : VWPathObj(object) {
    Constructor();
}

VWMEPComponentObj::VWMEPComponentObj(MCObjectHandle object, const std::vector<sMEPMaterial>& materials)
    : VWPathObj(object), fMaterials(materials) {
    // Constructor clears fMaterialsLoaded, so SetMaterials has to follow it; in the other order
    // the sizes would count as not loaded and RecalculateObject would stop early.
    Constructor();
    SetMaterials(materials);
}

VWMEPComponentObj::~VWMEPComponentObj() = default;

// Reads the parameters into fSettings and writes nothing to the object. The sizes are still
// missing afterwards: they need a material list and are worked out by CalculateDimensions once
// SetMaterials is called.
void VWMEPComponentObj::Constructor() {
    fDiscipline = MEP::kDisciplineNone;
    fSettings.componentType = MEP::kComponentNone;
    GetComponentType(fObject, fDiscipline, fSettings.componentType);
    if (fDiscipline == MEP::kElectrical) {
        fCableCarrierSettings.Get(this);
        fCableCarrierSettingsRead = true;
    }
    if (std::unique_ptr<MEPSettings> settings = MakeDisciplineSettings(fDiscipline))
        fDisciplineSettings = std::move(settings);
    // A shape of -1 means "none stated". The start shape is overwritten below, while the end shape
    // keeps -1 for every kind but a transition.
    fSettings.startDimension.shape = MEP::eShape(-1);
    fSettings.endDimension.shape = MEP::eShape(-1);
    fMaterialsLoaded = false;

    const bool piping = fDiscipline == MEP::kPiping;
    const bool electrical = fDiscipline == MEP::kElectrical;
    if (!piping)
        fSettings.profileRotation = GetParamReal("ProfileRotation");
    fSettings.startDimension.shape = MEP::eShape(GetParamLong("Shape"));
    if (fSettings.componentType == MEP::kTransition)
        fSettings.endDimension.shape = MEP::eShape(GetParamLong("EndShape"));
    fSettings.familyType = GetParamString("FamilyType");
    fSettings.family = GetParamString("Family");
    // Electrical components are not asked for insulation or lining parameters; their data keeps
    // the values it was made with.
    if (!electrical) {
        fSettings.insulation.materialId = GetParamLong("InsulationID");
        fSettings.insulation.thickness = GetParamReal("InsulationThickness");
        fSettings.insulation.isLining = false;
        fSettings.lining.materialId = GetParamLong("LiningID");
        fSettings.lining.thickness = GetParamReal("LiningThickness");
        fSettings.lining.isLining = true;
    }
    // Has to follow the reading of both shapes, since the insulation and lining take copies of
    // them.
    for (sInsulationData* data : {&fSettings.insulation, &fSettings.lining}) {
        data->shape = fSettings.startDimension.shape;
        data->endShape = fSettings.endDimension.shape;
    }
    fSettings.material = GetParamString("Material");
    fSettings.width = GetParamString("Width");
    if (!piping)
        fSettings.height = GetParamString("Height");
    if (fDisciplineSettings)
        fSettings.size = SizeText(fSettings.startDimension.shape, fSettings.width, fSettings.height);
    fSettings.display = GetParamLong("Display");
    if (!electrical)
        fSettings.showDirection = GetParamBool("ShowDirection");
    // The length is measured along the path; the "Length" parameter is not read here but written
    // from this value by RecalculateObject.
    fSettings.length = f3DPath.GetPerim();

    // A lining whose definition is missing or has no name counts as no lining. Only the wrapper's
    // id is changed here; the parameter follows in RecalculateObject, so merely reading a
    // component does not alter it.
    if (fSettings.lining.materialId != -1) {
        const sLining lining = Lining::GetLining(fDiscipline, fSettings.lining.materialId);
        if (lining.id == -1 || lining.name.IsEmpty())
            fSettings.lining.materialId = -1;
        else
            fSettings.lining.roughness = lining.roughness;
    }
    if (fSettings.insulation.materialId != -1) {
        const sInsulation insulation = Insulation::Get(fDiscipline, fSettings.insulation.materialId);
        if (insulation.id == -1 || insulation.name.IsEmpty())
            fSettings.insulation.materialId = -1;
    }
    // Kept apart from fSettings until CalculateDimensions, which copies them there just before it
    // applies the thickness ranges.
    fInsulationByRange = GetParamBool("InsulationThicknessByRange");
    fLiningByRange = GetParamBool("LiningThicknessByRange");
}

TXString VWMEPComponentObj::SizeText(MEP::eShape shape, const TXString& width, const TXString& height) const {
    return fDisciplineSettings ? DecoratedSize(*fDisciplineSettings, fDiscipline, shape, width, height)
                               : TXString();
}

void VWMEPComponentObj::SetMaterials(const std::vector<sMEPMaterial>& materials) {
    // A caller may pass the wrapper's own list to have the sizes worked out again; it is then not
    // copied onto itself.
    if (&materials != &fMaterials)
        fMaterials = materials;
    fMaterialsLoaded = true;
    CalculateDimensions();
}

// Looks up the width and height texts in the material's sizes and derives what depends on them.
// Does nothing before materials are set. Of the two dimensions only the start is filled here.
void VWMEPComponentObj::CalculateDimensions() {
    if (!fMaterialsLoaded)
        return;
    const sMEPMaterial material = FindMaterialByName(fMaterials, fSettings.material);
    fSettings.materialRoughness = material.roughness;
    sMEPDimension& start = fSettings.startDimension;
    start.width = FindMaterialSize(material.sizes, fSettings.width, true);
    start.height = FindMaterialSize(material.sizes, fSettings.height, false);
    // Insulation lies around the component and so starts from its outer size; lining lies inside
    // and starts from its inner size.
    fSettings.insulation.width = start.width.outer;
    fSettings.insulation.height = start.height.outer;
    fSettings.lining.width = start.width.inner;
    fSettings.lining.height = start.height.inner;
    fSettings.insulation.thicknessByRange = fInsulationByRange;
    fSettings.lining.thicknessByRange = fLiningByRange;
    // The range goes by the width alone, outer for insulation and inner for lining, so it can be
    // applied only after the sizes above are found.
    ApplyThicknessRange(*this, fDiscipline, fSettings.insulation, start.width.outer, "InsulationThickness");
    ApplyThicknessRange(*this, fDiscipline, fSettings.lining, start.width.inner, "LiningThickness");
}

// Brings the object up to date in a fixed order: class, record and stale ids first, then names,
// control points and calculation, then the drawing. With redraw false the parameters are still
// renewed but the drawn contents stay.
int32_t VWMEPComponentObj::RecalculateObject(bool redraw) {
    Utility::GetUID(fObject);
    const TXString className = GetParamString("Class");
    if (!className.IsEmpty()) {
        // A class name that is not found leaves the object in the class it has.
        fSettings.classObj = VWClass::Find(className);
        if (fSettings.classObj.IsValidClass())
            Utility::ForceClass(fObject, className, false);
    }
    if (fDisciplineSettings)
        Utility::ForceRecord(fObject, fDisciplineSettings->AttachedRecord);
    ClearStaleId(*this, fSettings.lining.materialId, "LiningID");
    ClearStaleId(*this, fSettings.insulation.materialId, "InsulationID");

    // Without materials there are no sizes, and without two vertices there is no run. Leaving
    // here, before the contents are cleared, keeps what was drawn earlier; the class, record and
    // id steps above have been done all the same.
    if (!fMaterialsLoaded || f3DPath.GetVertexCount() < 2)
        return 0;
    const int32_t familyTypeId = fSettings.familyType.atoi();
    const int32_t family = fSettings.family.atoi();
    fDrawingClass = fSettings.classObj;
    const Definitions::sFamilyType familyType =
        Definitions::FamilyTypes::Get(fDiscipline, family, familyTypeId);
    fFamilyName = Definitions::Families::GetName(fDiscipline, family);
    SetParamString("strFamily", fFamilyName);
    fFamilyTypeName = familyType.name;
    SetParamString("strFamilyType", fFamilyTypeName);
    // A valid class of the family type takes precedence over the component's own class for the
    // drawn parts; the object itself stays in its own class.
    if (VWClass::IsValidClassIndex(familyType.classIndex))
        fDrawingClass = VWClass(familyType.classIndex);
    HandleControlPoints();
    Calculate();
    int32_t result = 0;
    if (redraw) {
        // The old contents are removed only now, right before the new drawing, so the calculation
        // above runs while they are still there.
        Utility::ClearParametricObjectContents(fObject, false, false);
        result = ReDrawObject();
    }
    ResetLabel();
    SetParamReal("Length", fSettings.length);
    SetParamString("Size", fSettings.size);
    WritePathConstraints(fSettings.length);
    return result;
}

// The base draws nothing; its 0 becomes the result of RecalculateObject.
int32_t VWMEPComponentObj::ReDrawObject() {
    return 0;
}

// The label is a separate object, so regenerating the component does not renew it by itself. A
// component without a label is passed over.
void VWMEPComponentObj::ResetLabel() {
    if (const MCObjectHandle label = VWMEPLabelObj::CompanionOf(GetThisObject()))
        gSDK->ResetObject(label);
}

} // namespace VWFC::VWObjects

// The placeholder wrapper's life: telling placeholders apart, making and finding them, reading the
// parameters of the light and the full form and loading the sizes from the discipline's materials.

#include "placeholders/VWMEPPlaceholderObj.h"

#include "components/ConnectionSpots.h"
#include "components/DisciplineObjectTypes.h"
#include "components/PathObjectSizing.h"
#include "definitions/DefinitionsIdentifiers.h"
#include "definitions/Insulation.h"
#include "definitions/Lining.h"
#include "definitions/MEPMaterialSupport.h"
#include "host/CGenericParamProvider.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "services/UtilityClasses.h"
#include "services/UtilityRecords.h"

namespace VWFC::VWObjects {

namespace {

using namespace VWFC::Definitions;

// Passed as a callback to DisciplineObjectType, AllOfDiscipline and OfDisciplineNear, so that
// recognizing placeholders and searching for them go by the same type names.
TXString PlaceholderName(MEP::eDiscipline discipline) {
    return VWMEPPlaceholderObj::GetComponentName(discipline);
}

// Drops an insulation or lining that names no usable definition, in the wrapper and in the parameter.
void DropUnusable(VWParametricObj& object, sInsulationData& data, bool usable, const TXString& parameter) {
    // An id of -1 already means none, so the parameter is written only when a set id proves
    // unusable.
    if (data.materialId == -1 || usable)
        return;
    data.materialId = -1;
    object.SetParamLong(parameter, -1);
}

} // namespace

// A tenth of a millimetre, expressed in world coordinates.
const double VWMEPPlaceholderObj::kTolerance = kWorldCoordsPerMM * 0.1;

// Building the full form writes to the object: it can change its class, attach a record, and reset
// insulation and lining ids. The steps depend on each other, so their order matters.
VWMEPPlaceholderObj::VWMEPPlaceholderObj(MCObjectHandle object, bool light)
    : VWPathObj(object), fLight(light) {
    fInsulation.isLining = false;
    fLining.isLining = true;
    // The discipline must be known before the settings are made, the parameters are read and the
    // materials are looked up.
    GetType(fObject, fDiscipline, fComponentType);
    // A virtual call from a constructor runs this class's version, so an override in a derived
    // class takes no part here; the same holds for LoadDimensions below.
    DefineConnectionSpots();
    if (!fLight) {
        // Only regeneration draws with the discipline's settings; a light wrapper is made for every
        // candidate of a search and must not read them.
        fSettings = MakeDisciplineSettings(fDiscipline);
        // An empty name, or one that yields no valid class, leaves the object in the class it has.
        const TXString className = GetParamString("Class");
        if (!className.IsEmpty()) {
            fObjectClass = VWClass::Find(className);
            if (fObjectClass.IsValidClass())
                Utility::ForceClass(fObject, className, false);
        }
    }
    fDisplay = GetParamLong("Display");
    fShowDirection = GetParamBool("ShowDirection");
    fReversed = GetParamBool("__DirectionIsReversed");
    fLength = f3DPath.GetPerim();
    fFamilyType = GetParamString("FamilyType");
    fFamily = GetParamString("Family");
    if (!fLight)
        ReadFullParameters();
    // Follows ReadFullParameters because the thickness ranges need the insulation and lining data
    // read there, and precedes BuildSizeText, which needs the shape and the nominal sizes.
    LoadDimensions();
    if (!fLight && fSettings)
        BuildSizeText();
}

VWMEPPlaceholderObj::~VWMEPPlaceholderObj() = default;

void VWMEPPlaceholderObj::ReadFullParameters() {
    fInsulation.thicknessByRange = GetParamBool("InsulationThicknessByRange");
    fLining.thicknessByRange = GetParamBool("LiningThicknessByRange");
    // Electrical placeholders read only the two range flags above; their insulation and lining ids
    // and thicknesses keep their initial values.
    if (fDiscipline != MEP::kElectrical) {
        fInsulation.materialId = GetParamLong("InsulationID");
        fInsulation.thickness = GetParamReal("InsulationThickness");
        fLining.materialId = GetParamLong("LiningID");
        fLining.thickness = GetParamReal("LiningThickness");
        if (fInsulation.materialId != -1) {
            const sInsulation insulation = Insulation::Get(fDiscipline, fInsulation.materialId);
            // A definition counts as usable only with a valid id and a name. Otherwise the stored
            // parameter is reset too, so the next wrapper does not look up the same id again.
            DropUnusable(*this, fInsulation, insulation.id != -1 && !insulation.name.IsEmpty(),
                         "InsulationID");
        }
        if (fLining.materialId != -1) {
            const sLining lining = Lining::GetLining(fDiscipline, fLining.materialId);
            DropUnusable(*this, fLining, lining.id != -1 && !lining.name.IsEmpty(), "LiningID");
            // Tested again because DropUnusable may just have reset the id; a dropped lining must
            // not pass on its roughness.
            if (fLining.materialId != -1)
                fLining.roughness = lining.roughness;
        }
    }
    // The record's name comes from the settings, so the constructor must make them before this
    // method runs.
    if (fSettings)
        Utility::ForceRecord(fObject, fSettings->AttachedRecord);
}

// Dereferences fSettings without a check, so it may be called only when settings exist, as the
// constructor makes sure.
void VWMEPPlaceholderObj::BuildSizeText() {
    fSizeText = DecoratedSize(*fSettings, fDiscipline, fDimension.shape, fDimension.width.nominal,
                              fDimension.height.nominal);
}

void VWMEPPlaceholderObj::LoadDimensions() {
    if (fLight)
        return;
    fDimension.shape = MEP::eShape(GetParamLong("Shape"));
    fMaterial = GetParamString("Material");
    fDimension.width.nominal = GetParamString("Width");
    // A pipe is described by its width parameter alone, so no height text is read for it.
    if (fDiscipline != MEP::kPiping)
        fDimension.height.nominal = GetParamString("Height");

    VCOMPtr<VazavaZerev::Objects::IMEPMaterialSupport> service(Zeruzid::IID_IMEPMaterialSupport);
    std::vector<sMEPMaterial>* materials = service ? service->LinkMaterials(fDiscipline) : nullptr;
    const sMEPMaterial* material = sMEPMaterial::GetMaterial(materials, fMaterial);
    // With no matching material, the nominal texts read above stay as the only size data, the
    // roughness keeps its value and the thickness ranges are not applied.
    if (!material)
        return;
    fRoughness = material->roughness;
    // The result replaces the whole size, including the nominal text used for the search, so the
    // nominal texts must be read from the parameters before this point.
    fDimension.width = FindMaterialSize(material->sizes, fDimension.width.nominal, true);
    fDimension.height = FindMaterialSize(material->sizes, fDimension.height.nominal, false);
    // Runs after the sizes are looked up, because insulation goes by the outer width and lining by
    // the inner width, and both come from the material.
    ApplyThicknessRange(*this, fDiscipline, fInsulation, fDimension.width.outer, "InsulationThickness");
    ApplyThicknessRange(*this, fDiscipline, fLining, fDimension.width.inner, "LiningThickness");
}

void VWMEPPlaceholderObj::DefineConnectionSpots() {
    fConnectionSpots = ConnectionSpots::PathEndSpots(f3DPath, fObject);
}

void VWMEPPlaceholderObj::RedefineConnectionSpots() {
    // The spots are computed from f3DPath, so without reloading it first they would stay at the
    // ends of the path as it was before a change.
    _LoadPathInfo();
    DefineConnectionSpots();
}

bool VWMEPPlaceholderObj::GetDimensions(sMEPDimension& dimension) const {
    // Copied in either form. A light wrapper never loads its sizes, so the caller must check the
    // result before using them; a full wrapper answers true even when its material was not found.
    dimension = fDimension;
    return !fLight;
}

bool VWMEPPlaceholderObj::GetThicknessByRange(bool lining) const {
    return lining ? fLining.thicknessByRange : fInsulation.thicknessByRange;
}

bool VWMEPPlaceholderObj::GetFamily(sFamily& family) const {
    family = Families::Get(fDiscipline, fFamily.atoi());
    return true;
}

bool VWMEPPlaceholderObj::GetFamilyType(sFamilyType& familyType) const {
    // The output is filled before the test, so on false the caller still holds whatever the lookup
    // gave.
    familyType = FamilyTypes::Get(fDiscipline, fFamily.atoi(), fFamilyType.atoi());
    return familyType.IsInUse();
}

void VWMEPPlaceholderObj::SetReverseDirection() {
    // The member and the parameter change together, so that IsReversed agrees with what the next
    // wrapper reads from the object.
    fReversed = !fReversed;
    SetParamBool("__DirectionIsReversed", fReversed);
}

bool VWMEPPlaceholderObj::GetType(MCObjectHandle object, MEP::eDiscipline& discipline,
                                  MEP::eComponentType& componentType) {
    return DisciplineObjectType(object, PlaceholderName, discipline, componentType);
}

bool VWMEPPlaceholderObj::IsPlaceholder(MCObjectHandle object) {
    MEP::eDiscipline discipline = MEP::kDisciplineNone;
    MEP::eComponentType componentType = MEP::kComponentNone;
    return GetType(object, discipline, componentType);
}

VWMEPPlaceholderObj* VWMEPPlaceholderObj::NEW_GetMEPPlaceholderPointer(MCObjectHandle object,
                                                                       MEP::eDiscipline& discipline,
                                                                       MEP::eComponentType& componentType,
                                                                       bool light) {
    // The handle is tested before GetType sees it. The constructor determines the type once more
    // for its own fields; the values found here serve the caller.
    if (!object || !GetType(object, discipline, componentType))
        return nullptr;
    return new VWMEPPlaceholderObj(object, light);
}

MCObjectHandle VWMEPPlaceholderObj::Create(MCObjectHandle path, MEP::eDiscipline discipline) {
    const TXString universalName = GetComponentName(discipline);
    // GetComponentName gives an empty name for anything but piping, ducting and electrical, so
    // this also refuses discipline 0.
    if (!path || universalName.IsEmpty())
        return nullptr;
    const MCObjectHandle object = gSDK->CreateCustomObjectPath(universalName, path);
    // A light wrapper is enough to write one parameter and avoids the class, record and material
    // work of the full form. The check keeps a failed creation from being wrapped.
    if (VWParametricObj::IsParametricObject(object))
        VWMEPPlaceholderObj(object, true)
            .SetParamString("ComponentType", TXString::ToStringInt(MEP::kPlaceholder));
    return object;
}

std::vector<MCObjectHandle> VWMEPPlaceholderObj::GetAll(MEP::eDiscipline discipline, int16_t traversal) {
    return AllOfDiscipline(discipline, PlaceholderName, traversal);
}

std::vector<MCObjectHandle> VWMEPPlaceholderObj::GetNear(MEP::eDiscipline discipline, int16_t traversal,
                                                         const std::vector<Math::VWPoint3D>& points,
                                                         double margin) {
    return OfDisciplineNear(discipline, PlaceholderName, traversal, points, margin);
}

// These names are also the record names in PlaceholderToolDefs.cpp, and GetType and the searches
// rely on them, so a change in one place must be made in the other.
TXString VWMEPPlaceholderObj::GetComponentName(MEP::eDiscipline discipline) {
    switch (discipline) {
    case MEP::kPiping:
        return "QV_PipePlaceholder";
    case MEP::kDucting:
        return "QV_DuctPlaceholder";
    case MEP::kElectrical:
        return "QV_CablecarrierPlaceholder";
    default:
        return {};
    }
}

// Must stay the same as the tool names that the constructors in PlaceholderToolDefs.cpp pass on.
TXString VWMEPPlaceholderObj::GetToolName(MEP::eDiscipline discipline) {
    switch (discipline) {
    case MEP::kPiping:
        return "qf_PipePlaceholder Tool";
    case MEP::kDucting:
        return "qf_DuctPlaceholder Tool";
    case MEP::kElectrical:
        return "qf_CableCarrierPlaceholder Tool";
    default:
        return {};
    }
}

void VWMEPPlaceholderObj::GetDimensions(MCObjectHandle object, TXString& material, MEP::eShape& shape,
                                        TXString& width, TXString& height) {
    MEP::eDiscipline discipline = MEP::kDisciplineNone;
    MEP::eComponentType componentType = MEP::kComponentNone;
    // For anything that is not a placeholder the four outputs stay untouched, so the caller should
    // give them initial values.
    if (!GetType(object, discipline, componentType))
        return;
    // Reads the parameters directly instead of through a wrapper, so a type's default record can
    // be read as well and nothing on the object is changed.
    const VWFC::Tools::CGenericParamProvider parameters(object);
    material = parameters.GetParamString("Material");
    // The shape is kept as the text of its enum number: "2" becomes MEP::eShape(2). SetDimensions
    // writes it back in the same form.
    shape = MEP::eShape(parameters.GetParamString("Shape").atoi());
    width = parameters.GetParamString("Width");
    height = parameters.GetParamString("Height");
}

void VWMEPPlaceholderObj::SetDimensions(MCObjectHandle object, const TXString& material,
                                        const sMEPDimension& dimension) {
    MEP::eDiscipline discipline = MEP::kDisciplineNone;
    MEP::eComponentType componentType = MEP::kComponentNone;
    if (!GetType(object, discipline, componentType))
        return;
    VWFC::Tools::CGenericParamProvider parameters(object);
    parameters.SetParamString("Material", material);
    // Only the nominal texts are stored; the inner and outer sizes are looked up again from the
    // material by the next full wrapper.
    parameters.SetParamString("Width", dimension.width.nominal);
    parameters.SetParamString("Height", dimension.height.nominal);
    parameters.SetParamString("Shape", TXString::ToStringInt(dimension.shape));
}

} // namespace VWFC::VWObjects

/*
 * Reads a void's parameters into an sVoid and keeps its derived values up to date. The constructor
 * fills fInfo once and the other methods work on that snapshot, so a change has to be written both
 * to fInfo and to the object's parameters. Recalculate settles the number and the host, derives
 * the gross sizes from the net sizes and the clearances, draws the void, stores the sizes and maps
 * it to IFC.
 */
#include "voids/VWVoidObj.h"

#include "host/ISDK.h"
#include "host/SupportServices.h"
#include "host/VWDataSerializerSimple.h"
#include "host/VWViewportObj.h"
#include "host/VWWallObj.h"
#include "services/SearchObjects.h"
#include "services/UtilityIFC.h"
#include "services/UtilityReferenceNumbers.h"
#include "voids/VoidSizes.h"

namespace VWFC::VWObjects {

using VWFC::Definitions::CVoidSettings;
using VWFC::Definitions::sVoidSettings;
using VWFC::Tools::VWDataSerializerSimple;

namespace {

constexpr OSType kIdentifiersTag = MakeOSType("VWVI");
// The two values run in parallel: the same row of each makes up one identifier.
constexpr uint32_t kDocumentIdentifierValue = 0xFFFF0000;
constexpr uint32_t kNumberValue = 0xFFFF0001;
// Layers whose name holds this mark keep content referenced from elsewhere.
constexpr const char* kReferencedLayerMark = "NNA";
constexpr const char* kOpeningEntity = "IfcOpeningElement";

// The layer that holds the object itself; null for an object inside another, such as a void held by a wall.
MCObjectHandle LayerOf(MCObjectHandle object) {
    // Only the direct parent is looked at; the search does not climb from a wall to the wall's
    // layer.
    const MCObjectHandle parent = gSDK->ParentObject(object);
    return parent && gSDK->GetObjectType(parent) == ObjectKinds::Layer ? parent : nullptr;
}

std::vector<sVoidIdentifier> ReadIdentifiers(MCObjectHandle object) {
    std::vector<sVoidIdentifier> identifiers;
    VWDataSerializerSimple store(object, kIdentifiersTag);
    if (!store.Load())
        return identifiers;
    // Reading stops at the first row that lacks either half of its pair; the complete rows before
    // it are kept. An object with no stored data gives an empty list.
    for (uint32_t row = 0; store.HasValue(kDocumentIdentifierValue, row); ++row) {
        sVoidIdentifier identifier;
        if (!store.GetValueOutTXString(kDocumentIdentifierValue, row, identifier.documentIdentifier) ||
            !store.GetValueOutSint32(kNumberValue, row, identifier.number))
            break;
        identifiers.push_back(identifier);
    }
    return identifiers;
}

// On a layer, a void counts as referenced when its layer is marked; elsewhere when the host says so.
bool IsReferenced(MCObjectHandle object) {
    // For a void directly on a layer the name decides alone: without the mark it is not
    // referenced, and the host is not asked.
    if (const MCObjectHandle layer = LayerOf(object))
        return gSDK->GetObjectName(layer).Find(kReferencedLayerMark) != TXString::npos;
    return gSDK->IsReferencedContent(object) ||
           VWViewportObj::IsViewportGroupContainedObject(object, kViewportGroupType_Annotations);
}

} // namespace

VWVoidObj::VWVoidObj(MCObjectHandle object) : VWPathObj(object) {
    fInfo.object = object;
    fInfo.shape = GetParamString("Shape").atoi();
    fInfo.netWidth = GetParamReal("NetWidth");
    fInfo.netHeight = GetParamReal("NetHeight");
    fInfo.length = GetParamReal("Length");
    fInfo.grossWidth = GetParamReal("GrossWidth");
    fInfo.grossHeight = GetParamReal("GrossHeight");
    fInfo.id = GetParamLong("ID");
    fInfo.strId = GetParamString("strID");
    fInfo.documentIdentifier = GetParamString("__DocumentIdentifier");
    fInfo.className = GetParamString("Class");
    fInfo.host = GetParamLong("__Host");
    fInfo.collider = GetParamLong("__Source");
    fInfo.clipper = GetParamLong("__Clipper");
    fInfo.customSettings = GetParamBool("CustomSettings");
    fInfo.customDimensions = GetParamBool("CustomDimensions");
    fInfo.discipline = GetParamString("Discipline").atoi();
    fInfo.status = MEP::eStatus(GetParamString("Status").atoi());
    fInfo.prevStatus = MEP::eStatus(GetParamString("__PrevStatus").atoi());
    // The steps below examine the object itself and not its parameters, so a null handle stops
    // here with no layer, no identifiers and the referenced flag untouched.
    if (!object)
        return;
    fInfo.layer = LayerOf(object);
    fInfo.identifiers = ReadIdentifiers(object);
    fInfo.referenced = IsReferenced(object);
}

// A null handle asks for the document's settings, which apply unless the void has its own switched
// on.
sVoidSettings VWVoidObj::SettingsThatApply() const {
    return CVoidSettings::Get(fInfo.customSettings ? GetThisObject() : nullptr);
}

int32_t VWVoidObj::Recalculate() {
    // An ID of -1 counts as unset and is recovered from the text form: with strID "12" it becomes
    // 12. When strID is "-1" too, there is nothing to recover.
    if (fInfo.id == -1 && fInfo.strId != "-1") {
        fInfo.id = fInfo.strId.atoi();
        SetParamLong("ID", fInfo.id);
    }
    TakeWallAsHost();
    sVoidSettings settings = SettingsThatApply();
    // This changes a local copy, so the raised step is not written back to the void or the
    // document. It has to precede the clearances, which are taken from these settings.
    RaiseVoidRoundingStep(settings);
    const VoidSize gross = VoidGrossSize(fInfo.shape, {fInfo.netWidth, fInfo.netHeight},
                                         VoidClearancesOf(settings, fInfo.discipline));
    // GetProfile takes its width from fInfo, so the new gross sizes must be there before drawing.
    fInfo.grossWidth = gross.width;
    fInfo.grossHeight = gross.height;
    const int32_t result = DrawObject(&settings);
    SetParamReal("GrossWidth", fInfo.grossWidth);
    SetParamReal("GrossHeight", fInfo.grossHeight);
    MapIFC();
    return result;
}

// A void held by a wall has that wall as its parent, which overrides the stored host; a void
// standing elsewhere keeps the host it has. The parameter is written only when the number differs.
void VWVoidObj::TakeWallAsHost() {
    const MCObjectHandle parent = gSDK->ParentObject(GetThisObject());
    if (!VWWallObj::IsWallObject(parent))
        return;
    const int32_t wall = Utility::AssignOrGetRefNumber(parent);
    if (wall == fInfo.host)
        return;
    fInfo.host = wall;
    SetParamLong("__Host", wall);
}

// A pending or accepted void is an opening named by its number; a rejected one has no IFC entity.
void VWVoidObj::MapIFC() const {
    if (fInfo.status == MEP::kPending || fInfo.status == MEP::kAccepted) {
        Utility::SetIFCEntityMAP(GetThisObject(), kOpeningEntity, {{"Name", fInfo.strId}}, true);
        return;
    }
    VCOMPtr<VazavaZerev::IFCLib::IIFCSupport> ifc(IID_IFCSupport);
    if (!ifc)
        return;
    // Any status other than pending or accepted gets here, so a void that was an opening before
    // its rejection loses that entity.
    ifc->RemoveEntity(GetThisObject());
    ifc->PrepareObject(GetThisObject(), true);
}

// The profile is returned as a new object, or null without settings or for an unknown shape.
// Unlike in Recalculate, the rounding step is raised in the caller's own settings.
MCObjectHandle VWVoidObj::GetProfile(sVoidSettings* settings) {
    if (!settings)
        return nullptr;
    RaiseVoidRoundingStep(*settings);
    if (fInfo.shape != MEP::kRound && fInfo.shape != MEP::kRectangular && fInfo.shape != MEP::kOval)
        return nullptr;
    const VoidProfileBox box = VoidProfileBoxOf(fInfo.shape, fInfo.grossWidth, fInfo.netHeight,
                                                VoidClearancesOf(*settings, fInfo.discipline));
    const WorldPt topLeft{box.left, box.top};
    const WorldPt bottomRight{box.right, box.bottom};
    if (fInfo.shape == MEP::kRectangular)
        return gSDK->CreateRectangle(topLeft, bottomRight);
    return gSDK->CreateOval(topLeft, bottomRight);
}

std::vector<MCObjectHandle> VWVoidObj::GetAll(int16_t traversal) {
    return SearchObjects().Search(traversal, ObjectKinds::Parametric, kUniversalName);
}

// Appends to the list without clearing it, so a second call with the same vector adds the voids
// again. Each entry is a snapshot that does not follow later changes.
void VWVoidObj::GetAll(std::vector<sVoid>& voids, int16_t traversal) {
    for (MCObjectHandle object : GetAll(traversal))
        voids.push_back(VWVoidObj(object).GetInfo());
}

sVoid VWVoidObj::GetInfo() const {
    return fInfo;
}

// Leaves the gross sizes as they were until the next Recalculate. The shape is stored as the text
// of its number, the form the constructor reads back.
void VWVoidObj::SetDimensions(MEP::eShape shape, double width, double height) {
    fInfo.shape = shape;
    fInfo.netWidth = width;
    fInfo.netHeight = height;
    SetParamReal("NetWidth", width);
    SetParamReal("NetHeight", height);
    SetParamString("Shape", TXString::ToStringInt(shape));
}

} // namespace VWFC::VWObjects

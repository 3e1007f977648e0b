// Drawing a symbol object: its number, the records it takes from its reference symbol, the instance of
// that symbol, the label symbol with its record filled and its leader, and the computed parameters.

#include "symbols/VWSymbolObjectObj.h"

#include "definitions/RecordFormats.h"
#include "host/Filing.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWPolygon2DObj.h"
#include "host/VWRecordObj.h"
#include "host/VWTransformMatrix.h"
#include "services/UtilityClasses.h"
#include "services/UtilityNumbers.h"
#include "services/UtilityParameters.h"
#include "services/UtilityRecords.h"
#include "services/UtilityResources.h"
#include "symbols/SymbolObjectRecords.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace VWFC::VWObjects {

using VWFC::Definitions::RecordFormats;
using VWFC::Math::VWPoint2D;
using VWFC::Math::VWPoint3D;

namespace {

constexpr const char* kFieldsRecord = "SymbolObject_Fields";
constexpr const char* kLabelRecord = "SymbolObject_Label";
constexpr const char* kSymbolFolder = "Zeruzid/SymbolObject - Symbols/";

// Origin choices of "Reference".
constexpr int32_t kOriginInternal = 0;
constexpr int32_t kOriginUser = 1;

// A label at the insertion point within this distance is shifted; a right edge within it of the insertion
// point leaves the label where it is.
constexpr double kShiftTolerance = 0.1;

// The placement at the position, in the object's coordinates, that undoes the object's own turn and mirror
// in plan.
TransformMatrix UprightIn(MCObjectHandle object, const VWPoint2D& position) {
    TransformMatrix placement;
    gSDK->GetEntityMatrix(object, placement);
    const VWFC::Math::VWTransformMatrix placed(placement);
    const VWPoint3D u = placed.GetUVector();
    const VWPoint3D v = placed.GetVVector();
    VWFC::Math::VWTransformMatrix upright =
        VWFC::Math::VWTransformMatrix({u.x, u.y, 0}, {v.x, v.y, 0}, {0, 0, 1}, true).GetInverse();
    upright.SetOffset({position.x, position.y, 0});
    return upright;
}

void PutInto(MCObjectHandle object, MCObjectHandle container) {
    if (gSDK->ParentObject(object) != container)
        gSDK->AddObjectToContainer(object, container);
}

TXString RecordName(MCObjectHandle record) {
    return gSDK->GetObjectName(gSDK->GetRecordFormat(record));
}

// The length as a dimension text of the document, cut down (never rounded up) to the decimals the document
// shows lengths with, in its own unit.
TXString DimensionText(double millimetres) {
    const double scale = gSDK->GetLengthUnitScale();
    double shown = millimetres / scale;
    Utility::SetPrecision(shown, unsigned(std::max<int16_t>(gSDK->GetLengthUnitPrecision(), 0)));
    return gSDK->NumberToStyledText(shown * scale, kNumberStyleDimension, 0, 0);
}

// The right edge of the instance in the object's coordinates: of its box in space, or of its plan bounds
// when it has no body in space; none for an instance that draws nothing.
std::optional<double> RightEdge(MCObjectHandle instance) {
    const WorldCube cube = gSDK->GetObjectCube(instance);
    if (!cube.IsEmpty())
        return cube.upper.x;
    const WorldRect bounds = gSDK->GetObjectBounds(instance);
    if (!bounds.IsEmpty())
        return bounds.right;
    return std::nullopt;
}

} // namespace

// A layer reference takes no records and makes no references of its own: its source does.
void VWSymbolObjectObj::DrawObject() {
    NumberObject();
    if (!gSDK->GetLayerReferenceSource(fObject)) {
        CopyDefinitionRecords();
        AttachFieldsRecord();
        ReadLayerList();
        MakeLayerReferences();
    }
    gSDK->CreateLocus3D({0, 0, 0});
    FindSpaceConnection();
    FindPolyConnection();
    ImportDefaultSymbols();
    if (const MCObjectHandle definition = Utility::SymbolDefinitionNamed(fReferenceSymbol)) {
        DrawSymbols(definition);
    } else {
        gSDK->CreateLocus({0, 0});
        gSDK->CreateLocus3D({0, 0, 0});
    }
    WriteCoordinates();
    Utility::ForceClass(fObject, GetParamString("Class"), false);
}

void VWSymbolObjectObj::NumberObject() {
    fObjectNumber = GetParamLong("ID");
    if (fObjectNumber != 0)
        return;
    Utility::GiveUniqueNumber(fObject, "ID", false);
    fObjectNumber = GetParamLong("ID");
}

// The records of the reference symbol's definition that the object lacks, with their values.
void VWSymbolObjectObj::CopyDefinitionRecords() {
    const MCObjectHandle definition = Utility::SymbolDefinitionNamed(fReferenceSymbol);
    if (!definition)
        return;
    const int16_t count = gSDK->GetNumRecords(definition);
    for (int16_t index = 0; index < count; ++index) {
        const MCObjectHandle record = gSDK->GetRecord(definition, index);
        if (!gSDK->GetRecordByName(fObject, RecordName(record)))
            gSDK->AttachRecordCopy(fObject, record);
    }
}

void VWSymbolObjectObj::AttachFieldsRecord() {
    const MCObjectHandle format = RecordFormats::GetCreateRF_SymbolObjectFields();
    if (format && !gSDK->GetRecordByName(fObject, kFieldsRecord))
        gSDK->AttachRecord(fObject, format);
}

void VWSymbolObjectObj::ImportDefaultSymbols() const {
    const auto importDefault = [](const TXString& name, const char* defaultName) {
        if (name == defaultName && !Utility::SymbolDefinitionNamed(name))
            Utility::ImportResourceFromFolder(kResourceType_SymbolDefinition,
                                              VazavaZerev::Filing::eFolderSpecifier_PluginContent,
                                              kSymbolFolder, name);
    };
    importDefault(fReferenceSymbol, kDefaultReferenceSymbol);
    if (fShowLabel)
        importDefault(fLabelSymbol, kDefaultLabelSymbol);
}

void VWSymbolObjectObj::DrawSymbols(MCObjectHandle referenceDefinition) {
    const MCObjectHandle instance = PlaceReferenceSymbol(referenceDefinition);
    if (!instance)
        return;
    ShiftLabel(instance);
    if (!fShowLabel)
        return;
    const MCObjectHandle labelDefinition = Utility::SymbolDefinitionNamed(fLabelSymbol);
    if (!labelDefinition)
        return;
    PlaceLabel(labelDefinition);
    if (fShowLeader)
        DrawLeader(instance);
}

// The instance carries a copy of each record of the object but its parameters, so that what the symbol
// shows of its records shows the object's values.
MCObjectHandle VWSymbolObjectObj::PlaceReferenceSymbol(MCObjectHandle definition) const {
    const MCObjectHandle instance = gSDK->PlaceSymbol(definition, {0, 0}, 0);
    if (!instance)
        return nullptr;
    PutInto(instance, fObject);
    gSDK->SetObjectVariable(instance, kObjectVariable_1160, TVariableBlock(false));
    Utility::ScaleSymbolInstance(instance, fReferenceScaleMode, fReferenceScale.x, fReferenceScale.y,
                                 fReferenceScale.z);
    Zeruzid::CopyPlainRecords(fObject, instance);
    gSDK->ResetObject(instance);
    return instance;
}

// A label at the insertion point moves to the right edge of the reference symbol.
void VWSymbolObjectObj::ShiftLabel(MCObjectHandle referenceInstance) {
    if (!fShiftLabel || fLabelPosition.DistanceTo({0, 0}) > kShiftTolerance)
        return;
    const std::optional<double> right = RightEdge(referenceInstance);
    if (!right || std::abs(*right) <= kShiftTolerance)
        return;
    fLabelPosition.x = *right;
    SetParamReal("ControlPoint01X", fLabelPosition.x);
}

// The label takes the inverse of the object's turn in plan, and of its mirror when it has one: it reads
// upright in the drawing however the object was turned or mirrored.
void VWSymbolObjectObj::PlaceLabel(MCObjectHandle definition) const {
    const MCObjectHandle label = gSDK->PlaceSymbol(definition, fLabelPosition.AsWorldPt(), 0);
    if (!label)
        return;
    gSDK->SetEntityMatrix(label, UprightIn(fObject, fLabelPosition));
    FillLabelRecord(label);
    const MCObjectHandle objectFields = gSDK->GetRecordByName(fObject, kFieldsRecord);
    const MCObjectHandle labelFields = gSDK->GetRecordByName(label, kFieldsRecord);
    if (objectFields && labelFields)
        Utility::TransferRecordData(objectFields, labelFields);
    PutInto(label, fObject);
    Utility::ScaleSymbolInstance(label, fLabelScaleMode, fLabelScale.x, fLabelScale.y, fLabelScale.z);
    gSDK->SetObjectVariable(label, kObjectVariable_1160, TVariableBlock(false));
    gSDK->ResetObject(label);
}

void VWSymbolObjectObj::FillLabelRecord(MCObjectHandle labelInstance) const {
    RecordFormats::GetCreateRF_SymbolObjectLabel();
    const MCObjectHandle handle = gSDK->GetRecordByName(labelInstance, kLabelRecord);
    if (!handle)
        return;
    VWPoint3D coordinates;
    if (fOriginChoice == kOriginUser)
        coordinates = fRelativePosition;
    else if (fOriginChoice == kOriginInternal)
        coordinates = fAbsolutePosition;
    const TXString x = DimensionText(coordinates.x);
    const TXString y = DimensionText(coordinates.y);
    const TXString z = DimensionText(coordinates.z);
    VWRecordObj record(handle);
    record.SetParamString("CoordinateX", x);
    record.SetParamString("CoordinateXY", x + "," + y);
    record.SetParamString("CoordinateXYZ", x + "," + y + "," + z);
    record.SetParamString("CoordinateY", y);
    record.SetParamString("CoordinateZ", z);
    record.SetParamLong("ID", fObjectNumber);
    record.SetParamString("PolyName", fPolyName);
    record.SetParamString("SpaceBuilding", fSpaceBuilding);
    record.SetParamString("SpaceRoomName", fSpaceRoomName);
    record.SetParamString("SpaceRoomNumber", fSpaceRoomNumber);
}

// The leader runs from the insertion point to the label, drawn beneath the symbols.
void VWSymbolObjectObj::DrawLeader(MCObjectHandle referenceInstance) const {
    const VWPolygon2DObj leader(VWFC::Math::VWPolygon2D({VWPoint2D(0, 0), fLabelPosition}));
    if (!leader.GetThisObject())
        return;
    gSDK->SetObjectVariable(leader, kObjectVariable_1160, TVariableBlock(false));
    gSDK->InsertObjectBefore(leader, referenceInstance);
    gSDK->SetFillPattern(leader, 0);
}

void VWSymbolObjectObj::WriteCoordinates() {
    SetParamReal("Absolute CoordinateX", fAbsolutePosition.x);
    SetParamReal("Absolute CoordinateY", fAbsolutePosition.y);
    SetParamReal("Absolute CoordinateZ", fAbsolutePosition.z);
    SetParamReal("Relative CoordinateX", fRelativePosition.x);
    SetParamReal("Relative CoordinateY", fRelativePosition.y);
    SetParamReal("Relative CoordinateZ", fRelativePosition.z);
    SetParamLong("numReferencedObjects", fReferenceCount);
}

} // namespace VWFC::VWObjects

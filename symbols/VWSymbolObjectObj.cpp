// A symbol object's parameters read into the wrapper, its style map, its scale and class setters and the
// label position kept in place when the object is transformed.

#include "symbols/VWSymbolObjectObj.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace VWFC::VWObjects {

using VWFC::Math::VWPoint3D;
using VWFC::Math::VWTransformMatrix;
using VWFC::PluginSupport::sStyleParameter;

namespace {

// Scale mode 1: one factor, the X factor, for all axes.
constexpr int32_t kScaleModeSymmetric = 1;

VWPoint3D ScaleFactors(const VWParametricObj& object, int32_t mode, const char* x, const char* y,
                       const char* z) {
    const double xFactor = object.GetParamReal(x);
    if (mode == kScaleModeSymmetric)
        return {xFactor, xFactor, xFactor};
    return {xFactor, object.GetParamReal(y), object.GetParamReal(z)};
}

} // namespace

VWSymbolObjectObj::VWSymbolObjectObj(MCObjectHandle object) : VWParametricObj(object) {
    fAbsolutePosition = GetTransformMatrix().GetOffset();
    WorldPt origin;
    gSDK->GetUserOrigin(origin);
    fRelativePosition = {fAbsolutePosition.x - origin.x, fAbsolutePosition.y - origin.y, fAbsolutePosition.z};

    fShowLabel = GetParamBool("ShowLabelSymbol");
    fShowLeader = GetParamBool("ShowLabelSymbolLeader");
    fShiftLabel = GetParamBool("ShiftLabelSymbol");
    fLabelPosition = {GetParamReal("ControlPoint01X"), GetParamReal("ControlPoint01Y")};
    fOriginChoice = GetParamString("Reference").atoi();
    fReferenceScaleMode = GetParamString("ReferenceSymbolScale").atoi();
    fLabelScaleMode = GetParamString("LabelSymbolScale").atoi();
    fReferenceScale =
        ScaleFactors(*this, fReferenceScaleMode, "RefSymbolScaleX", "RefSymbolScaleY", "RefSymbolScaleZ");
    fLabelScale =
        ScaleFactors(*this, fLabelScaleMode, "LabelSymbolScaleX", "LabelSymbolScaleY", "LabelSymbolScaleZ");
    fLabelSymbol = GetParamString("LabelSymbol");
    fReferenceSymbol = GetParamString("ReferenceSymbol");
    fSpaceID = GetParamString("__Space_ID");
    fPolyName = GetParamString("Poly_Name");
}

VWSymbolObjectObj::~VWSymbolObjectObj() = default;

std::vector<sStyleParameter> VWSymbolObjectObj::GetStyleMap() {
    return {
        {"Class", 0},
        {"ShowLabelSymbol", 0},
        {"ShowLabelSymbolLeader", 0},
        {"ShiftLabelSymbol", 0},
        {"LabelSymbol", 0},
        {"LabelSymbolScale", 0},
        {"LabelSymbolScaleX", 0},
        {"LabelSymbolScaleY", 0},
        {"LabelSymbolScaleZ", 0},
        {"Reference", 1},
        {"ReferenceSymbol", 1},
        {"ReferenceSymbolScale", 1},
        {"RefSymbolScaleX", 1},
        {"RefSymbolScaleY", 1},
        {"RefSymbolScaleZ", 1},
        {"numReferencedObjects", 1},
        {"ID", 2},
        {"Absolute CoordinateX", 2},
        {"Absolute CoordinateY", 2},
        {"Absolute CoordinateZ", 2},
        {"Relative CoordinateX", 2},
        {"Relative CoordinateY", 2},
        {"Relative CoordinateZ", 2},
        {"__Space_ID", 2},
        {"Space_Building", 2},
        {"Space_RoomName", 2},
        {"Space_RoomNumber", 2},
        {"Poly_Name", 2},
        {"ControlPoint01X", 2},
        {"ControlPoint01Y", 2},
        {"__Version", 2},
    };
}

bool VWSymbolObjectObj::IsSymbolObjectObj(MCObjectHandle object) {
    return IsParametricObject(object) && gSDK->GetRecordByName(object, kUniversalName) != nullptr;
}

void VWSymbolObjectObj::SetReferenceSymbol(const TXString& name) {
    fReferenceSymbol = name;
    SetParamString("ReferenceSymbol", name);
}

void VWSymbolObjectObj::SetSymbolScale(int16_t scaleType, double x, double y, double z) {
    SetParamString("ReferenceSymbolScale", TXString::ToStringInt(scaleType - 1));
    SetParamReal("RefSymbolScaleX", x);
    SetParamReal("RefSymbolScaleY", y);
    SetParamReal("RefSymbolScaleZ", z);
}

void VWSymbolObjectObj::SetSymbolScale(double scale) {
    SetParamReal("ReferenceSymbolScale", scale);
}

void VWSymbolObjectObj::SetSymbolObjectClass(const TXString& className) {
    SetParamString("Class", className);
}

void VWSymbolObjectObj::ResetLabelPosition() {
    SetParamReal("ControlPoint01X", 0);
    SetParamReal("ControlPoint01Y", 0);
}

// The label position is in the object's coordinates, the edit in the drawing's: the label's place beside
// the insertion point in the drawing is taken back through the edit, and into the coordinates of the
// object as it now stands. A turn and a mirror do not commute, so a mirror of a turned object (or a turn of
// a mirrored one) needs the object's placement, not the edit alone.
void VWSymbolObjectObj::TransformLabelPosition(VWTransformMatrix matrix) {
    matrix.SetOffset({});
    TransformMatrix placement;
    GetObjectMatrix(placement);
    VWTransformMatrix placed(placement);
    placed.SetOffset({});
    const VWPoint3D inDrawing =
        matrix.InversePointTransform(placed.PointTransform({fLabelPosition.x, fLabelPosition.y, 0}));
    const VWPoint3D position = placed.InversePointTransform(inDrawing);
    fLabelPosition = {position.x, position.y};
    SetParamReal("ControlPoint01X", fLabelPosition.x);
    SetParamReal("ControlPoint01Y", fLabelPosition.y);
}

} // namespace VWFC::VWObjects

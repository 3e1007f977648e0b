/*
 * Turns a radiator's parameters into its drawing. The constructor copies size, power and product
 * parameters into fDevice and derives the balance, the alignment offset and the body's bounds,
 * which the drawing methods then share. DrawObject settles identity, space and number first, then
 * draws the plan body. DrawBody sets fBody, and everything after it depends on that handle: with a
 * body come the extrusion, thermostat, tag and label, without one only a crossed box. The balance
 * and the class are written last.
 */
#include "equipment/VWRadiatorbj.h"

#include "host/ISDK.h"
#include "host/SDKGeometry.h"
#include "host/VCOMFunctions.h"
#include "services/UtilityClasses.h"
#include "services/UtilityContents.h"
#include "services/UtilityIdentity.h"
#include "services/UtilityParameters.h"

namespace VWFC::VWObjects {

using VWFC::Math::VWPoint2D;
using VWFC::PluginSupport::sStyleParameter;

namespace {

// "%.f" of the value.
TXString Rounded(double value) {
    return TXString::Format("%.f", value);
}

void DrawLine(const VWPoint2D& start, const VWPoint2D& end) {
    gSDK->CreateLine(start.AsWorldPt(), end.AsWorldPt());
}

} // namespace

VWRadiatorbj::VWRadiatorbj(MCObjectHandle object) : VWParametricObj(object) {
    Zeruzid::HeatingDevice& d = fDevice;
    d.length = GetParamReal("ModelLength");
    d.width = GetParamReal("ModelWidth");
    d.height = GetParamReal("ModelHeight");
    // Sizes of 1200, 99.6 and 600 give "1200x100x600", the text PlaceLabel puts in the label.
    d.dimensions = Rounded(d.length) + "x" + Rounded(d.width) + "x" + Rounded(d.height);
    d.modelThermalPower = GetParamReal("ModelThermalPower");
    d.requestedThermalPower = GetParamReal("ThermalPower_Request");
    // Positive when the product gives more than was requested: 1500 against 1200 leaves 300.
    d.balance = d.modelThermalPower - d.requestedThermalPower;
    d.controlPointX = GetParamReal("ControlPoint01X");
    d.controlPointY = GetParamReal("ControlPoint01Y");
    d.controlPointZ = GetParamReal("ControlPoint01Z");
    d.type = GetParamString("Type");
    d.brand = GetParamString("Brand");
    d.model = GetParamString("Model");
    d.subModel = GetParamString("SubModel");
    d.spaceId = GetParamString("__InSpace_ID");
    d.number = GetParamLong("Number");
    d.thermostatPosition = GetParamString("Thermostat_Position").atoi();

    const double half = d.length / 2;
    // The offset decides which part of the body sits on the control point. With length 1200 and
    // the point at x 0, choice 0 spans -1200 to 0, choice 2 spans 0 to 1200, and other values
    // centre it, -600 to 600.
    switch (GetParamString("RelativePosition").atoi()) {
    case 0:
        // A zero length would give no offset, so half the default length stands in. The
        // placeholder then keeps the alignment: offset -500, widened by 500 each way, runs from
        // -1000 to 0.
        fOffset = -half != 0 ? -half : -fDefaultLength / 2;
        break;
    case 2:
        fOffset = half != 0 ? half : fDefaultLength / 2;
        break;
    default:
        fOffset = 0;
    }

    const double x0 = d.controlPointX, y0 = d.controlPointY, w = d.width;
    const double left = x0 - half + fOffset, right = x0 + half + fOffset;
    // Clockwise from the top left. The control point's y is the lower long side, and the body
    // extends upwards from it by its width.
    d.corners[0] = {left, y0 + w};
    d.corners[1] = {right, y0 + w};
    d.corners[2] = {right, y0};
    d.corners[3] = {left, y0};
    d.bounds = {.left = left, .top = y0 + w, .right = right, .bottom = y0};
}

// Flattens the groups into one entry for each name, so the order of the groups and of the names
// within them is the order of the result.
std::vector<sStyleParameter> VWRadiatorbj::GetStyleMap() {
    struct Kind {
        int16_t kind;
        std::vector<const char*> names;
    };
    const Kind kinds[] = {
        {0,
         {"RelativePosition", "Label_ApproachAngle", "Label_ShoulderAngle", "Label_Orientation",
          "Thermostat_Position"}},
        {1,
         {"Class", "Type", "Brand", "Model", "SubModel", "ModelThermalPower", "ModelShape", "RectangleRadius",
          "ModelLength", "ModelWidth", "ModelHeight", "Label_SymbolName"}},
        {2,
         {"UID", "Number", "ThermalPower_Request", "ThermalPower_Balance", "InSpace_Building",
          "InSpace_RoomName", "InSpace_RoomNumber", "ControlPoint01X", "ControlPoint01Y", "ControlPoint01Z",
          "ControlPoint02X", "ControlPoint02Y", "ControlPoint03X", "ControlPoint03Y", "ControlPoint04X",
          "ControlPoint04Y", "__Version"}},
    };
    std::vector<sStyleParameter> map;
    for (const Kind& kind : kinds)
        for (const char* name : kind.names)
            map.push_back({name, kind.kind});
    return map;
}

// Zero stands for "no number yet"; a number already given is kept through later regenerations.
void VWRadiatorbj::GiveUniqueNumber() {
    if (fDevice.number == 0)
        Utility::GiveUniqueNumber(GetThisObject(), "Number", true);
}

void VWRadiatorbj::DrawObject() {
    const MCObjectHandle object = GetThisObject();
    Utility::ClearParametricObjectContents(object, false, false);

    bool created = false;
    fDevice.uid = Utility::GetUID(object, created);
    // The parameter and its copy in fDevice are zeroed together, because GiveUniqueNumber tests
    // the copy and would otherwise keep the old number.
    if (created) {
        SetParamLong("Number", 0);
        fDevice.number = 0;
    }
    // Must run before the label is placed, since PlaceLabel copies the room fields filled here.
    FindSpaceConnection();
    GiveUniqueNumber();

    gSDK->CreateLocus3D({0, 0, 0});
    gSDK->CreateLocus({0, 0});

    const int32_t shape = GetParamString("ModelShape").atoi();
    const double radius = GetParamReal("RectangleRadius");
    const TXString className = gSDK->ClassIndexToName(GetObjectClass());

    // If either size is zero or negative, fBody stays null, which leads to the placeholder below.
    if (fDevice.length > 0 && fDevice.width > 0) {
        DrawBody(shape, radius);
        DrawFins();
    }
    if (!fBody) {
        DrawPlaceholder();
    } else {
        if (fDevice.height > 0)
            Draw3DBody(className);
        if (fDevice.thermostatPosition != 0)
            PlaceThermostat();
        EnsureLabelRecordFormat();
        // Middle of the body's upper long side: the offset moves x from the control point to the
        // body's centre. The tag is anchored here.
        VWPoint2D labelPoint{fDevice.controlPointX + fOffset, fDevice.controlPointY + fDevice.width};
        const ObjectKind bodyKind = gSDK->GetObjectType(fBody);
        if (bodyKind == ObjectKinds::Rectangle || bodyKind == ObjectKinds::RoundedRectangle)
            labelPoint = PlaceTag(className, labelPoint);
        PlaceLabel(labelPoint);
    }
    SetParamReal("ThermalPower_Balance", fDevice.balance);
    Utility::ForceClass(object, GetParamString("Class"), true);
}

// Corners are rounded only when both the shape and the radius are non-zero; otherwise a plain
// rectangle is made.
void VWRadiatorbj::DrawBody(int32_t shape, double radius) {
    const WorldPt corner{Left(), Top()}, opposite{Right(), Bottom()};
    fBody = shape != 0 && radius != 0 ? gSDK->CreateRRectangle(corner, opposite, radius, radius)
                                      : gSDK->CreateRectangle(corner, opposite);
}

// Works outwards from the centre in mirrored pairs, so the fins stay symmetrical for any length.
// Length 100 gives fins at 0, 25 and -25 from the centre; the ends at 50 get none. At the longest
// permitted length this makes 3999 lines.
void VWRadiatorbj::DrawFins() const {
    const double half = fDevice.length / 2;
    if (!(half > 0) || fDevice.length > kMaxFinnedLength)
        return;
    const double centre = fDevice.controlPointX + fOffset;
    const double bottom = fDevice.controlPointY + kFinInset;
    const double top = fDevice.controlPointY + fDevice.width - kFinInset;
    for (double u = 0; u < half; u += kFinSpacing) {
        DrawLine({centre + u, bottom}, {centre + u, top});
        // The centre fin is its own mirror image and is drawn once.
        if (u > 0)
            DrawLine({centre - u, bottom}, {centre - u, top});
    }
}

void VWRadiatorbj::DrawPlaceholder() const {
    WorldRect box{.left = 0, .top = 0, .right = 0, .bottom = 0};
    // Negative sizes turn the bounds inside out; the box then starts from the object's origin
    // instead.
    if (Left() <= Right() && Bottom() <= Top())
        box = fDevice.bounds;
    box.left -= fDefaultLength / 2;
    box.right += fDefaultLength / 2;
    box.top += fDefaultDepth;
    gSDK->CreateRectangle({box.left, box.top}, {box.right, box.bottom});
    DrawLine({box.left, box.top}, {box.right, box.bottom});
    DrawLine({box.left, box.bottom}, {box.right, box.top});
}

void VWRadiatorbj::Draw3DBody(const TXString& className) const {
    // A duplicate is extruded so that fBody remains as the plan outline, which DrawObject still
    // inspects afterwards.
    const MCObjectHandle extrude = gSDK->CreateExtrude(gSDK->DuplicateObject(fBody), 0, fDevice.height);
    if (!extrude)
        return;
    // The extrusion starts at 0, so this lifts it to its mounting height: height 600 at z 150
    // fills 150 to 750.
    gSDK->MoveObject(extrude, {0, 0, fDevice.controlPointZ});
    Utility::ForceClass(extrude, className + "-3D", false);
    gSDK->PrepareCustomSelectionGroup(0);
    const MCObjectHandle group = gSDK->CreateGroup();
    // The group receives duplicates, so the drawn body and extrusion stay where they are in the
    // object.
    gSDK->AddObjectToContainer(gSDK->DuplicateObject(fBody), group);
    gSDK->AddObjectToContainer(gSDK->DuplicateObject(extrude), group);
    gSDK->SetCustomObjectSelectionGroup(GetThisObject(), group);
}

} // namespace VWFC::VWObjects

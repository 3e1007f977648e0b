#pragma once
// The wrapper through which a radiator ("QV_Radiator") is drawn, built for one regeneration from the
// object's parameters. It draws a plan body with fins and an extruded 3D body from the product's size (a
// placeholder when there is none), finds the space the radiator stands in, numbers the radiator, places its
// thermostat and label symbols and keeps its leader tag on it, and writes the thermal balance. Its product
// record can be copied out and in.
//
// Drawing (VWRadiatorbj.cpp), space lookup (VWRadiatorbjSpace.cpp), symbols and tag
// (VWRadiatorbjSymbols.cpp).

#include "equipment/HeatingDevice.h"
#include "frame/StyleParameter.h"
#include "host/VWParametricObj.h"
#include "host/VWPoint3D.h"

#include <vector>

namespace VWFC::VWObjects {

class VWRadiatorbj : public VWParametricObj {
public:
    // Fins are drawn only on bodies up to this length (100 m); a longer one would take billions of lines.
    static constexpr double kMaxFinnedLength = 100000;
    static constexpr double kFinSpacing = 25;
    static constexpr double kFinInset = 15;

    explicit VWRadiatorbj(MCObjectHandle object);

    // Draws the object's contents and writes "Number", "ThermalPower_Balance", the space rows and the tag's
    // points.
    void DrawObject();
    // Finds the space the radiator stands in and writes the "InSpace_" rows.
    void FindSpaceConnection();
    // Whether the radiator's point, in its own coordinates, lies in the space.
    bool ValidateConnection(MCObjectHandle space, const VWFC::Math::VWPoint3D& point) const;
    // Gives the radiator the smallest free "Number" when it has none, and resets it.
    void GiveUniqueNumber();

    Zeruzid::HeatingDevice GetDevice() const { return fDevice; }
    void SetDevice(const Zeruzid::HeatingDevice& device) { fDevice = device; }

    // How each parameter follows a plug-in style, in the order handed to the host. "__InSpace_ID" has no
    // entry.
    static std::vector<VWFC::PluginSupport::sStyleParameter> GetStyleMap();

private:
    double Left() const { return fDevice.bounds.left; }
    double Right() const { return fDevice.bounds.right; }
    double Bottom() const { return fDevice.bounds.bottom; }
    double Top() const { return fDevice.bounds.top; }

    void DrawBody(int32_t shape, double radius);
    void DrawFins() const;
    void DrawPlaceholder() const;
    void Draw3DBody(const TXString& className) const;
    void PlaceThermostat() const;
    void EnsureLabelRecordFormat() const;
    // Keeps the tag on the label point; answers where the label symbol goes.
    VWFC::Math::VWPoint2D PlaceTag(const TXString& className, const VWFC::Math::VWPoint2D& labelPoint);
    void PlaceLabel(const VWFC::Math::VWPoint2D& at) const;
    void ClearSpace();

    Zeruzid::HeatingDevice fDevice;
    TXString fLabelRecordName = "Radiator_Label";
    MCObjectHandle fBody = nullptr;
    double fOffset = 0;
    double fDefaultLength = 1000.0;
    double fDefaultDepth = 100.0;
};

} // namespace VWFC::VWObjects

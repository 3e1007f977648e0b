#pragma once
// The wrapper of one guideline ("QV_Guideline") for one host event. A guideline draws an axis cross through
// its insertion point: the X, Y and Z axes, or the subset its "Axis" choice names, each from minus to plus
// its half length "AxisLength", as plan lines and as 3D lines, each axis in the class its "XClass",
// "YClass" or "ZClass" names, with loci marking the origin.
//
// Construction reads the parameters of a plug-in object; any other handle leaves the choice and the half
// length 0 and the class names empty.

#include "frame/StyleParameter.h"
#include "host/VWParametricObj.h"

#include <vector>

namespace VWFC::VWObjects {

class VWGuidelineObj : public VWParametricObj {
public:
    static constexpr const char* kUniversalName = "QV_Guideline";
    // The half length a guideline takes when its own is not above 0.
    static constexpr double kDefaultAxisLength = 1000;

    // The values of "Axis": which axes are drawn.
    enum eAxisChoice : int32_t {
        eAxis_XYZ = 0,
        eAxis_XY = 1,
        eAxis_X = 2,
        eAxis_Y = 3,
        eAxis_Z = 4,
    };

    explicit VWGuidelineObj(MCObjectHandle object);

    // Every parameter a plug-in style of guidelines sets (kind 1), but "__Version" (kind 2, each object's).
    static std::vector<VWFC::PluginSupport::sStyleParameter> GetStyleMap();

    // Regenerates the object's contents, meant to run while the host regenerates it: the object put into
    // its "Class" (made when missing), the origin loci, the three axis classes made when missing, then the
    // lines of the axis choice (a choice outside 0 to 4 draws none): the plan lines first, then the 3D
    // lines, each in X, Y, Z order. A half length not above 0 becomes kDefaultAxisLength and is written
    // back. A half length that is no legal drawing distance (NaN, infinite, beyond the largest legal
    // coordinate) is kept as it is and draws no axis line.
    void DrawObject();

    int32_t GetAxisChoice() const { return fAxisChoice; }
    double GetAxisLength() const { return fAxisLength; }

private:
    int32_t fAxisChoice = 0;
    double fAxisLength = 0;
    TXString fXClass;
    TXString fYClass;
    TXString fZClass;
};

} // namespace VWFC::VWObjects

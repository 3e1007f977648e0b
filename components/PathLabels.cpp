/*
 * Places text blocks for path objects and returns their handles. AddLabel does the shared work of
 * creating, classing and aligning the text; the other two functions work out a position and pass
 * it on. The control-point variant reads its position from the object's parameters, and the
 * mid-path variant measures the plan and may turn the finished label.
 */
#include "components/PathLabels.h"

#include "components/VWParametricPathObj.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWTransformMatrix.h"
#include "services/UtilityText.h"

#include <cmath>
#include <optional>

using namespace VWFC::Math;

namespace PathLabels {

MCObjectHandle AddLabel(MCObjectHandle object, const TXString& text, const VWPoint2D& at,
                        const TXString& className, const TXString& horizontalName,
                        const TXString& verticalName) {
    const MCObjectHandle label = gSDK->CreateTextBlock(text, {at.x, at.y});
    // Index 0 means the class does not exist; the label then keeps the class it was created with.
    if (const InternalIndex classIndex = gSDK->ClassNameToIndex(className); classIndex != 0)
        gSDK->SetObjectClass(label, classIndex);
    Utility::AlignTextFromParameters(object, label, horizontalName, verticalName);
    return label;
}

MCObjectHandle AddLabelOnCP(const VWFC::VWObjects::VWParametricObj& object, int controlPoint,
                            const TXString& text, const TXString& className, const TXString& horizontalName,
                            const TXString& verticalName) {
    const TXString name = VWFC::VWObjects::VWParametricPathObj::ControlPointParamName(controlPoint);
    if (object.GetParamIndex(name + "X") < 0)
        return nullptr;
    return AddLabel(object, text, {object.GetParamReal(name + "X"), object.GetParamReal(name + "Y")},
                    className, horizontalName, verticalName);
}

MCObjectHandle AddLabelOnPolyMid(MCObjectHandle object, const VWPolygon2D& plan, const TXString& text,
                                 const TXString& className, const TXString& horizontalName,
                                 const TXString& verticalName, bool along) {
    double remaining = 0;
    for (size_t i = 1; i < plan.GetVertexCount(); ++i)
        remaining += plan.GetVertexAt(i - 1).DistanceTo(plan.GetVertexAt(i));
    remaining /= 2;
    VWPoint2D at;
    std::optional<VWPoint2D> segmentHolding;
    // With next to no length there is no segment to choose, so the label stays at the default
    // point and is not turned.
    if (!MathUtils::Equalish(remaining, 0, 0.1))
        for (size_t i = 1; i < plan.GetVertexCount() && !segmentHolding; ++i) {
            const VWPoint2D segment = plan.GetVertexAt(i) - plan.GetVertexAt(i - 1);
            const double length = segment.Magnitude();
            // For segments of 10 and 30 the half length is 20: the first leaves 10 to go, the
            // second holds it, and the label goes to that segment's middle, 25 along the path.
            // Accepting the last segment regardless keeps rounding from leaving the label
            // unplaced.
            if (remaining <= length || i + 1 == plan.GetVertexCount()) {
                at = plan.GetVertexAt(i - 1) + segment / 2;
                segmentHolding = segment;
            }
            remaining -= length;
        }
    const MCObjectHandle label = AddLabel(object, text, at, className, horizontalName, verticalName);
    if (along && segmentHolding) {
        double angle = MathUtils::Rad2Deg(std::atan2(segmentHolding->y, segmentHolding->x));
        // 135 degrees becomes -45, and exactly -90 becomes 90, so upright text reads the same way
        // in both drawing directions.
        if (angle > 90)
            angle -= 180;
        else if (angle <= -90)
            angle += 180;
        VWTransformMatrix turn;
        turn.RotateRoundPoint(0, 0, angle, {at, 0});
        gSDK->TransformObject(label, turn);
    }
    return label;
}

} // namespace PathLabels

#pragma once
// The host framework's tag of a plug-in object: a leader through three points that the object keeps in its
// parameters, each point's X at its parameter index and its Y at the next index. Point 3 is the anchor on
// the object, point 2 the leader's bend and point 1 its free end. A derived tag draws its body.

#include "host/HostTypes.h"
#include "host/TXString.h"
#include "host/VWPoint2D.h"

namespace VWFC::Tools {

class VWTaggedObj {
public:
    // The tag of the object over the X indices of its three points.
    VWTaggedObj(MCObjectHandle object, int16_t point1X, int16_t point2X, int16_t point3X);
    virtual ~VWTaggedObj() = default;

    // Point 1, 2 or 3; the origin for any other id.
    VWFC::Math::VWPoint2D GetTagControlPoint(int16_t pointId) const;
    // Writes point 1, 2 or 3 into the object's parameters; other ids change nothing.
    virtual void SetTagControlPoint(int16_t pointId, const VWFC::Math::VWPoint2D& point);

    // Draws the leader from point 3 through point 2 to point 1 in the class (added when the document
    // lacks it) into the object being regenerated, then the tag's body.
    void Draw(const TXString& className);

protected:
    virtual void DrawTagBody() = 0;

    MCObjectHandle GetObject() const { return fObject; }

private:
    // The parameter index of the point's X; -1 for an id that names no point.
    int16_t XIndex(int16_t pointId) const;

    MCObjectHandle fObject;
    int16_t fPointX[3];
};

} // namespace VWFC::Tools

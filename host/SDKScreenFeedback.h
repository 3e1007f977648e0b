#pragma once
// The host's drawing on the screen while the user drags: feedback over the drawing, not part of it. Points
// are drawing coordinates; each item is drawn with the pen of the program variables 250, 251, 260, 262 and
// 263 at the time it is drawn. Outside a drag the host draws nothing.

#include "host/HostTypes.h"

class ISDKScreenFeedback {
public:
    virtual void DrawCoordLine(const WorldPt& start, const WorldPt& end) = 0;
    virtual void DrawCoordLine3D(const WorldPt3& start, const WorldPt3& end) = 0;
    // The oval inscribed in the rectangle.
    virtual void DrawCoordEllipse(const WorldRect& bounds) = 0;
    virtual void DrawCoordRect(const WorldRect& bounds) = 0;

protected:
    ~ISDKScreenFeedback() = default;
};

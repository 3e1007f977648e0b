#pragma once
// What a tool draws over the view in the host's Draw event. The host draws it at once and forgets it at
// the next redraw, so a tool draws its whole preview in every Draw event. Every redraw starts with the
// host's default pen (pattern 2, solid; size 1). Each item is drawn in that pen and in the pen settings and
// colour indexes of the program variables 250, 251, 260, 262 and 263 at the time it is drawn.

#include "host/HostTypes.h"

class IToolDrawProvider {
public:
    // The host's line pattern: 2 solid, a negative number one of the document's dash styles.
    virtual void SetPenPattern(int16_t pattern) = 0;
    // Pen thickness in the host's pen units; 0 is the thinnest line the screen shows.
    virtual void SetPenSize(int16_t size) = 0;
    // A line in the current pen between two points given like the tool's points: in the active layer's
    // plane, heights above the layer's elevation.
    virtual void DrawLine3D(const WorldPt3& start, const WorldPt3& end) = 0;
    // The outline of a rectangle in plan.
    virtual void DrawRect(const WorldRect& rect) = 0;

protected:
    ~IToolDrawProvider() = default;
};

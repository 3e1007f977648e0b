#pragma once
// The radiator's leader tag: its three points are the radiator's control points 2, 3 and 4; the tag draws
// only its leader, since the label symbol the radiator places is the tag's body.

#include "host/VWTaggedObj.h"

namespace VWFC::Tools {

class MyTag : public VWTaggedObj {
public:
    // Draws the leader in the class at once.
    MyTag(MCObjectHandle object, int16_t point1X, int16_t point2X, int16_t point3X,
          const TXString& className);

protected:
    void DrawTagBody() override {}
};

} // namespace VWFC::Tools

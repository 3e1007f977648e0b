/*
 * Draws the leader during construction, so callers need no drawing call of their own.
 */
#include "equipment/MyTag.h"

namespace VWFC::Tools {

MyTag::MyTag(MCObjectHandle object, int16_t point1X, int16_t point2X, int16_t point3X,
             const TXString& className)
    : VWTaggedObj(object, point1X, point2X, point3X) {
    Draw(className);
}

} // namespace VWFC::Tools

#pragma once
// How the plan shows an object's pen and fill. In every attribute in which the object follows its class
// (ISDKAttributes::SetObjectAttributesByClass) it shows the class's attribute: pen and fill colours (the fore
// colour, or the back colour for pattern 1), patterns (a negative pen pattern dashed), opacity, line weight
// and arrow heads. In the others it shows its own patterns and markers in the colour the pictures give its
// class (PictureColours.h), its fill faint; where the class has attributes of its own, its pen colour, its
// line weight and, for an object whose own pen is plain solid, its pen pattern (a dash), so that objects
// read as the class's pen that the legends show.

#include "standin/document/Document.h"

#include <optional>
#include <string>

namespace Standin {

struct PlanAttributes {
    std::string pen;  // "#rrggbb"
    std::string fill; // "#rrggbb"
    double fillOpacity = 1;
    int16_t penPattern = 2;
    int16_t fillPattern = 1;
    double opacity = 1;                   // of the whole element
    std::optional<double> lineWeightMils; // set by the class; otherwise the picture's thin line
    bool arrowAtStart = false;
    bool arrowAtEnd = false;
};

// The object's attributes, drawn in the class `classIndex` on the design layer at `layerOrdinal`.
PlanAttributes PlanAttributesOf(const Document& document, const HostObject& object, InternalIndex classIndex,
                                int layerOrdinal);

} // namespace Standin

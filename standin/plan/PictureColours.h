#pragma once
// The colours of the pictures of a drawing. An object's pen is its class's colour, hues a golden angle apart
// by the class's index; an object of the class "None", which gives no colour, takes its design layer's
// colour instead: hues a golden angle apart too, by the layer's place among the design layers, darker and
// less saturated than the classes' so that the two do not read as one another. A class whose attributes were
// set gives its own pen colour instead, so that the pictures show the pens the drawing's classes hold.

#include "standin/document/Document.h"

#include <string>

namespace Standin {

struct Rgb {
    double red = 0; // 0 to 1
    double green = 0;
    double blue = 0;
};

// "#rrggbb".
std::string Hex(const Rgb& colour);
// The colour of a class; black for "None".
Rgb ClassRgb(InternalIndex classIndex);
// The colour of the design layer at `ordinal` (from 1) among the document's design layers.
Rgb LayerRgb(int ordinal);
// The layer's place (from 1) among the document's design layers, hidden ones counted, so that hiding a
// layer changes no other layer's colour; 0 for an object that is no design layer of the document.
int DesignLayerOrdinal(const Document& document, const HostObject& layer);
// The pen of an object of the class drawn on the design layer at `layerOrdinal`.
Rgb PenRgb(InternalIndex classIndex, int layerOrdinal);

// Whether the class's graphic attributes were set (in the class dialog, by set-class): any of them other than
// a new class's. A class that has none of its own is drawn in the colour the pictures give it.
bool HasOwnAttributes(const Document& document, InternalIndex classIndex);
// The class's own pen colour for a pen pattern: its back colour for pattern 1, its fore colour otherwise.
Rgb ClassPenRgb(const SClassAttributes& attributes, int16_t penPattern);
// The colour the pictures draw an object of the class in on the design layer at `layerOrdinal`: the class's
// own pen colour (for its own pen pattern) when it has attributes of its own, otherwise PenRgb.
Rgb ShownPenRgb(const Document& document, InternalIndex classIndex, int layerOrdinal);

// The colour of a class ("#rrggbb"); black for "None".
inline std::string PlanColour(InternalIndex classIndex) {
    return Hex(ClassRgb(classIndex));
}

} // namespace Standin

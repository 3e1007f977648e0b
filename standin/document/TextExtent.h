#pragma once
// The room a text object takes in plan. Its size is in points (object variable 17, the document's default
// until set); on its layer a point measures 25.4 / 72 mm times the layer's scale, as it does on paper at that
// scale. Each line of its characters is a row one text size high, each character 0.6 of the size wide, and
// the block lies about the text's origin as its justification (1 left, 2 centre, 3 right) and vertical
// alignment (1 top, 2 first baseline, 3 centre, 4 last baseline, 5 bottom) place it; a baseline lies 0.8 of
// the size below the top of its row.

#include "standin/document/HostObject.h"

namespace Standin {

inline constexpr double kMillimetresPerPoint = 25.4 / 72;

// The text size in points of a text or plug-in object.
double TextSizeOf(const HostObject& object);
// The scale of the layer that holds the object; 1 outside layers (in a symbol definition).
double LayerScaleOf(const HostObject& object);
// The rectangle of the text's characters in its own coordinates; empty for a text without characters.
WorldRect TextExtent(const HostObject& text, double layerScale);
// The same for the characters `shown` in its place (a linked text shows a record's value).
WorldRect TextExtent(const HostObject& text, const TXString& shown, double layerScale);
// How far the baseline of the first row of `shown` lies above the text's origin (below it: negative), as its
// vertical alignment places the block; 0 for a text without characters.
double FirstBaselineAboveOrigin(const HostObject& text, const TXString& shown, double layerScale);

} // namespace Standin

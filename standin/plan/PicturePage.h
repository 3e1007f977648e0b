#pragma once
// The page that the pictures of a drawing share: a white background, the drawing area (an inner <svg> with
// an id, holding the group "drawing" in the drawing's units, y down) scaled so that its longer side is
// 800 px, and to its right the legend (id "legend") listing the layers drawn, each in its colour, and the
// classes used with a swatch of their pen (PictureColours.h). Legend entries carry "data-layer" or
// "data-class".

#include "standin/document/Document.h"

#include <pugixml.hpp>

#include <set>
#include <string>
#include <vector>

namespace Standin {

// A number as SVG writes it: rounded to 1e-6, shortest form, never "-0"; 0 for a number that is not finite.
std::string SvgNumber(double value);
// The same appended to the text, without a string of its own.
void AppendSvgNumber(std::string& text, double value);
// A text of the drawing (a name of an object, class, layer, symbol or type, a text object's text) as the
// picture holds it: the characters XML does not allow (U+0000 to U+001F but tab, line feed and carriage
// return, U+FFFE and U+FFFF) become U+FFFD, so that the picture is well-formed whatever the drawing holds.
// The drawing keeps its text as it is.
std::string SvgText(const TXString& text);
// The dashes of a dashed pen (pen pattern n below 0) for SVG's stroke-dasharray, as on screen: dashes
// 2 - 2n px long, 3 px apart, in units of `pixel` px (1: in px).
std::string DashArray(int16_t penPattern, double pixel = 1);
// Appends the attribute with the number.
void SetNumber(pugi::xml_node element, const char* name, double value);

// What a drawing area shows of what was drawn (y up): the extent with a margin of 5 % of its longer side on
// every side, at least a little in each direction so that a single point or a straight line can be scaled,
// or a 1,000-unit square around the origin when nothing was drawn.
WorldRect ShownArea(const WorldRect& extent);

// Writes the picture to a file (UTF-8) as a whole (standin/files/WholeFile.h); false when the file cannot be
// written, which is then left as it was.
bool SavePicture(const pugi::xml_document& svg, const std::string& path);

class PicturePage {
public:
    // Replaces the contents of `svg` with the page's background and its empty drawing area `areaId`.
    PicturePage(pugi::xml_document& svg, const char* areaId);

    pugi::xml_node Root() const { return fRoot; }
    pugi::xml_node Drawing() const { return fDrawing; }

    // Shows `area` (y up) in the drawing area, its lines one pixel wide; answers the pixels per unit.
    double Show(const WorldRect& area);
    // The legend right of the drawing area (shown first), and the page's size set around both.
    void AddLegend(const Document& document, const std::vector<const HostObject*>& layers,
                   const std::set<InternalIndex>& classes);

private:
    pugi::xml_node fRoot;
    pugi::xml_node fArea;
    pugi::xml_node fDrawing;
    double fAreaWidth = 0; // px
    double fAreaHeight = 0;
};

} // namespace Standin

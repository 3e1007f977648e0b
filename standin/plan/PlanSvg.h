#pragma once
// The plan view of a document as an SVG picture, as a user of a host would see the drawing from above.
//
// The visible design layers are drawn in order, each object in drawing order: lines, rectangles, rounded
// rectangles, ovals, arcs, polygons and polylines (with their holes), 3D polygons and NURBS curves by their
// plan projection, loft surfaces by their sections, loci as small crosses, texts at their size. Containers
// place their contents as DrawingWalk.h walks them in plan: a group holds its members where they are, a
// symbol instance draws its definition's members through its matrix, a plug-in object draws its contents
// through its matrix (not its path or profile group, which a host does not show), an extrusion along a path
// draws its path. A plug-in object with plan graphics shows only those: its model-only contents (loci in
// space, 3D polygons, extrusions, loft surfaces and groups of them) are drawn only when it has nothing else,
// as a hybrid object in plan. The picture is in SVG units with y down, so world y is negated: a world point
// (x, y) is drawn at (x, -y). A text's size is in points on paper: on its layer it measures points × 25.4 /
// 72 mm × the layer's scale; a text that would be smaller than 8 px in the picture (a 1:1 layer in a large
// drawing) is drawn 8 px high, so that it can be read.
//
// A drawing reaching farther than 1e7 units from the origin is drawn in a frame of its own (PictureFrame.h),
// so that every number in the picture stays finite and within what viewers draw in single precision.
//
// Pen and fill come from the object's class and layer, as the stand-in keeps no other attributes
// (PictureColours.h): an object draws in its class's colour, an object of the class "None" in its design
// layer's colour, so that layers can be told apart. Closed outlines are filled in a light tint of the pen,
// open ones are not filled, and visible line-end markers become arrows.
//
// Layout (PicturePage.h): the drawing area (id "plan", its view box the bounds of what was drawn with a
// margin) and to its right the legend listing the layers drawn in their colours and the classes used.
// Every drawn element carries "data-kind" (its kind: "rectangle", "polygon", "text" ...), "data-class"
// (its class's name), named objects "data-name"; containers are <g> elements, a symbol instance with
// "data-symbol" (the definition's name), a plug-in object with "data-type" (its universal name); a layer
// is a <g> with "data-layer" and "data-elevation". Legend entries carry "data-layer" or "data-class".

#include <string>

namespace pugi {
class xml_document;
}

namespace Standin {

class Document;

// Replaces the contents of `svg` with the picture of the document.
void BuildPlanSvg(const Document& document, pugi::xml_document& svg);
// Writes the picture to a file (UTF-8) as a whole (standin/files/WholeFile.h); false when the file cannot be
// written, which is then left as it was.
bool SavePlanSvg(const Document& document, const std::string& path);

} // namespace Standin

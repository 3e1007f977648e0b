#pragma once
// The model view of a document as an SVG picture: its 3D objects seen in an isometric view from the
// south-west, as a user of a host would look at the drawing's model.
//
// The 3D objects of the visible design layers (extrusions, extrusions along a path, loft surfaces, 3D
// polygons; the stand-in keeps no other bodies), each layer's raised by its elevation and placed through
// groups, symbol instances and plug-in objects (all of their contents, never their path or profile group),
// are broken into flat faces (ModelFaces.h). The view looks along (1, 1, -1): world x runs to the lower
// right, y to the upper right, z straight up. A face of a closed body that is turned away from the viewer or
// seen edge-on is left out, as the body's faces in front hide it, and an object's faces side by side in one
// plane are drawn as one (ModelScene.h). The faces are drawn far to near: a face after every face it lies
// in front of where the two overlap on the page, a face passing through another cut along the other's plane,
// the others by the mean depth of their corners (DepthOrder.h), each
// filled in a tint of its pen shaded by its angle to a light from the upper left (two-sided: an open face
// turned away is lit as if turned towards it) and outlined in its pen: the class's own pen colour, or the
// colour the pictures give the class, or for the class "None" its layer's (PictureColours.h). An open 3D
// polygon is drawn as its line.
//
// Every face is a <polygon> (a <path> with the even-odd rule when it has holes, a <polyline> for a line)
// carrying "data-kind", "data-class" and "data-name" of the object it shows (PictureElement.h) and, when the
// object lies in a named group, symbol instance or plug-in object on the layer (the object a user selects),
// "data-owner" with that object's name; the pieces of a face cut along another's plane carry "data-piece",
// numbered from 1 in the order they are drawn. The page
// is that of PicturePage.h with the drawing area "model"; its legend lists the layers that show a face and
// the classes used. A drawing without 3D objects gives the empty area of PicturePage.h with a note (id
// "note") saying so. Every number stays finite: faces are drawn in a PictureFrame of their world box, and a
// face with a point that is not finite is left out.

#include <string>

namespace pugi {
class xml_document;
}

namespace Standin {

class Document;

// Replaces the contents of `svg` with the picture of the document's model.
void BuildModelSvg(const Document& document, pugi::xml_document& svg);
// Writes the picture to a file (UTF-8) as a whole (standin/files/WholeFile.h); false when the file cannot be
// written, which is then left as it was.
bool SaveModelSvg(const Document& document, const std::string& path);

} // namespace Standin

/*
 * Labels a picture element with the kind, class and name of the object it draws. DescribeObject
 * settles the class through DrawnClass first, writes the attributes from it, and hands the same
 * index back so that the caller can go on with the class that was written.
 */
#include "standin/plan/PictureElement.h"

#include "host/SDKMeasures.h"
#include "host/SDKSolids.h"
#include "standin/plan/PicturePage.h"

namespace Standin {

namespace {

// These strings end up in the picture as "data-kind", so changing one changes what readers of the
// picture must look for. Some kinds share a word, such as both locus kinds, and a kind not listed
// becomes "object".
const char* KindName(ObjectKind kind) {
    switch (kind) {
    case ObjectKinds::Line:
        return "line";
    case ObjectKinds::Rectangle:
        return "rectangle";
    case ObjectKinds::RoundedRectangle:
        return "rounded-rectangle";
    case ObjectKinds::Oval:
        return "oval";
    case ObjectKinds::Arc:
        return "arc";
    case ObjectKinds::Polygon:
        return "polygon";
    case ObjectKinds::Polyline:
        return "polyline";
    case ObjectKinds::Polygon3D:
        return "polygon-3d";
    case ObjectKinds::NurbsCurve:
        return "nurbs-curve";
    case ObjectKinds::LoftSurface:
        return "loft-surface";
    case ObjectKinds::Text:
        return "text";
    case ObjectKinds::Locus:
    case ObjectKinds::Locus2D:
        return "locus";
    case ObjectKinds::Group:
        return "group";
    case ObjectKinds::SymbolInstance:
        return "symbol";
    case ObjectKinds::Parametric:
        return "plug-in-object";
    case ObjectKinds::ExtrudeAlongPath:
    case ObjectKinds::Extrude:
        return "extrusion";
    case ObjectKinds::Wall:
        return "wall";
    case ObjectKinds::Roof:
        return "roof";
    case ObjectKinds::Solid:
        return "solid";
    case ObjectKinds::GenericSolid:
        return "generic-solid";
    default:
        return "object";
    }
}

} // namespace

InternalIndex DrawnClass(const Document& document, const HostObject& object) {
    return document.Classes().Get(object.classIndex) ? object.classIndex : ClassList::kNone;
}

InternalIndex DescribeObject(pugi::xml_node element, const Document& document, const HostObject& object) {
    const InternalIndex classIndex = DrawnClass(document, object);
    element.append_attribute("data-kind") = KindName(object.kind);
    // The index comes from DrawnClass, so it either was found in the document or is "None"; the
    // unchecked dereference therefore needs the document to hold an entry for "None". The
    // temporary string lasts until the assignment is done, and pugixml copies it.
    element.append_attribute("data-class") = SvgText(document.Classes().Get(classIndex)->name).c_str();
    // An unnamed object gets no "data-name" at all rather than an empty one.
    if (!object.name.IsEmpty())
        element.append_attribute("data-name") = SvgText(object.name).c_str();
    return classIndex;
}

} // namespace Standin

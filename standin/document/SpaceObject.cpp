/*
 * Defines the space type, gives a new space its path and draws its outline from that path.
 * Regenerate only adds a polygon, so the one drawn before has to be deleted first; the path stays,
 * being what the next regeneration reads.
 */
#include "standin/document/SpaceObject.h"

#include "standin/document/Document.h"

namespace Standin {

namespace SpaceObject {

ParametricTypeDefinition Definition() {
    return HostTypeDefinition(kUniversalName, "Space",
                              {{"11_Name", 4, "", "Space name"},
                               {"Name", 4, "", "Custom name"},
                               {"Number", 4, "", "Number"},
                               {"11_Building", 4, "", "Building"},
                               {"11_NameDisplay", 4, "", "Name shown"},
                               {"11_Number", 4, "", "Number shown"},
                               {"11_Net Height", 3, "0", "Net height"}});
}

void AddPath(Document& document, HostObject* space) {
    HostObject* path = document.CreateObject(ObjectKinds::Polygon, space);
    path->closed = true;
    document.SetPath(space, path);
}

void Regenerate(Document& document, HostObject* space) {
    std::vector<WorldPt3> vertices;
    bool closed = false;
    const HostObject* path = Document::PathOf(space);
    // `closed` is not asked about: an open path of three vertices gives a closed outline too. With
    // fewer, as in a new space, nothing is drawn.
    if (!path || !Document::Outline(path, vertices, closed) || vertices.size() < 3)
        return;
    HostObject* outline = document.CreateObject(ObjectKinds::Polygon, space);
    outline->points = vertices;
    outline->closed = true;
}

} // namespace SpaceObject

} // namespace Standin

#pragma once
// The faces of the 3D objects on a document's visible design layers (ModelFaces.h) that the model view,
// looking along (1, 1, -1), may show, in world coordinates, in drawing order: each layer's objects raised by
// the layer's elevation, placed through groups, symbol instances and plug-in objects as DrawingWalk.h walks
// them for the model. Of a closed body only the faces turned towards the viewer are kept: one turned away or
// seen edge-on lies behind the body's faces in front of it. Those of an object lying side by side in one
// plane are merged into one (CoplanarFaces.h). The picture shows the whole scene on a page of some hundred
// pixels, so a body's round outlines keep only the corners that a fraction of a pixel tells apart
// (kPictureDetail).

#include "standin/document/Document.h"
#include "standin/document/SymbolWalk.h"
#include "standin/plan/ModelFaces.h"

#include <set>
#include <vector>

namespace Standin {

// The finest detail of a body the model picture shows, as a share of the largest side of the box round the
// scene's objects: the picture's longer side of 800 px shows that side at 0.7 of its length or more, so this
// is about a fifth of a pixel.
inline constexpr double kPictureDetail = 1.0 / 4000;

struct SceneFace {
    ModelFace face;
    const HostObject* object = nullptr; // the 3D object the face shows
    const HostObject* owner = nullptr;  // the object on the layer that holds it, if another
    InternalIndex classIndex = 0;       // the class it is drawn in (PictureElement.h)
    int layerOrdinal = 0;               // its layer's place among the design layers (PictureColours.h)
    size_t body = 0; // the body it bounds, numbered in drawing order, each placing of an object its own
};

class ModelScene {
public:
    explicit ModelScene(const Document& document);

    const std::vector<SceneFace>& Faces() const { return fFaces; }
    // The layers that hold a face, in the document's order.
    const std::vector<const HostObject*>& Layers() const { return fLayers; }
    const std::set<InternalIndex>& ClassesUsed() const { return fClasses; }
    // The box of every finite point of the faces; empty without one.
    WorldCube Extent() const;

private:
    // An object with faces as the walk reaches it: where it stands, the object on the layer that holds it (if
    // another) and its layer.
    struct Reached {
        const HostObject* object = nullptr;
        TransformMatrix placement;
        const HostObject* owner = nullptr;
        const HostObject* layer = nullptr;
        int layerOrdinal = 0;
    };

    // Adds each object with faces the walk reaches from `object` to `reached`, in drawing order.
    void Walk(const HostObject& object, const TransformMatrix& placement, const HostObject* owner,
              const Reached& layer, std::vector<Reached>& reached);
    void Collect(const Reached& reached, double detail);

    const Document& fDocument;
    SymbolWalk fSymbols; // of the object of a layer being walked
    std::vector<SceneFace> fFaces;
    size_t fBodies = 0;
    std::vector<const HostObject*> fLayers;
    std::set<InternalIndex> fClasses;
};

} // namespace Standin

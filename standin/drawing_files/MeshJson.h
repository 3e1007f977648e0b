#pragma once
// The "mesh" of a solid or generic solid in a saved drawing (see ShapeJson.h), each body written once.
//   {"points": [point ...], "triangles": [[a, b, c] ...]}   a mesh the drawing holds once
//   {"id": n, "points": [...], "triangles": [...]}         the first of a mesh the drawing holds more than
//   once
//   {"sameAs": n}                                           each later copy of the mesh with the id n
// A drawing often holds one body several times over: a void keeps its body in its profile group, in itself
// and in its selection group. Copies are equal to the last bit of every coordinate, so a reopened drawing
// holds the same meshes and saves to the same text. A copy comes after its mesh in the file, as the reader
// meets them: a copy of an id that no mesh has, or that a mesh only after it has, is refused, as is an id
// given twice.
// Corners are written to a millionth of a millimetre (MeshJson.cpp): meshes that differ only below it are
// written as one.

#include "standin/document/HostObject.h"
#include "standin/drawing_files/JsonPlace.h"
#include "standin/geometry/TriangleMesh.h"

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

namespace Standin {

// Whether the object is a solid or generic solid, which holds a mesh.
bool HoldsMesh(const HostObject& node);

class MeshWriter {
public:
    // Every node to be written is counted once before the first is written: a mesh counted more than once
    // gets an id where it is first written. Nodes without a mesh are passed over.
    void Count(const HostObject& node);
    nlohmann::json Write(const TriangleMesh& mesh);

private:
    struct Entry {
        const TriangleMesh* mesh;      // its triangles
        std::vector<WorldPt3> corners; // its points as they are written
        int count = 0;
        int64_t id = 0; // 0 until the mesh is written
    };
    Entry& Find(const TriangleMesh& mesh);

    std::unordered_map<uint64_t, std::vector<Entry>> fEntries; // by the hash of their bits
    int64_t fNextId = 1;
};

class MeshReader {
public:
    // The node's mesh from the place: in full, or a copy of a mesh read before.
    void Read(HostObject& node, const JsonPlace& place);
    // Once the whole file is read: refuses a copy whose mesh is missing or comes after it.
    void CheckCopies() const;

private:
    struct Copy {
        int64_t id;
        JsonPlace place;
    };
    // Each mesh with an id, in the node that holds it; the copies read before any mesh of their id.
    std::map<int64_t, const TriangleMesh*> fMeshes;
    std::vector<Copy> fWaiting;
};

} // namespace Standin

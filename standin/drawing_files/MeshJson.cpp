#include "standin/drawing_files/MeshJson.h"

#include "standin/drawing_files/JsonValues.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace Standin {

namespace {

uint64_t Mixed(uint64_t hash, uint64_t word) {
    hash = (hash ^ word) * 0x100000001B3ULL;
    return hash ^ (hash >> 29);
}

// A hash of the mesh's bits: meshes equal to the last bit hash alike.
uint64_t HashOf(const TriangleMesh& mesh) {
    uint64_t hash = Mixed(0xCBF29CE484222325ULL, mesh.points.size());
    for (const WorldPt3& point : mesh.points)
        for (const double coordinate : {point.x, point.y, point.z})
            hash = Mixed(hash, std::bit_cast<uint64_t>(coordinate));
    for (const std::array<uint32_t, 3>& triangle : mesh.triangles)
        hash = Mixed(Mixed(hash, uint64_t(triangle[0]) << 32 | triangle[1]), triangle[2]);
    return hash;
}

// Equal to the last bit of every coordinate, so that a copy is written and read back as the same text (0
// and -0 are equal numbers, but not the same text).
bool SameBits(const TriangleMesh& first, const TriangleMesh& second) {
    return first.triangles == second.triangles && first.points.size() == second.points.size() &&
           std::memcmp(first.points.data(), second.points.data(), first.points.size() * sizeof(WorldPt3)) ==
               0;
}

nlohmann::json FullMesh(const TriangleMesh& mesh) {
    nlohmann::json triangles = nlohmann::json::array();
    for (const std::array<uint32_t, 3>& triangle : mesh.triangles)
        triangles.push_back(triangle);
    return {{"points", PointsToJson(mesh.points)}, {"triangles", std::move(triangles)}};
}

TriangleMesh FullMeshFromJson(const JsonPlace& place) {
    TriangleMesh mesh{PointsFromJson(place["points"]), {}};
    const JsonPlace triangles = place["triangles"];
    if (triangles.Size() == 0)
        triangles.Fail("a body needs at least one triangle");
    for (size_t i = 0; i < triangles.Size(); ++i) {
        const JsonPlace triangle = triangles.At(i);
        if (triangle.Size() != 3)
            triangle.Fail("expected three corner indexes");
        std::array<uint32_t, 3>& corners = mesh.triangles.emplace_back();
        for (size_t k = 0; k < 3; ++k) {
            const double index = triangle.At(k).Number();
            if (!(index >= 0 && index < double(mesh.points.size()) && index == std::floor(index)))
                triangle.At(k).Fail("no corner of the body has this index");
            corners[k] = uint32_t(index);
        }
    }
    return mesh;
}

// The ids of meshes: whole numbers from 1, one a mesh held more than once.
constexpr int64_t kMaxMeshId = INT32_MAX;

int64_t IdOf(const JsonPlace& place) {
    return place.Integer(1, kMaxMeshId);
}

} // namespace

bool HoldsMesh(const HostObject& node) {
    return node.kind == ObjectKinds::Solid || node.kind == ObjectKinds::GenericSolid;
}

MeshWriter::Entry& MeshWriter::Find(const TriangleMesh& mesh) {
    std::vector<Entry>& alike = fEntries[HashOf(mesh)];
    for (Entry& entry : alike)
        if (SameBits(*entry.mesh, mesh))
            return entry;
    return alike.emplace_back(Entry{&mesh});
}

void MeshWriter::Count(const HostObject& node) {
    if (HoldsMesh(node))
        ++Find(node.mesh).count;
}

nlohmann::json MeshWriter::Write(const TriangleMesh& mesh) {
    Entry& entry = Find(mesh);
    if (entry.count < 2)
        return FullMesh(mesh);
    if (entry.id != 0)
        return {{"sameAs", entry.id}};
    entry.id = fNextId++;
    nlohmann::json full = FullMesh(mesh);
    full["id"] = entry.id;
    return full;
}

void MeshReader::Read(HostObject& node, const JsonPlace& place) {
    if (const auto same = place.Optional("sameAs")) {
        if (place.Value().size() != 1)
            place.Fail("a copy of a mesh (\"sameAs\") has no other members");
        const int64_t id = IdOf(*same);
        if (const auto mesh = fMeshes.find(id); mesh != fMeshes.end())
            node.mesh = *mesh->second;
        else
            fWaiting.push_back({id, *same});
        return;
    }
    node.mesh = FullMeshFromJson(place);
    if (const auto id = place.Optional("id"))
        if (!fMeshes.emplace(IdOf(*id), &node.mesh).second)
            id->Fail("an earlier mesh has the id " + std::to_string(IdOf(*id)));
}

void MeshReader::CheckCopies() const {
    for (const Copy& copy : fWaiting) {
        if (fMeshes.contains(copy.id))
            copy.place.Fail("the mesh with the id " + std::to_string(copy.id) +
                            " comes after this copy of it: a copy follows its mesh");
        copy.place.Fail("no mesh has the id " + std::to_string(copy.id));
    }
}

} // namespace Standin

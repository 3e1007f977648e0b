#include "standin/drawing_files/MeshJson.h"

#include "standin/drawing_files/JsonObject.h"
#include "standin/drawing_files/JsonValues.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace Standin {

namespace {

// The step to which a body's corners are written: a millionth of a millimetre, far below what a drawing
// shows or a tolerance compares. The noise below it, which a boolean or a move leaves in the last bits, would
// take a corner 17 digits rather than the few its size needs. Rounding a rounded corner gives it back, so a
// reopened drawing saves to the same text; that holds while a coordinate counts fewer than 1e15 steps, and a
// coordinate beyond (1,000 km) is written as it is: its own last bit is then a tenth of a step.
constexpr double kStepsPerMM = 1e6;
constexpr double kMostSteps = 1e15;

// The coordinate at its step; -0 written as 0.
double Rounded(double coordinate) {
    const double steps = std::round(coordinate * kStepsPerMM);
    return std::abs(steps) < kMostSteps ? steps / kStepsPerMM + 0.0 : coordinate;
}

uint64_t Mixed(uint64_t hash, uint64_t word) {
    hash = (hash ^ word) * 0x100000001B3ULL;
    return hash ^ (hash >> 29);
}

// A hash of the corners' bits and the triangles: meshes written alike hash alike.
uint64_t HashOf(const std::vector<WorldPt3>& corners, const TriangleMesh& mesh) {
    uint64_t hash = Mixed(0xCBF29CE484222325ULL, corners.size());
    for (const WorldPt3& point : corners)
        for (const double coordinate : {point.x, point.y, point.z})
            hash = Mixed(hash, std::bit_cast<uint64_t>(coordinate));
    for (const std::array<uint32_t, 3>& triangle : mesh.triangles)
        hash = Mixed(Mixed(hash, uint64_t(triangle[0]) << 32 | triangle[1]), triangle[2]);
    return hash;
}

// Equal to the last bit of every coordinate, so that a copy is written and read back as the same text (0
// and -0 are equal numbers, but not the same text).
bool SameBits(const std::vector<WorldPt3>& first, const std::vector<WorldPt3>& second) {
    return first.size() == second.size() &&
           std::memcmp(first.data(), second.data(), first.size() * sizeof(WorldPt3)) == 0;
}

nlohmann::json FullMesh(const std::vector<WorldPt3>& corners, const TriangleMesh& mesh) {
    return ObjectOf("points", PointsToJson(corners), "triangles",
                    ListToJson(mesh.triangles, [](const std::array<uint32_t, 3>& triangle) {
                        nlohmann::json corners(nlohmann::json::value_t::array);
                        auto& indexes = corners.get_ref<nlohmann::json::array_t&>();
                        indexes.reserve(3);
                        for (const uint32_t index : triangle)
                            indexes.emplace_back(index);
                        return corners;
                    }));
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
    std::vector<WorldPt3> corners;
    corners.reserve(mesh.points.size());
    for (const WorldPt3& point : mesh.points)
        corners.push_back({Rounded(point.x), Rounded(point.y), Rounded(point.z)});
    std::vector<Entry>& alike = fEntries[HashOf(corners, mesh)];
    for (Entry& entry : alike)
        if (entry.mesh->triangles == mesh.triangles && SameBits(entry.corners, corners))
            return entry;
    return alike.emplace_back(Entry{&mesh, std::move(corners)});
}

void MeshWriter::Count(const HostObject& node) {
    if (HoldsMesh(node))
        ++Find(node.mesh).count;
}

nlohmann::json MeshWriter::Write(const TriangleMesh& mesh) {
    Entry& entry = Find(mesh);
    if (entry.count < 2)
        return FullMesh(entry.corners, mesh);
    if (entry.id != 0)
        return ObjectOf("sameAs", entry.id);
    entry.id = fNextId++;
    nlohmann::json full = FullMesh(entry.corners, mesh);
    Put(full, "id", entry.id);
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

// Measures of objects and the faces of roofs, as host/SDKMeasures.h describes them: lengths as the document
// keeps them, areas and volumes turned into the document's units (Document::AreaUnitsPerSquareInch).

#include "standin/application/Application.h"
#include "standin/document/Placement.h"
#include "standin/geometry/ObjectMeasures.h"
#include "standin/solids/ObjectBodies.h"

namespace Standin {

namespace {

// Answers measures only for objects the document contains, and 0 or false for other handles. Areas
// and volumes are computed in square and cubic millimetres, divided down to inches and then
// multiplied by the document's units per inch, while the perimeter is handed on as computed.
constexpr double kCubicMillimetresPerCubicInch = kWorldCoordsPerInch * kWorldCoordsPerInch_Squared;

bool IsRoof(const Document& document, MCObjectHandle object) {
    return document.Contains(object) && object->kind == ObjectKinds::Roof;
}

} // namespace

double HostSDK::GetObjectPerimeter(MCObjectHandle object) {
    return Doc().Contains(object) ? ObjectMeasures::Perimeter(*object) : 0;
}

double HostSDK::GetObjectArea(MCObjectHandle object) {
    if (!Doc().Contains(object))
        return 0;
    return ObjectMeasures::PlanArea(*object) / kWorldCoordsPerInch_Squared * Doc().AreaUnitsPerSquareInch();
}

double HostSDK::GetObjectVolume(MCObjectHandle object) {
    if (!Doc().Contains(object))
        return 0;
    const std::optional<TriangleMesh> body = ObjectBodies::Body(*object);
    // An object without a body has volume 0, the same answer as for an unknown handle.
    if (!body)
        return 0;
    return VolumeOf(*body) / kCubicMillimetresPerCubicInch * Doc().VolumeUnitsPerCubicInch();
}

int32_t HostSDK::GetRoofFaceCount(MCObjectHandle roof) {
    return IsRoof(Doc(), roof) ? int32_t(roof->roofFaces.size()) : 0;
}

bool HostSDK::GetRoofFace(MCObjectHandle roof, int32_t index, std::vector<WorldPt3>& face,
                          std::vector<WorldPt>& planar) {
    // Cleared before the checks, so that a refused call leaves no corners of an earlier face.
    face.clear();
    planar.clear();
    // A roof with 4 faces accepts the indexes 0 to 3.
    if (!IsRoof(Doc(), roof) || index < 0 || size_t(index) >= roof->roofFaces.size())
        return false;
    for (const WorldPt3& corner : roof->roofFaces[size_t(index)]) {
        face.push_back(Apply(roof->matrix, corner));
        // Uses the corner just placed by the roof's matrix, so both lists match in order and
        // length.
        planar.push_back({face.back().x, face.back().y});
    }
    return true;
}

} // namespace Standin

#pragma once
// The wrappers of a connection line ("QV_ConnectionLine"): a path object carrying a connection spot in its
// profile group at each end of its path. Building a VWConnectedObj does the spot work: it reads the path,
// finds the spots, makes the missing ones (path indexes 0 and -2, for a path of at least two vertices) and
// places every spot with a path index on its vertex, resetting only the spots that move.

#include "connectors/VWConnectionSpotObj.h"
#include "host/ObjUpdateSupport.h"
#include "host/VWPolygon3D.h"

#include <memory>
#include <vector>

namespace VWFC::VWObjects {

class VWConnectedBaseObj : public VWParametricObj {
public:
    explicit VWConnectedBaseObj(MCObjectHandle line) : VWParametricObj(line) {}
    virtual ~VWConnectedBaseObj();

    // Makes the spots the line lacks; true when it made any.
    virtual bool ConnectionSpotManager() = 0;
    // With at least two path vertices, moves the spot onto the vertex (a pure translation) and resets it,
    // unless it stands there already.
    virtual void ManageSpotOnVertex(MCObjectHandle spot, const VWFC::Math::VWPolygon3D& path, size_t vertex);
    // Wraps a member of the profile group and adds it to the spots.
    virtual void AssignSpot(MCObjectHandle spot) = 0;
    virtual OSType GetTaggedDataName() const = 0;

    // The spots anew from the parametric members of the profile group.
    void ReloadSpots();
    // Each spot with a path index on its vertex: the last for -2, the first for any other.
    void ManageSpotOnVertexes(const VWFC::Math::VWPolygon3D& path);

protected:
    std::vector<std::unique_ptr<VWConnectionSpotObj>> fSpots;
};

class VWConnectedObj : public VWConnectedBaseObj {
public:
    explicit VWConnectedObj(MCObjectHandle line);

    bool ConnectionSpotManager() override;
    void AssignSpot(MCObjectHandle spot) override;
    OSType GetTaggedDataName() const override;
    // Draws anew the path as a 3D polygon and a locus at each spot. Always 0.
    virtual int32_t Recalculate();
    // State 15 deletes the line's profile group, recorded in the open undo event.
    virtual void OnState(VazavaZerev::Extension::IObjUpdateSupportContext* context,
                         const VazavaZerev::Extension::ObjectState& state);

    // The path of the line's path object, in the line's coordinates.
    void AnalyzePath();
    const VWFC::Math::VWPolygon3D& GetPath() const { return fPath; }

private:
    VWFC::Math::VWPolygon3D fPath;
};

} // namespace VWFC::VWObjects

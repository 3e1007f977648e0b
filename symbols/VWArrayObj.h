#pragma once
// The wrapper of one array object ("VW_Array") for one host event. An array repeats the objects of its
// profile group (its reference objects) on a 3D grid of cells, i along X (outermost), j along Y, k along Z
// (innermost), each counted from 1. The repeats are real drawing objects of the array's layer (its copies),
// each tied to the array by a reset association and carrying its cell's grid index under the data tag
// 'QVAR'; the array keeps its excepted (empty) cells under the same tag. The array draws only its frame,
// a box of Length × Width × Height in its own coordinates.
//
// Construction reads the parameters, the counts bounded so that the grid holds at most 100,000 cells and
// the frame sizes and distances so that the frame lies within the host's coordinates (ArrayObjectLimits.h);
// the grid, the copy offsets and the frame corners exist only after Calculate and HandleControlPoints of
// the same wrapper.
//
// Construction, frame and the 'QVAR' data (VWArrayObj.cpp), the regeneration in order, the grid and the
// control points (VWArrayObjGrid.cpp), the drawing of the frame and the copies (VWArrayObjCopies.cpp).

#include "host/VWParametricObj.h"

#include <array>
#include <cstdint>
#include <vector>

namespace VWFC::VWObjects {

class VWArrayObj : public VWParametricObj {
public:
    static constexpr const char* kUniversalName = "VW_Array";

    // A copy and the grid index it carries.
    struct SAssociatedObject {
        MCObjectHandle object = nullptr;
        WorldPt3 index;
    };

    explicit VWArrayObj(MCObjectHandle object);
    virtual ~VWArrayObj() = default;

    // Grid indices are the same when each component is, within the host's tolerance of world coordinates.
    static bool IsSameIndex(const WorldPt3& a, const WorldPt3& b);

    // The whole regeneration; answers 0.
    virtual int32_t Recalculate();
    // Draws the frame and keeps the copies: made in kept cells, moved back into place, deleted from excepted
    // and vanished cells; answers 0.
    virtual int32_t DrawObject();
    // Puts the custom control points on the frame corners (0 to 7) and the copy offsets (8 + m).
    virtual void HandleControlPoints();

    // Derives the distances (by distribution) or the frame (by distance), writes them back, and builds the
    // grid indices and the copy offsets.
    void Calculate();

    void GetIterations(uint64_t& x, uint64_t& y, uint64_t& z) const;
    void GetIterationDistances(double& x, double& y, double& z) const;
    void GetFrame(double& length, double& width, double& height) const;
    // Stores the frame and writes "Length", "Width" and "Height".
    void SetFrame(double length, double width, double height);
    int32_t GetConfiguration() const { return fConfiguration; }
    int32_t GetBoundary() const { return fBoundary; }
    bool GetControlObjectElevation() const { return fControlElevation; }

    std::vector<WorldPt3> GetMatrixes() const { return fGridIndices; }
    const std::vector<WorldPt3>& GetCopyOffsets() const { return fCopyOffsets; }
    const std::vector<WorldPt3>& GetFrameCorners() const { return fFrameCorners; }
    // The eight corners of a frame of the size in the array's coordinates: the bottom face (0, 0, 0),
    // (0, W, 0), (L, W, 0), (L, 0, 0), then the same at height H.
    static std::vector<WorldPt3> FrameCorners(double length, double width, double height);

    // The members of the profile group in member order, without those of kind 0 or 90.
    std::vector<MCObjectHandle> GetReferenceObjects() const;
    // The objects the array resets, with the grid index each carries.
    std::vector<SAssociatedObject> GetAssociatedObjects() const;

    // The excepted cells in stored order.
    std::vector<WorldPt3> GetExceptions() const;
    // Appends the index to the stored exceptions (also when it is stored already).
    void AddException(const WorldPt3& index);
    // Removes the first stored exception equal to the index, if any.
    void RemoveException(const WorldPt3& index);
    // Replaces the stored exceptions; saved without undo records.
    void SaveExceptions(const std::vector<WorldPt3>& exceptions);
    void ClearExceptions();

    // Ties the copy to the array (a reset association) and stores the grid index on the copy.
    static void AddAssociation(MCObjectHandle copy, MCObjectHandle array, const WorldPt3& index);
    // Unties the copy and empties its stored grid index.
    static void RemoveAssociation(MCObjectHandle copy, MCObjectHandle array);
    // Deletes one copy with undo; an electrical device is detached from its systems and circuits first.
    static void RemoveExternal(MCObjectHandle copy);

    // Moves the object into the profile group, made when the array has none; recorded in the open undo
    // event. When the host makes no group, the array's profile group is set to none and the object stays
    // where it is.
    void AddObjectToProfileGroup(MCObjectHandle object);
    // Marks every copy to be made anew at the next regeneration.
    void SetToReset();

    // The grid index a copy carries; each missing component reads as kMaxLegalWorldCoord.
    static WorldPt3 ReadCopyIndex(MCObjectHandle copy);

private:
    // "Iterations_X", "Iterations_Y" and "Iterations_Z" as the parameters hold them.
    std::array<int32_t, 3> StoredCounts() const;
    // Writes back the counts that the parameters hold beyond what the grid takes, each with a report.
    void WriteBackBoundedCounts();
    // Writes back the frame sizes (by distribution) or the distances (by distance) that the parameters hold
    // beyond what keeps the frame within the host's coordinates, each with a report.
    void WriteBackBoundedFrame();

    int32_t fConfiguration = 1;
    int32_t fBoundary = 0;
    int32_t fIterationsX = 1;
    int32_t fIterationsY = 1;
    int32_t fIterationsZ = 1;
    double fLength = 0;
    double fWidth = 0;
    double fHeight = 0;
    double fDistanceX = 1.0;
    double fDistanceY = 1.0;
    double fDistanceZ = 1.0;
    bool fReset = false;
    bool fControlElevation = false;
    bool fVerifyObjectTypes = false;

    std::vector<WorldPt3> fGridIndices;
    std::vector<WorldPt3> fCopyOffsets;
    std::vector<WorldPt3> fFrameCorners;
};

} // namespace VWFC::VWObjects

#pragma once
// The framework of plug-in objects whose geometry is a path and which join one another end to vertex. A
// slave hangs one end of its path on a vertex of its master's path and keeps the join in two of its own
// parameters: the master's id and the index of the master's vertex. The framework finds the master (adding
// a vertex to the master's path where the end lies on one of its segments), files the slaves of every
// vertex, keeps them attached when the master moves or changes, removes redundant vertices, joins one end
// to a device symbol, and draws labels, markers and shapes for a concrete path object. The wrapper lives
// for one host call and owns two working copies of the path (host objects it deletes).

#include "components/ObjectEvents.h"
#include "host/TXStringArray.h"
#include "host/VWParametricObj.h"
#include "host/VWPolygon2DObj.h"
#include "host/VWPolygon3DObj.h"
#include "host/VWTransformMatrix.h"

#include <memory>
#include <vector>

namespace VWFC::VWObjects {

// A pipe swept along a path: the outer and inner diameters; a hollow profile when `hollow` is 0 or more.
struct _Pipe {
    double unused = 0;
    double outerDiameter = 0;
    double innerDiameter = 0;
    double hollow = -1;
};

class VWParametricPathObj : public VWParametricObj {
public:
    // What joins the path to others; indices are parameter indices of this object (-1 missing).
    struct SConnectionSettings {
        int64_t correctedIndex = -1;
        int64_t followModeIndex = -1;
        int64_t elevationIndex = -1;
        TXString vertexParamName = "OnVertex";
        TXString idParamName = "OnID";
        TXString masterName;
        TXString symbolID;
        int32_t masterEndVertex = 0;
        int32_t symbolEndVertex = 0;
        bool joinsByLast = true;
        int16_t searchOption = 6;
        double tolerance = 0.01;
        int32_t masterVertex = -1;
    };

    explicit VWParametricPathObj(MCObjectHandle object);
    virtual ~VWParametricPathObj();
    VWParametricPathObj(const VWParametricPathObj&) = delete;
    VWParametricPathObj& operator=(const VWParametricPathObj&) = delete;

    // The concrete object's drawing of itself along its path.
    virtual void DrawPath() = 0;
    // A 2D locus at every vertex of the working 2D path, then a 3D locus at every vertex of the 3D path.
    virtual void DrawObject();
    virtual void Debug() {}
    void CreateSimpleObject() { DrawObject(); }

    // A new 3D polygon (the caller owns it) of the curve's points, piece by piece: every point of a piece
    // but its last, which repeats the first point of the next piece; after the last piece its last point,
    // unless that lies within 0.01 of the vertex before in every coordinate. A curve without pieces gives
    // an empty polygon.
    static VWPolygon3DObj ConvertNurbsTo3DPath(MCObjectHandle curve);
    // "ControlPoint" and the number in at least two digits: 1 gives "ControlPoint01". The control point's
    // parameters are this name followed by "X" and "Y".
    static TXString ControlPointParamName(int number);
    // A new 3D polygon of the plan polygon's points at height 0; empty for a null polygon.
    static VWPolygon3DObj Get3DPath(const VWPolygon2DObj& polygon);
    static VWPolygon3DObj Get3DPath(const VWPolygon2DObj* polygon);
    // A new plan polygon of the 3D polygon's plan projection; empty for a null polygon.
    static VWPolygon2DObj Get2DPath(const VWPolygon3DObj& polygon);
    static VWPolygon2DObj Get2DPath(const VWPolygon3DObj* polygon);
    // Detaches the object (id "" and vertex -1) when it has both parameters; with `resetMaster` the
    // object it was attached to is regenerated.
    static void EraseConnection(MCObjectHandle object, bool resetMaster, const TXString& idName,
                                const TXString& vertexName);

    // Enables the joins with the named parameters of this object (the corrected flag, the follow mode and
    // the elevation) among the plug-in objects of the searched names, then finds the master and the
    // slaves. Nothing when the id, vertex, corrected or mode parameter is missing or the id and vertex
    // names find one parameter.
    void CreateConnectionObject(const TXString& vertexName, const TXString& idName,
                                const TXString& correctedName, const TXString& modeName,
                                const TXString& elevationName, const TXStringArray& searchedNames,
                                bool joinsByLast);
    void ValidateObjectConnection();
    bool _ValidateObjectConnectionExt(MCObjectHandle candidate);
    void ShiftMasterConnections(MCObjectHandle object);
    void FindSlaves();
    void _FindSlaves(MCObjectHandle object);
    // Regenerates the master, or clears this object's corrected flag when the master has just set it.
    void ResetMaster();

    void CorrectSlaves();
    void _CorrectSlavesExt();
    void _CorrectSlaves();
    void _TransformSlaves(const TransformMatrix& matrix);

    void CleanUpVertexes();
    void _CleanUpVertexes();
    void _CleanUpVertexes3D();
    void _CleanUpVertexesExt();
    void _CleanUpVertexesExt2();

    void ValidateSymbolConnection(const TXString& unused, const TXString& recordName, bool unusedFlag);
    bool _ValidateSymbolConnection(MCObjectHandle symbol, const TXString& recordName);
    void SetCPOnVertex(int controlPoint, int vertex);

    // Selects the chain of objects named by the parameter, from this object's value on; stops at an
    // object it has already selected.
    void SelectDown(const TXString& name);
    // Selects the object and its chain of masters up to the top; stops at an object already selected here.
    void _SelectMaster(const VWParametricObj& object);
    void _SelectSlave();
    void SelectUp() {}

    void SetStateInfo(const ParametricObjectState& state) { fState.SetStateInfo(state); }

    // --- Labels, markers and shapes ---
    MCObjectHandle AddLabelOnCP(int controlPoint, const TXString& text, const TXString& className,
                                const TXString& horizontalName, const TXString& verticalName);
    MCObjectHandle AddLabelOnV(const VWPolygon2DObj& polygon, int vertex, const TXString& text,
                               const TXString& className, const TXString& horizontalName,
                               const TXString& verticalName);
    MCObjectHandle AddLabelOnV(const VWPolygon3DObj& polygon, int vertex, const TXString& text,
                               const TXString& className, const TXString& horizontalName,
                               const TXString& verticalName);
    MCObjectHandle AddLabelOnPolyMid(const VWPolygon2DObj& polygon, const TXString& text,
                                     const TXString& className, const TXString& horizontalName,
                                     const TXString& verticalName, bool along);
    MCObjectHandle AddLabelOnPolyMid(const VWPolygon3DObj& polygon, const TXString& text,
                                     const TXString& className, const TXString& horizontalName,
                                     const TXString& verticalName, bool along);
    // Writes the text alignment codes that suit the direction of the path at its symbol end.
    void ControlTextAlignmentParams(const VWPolygon2DObj& polygon, const TXString& switchName,
                                    const TXString& horizontalName, const TXString& verticalName);
    // The class value(p3) + value(p1), followed by "-" and value(p2) when that is not empty.
    void AssignObjectClass(const TXString& p1, const TXString& p2, const TXString& p3);
    void AddLocusOnVertex(const VWPolygon2DObj& polygon, int vertex);
    bool AddLocusOnVertex(const VWPolygon3DObj& polygon, int vertex);
    MCObjectHandle DrawOvalOnVertex(const VWPolygon2DObj& polygon, int vertex, double rx, double ry,
                                    double angle);
    static bool GetSegmentInfo(const VWPolygon2DObj& polygon, int index, VWFC::Math::VWPoint2D& vector,
                               double& length);
    static bool GetSegmentInfo(const VWPolygon3DObj& polygon, int index, VWFC::Math::VWPoint3D& vector,
                               double& length);
    // Cuts the corners of the polygon whose angle is at most the maximum angle.
    void ChamferPoly3D(VWPolygon3DObj& polygon, double maximumAngle, double cut, bool atConnection);
    static void _ChamferVertex3D(VWPolygon3DObj& polygon, const VWFC::Math::VWPoint3D& a,
                                 const VWFC::Math::VWPoint3D& b, const VWFC::Math::VWPoint3D& c, int& index);
    // Sweeps a pipe along the other object's path into this object when the switch parameter is on.
    void ExtrudePipeline3D(const VWParametricObj& other, const _Pipe& pipe, const TXString& switchName,
                           const VWFC::Math::VWPoint3D& offset);
    // Rise and drop marks on the vertical segments of the path.
    void Indicators(const VWPolygon3DObj& path, double size);
    // Drop symbols along the working 3D path, one width per segment.
    void IndicateDrops(const TXString& dropHeightName, const std::vector<double>& widths);
    // Makes a group of at least one member this object's custom selection group.
    void UseCustomSelectionGroup(MCObjectHandle group);
    void UseCustomProfileGroup() {}

    const SConnectionSettings& Settings() const { return fSettings; }
    MCObjectHandle Master() const { return fMaster; }
    const std::vector<std::vector<MCObjectHandle>>& Slaves() const { return fSlaves; }
    const VWPolygon2DObj* Working2DPath() const { return f2DPath.get(); }
    const VWPolygon3DObj* Working3DPath() const { return f3DPath.get(); }
    bool IsNurbsPath() const { return fIsNurbs; }
    uint64_t VertexCount() const { return fVertexCount; }
    bool IsConnectionEnabled() const { return fConnectionEnabled; }
    const TXString& OwnID() const { return fOwnID; }

protected:
    void _LoadPathInfo();
    void _ResetPointers();

private:
    // A path's points in space: polygons and polylines at height 0, any other kind read as a NURBS curve.
    static VWFC::Math::VWPolygon3D PathPoints(MCObjectHandle path);
    // The elevation of the object's layer; 0 when its parent is no layer.
    static double ParentLayerElevation(MCObjectHandle object);
    // Equal coordinate by coordinate within the settings tolerance (mm), wherever the path stands: a
    // tolerance relative to the coordinates would join ends metres apart at national-grid coordinates.
    bool IsEqual(double a, double b) const;
    bool IsEqual(const VWFC::Math::VWPoint3D& a, const VWFC::Math::VWPoint3D& b) const;
    std::vector<MCObjectHandle> SearchDocument() const;
    // Calls the action for every slave that is a plug-in object and is not selected, with the master
    // vertex it hangs on in its own coordinates.
    template <class Action> void ForEachMovableSlave(Action action);
    void SetCorrected(MCObjectHandle slave) const;
    // Lowers by one the vertex parameter of every slave filed at the vertex or later.
    void LowerSlavesFrom(size_t vertex);
    bool HasSlavesAt(size_t vertex) const;
    // Detaches every slave filed at the vertex or later and regenerates it.
    void DetachSlavesFrom(size_t vertex);
    // Deletes the vertices (ascending indices) from the working path, the highest first.
    void DeleteVertices(MCObjectHandle working, const std::vector<size_t>& removed);
    void StorePath(MCObjectHandle path);

    VWFC::Math::VWTransformMatrix fMatrix;
    double fLayerElevation = 0;
    TXString fOwnID;
    std::unique_ptr<VWPolygon2DObj> f2DPath;
    std::unique_ptr<VWPolygon3DObj> f3DPath;
    bool fIsNurbs = false;
    uint64_t fVertexCount = 0;
    SConnectionSettings fSettings;
    MCObjectHandle fMaster = nullptr;
    MCObjectHandle fNamedMaster = nullptr;
    TXStringArray fSearchedNames;
    std::vector<std::vector<MCObjectHandle>> fSlaves;
    ObjectEvents fState;
    bool fConnectionEnabled = false;
};

} // namespace VWFC::VWObjects

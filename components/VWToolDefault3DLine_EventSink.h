#pragma once
// The event sink of the three component drawing tools (pipe, duct, cable carrier). It rides on the host's
// default 3D-polygon tool for the clicks and adds a mode bar (horizontal and vertical alignment, offsets,
// slope, options), the component settings the new run gets (the parameter defaults of the component object
// type), hot spots on the connectors of equipment of the tool's discipline, highlighting under the cursor,
// and the run completion, which turns the clicks into a segment group joined to what it meets.

#include "components/ConnectorHotSpots.h"
#include "components/MEPAdjacency.h"
#include "components/MEPComponentSettings.h"
#include "host/VWPoint3D.h"
#include "host/VWPolygon3D.h"
#include "host/VWToolDefault_EventSink.h"

#include <vector>

namespace VWFC::PluginSupport {

class VWToolDefault3DLine_EventSink : public VWToolDefault_EventSink {
public:
    VWToolDefault3DLine_EventSink(IVWUnknown* parent, const TXString& universalName);
    ~VWToolDefault3DLine_EventSink() override;

    bool DoSetUp(bool restore, bool withModeBar) override;
    void DoSetDown(bool restore) override;
    TXString GetCursorSpecifier() override;
    ToolStatus GetStatus() override;
    void PointAdded() override;
    void PointRemoved(bool keepLast) override;
    void MouseMove() override;
    void HandleComplete() override;
    void DoModeEvent(size_t group, size_t item, size_t previousItem) override;
    void DoDoubleClick() override;
    void GenericStateChange() override;
    void OnDefaultEvent() override;
    void Init(const TXString& toolName) override;

    // The component settings of the object type's parameter defaults (also read by the flexible-segment
    // tools); nothing when the settings name no type or the host cannot define it.
    static void GetComponentSettingsFromDefaults(sMEPComponentSettings& settings);
    static void SetComponentSettingsAsDefaults(const sMEPComponentSettings& settings);
    static void GetCableCarrierSettingsFromDefaults(sCableCarrierComponentSettings& settings);

    // A connector hot spot's record.
    using sHotSpotData = sConnectorHotSpotData;
    // The hot spot under the cursor (or at the last clicked point) among the tool's; null for none.
    static const CParametricHotSpot* GetHotSpotUnderCursor(const ConnectorHotSpots& hotSpots,
                                                           bool atToolPoint = false);
    // The record of that hot spot; null for none.
    static const sHotSpotData* GetSizeUnderCursor(const ConnectorHotSpots& hotSpots,
                                                  bool atToolPoint = false);

    // Read access for tests and the host's status line.
    const sMEPComponentSettings& GetSettings() const { return fSettings; }
    MEP::eDiscipline GetDiscipline() const { return fDiscipline; }
    double GetHorizontalTotalOffset() const { return fHorizontalTotalOffset; }
    double GetVerticalTotalOffset() const { return fVerticalTotalOffset; }
    double GetSlope() const { return fSlope; }

protected:
    void SetComponentProperties(int16_t mode);
    void ReloadDimensions();
    void ReloadMaterials();
    void ManageHotSpots();
    void ClearHotSpots();
    void HandleHighlighting();
    void HighlightConnectorDirection();
    void UpdateToolInteractiveObjects();
    void SetProperties();
    void EnableOffsetGroups();
    // The material of the settings' `Material` name (the first material for an empty name); when it has
    // no sizes and the list is not empty, the first material of the list. The settings take its name, and
    // for a width or height it does not list, the size it is drawn with.
    sMEPMaterial RunMaterial();
    // The clicked polygon moved by the alignments, total offsets and slope; unchanged when both
    // alignments are centre and the slope is 0.
    VWFC::Math::VWPolygon3D OffsetRunPath(const VWFC::Math::VWPolygon3D& clicked) const;

    // Run completion.
    // What the joins of one completion share: the run's dimension, the active layer's elevation, the
    // rotations the run gets and whether the run is still to be made.
    struct sRunJoin {
        sMEPDimension runDimension;
        double elevation = 0;
        double profileRotation = 0;
        double axisRotation = 0;
        bool runNotLevel = false;
        bool goOn = true;
    };
    // The hot spot of a connector the run starts on.
    const sHotSpotData* FindStartConnector(bool plan, double elevation) const;
    // The start connector's sizes, each rounded up to the next size of the run's material allowed for its
    // use (by inner size); a duct or cable carrier takes its shape too, a pipe keeps its own.
    void InheritConnectorSizes(MCObjectHandle connector);
    // The run's path: the clicked points without repeats, moved by the alignments, offsets and slope.
    VWFC::Math::VWPolygon3D RunPath(bool plan, const sHotSpotData* startConnector, double elevation) const;
    // A junction, or a straight segment group, met on its line.
    void JoinOnLine(const sAdjacentComponent& met, sRunJoin& join);
    // The piece of a component met at a spot (neighbour start, end, vector and direction, in the run's
    // coordinates): the piece at that end of its path, pointing along the path; from the centre to the leg
    // end for a junction's leg. False for a path of fewer than two vertices.
    bool SetNeighbourPiece(const sAdjacentComponent& met, double elevation);
    // Whether the run's piece at the spot where it meets the component goes back along the component's
    // piece there instead of away from it.
    bool DoublesBack(const sAdjacentComponent& met, const VWFC::Math::VWPolygon3D& runPath, double elevation);
    // A component met at one of its connection spots.
    void JoinAtSpot(const sAdjacentComponent& met, sRunJoin& join);
    bool AddElbow(const TXString& material, const sMEPDimension& dimension,
                  const sAdjacentComponent& component, double profileRotation, bool notGroup);
    bool AddTransition(const TXString& material, const sMEPDimension& runDimension, const TXString& endWidth,
                       const TXString& endHeight, const sAdjacentComponent& component, bool);
    void AlterTransitionSegment(const sAdjacentComponent& component, const sMEPDimension& runDimension);

    std::vector<sMEPMaterial> fMaterials;
    uint64_t fHorizontalAlignment = 1; // 0 left, 1 centre, 2 right
    uint64_t fVerticalAlignment = 1;   // 0 top, 1 centre, 2 invert, 3 bottom
    double fHorizontalTotalOffset = 0;
    double fVerticalTotalOffset = 0;
    double fHorizontalUserOffset = 0;
    double fHorizontalAlignmentShare = 0;
    double fVerticalUserOffset = 0;
    double fVerticalAlignmentShare = 0;
    double fWidth = 0;
    double fHeight = 0;
    VWFC::Math::VWPoint3D fRunStart;
    VWFC::Math::VWPoint3D fRunEnd;
    VWFC::Math::VWPoint3D fRunVector;
    VWFC::Math::VWPoint3D fRunDirection;
    VWFC::Math::VWPoint3D fNeighbourStart;
    VWFC::Math::VWPoint3D fNeighbourEnd;
    VWFC::Math::VWPoint3D fNeighbourVector;
    VWFC::Math::VWPoint3D fNeighbourDirection;
    bool fRotate = false;
    bool fRotateSign = false;
    sMEPComponentSettings fSettings;
    sCableCarrierComponentSettings fCableCarrierSettings;
    MEP::eDiscipline fDiscipline = MEP::kDisciplineNone;
    TXString fUniversalName;
    double fSlope = 0;
    ConnectorHotSpots fHotSpots;
    HotSpotID fStartHotSpot = 0;
    TVariableBlock fSavedProgramVariable;
};

// The run's width row and height row in the material, by the settings' size names: a round run's height
// is its width row, any other run looks its height name up as a height. The shape is left at -1.
sMEPDimension RunDimension(const sMEPMaterial& material, const sMEPComponentSettings& settings);

// The next size up from the value: of the sizes flagged for width (or height), the one of the smallest inner
// size at least the value, else the largest (the earlier of equal ones). A nominal listed again counts as its
// first row only. An empty row (inner size 0) when no size is flagged for the use.
sMEPSize FindNextMaterialSize(const std::vector<sMEPSize>& sizes, bool forWidth, double value);

} // namespace VWFC::PluginSupport

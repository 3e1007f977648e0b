#pragma once
// The event sink of the three routing tools (duct, pipe, cable carrier). The user clicks a route of
// straight legs; each leg becomes one placeholder of the tool's discipline with the material, sizes and
// shape of the mode bar, which are also the placeholder type's defaults. Points clicked in plan take the
// mode bar's offset as their height; free connectors of equipment are hot spots, and a route that starts
// on one takes its height. The first leg splits the placeholders of the tool's family type that it crosses.
// The last point of a finished route starts the next route at the next set-up of the tool.
//
// Set-up, the mode bar and the settings are in VWToolMEPPlaceholder_EventSink.cpp, tracking and creation
// in VWToolMEPPlaceholder_Route.cpp.

#include "components/ConnectorHotSpots.h"
#include "components/MEPComponentSettings.h"
#include "definitions/MEPMaterial.h"
#include "frame/UndoSupport.h"
#include "host/VWLine3D.h"
#include "host/VWPoint3D.h"
#include "host/VWToolDefault_EventSink.h"
#include "placeholders/PlaceholderRecords.h"

#include <vector>

namespace VWFC::PluginSupport {

class VWToolMEPPlaceholder_EventSink : public VWToolDefault_EventSink {
public:
    VWToolMEPPlaceholder_EventSink(IVWUnknown* parent, MEP::eDiscipline discipline);
    ~VWToolMEPPlaceholder_EventSink() override;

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
    void Init(const TXString& toolName) override;

    // Read access for tests.
    MEP::eDiscipline GetDiscipline() const { return fDiscipline; }
    double GetOffset() const { return fOffset; }
    const std::vector<double>& GetKnownOffsets() const { return fKnownOffsets; }
    double GetSlope() const { return fSlope; }
    const sMEPMaterial& GetMaterial() const { return fMaterial; }
    const sMEPDimension& GetDimension() const { return fDimension; }
    const std::vector<VWFC::Math::VWPoint3D>& GetClickedPoints() const { return fClickedPoints; }
    const std::vector<VWFC::VWObjects::sIntersection>& GetCrossings() const { return fCrossings; }
    const TXString& GetLocalizedName() const { return fLocalizedName; }

protected:
    // Settings.
    void LoadDefaultSettings(int16_t mode);
    void SetDefaultSettings();
    void LoadDimensions();
    void ReloadOffsets();
    void ReloadOffsetPD();
    void ReloadMaterials();

    // Tracking.
    void ManageHotSpots();
    void ClearHotSpots();
    void UpdatePolySnapObject();
    void HandleHighlighting();
    void HighlightConnectorDirection();
    void MagicSnap();
    void UpdateToolInteractiveObjects();
    // The current tool point, raised by the offset when the active layer is seen in plan.
    VWFC::Math::VWPoint3D GetToolPtCurrent3D_() const;

    // Completion: the route's polygon with each crossing as a vertex, after splitting the crossed
    // placeholders.
    std::vector<VWFC::Math::VWPoint3D> RoutePolygon(bool plan, double elevation) const;
    void SplitCrossings(std::vector<VWFC::Math::VWPoint3D>& route, double elevation, CUndoSupport& undo);
    size_t CreateLegs(const std::vector<VWFC::Math::VWPoint3D>& route, CUndoSupport& undo);
    std::vector<VWFC::Math::VWLine3D> PlaceholderLines(const std::vector<VWFC::Math::VWPoint3D>& route) const;
    MCObjectHandle CreateLeg(const VWFC::Math::VWLine3D& leg, CUndoSupport& undo);

    MEP::eDiscipline fDiscipline = MEP::kDisciplineNone;

private:
    double fOffset = 0;
    std::vector<double> fKnownOffsets;
    std::vector<sMEPMaterial> fMaterials;
    sMEPMaterial fMaterial;
    sMEPDimension fDimension;
    sMEPComponentSettings fSettings;
    TVariableBlock fSavedProgramVariable;
    TXString fUniversalName;
    TXString fLocalizedName;
    double fSlope = 0;
    ConnectorHotSpots fHotSpots;
    HotSpotID fRememberedHotSpot = 0;
    std::vector<VWFC::Math::VWPoint3D> fClickedPoints;
    std::vector<sMEPSize> fWidthSizes;
    std::vector<sMEPSize> fHeightSizes;
    std::vector<VWFC::VWObjects::sIntersection> fCrossings;
    MCObjectHandle fPlaceholderUnderCursor = nullptr;
};

} // namespace VWFC::PluginSupport

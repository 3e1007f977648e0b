#pragma once
// A routing tool sink that draws one path object along the whole clicked polygon. The polygon is shifted
// sideways and vertically by a horizontal and a vertical alignment with their offsets and tilted by a slope;
// the alignment offsets come from the size of the run that the object type's default record describes,
// looked up three ways in turn (duct sizing, drainage sizing, a plain size), the last one standing. The
// ducting materials serve the duct sizing, the piping materials the other two.

#include "definitions/MEPMaterial.h"
#include "host/VWPolygon3D.h"
#include "host/VWToolDefault_EventSink.h"
#include "services/MathUtilsExt.h"

#include <vector>

namespace VWFC::VWObjects {
class VWRecordFormatObj;
}

namespace VWFC::PluginSupport {

class VWToolDefault3DPolygon_EventSink : public VWToolDefault_EventSink {
public:
    // `objectName`: the universal name of the path object type the tool makes, whose default record holds
    // the sizing parameters.
    VWToolDefault3DPolygon_EventSink(IVWUnknown* parent, const TXString& objectName);

    bool DoSetUp(bool restore, bool withModeBar) override;
    void PointAdded() override;
    void Draw(IToolDrawProvider& provider) override;
    void MouseMove() override;
    void HandleComplete() override;
    void DoModeEvent(size_t group, size_t item, size_t previousItem) override;
    void DoDoubleClick() override;
    void Init(const TXString& toolName) override;

    // Recomputes the alignment offsets from the default record and the total offsets from them.
    void ReloadDimensions();
    // Shows the object type's default-properties dialog.
    void SetProperties();

    // The drainage intensity factor of an "Intensity" value: 0.5, 0.7, 1.0 and 1.2 for 0 to 3, 1.0 for
    // any other value.
    static double IntensityFactor(int32_t intensity);
    // The design flow of the drainage look-up from a default record: the flow of "Device" (or
    // "Device_CustomFlow" when it is "---") taken as continuous flow for "FlowType" 1, else as discharge;
    // the larger of the discharge's square root times the intensity factor plus the continuous flow, and the
    // discharge. An unknown device, reported by the device list, gives no flow.
    static double DrainageDesignFlow(const VWFC::VWObjects::VWRecordFormatObj& defaults);

    // Read access for tests.
    VWFC::Math::MathUtilsExt::eHAlign GetHorizontalAlignment() const { return fHorizontalAlignment; }
    VWFC::Math::MathUtilsExt::eVAlign GetVerticalAlignment() const { return fVerticalAlignment; }
    double GetHorizontalTotalOffset() const { return fHorizontalTotalOffset; }
    double GetVerticalTotalOffset() const { return fVerticalTotalOffset; }
    double GetHorizontalAlignmentOffset() const { return fHorizontalAlignmentOffset; }
    double GetVerticalAlignmentOffset() const { return fVerticalAlignmentOffset; }
    double GetSlope() const { return fSlope; }
    const std::vector<sMEPMaterial>& GetDuctMaterials() const { return fDuctMaterials; }
    const std::vector<sMEPMaterial>& GetPipeMaterials() const { return fPipeMaterials; }

private:
    // The half sizes a run's alignments take: sideways, to the top or bottom, and to the invert.
    struct sAlignmentSizes {
        double side = 0;
        double topOrBottom = 0;
        double invert = 0;
    };
    // A round run of the size with insulation of the thickness.
    static sAlignmentSizes RoundRunSizes(const sMEPSize& size, double thickness);
    // Each alignment that is not centre takes its size.
    void SetAlignmentOffsets(const sAlignmentSizes& sizes);
    // The three look-ups, in the order they run.
    void DuctPass(const VWFC::VWObjects::VWRecordFormatObj& defaults);
    void DrainagePass(const VWFC::VWObjects::VWRecordFormatObj& defaults);
    void PlainPass(const VWFC::VWObjects::VWRecordFormatObj& defaults);
    void UpdateTotalOffsets();
    void EnableOffsetGroups();
    // The clicked points in order, and the current point after them with `withCursor`.
    VWFC::Math::VWPolygon3D ClickedPolygon(bool withCursor) const;

    double fHorizontalTotalOffset = 0;
    double fVerticalTotalOffset = 0;
    double fHorizontalOffset = 0;
    double fHorizontalAlignmentOffset = 0;
    double fVerticalOffset = 0;
    double fVerticalAlignmentOffset = 0;
    double fSlope = 0;
    TXString fObjectName;
    VWFC::Math::MathUtilsExt::eHAlign fHorizontalAlignment = VWFC::Math::MathUtilsExt::kHAlignCenter;
    VWFC::Math::MathUtilsExt::eVAlign fVerticalAlignment = VWFC::Math::MathUtilsExt::kVAlignCenter;
    std::vector<sMEPMaterial> fDuctMaterials;
    std::vector<sMEPMaterial> fPipeMaterials;
};

} // namespace VWFC::PluginSupport

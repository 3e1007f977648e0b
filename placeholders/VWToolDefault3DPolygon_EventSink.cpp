/*
 * Runs a tool in which the user clicks a 3D path that becomes a path-based custom object. Mode bar
 * events set the alignment, offsets and slope; an alignment off centre makes the tool read the
 * object's default record and work out from the run's size how far the path must shift. User
 * offsets and alignment offsets are kept apart, and their totals must be refreshed after either
 * changes, because the preview and the finished path read them. The preview includes the cursor as
 * a last point, while completion uses the clicked points alone.
 */
#include "placeholders/VWToolDefault3DPolygon_EventSink.h"

#include "components/MEPComponentSettings.h"
#include "components/PathFeedback.h"
#include "components/RunModeBar.h"
#include "components/VWPathObj.h"
#include "definitions/DrainageDimension.h"
#include "definitions/DuctDimension.h"
#include "definitions/LOAD_Toestellen.h"
#include "definitions/MEPMaterialSupport.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VWPolygon3DObj.h"
#include "host/VWRecordFormatObj.h"
#include "services/UtilityLayers.h"

#include <algorithm>
#include <cmath>

namespace VWFC::PluginSupport {

using VWFC::Math::VWPoint3D;
using VWFC::Math::VWPolygon3D;
using VWFC::VWObjects::VWParametricObj;
using VWFC::VWObjects::VWPathObj;
using VWFC::VWObjects::VWRecordFormatObj;
namespace Ext = VWFC::Math::MathUtilsExt;

namespace {

constexpr const char* kPropertiesUndoName = "MEP Placeholder Properties";
constexpr const char* kCreateUndoName = "Create MEP Component";
// "Device" names no device: the custom flow stands for it.
constexpr const char* kNoDevice = "---";
constexpr int32_t kContinuousFlowType = 1;
constexpr int32_t kRectangular = 1;
constexpr int16_t kOutlinePenPattern = -10;
constexpr int16_t kOutlinePenSize = 0;
constexpr int16_t kOffsetPenPattern = 2;
constexpr int16_t kOffsetPenSize = 1;
constexpr double kIntensityFactors[] = {0.5, 0.7, 1.0, 1.2};

// Edges join neighbouring vertices and the last is not joined to the first; a polygon of fewer
// than two vertices draws nothing.
void DrawEdges(IToolDrawProvider& provider, const VWPolygon3D& polygon) {
    for (size_t i = 1; i < polygon.GetVertexCount(); ++i)
        provider.DrawLine3D(polygon.GetVertexAt(i - 1).AsWorldPt3(), polygon.GetVertexAt(i).AsWorldPt3());
}

// The path of a parametric object of the kinds the tool highlights (a polygon, a 3D polygon or a NURBS
// curve), placed in the world; empty for any other path.
VWPolygon3D HighlightedPath(MCObjectHandle object) {
    const MCObjectHandle path = gSDK->GetCustomObjectPath(object);
    // An object without a path gets kind zero, so the test below turns it away with the unwanted
    // kinds.
    const ObjectKind kind = path ? gSDK->GetObjectType(path) : ObjectKind(0);
    if (kind != ObjectKinds::Polygon && kind != ObjectKinds::Polygon3D && kind != ObjectKinds::NurbsCurve)
        return {};
    VWPolygon3D polygon;
    VWPathObj(object).GetPolygon(polygon, true);
    return polygon;
}

} // namespace

VWToolDefault3DPolygon_EventSink::VWToolDefault3DPolygon_EventSink(IVWUnknown* parent,
                                                                   const TXString& objectName)
    : VWToolDefault_EventSink(parent, kDefaultToolKind3DPolygon), fObjectName(objectName) {}

// Index 1 gives 0.7; an index outside 0 to 3, such as -1 or 4, gives the neutral factor 1.0.
double VWToolDefault3DPolygon_EventSink::IntensityFactor(int32_t intensity) {
    return intensity >= 0 && intensity < int32_t(std::size(kIntensityFactors)) ? kIntensityFactors[intensity]
                                                                               : 1.0;
}

void VWToolDefault3DPolygon_EventSink::Init(const TXString& toolName) {
    VWToolDefault_EventSink::Init(toolName);
    // Both material lists are fetched once here, and the dimension passes look their materials up
    // in them by name.
    fDuctMaterials = VazavaZerev::Objects::IMEPMaterialSupport::MaterialsOf(MEP::kDucting);
    fPipeMaterials = VazavaZerev::Objects::IMEPMaterialSupport::MaterialsOf(MEP::kPiping);
    CUndoSupport undo(kUndoMethod, "Init");
    gSDK->DeselectAll();
    SetProperties();
    // Centred alignment needs no shift, so the tool can start with zero offsets without reading
    // any dimensions.
    fHorizontalAlignment = Ext::kHAlignCenter;
    fVerticalAlignment = Ext::kVAlignCenter;
    fHorizontalOffset = fVerticalOffset = 0;
    fHorizontalAlignmentOffset = fVerticalAlignmentOffset = 0;
    fSlope = 0;
    UpdateTotalOffsets();
    gSDK->DefineCustomObject(fObjectName, kDefineWithoutDialog);
}

void VWToolDefault3DPolygon_EventSink::SetProperties() {
    gSDK->DefineCustomObject(fObjectName, kDefineWithDialog);
}

bool VWToolDefault3DPolygon_EventSink::DoSetUp(bool, bool withModeBar) {
    if (!withModeBar)
        return true;
    // The bar is built from the current values, so settings made earlier with the tool are passed
    // to it again.
    RunModeBar::Add("PipeMode", fHorizontalAlignment, fHorizontalOffset, fVerticalAlignment, fVerticalOffset,
                    fSlope);
    std::vector<TXString> help = RunModeBar::AlignmentHelpTexts();
    help.push_back(GlobalText("Modebar_VOffset_Help"));
    help.push_back(GlobalText("Modebar_Slope_Help"));
    SetButtonsHelpText(help);
    return true;
}

void VWToolDefault3DPolygon_EventSink::EnableOffsetGroups() {
    RunModeBar::EnableOffsetGroups(fHorizontalAlignment, fVerticalAlignment);
}

void VWToolDefault3DPolygon_EventSink::UpdateTotalOffsets() {
    // With a user offset of 50 and an alignment offset of 100 the total is 150. Keeping the parts
    // separate lets either change without losing the other.
    fHorizontalTotalOffset = fHorizontalOffset + fHorizontalAlignmentOffset;
    fVerticalTotalOffset = fVerticalOffset + fVerticalAlignmentOffset;
}

void VWToolDefault3DPolygon_EventSink::DoModeEvent(size_t group, size_t item, size_t) {
    // The event counts groups from zero and the RunModeBar constants are one higher, so group 0 is
    // compared as 1.
    switch (group + 1) {
    case RunModeBar::kHAlignGroup:
        // An item beyond the right alignment is held to it, so the cast cannot produce a larger
        // value.
        fHorizontalAlignment = Ext::eHAlign(std::min<size_t>(item, Ext::kHAlignRight));
        // The centre needs no size and its shift is simply zero; the other alignments depend on
        // the run's dimensions, which are read afresh.
        if (fHorizontalAlignment == Ext::kHAlignCenter) {
            fHorizontalAlignmentOffset = 0;
            UpdateTotalOffsets();
        } else {
            ReloadDimensions();
        }
        break;
    case RunModeBar::kVAlignGroup:
        fVerticalAlignment = Ext::eVAlign(std::min<size_t>(item, Ext::kVAlignBottom));
        if (fVerticalAlignment == Ext::kVAlignCenter) {
            fVerticalAlignmentOffset = 0;
            UpdateTotalOffsets();
        } else {
            ReloadDimensions();
        }
        break;
    case RunModeBar::kHOffsetGroup:
        RunModeBar::ReadLength(RunModeBar::kHOffsetGroup, fHorizontalOffset);
        UpdateTotalOffsets();
        break;
    case RunModeBar::kVOffsetGroup:
        RunModeBar::ReadLength(RunModeBar::kVOffsetGroup, fVerticalOffset);
        UpdateTotalOffsets();
        break;
    case RunModeBar::kSlopeGroup:
        RunModeBar::ReadNumber(RunModeBar::kSlopeGroup, fSlope);
        break;
    case RunModeBar::kOptionsGroup: {
        CUndoSupport undo(kUndoMethod, kPropertiesUndoName);
        // The dialog can change the default record, so the dimensions are reloaded after it and
        // not before.
        SetProperties();
        ReloadDimensions();
        gSDK->SetModeGroupText(RunModeBar::kSlopeGroup, gSDK->NumberToText(fSlope));
        break;
    }
    default:
        break;
    }
    // Which offset groups can be used depends on both alignments, so this runs after every event,
    // whichever group it came from.
    EnableOffsetGroups();
}

VWToolDefault3DPolygon_EventSink::sAlignmentSizes
VWToolDefault3DPolygon_EventSink::RoundRunSizes(const sMEPSize& size, double thickness) {
    // An outer size of 110 with 20 of insulation gives 55 + 20 = 75 for the side and for top or
    // bottom; with a size thickness of 3 the invert value is 72.
    const double half = size.outer / 2 + thickness;
    return {half, half, half - size.thickness};
}

void VWToolDefault3DPolygon_EventSink::SetAlignmentOffsets(const sAlignmentSizes& sizes) {
    // A centred direction is left untouched here, since DoModeEvent has already set its offset to
    // zero.
    if (fHorizontalAlignment != Ext::kHAlignCenter)
        fHorizontalAlignmentOffset = sizes.side;
    if (fVerticalAlignment == Ext::kVAlignTop || fVerticalAlignment == Ext::kVAlignBottom)
        fVerticalAlignmentOffset = sizes.topOrBottom;
    else if (fVerticalAlignment == Ext::kVAlignInvert)
        fVerticalAlignmentOffset = sizes.invert;
}

void VWToolDefault3DPolygon_EventSink::ReloadDimensions() {
    MCObjectHandle record = gSDK->GetNamedObject(fObjectName);
    // The defaults live in a record named after the object. If the object is not yet defined,
    // defining it creates the record, so it is looked up a second time.
    if (!record) {
        SetProperties();
        record = gSDK->GetNamedObject(fObjectName);
    }
    // If there is still no usable record, the offsets keep their former values.
    if (!VWRecordFormatObj::IsRecordFormatObject(record))
        return;
    const VWRecordFormatObj defaults(record);
    DuctPass(defaults);
    DrainagePass(defaults);
    PlainPass(defaults);
    // The passes write the alignment offsets only, so the totals are refreshed once they have run.
    UpdateTotalOffsets();
}

void VWToolDefault3DPolygon_EventSink::DuctPass(const VWRecordFormatObj& defaults) {
    const int32_t shape = defaults.GetParamString("Shape").atoi();
    const double thickness = defaults.GetParamReal("InsulationThickness");
    const sMEPMaterial material = FindMaterialByName(fDuctMaterials, defaults.GetParamString("Material"));
    sMEPSize width, height;
    double velocity = 0;
    // The width, height and velocity are results of the call; the velocity is not needed for the
    // alignment.
    DuctDimension::GetDimension(material.sizes, shape, defaults.GetParamReal("Flow"),
                                defaults.GetParamString("MaxWidth"), defaults.GetParamString("MaxHeight"),
                                defaults.GetParamReal("MaxVelocity"), width, height, velocity);
    // A rectangular duct reaches up and down by its height, any other shape by its width. A
    // rectangular 400 by 200 duct with thickness 1 and insulation 25 gives a side of 225, a top or
    // bottom of 125 and an invert of 124.
    const double vertical = shape == kRectangular ? height.outer : width.outer;
    SetAlignmentOffsets(
        {width.outer / 2 + thickness, vertical / 2 + thickness, vertical / 2 - width.thickness + thickness});
}

double VWToolDefault3DPolygon_EventSink::DrainageDesignFlow(const VWRecordFormatObj& defaults) {
    const bool continuousType = defaults.GetParamString("FlowType").atoi() == kContinuousFlowType;
    const TXString device = defaults.GetParamString("Device");
    // The flow type decides which of the two values is filled, and the other remains zero. Both
    // stay zero, and so does the result, when the device list cannot be loaded or does not know
    // the device.
    double continuous = 0, discharge = 0;
    if (device == kNoDevice) {
        (continuousType ? continuous : discharge) = defaults.GetParamReal("Device_CustomFlow");
    } else {
        LOAD_Toestellen devices;
        if (devices.Load_Sanitair() && !devices.Devices().empty()) {
            const int32_t id = devices.GetID(device);
            if (id >= 0)
                (continuousType ? continuous : discharge) = devices.Devices()[size_t(id)].discharge;
        }
    }
    const double factor = IntensityFactor(defaults.GetParamString("Intensity").atoi());
    // The result does not fall below the single discharge: at factor 1.0 a discharge of 4 gives a
    // root of 2 and the result is 4, while 0.25 gives a root of 0.5, which stands. A continuous
    // flow is passed on without root or factor.
    return std::max(double(std::sqrt(float(discharge))) * factor + continuous, discharge);
}

void VWToolDefault3DPolygon_EventSink::DrainagePass(const VWRecordFormatObj& defaults) {
    const double thickness = defaults.GetParamReal("InsulationThickness");
    const sMEPMaterial material = FindMaterialByName(fPipeMaterials, defaults.GetParamString("Material"));
    const sMEPSize chosen = FindListedSize(material.sizes, defaults.GetParamString("CustomDiameter"), true);
    sMEPSize size;
    double velocity = 0, capacity = 0;
    // The degree of filling is recorded as a percentage and passed as a fraction, 50 becoming 0.5.
    // Of the results only the size is used here.
    DrainageDimension::GetDimension(
        material, DrainageDesignFlow(defaults), defaults.GetParamReal("DegreeOfFilling") / 100,
        defaults.GetParamReal("Slope"), defaults.GetParamReal("Roughness"), velocity, capacity, chosen, size);
    SetAlignmentOffsets(RoundRunSizes(size, thickness));
}

void VWToolDefault3DPolygon_EventSink::PlainPass(const VWRecordFormatObj& defaults) {
    const double thickness = defaults.GetParamReal("InsulationThickness");
    const sMEPMaterial material = FindMaterialByName(fPipeMaterials, defaults.GetParamString("Material"));
    // No flow is calculated in this pass: the size is looked up directly from the recorded maximum
    // width.
    const sMEPSize size = FindListedSize(material.sizes, defaults.GetParamString("MaxWidth"), true);
    SetAlignmentOffsets(RoundRunSizes(size, thickness));
}

void VWToolDefault3DPolygon_EventSink::PointAdded() {
    VWToolDefault_EventSink::PointAdded();
    EnableModeGroup(RunModeBar::kHAlignGroup, true);
    EnableOffsetGroups();
}

void VWToolDefault3DPolygon_EventSink::MouseMove() {
    const MCObjectHandle object = gSDK->GetObjectUnderCursor();
    // The former highlight is cleared on every move, before the object is tested, so that it
    // vanishes when the cursor leaves the object.
    gSDK->ClearToolFeedback();
    // Only objects of the kind this tool creates are highlighted.
    if (object && VWParametricObj::IsParametricObject(object) &&
        gSDK->GetParametricName(object) == fObjectName) {
        Zeruzid::PathFeedback::DrawLines(
            Zeruzid::PathFeedback::RaisedToLayer(HighlightedPath(object), object));
    }
    VWToolDefault_EventSink::MouseMove();
}

VWPolygon3D VWToolDefault3DPolygon_EventSink::ClickedPolygon(bool withCursor) const {
    VWPolygon3D polygon;
    for (size_t i = 0; i < GetToolPointsCount(); ++i)
        polygon.AddVertex(GetToolPt3D(i, false));
    if (withCursor)
        polygon.AddVertex(GetToolPtCurrent3D());
    return polygon;
}

void VWToolDefault3DPolygon_EventSink::Draw(IToolDrawProvider& provider) {
    if (!gSDK->GetToolInteractiveObjects() || GetToolPointsCount() == 0)
        return;
    // The cursor counts as the last vertex, so an edge can be shown after a single click.
    const VWPolygon3D polygon = ClickedPolygon(true);
    provider.SetPenPattern(kOutlinePenPattern);
    provider.SetPenSize(kOutlinePenSize);
    DrawEdges(provider, polygon);
    provider.SetPenPattern(kOffsetPenPattern);
    provider.SetPenSize(kOffsetPenSize);
    // The two offset outlines lie on either side of the path that will be created. With a user
    // offset of 50 and an alignment offset of 100 they are drawn at 50 and 250, and the finished
    // path at 150 runs midway; with centred alignment they fall together.
    DrawEdges(provider, Ext::GenerateOffsetPolygon(polygon, fHorizontalAlignment, fHorizontalOffset,
                                                   fVerticalAlignment, fVerticalTotalOffset, fSlope));
    DrawEdges(provider, Ext::GenerateOffsetPolygon(polygon, fHorizontalAlignment,
                                                   2 * fHorizontalAlignmentOffset + fHorizontalOffset,
                                                   fVerticalAlignment, fVerticalTotalOffset, fSlope));
}

void VWToolDefault3DPolygon_EventSink::HandleComplete() {
    // One point makes no path, so nothing is created and no undo step is opened.
    if (GetToolPointsCount() < 2)
        return;
    VWPolygon3D polygon = ClickedPolygon(false);
    // With both alignments centred and no slope above zero, the clicked points are used exactly as
    // they are.
    if (fHorizontalAlignment != Ext::kHAlignCenter || fVerticalAlignment != Ext::kVAlignCenter || fSlope > 0)
        polygon = Ext::GenerateOffsetPolygon(polygon, fHorizontalAlignment, fHorizontalTotalOffset,
                                             fVerticalAlignment, fVerticalTotalOffset, fSlope);
    CUndoSupport undo(kUndoMethod, kCreateUndoName);
    const MCObjectHandle path = VWFC::VWObjects::VWPolygon3DObj(polygon).GetThisObject();
    // When no object can be created from the path, the polygon just made for it is deleted so that
    // it does not stay behind in the drawing.
    if (!gSDK->CreateCustomObjectPath(fObjectName, path))
        gSDK->DeleteObject(path);
}

void VWToolDefault3DPolygon_EventSink::DoDoubleClick() {
    SetProperties();
}

} // namespace VWFC::PluginSupport

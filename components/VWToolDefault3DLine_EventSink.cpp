// The component tools' event sink: choosing the tool, its mode bar and the offsets it gives the run, hot
// spots, and what the tool shows while the cursor moves. The run completion is in ToolRunCompletion.cpp,
// the defaults of the settings in ComponentToolDefaults.cpp.

#include "components/VWToolDefault3DLine_EventSink.h"

#include "components/PathFeedback.h"
#include "components/RunModeBar.h"
#include "components/VWMEPComponentObj.h"
#include "components/VWPathObj.h"
#include "definitions/MEPMaterialSupport.h"
#include "frame/TemporaryObjects.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/VWPolygon3DObj.h"
#include "services/MathUtilsExt.h"
#include "services/UtilityLayers.h"

#include <algorithm>
#include <memory>

namespace VWFC::PluginSupport {

using namespace RunModeBar;
using VWFC::Math::VWPoint3D;
using VWFC::Math::VWPolygon3D;
using namespace VWFC::VWObjects;

namespace {

constexpr int16_t kSavedProgramVariable = 1034;
constexpr const char* kPropertiesUndoName = "MEP Component Properties";

// The alignments are the positions of the buttons in their mode bar groups, because DoModeEvent
// stores the clicked item as it comes. Position 1 is the centre in both groups. The horizontal
// group ends at 2 and the vertical one at 3, so renumbering these means reordering the buttons as
// well.
constexpr uint64_t kCentreAlignment = 1;
constexpr uint64_t kHAlignRight = 2;
constexpr uint64_t kVAlignTop = 0;
constexpr uint64_t kVAlignInvert = 2;
constexpr uint64_t kVAlignBottom = 3;

} // namespace

// Fills in the two sizes only; the shape is read from the settings to choose how the height is
// found and is not copied into the result. A round run has one diameter, so its height repeats the
// width and the height setting is not looked at.
sMEPDimension RunDimension(const sMEPMaterial& material, const sMEPComponentSettings& settings) {
    sMEPDimension dimension;
    dimension.width = FindListedSize(material.sizes, settings.width, true);
    dimension.height = settings.startDimension.shape == MEP::kRound
                           ? dimension.width
                           : FindListedSize(material.sizes, settings.height, false);
    return dimension;
}

VWToolDefault3DLine_EventSink::VWToolDefault3DLine_EventSink(IVWUnknown* parent,
                                                             const TXString& universalName)
    : VWToolDefault_EventSink(parent, kDefaultToolKind3DPolygon), fUniversalName(universalName) {}

VWToolDefault3DLine_EventSink::~VWToolDefault3DLine_EventSink() = default;

void VWToolDefault3DLine_EventSink::Init(const TXString& toolName) {
    CUndoSupport undo(kUndoMethod, "Init");
    gSDK->DeselectAll();
    fHorizontalAlignment = kCentreAlignment;
    fVerticalAlignment = kCentreAlignment;
    fRotate = false;
    fRotateSign = false;
    fHorizontalTotalOffset = fVerticalTotalOffset = 0;
    fHorizontalUserOffset = fVerticalUserOffset = 0;
    fHorizontalAlignmentShare = fVerticalAlignmentShare = 0;
    ReloadMaterials();
    // For these three disciplines the name given to the constructor is replaced here. This has to
    // come before SetComponentProperties and InitDefaultTool, which both work with the final name.
    if (fDiscipline == MEP::kPiping || fDiscipline == MEP::kDucting || fDiscipline == MEP::kElectrical)
        fUniversalName = VWMEPComponentObj::GetComponentName(fDiscipline);
    if (!fMaterials.empty())
        fSettings.material = fMaterials.front().name;
    SetComponentProperties(kDefineWithoutDialog);
    InitDefaultTool(toolName, fUniversalName);
}

// Defines the plug-in object by its name, with or without the dialog according to `mode`, and then
// reads its defaults back into fSettings. What fSettings held for a value kept in the defaults may
// therefore change with each call.
void VWToolDefault3DLine_EventSink::SetComponentProperties(int16_t mode) {
    gSDK->DefineCustomObject(fUniversalName, mode);
    fSettings.universalName = fUniversalName;
    GetComponentSettingsFromDefaults(fSettings);
    // The tool starts from defaults without a component type. One found there is cleared in
    // fSettings and written back, so that the next reading does not bring it in again; the write
    // is skipped when there is nothing to clear.
    if (fSettings.componentType != MEP::kComponentNone) {
        fSettings.componentType = MEP::kComponentNone;
        SetComponentSettingsAsDefaults(fSettings);
    }
    if (fDiscipline == MEP::kElectrical)
        GetCableCarrierSettingsFromDefaults(fCableCarrierSettings);
}

void VWToolDefault3DLine_EventSink::SetProperties() {
    gSDK->DefineCustomObject(fUniversalName, kDefineWithoutDialog);
}

void VWToolDefault3DLine_EventSink::ReloadMaterials() {
    fMaterials = VazavaZerev::Objects::IMEPMaterialSupport::MaterialsOf(fDiscipline);
}

// A material the settings do not name, or one without sizes, is the discipline's first; a size the material
// does not list is drawn as its first size of that use (FindListedSize). The settings take what is drawn,
// so that the run shows the material and the sizes it is drawn with.
sMEPMaterial VWToolDefault3DLine_EventSink::RunMaterial() {
    sMEPMaterial material = FindMaterialByName(fMaterials, fSettings.material);
    // The test on the sizes covers both a name that was not found and a material that lists no
    // sizes.
    if (material.sizes.empty() && !fMaterials.empty())
        material = fMaterials.front();
    // Without a size to draw with, the settings keep their material and size names.
    if (material.sizes.empty())
        return material;
    fSettings.material = material.name;
    const auto takeDrawn = [&material](TXString& nominal, bool width) {
        const sMEPSize drawn = FindListedSize(material.sizes, nominal, width);
        // The comparison ignores case, so a setting that differs from the listed size only in its
        // spelling stays as it was entered.
        if (!drawn.nominal.EqualNoCase(nominal))
            nominal = drawn.nominal;
    };
    takeDrawn(fSettings.width, true);
    // The height of a round run follows its width, so its height setting is left alone.
    if (fSettings.startDimension.shape != MEP::kRound)
        takeDrawn(fSettings.height, false);
    return material;
}

// Refreshes sizes, alignment shares and total offsets together. With an outer width of 200, right
// alignment and a typed offset of 50, the share is 100 and the total 150. The share of a centred
// direction is not touched here; DoModeEvent sets it to 0 when centre is chosen.
void VWToolDefault3DLine_EventSink::ReloadDimensions() {
    // RunMaterial may rewrite the names in fSettings. RunDimension gets the settings by reference
    // and so looks up the names as rewritten.
    const sMEPDimension dimension = RunDimension(RunMaterial(), fSettings);
    fWidth = dimension.width.outer;
    fHeight = dimension.height.outer;
    // Both sides get the same positive half width; which way the run moves is decided by the
    // alignment that OffsetRunPath hands on.
    if (fHorizontalAlignment != kCentreAlignment)
        fHorizontalAlignmentShare = fWidth / 2;
    if (fVerticalAlignment == kVAlignTop || fVerticalAlignment == kVAlignBottom)
        fVerticalAlignmentShare = fHeight / 2;
    else if (fVerticalAlignment == kVAlignInvert)
        fVerticalAlignmentShare = dimension.height.inner / 2;
    fHorizontalTotalOffset = fHorizontalUserOffset + fHorizontalAlignmentShare;
    fVerticalTotalOffset = fVerticalUserOffset + fVerticalAlignmentShare;
}

bool VWToolDefault3DLine_EventSink::DoSetUp(bool, bool withModeBar) {
    fStartHotSpot = 0;
    ManageHotSpots();
    // The value found here is kept until DoSetDown writes it back, so the two calls belong
    // together.
    gSDK->GetProgramVariable(kSavedProgramVariable, fSavedProgramVariable);
    SetComponentProperties(kDefineWithoutDialog);
    ReloadMaterials();
    if (!withModeBar)
        return true;
    RunModeBar::Add("DuctMode", fHorizontalAlignment, fHorizontalUserOffset, fVerticalAlignment,
                    fVerticalUserOffset, fSlope);
    SetButtonsHelpText(RunModeBar::AlignmentHelpTexts());
    return true;
}

void VWToolDefault3DLine_EventSink::DoSetDown(bool) {
    gSDK->SetProgramVariable(kSavedProgramVariable, fSavedProgramVariable);
    ClearHotSpots();
    ClearAllToolInteractiveObjects();
}

void VWToolDefault3DLine_EventSink::EnableOffsetGroups() {
    RunModeBar::EnableOffsetGroups(fHorizontalAlignment, fVerticalAlignment);
}

// The host counts groups from 0 and the group constants count from 1, hence the `group + 1`. The
// offset groups are enabled anew after every event, since a click may have changed an alignment.
void VWToolDefault3DLine_EventSink::DoModeEvent(size_t group, size_t item, size_t) {
    // Centre keeps the clicked line on the run's axis: the typed offset alone moves the run.
    const auto align = [this](uint64_t& alignment, uint64_t chosen, double& share, double& total,
                              double userOffset) {
        // `alignment` refers to the member itself and must be set first, because ReloadDimensions
        // reads it to work out the share.
        alignment = chosen;
        if (alignment == kCentreAlignment) {
            // ReloadDimensions would leave the old share standing for a centred direction. Going
            // from right with a share of 100 and a typed offset of 50 to centre takes the total
            // from 150 to 50.
            share = 0;
            total = userOffset;
        } else {
            ReloadDimensions();
        }
    };
    switch (group + 1) {
    case kHAlignGroup:
        // An item beyond the last button counts as the last one: 5 becomes 2.
        align(fHorizontalAlignment, std::min<uint64_t>(item, kHAlignRight), fHorizontalAlignmentShare,
              fHorizontalTotalOffset, fHorizontalUserOffset);
        break;
    case kVAlignGroup:
        align(fVerticalAlignment, std::min<uint64_t>(item, kVAlignBottom), fVerticalAlignmentShare,
              fVerticalTotalOffset, fVerticalUserOffset);
        break;
    case kHOffsetGroup:
        RunModeBar::ReadLength(kHOffsetGroup, fHorizontalUserOffset);
        fHorizontalTotalOffset = fHorizontalUserOffset + fHorizontalAlignmentShare;
        break;
    case kVOffsetGroup:
        RunModeBar::ReadLength(kVOffsetGroup, fVerticalUserOffset);
        fVerticalTotalOffset = fVerticalUserOffset + fVerticalAlignmentShare;
        break;
    case kSlopeGroup:
        RunModeBar::ReadNumber(kSlopeGroup, fSlope);
        break;
    case kOptionsGroup: {
        CUndoSupport undo(kUndoMethod, kPropertiesUndoName);
        SetComponentProperties(kDefineWithDialog);
        // The dialog may have changed the material or the sizes, and the shares depend on both.
        ReloadDimensions();
        gSDK->SetModeGroupText(kSlopeGroup, gSDK->NumberToText(fSlope));
        break;
    }
    default:
        break;
    }
    EnableOffsetGroups();
}

void VWToolDefault3DLine_EventSink::DoDoubleClick() {
    CUndoSupport undo(kUndoMethod, kPropertiesUndoName);
    SetComponentProperties(kDefineWithDialog);
}

void VWToolDefault3DLine_EventSink::PointAdded() {
    // Only the first point can tie the run to a connector; later points leave fStartHotSpot as it
    // is.
    if (GetToolPointsCount() == 1) {
        const HotSpotID id = gSDK->GetHotSpotUnderCursor(true);
        if (id != 0) {
            fStartHotSpot = id;
            const std::optional<size_t> spot = fHotSpots.Find(id);
            // The id under the cursor need not belong to one of the tool's connectors, so the data
            // is read only when the lookup found it.
            if (fSettings.constrainConnectorDirection && spot) {
                VWPoint3D first = GetToolPt3D(0, false);
                // The constraint starts at the clicked point with the layer's elevation added: a
                // height of 500 on a layer at 3000 becomes 3500.
                first.z += Utility::GetLayerElevation(nullptr);
                gSDK->SetToolConstraint(first.AsWorldPt3(), fHotSpots.GetData(*spot).direction.AsWorldPt3());
            }
        }
    }
    VWTool_EventSink::PointAdded();
    EnableModeGroup(kHAlignGroup, true);
    EnableOffsetGroups();
}

// Answers null when no hot spot is under the cursor. The pointer leads into `hotSpots`, so it
// should not be kept once that collection is cleared or refilled.
const CParametricHotSpot*
VWToolDefault3DLine_EventSink::GetHotSpotUnderCursor(const ConnectorHotSpots& hotSpots, bool atToolPoint) {
    const std::optional<size_t> found = HotSpotUnderCursor(hotSpots, atToolPoint);
    return found ? &hotSpots.GetHotSpot(*found) : nullptr;
}

const VWToolDefault3DLine_EventSink::sHotSpotData*
VWToolDefault3DLine_EventSink::GetSizeUnderCursor(const ConnectorHotSpots& hotSpots, bool atToolPoint) {
    const std::optional<size_t> found = HotSpotUnderCursor(hotSpots, atToolPoint);
    return found ? &hotSpots.GetData(*found) : nullptr;
}

void VWToolDefault3DLine_EventSink::PointRemoved(bool keepLast) {
    VWTool_EventSink::PointRemoved(keepLast);
}

void VWToolDefault3DLine_EventSink::MouseMove() {
    HandleHighlighting();
    VWTool_EventSink::MouseMove();
}

TXString VWToolDefault3DLine_EventSink::GetCursorSpecifier() {
    return VWTool_EventSink::GetCursorSpecifier();
}

ToolStatus VWToolDefault3DLine_EventSink::GetStatus() {
    return kToolStatus_TwoPoint;
}

void VWToolDefault3DLine_EventSink::GenericStateChange() {
    VWTool_EventSink::GenericStateChange();
}

void VWToolDefault3DLine_EventSink::OnDefaultEvent() {
    VWTool_EventSink::OnDefaultEvent();
}

// One hot spot per connector of the tool's discipline on every equipment object of the drawing.
void VWToolDefault3DLine_EventSink::ManageHotSpots() {
    // Clearing first lets this run at each set-up without doubling the hot spots.
    ClearHotSpots();
    AddConnectorHotSpots(fHotSpots, fDiscipline, [](MCObjectHandle) { return true; });
}

void VWToolDefault3DLine_EventSink::ClearHotSpots() {
    ClearConnectorHotSpots(fHotSpots);
}

void VWToolDefault3DLine_EventSink::HandleHighlighting() {
    const MCObjectHandle object = gSDK->GetObjectUnderCursor();
    // The old feedback goes before anything new is drawn. The connector direction comes ahead of
    // the checks below, so it also shows when the cursor is over nothing or over an object of
    // another kind.
    gSDK->ClearToolFeedback();
    HighlightConnectorDirection();
    MEP::eDiscipline discipline = MEP::kDisciplineNone;
    MEP::eComponentType componentType = MEP::kComponentNone;
    // The order matters: GetComponentType is asked only about an existing parametric object, and
    // the two values it fills in are compared after it has succeeded.
    if (!object || !VWParametricObj::IsParametricObject(object) ||
        !VWMEPComponentObj::GetComponentType(object, discipline, componentType) ||
        discipline != fDiscipline || componentType != MEP::kSegmentGroup)
        return;
    VWPolygon3D path;
    VWPathObj(object).GetPolygon(path, true);
    Zeruzid::PathFeedback::DrawLines(Zeruzid::PathFeedback::RaisedToLayer(path, object));
}

// The direction of the connector the run starts on, or else of the one under the cursor.
void VWToolDefault3DLine_EventSink::HighlightConnectorDirection() {
    ShowConnectorDirection(fHotSpots, fStartHotSpot);
}

VWPolygon3D VWToolDefault3DLine_EventSink::OffsetRunPath(const VWPolygon3D& clicked) const {
    if (fHorizontalAlignment == kCentreAlignment && fVerticalAlignment == kCentreAlignment && fSlope == 0)
        return clicked;
    using namespace VWFC::Math::MathUtilsExt;
    // The stored button positions are cast straight to the alignment enumerations, so the
    // constants at the top must keep the same numbering as those.
    return GenerateOffsetPolygon(clicked, eHAlign(fHorizontalAlignment), fHorizontalTotalOffset,
                                 eVAlign(fVerticalAlignment), fVerticalTotalOffset, fSlope);
}

void VWToolDefault3DLine_EventSink::UpdateToolInteractiveObjects() {
    const MCObjectHandle container = gSDK->GetToolInteractiveObjects();
    if (!container)
        return;
    VWPolygon3D clicked;
    for (size_t i = 0; i < GetToolPointsCount(); ++i)
        clicked.AddVertex(GetToolPt3D(i, false));
    // The cursor position is the last vertex, so the final segment of the preview follows the
    // mouse before it is clicked.
    clicked.AddVertex(GetToolPtCurrent3D());
    // Each update draws the whole path anew; without this the earlier previews would pile up in
    // the container.
    gSDK->ClearToolInteractiveObjects();
    const TemporaryObjects preview;
    gSDK->AddObjectToContainer(VWPolygon3DObj(OffsetRunPath(clicked)).GetThisObject(), container);
}

} // namespace VWFC::PluginSupport

// Regenerating a circuit object: its tags, control points, circuit lines and tick marks.

#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"
#include "definitions/ElectricalTypes.h"
#include "definitions/Families.h"
#include "definitions/FamilyTypeSettings.h"
#include "definitions/FamilyTypes.h"
#include "electrical/VWCircuitObj.h"
#include "electrical/VWCircuitObjParts.h"
#include "electrical/VWDeviceObj.h"
#include "equipment/VWMEPEquipmentObj.h"
#include "frame/ParameterLimits.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMImpl.h"
#include "services/ProjectionManager.h"
#include "services/UtilityContents.h"

#include <algorithm>

namespace VWFC::VWObjects {

namespace {

using CircuitDrawing::DrawFrame;
using VazavaZerev::Objects::IMEPSystemSupport;
using VWFC::Definitions::sFTSettings_Electrical;
using VWFC::Math::VWPoint2D;
using VWFC::Math::VWRectangle2D;

// A number of poles stored outside its range reads as the nearest within it; the circuit's regeneration
// writes that back into the circuit, so that the drawing holds it, and reports it once.
void WriteBackPoles(VWFC::Definitions::sSystem& circuit) {
    using VWFC::Definitions::sSystem;
    // An empty result means the stored number is within its range, so nothing is written or
    // reported and a regeneration normally stops here.
    const std::optional<uint64_t> stored = VWFC::Definitions::Systems::PolesOutsideRange(circuit.id);
    if (!stored)
        return;
    // The loaded circuit already holds the nearest number within the range, so writing it back as
    // it is replaces the stored one.
    VWFC::Definitions::Systems::Edit_(MEP::kElectrical, circuit);
    VWFC::PluginSupport::ReportReadWithinLimits(
        circuit.name + ": " + GlobalText("param_NumPoles"), TXString(std::to_string(*stored)),
        double(circuit.numberOfPoles), double(sSystem::kLeastPoles), double(sSystem::kMostPoles));
}

// The devices of a circuit, one entry per member connector, in stored member order.
struct Devices {
    // Points and boxes run parallel: entry k of both belongs to member k. The points are relative
    // to the circuit object's offset.
    std::vector<VWPoint2D> points;
    std::vector<VWRectangle2D> boxes;
    // Indexes of the hub devices, from the last entry to the first.
    std::vector<size_t> hubs;
};

Devices ReadDevices(const std::vector<MCObjectHandle>& equipment, int32_t family, const VWPoint2D& origin) {
    Devices devices;
    // Power circuits gather at junction boxes, every other family at data switches.
    const MEP::Electrical::eDeviceType hubKind = family == MEP::Electrical::kFamilyPower
                                                     ? MEP::Electrical::kJunctionBox
                                                     : MEP::Electrical::kDataSwitch;
    // Walking backwards puts the last hub first. StarJoins gives equal distances to the first hub
    // in the list, so this order decides ties: with hubs at 1 and 3 the list is 3, 1, and a device
    // equally far from both joins 3.
    for (size_t index = equipment.size(); index-- > 0;) {
        if (VWDeviceObj::GetDeviceType(equipment[index]) == hubKind)
            devices.hubs.push_back(index);
    }
    // This pass runs forwards, since hubs, control points and boxes are all matched to devices by
    // their place in the member order.
    for (const MCObjectHandle device : equipment) {
        const VWMEPEquipmentObj wrapper(device);
        devices.boxes.push_back(wrapper.Get2DBoundingBox());
        const VWPoint2D controlPoint = wrapper.GetControlPoint2D();
        const VWFC::Math::VWPoint3D at =
            wrapper.GetTransformMatrix().PointTransform({controlPoint.x, controlPoint.y, 0});
        // Only the offset of the circuit object is taken off, not a turn. ChainJoins later
        // measures its distances from this origin.
        devices.points.push_back(VWPoint2D(at.x, at.y) - origin);
    }
    return devices;
}

// The control points' positions: the device points after a device asked for them, else where the user
// left the tags; aligning tags put them at the devices' anchors.
std::vector<VWPoint2D> ControlPointPositions(const DrawFrame& frame, const Devices& devices, bool refresh) {
    // The device points are the fallback for each position that neither a control point nor an
    // anchor replaces below.
    std::vector<VWPoint2D> positions = devices.points;
    if (!refresh) {
        // The smaller count keeps both lists in bounds. With 4 devices and 2 control points,
        // positions 0 and 1 come from the control points, while 2 and 3 stay at their devices.
        const size_t existing =
            std::min(positions.size(), size_t(gSDK->GetCustomControlPointCount(frame.object)));
        for (size_t index = 0; index < existing; ++index) {
            WorldPt3 position;
            int32_t clientID = 0;
            // A control point that cannot be read leaves its position at the device.
            if (gSDK->GetCustomControlPoint(frame.object, int32_t(index), position, clientID))
                positions[index] = VWPoint2D(position.x, position.y);
        }
    }
    // Alignment comes last and so wins over both the refreshed and the kept positions.
    if (frame.autoAlignTag) {
        for (size_t index = 0; index < positions.size(); ++index) {
            const CircuitDrawing::TagAnchor anchor =
                CircuitDrawing::AnchorForCode(frame.alignmentCode, devices.boxes[index]);
            // A code that names no anchor leaves the position found above.
            if (!anchor.hasAnchor)
                continue;
            const VWFC::Math::VWPoint3D at =
                frame.matrix.PointTransform({anchor.anchor.x, anchor.anchor.y, 0});
            positions[index] = VWPoint2D(at.x, at.y);
        }
    }
    return positions;
}

} // namespace

void VWCircuitObj::DrawCircuit(DrawFrame& frame, IMEPSystemSupport& systems) {
    // Read from the object's parameter and not from the settings, so RecalculateObject has to
    // write a fixed alignment before the contents are drawn.
    frame.alignmentCode = GetParamLong("TagAlignment");
    frame.autoAlignTag = fAutoAlignTag;
    frame.matrix = GetTransformMatrix();
    const VWFC::Math::VWPoint3D origin3D = frame.matrix.GetOffset();
    const VWPoint2D origin(origin3D.x, origin3D.y);
    sFTSettings_Electrical settings;
    VWFC::Definitions::FamilyTypes::GetSettings(fCircuit.familyType, settings);
    frame.classIndex =
        VWFC::Definitions::FamilyTypes::Get(MEP::kElectrical, fCircuit.family, fCircuit.familyType)
            .classIndex;

    // DrawTags appends the connector's number, counted from 1. Prefix "P", circuit 4 and separator
    // "." give "P4.1", "P4.2" and so on.
    const TXString tagStem =
        settings.circuitPrefix + TXString::ToStringInt(fCircuit.number) + settings.circuitSeparator;
    // The tags go first because DrawTag sets control point k to the place of tag k, and
    // ControlPointPositions reads those places back when no refresh is asked for.
    CircuitDrawing::DrawTags(frame, systems.GetSystemConnectors(MEP::kElectrical, fCircuit), tagStem);

    const Devices devices =
        ReadDevices(systems.GetSystemEquipment(MEP::kElectrical, fCircuit), fCircuit.family, origin);
    // The flag is copied before it is cleared, because the positions still need its value.
    // Clearing it makes a refresh last for one regeneration.
    const bool refresh = fRefreshControlpoints;
    if (refresh)
        SetRefreshControlpoints(false);
    // The positions are worked out as an argument, hence before ReplaceControlPoints removes the
    // points they are read from.
    CircuitDrawing::ReplaceControlPoints(frame, ControlPointPositions(frame, devices, refresh));

    // The group is a template: DrawLines places copies of it. Null, for other families or when
    // there is nothing to show, means lines without tick marks.
    const MCObjectHandle tickmarks = fCircuit.family == MEP::Electrical::kFamilyPower
                                         ? CircuitDrawing::CreateTickmarkGroup(fCircuit)
                                         : nullptr;
    // A single device has nothing to join. The test also keeps DrawLines from dividing by zero
    // points when it takes their mean.
    if (devices.points.size() >= 2)
        DrawLines(frame, devices.points, devices.hubs, tickmarks);
    // Only the copies belong in the drawing, so the template goes even when no line was drawn.
    if (tickmarks)
        gSDK->DeleteObject(tickmarks);
}

int32_t VWCircuitObj::RecalculateObject(bool redraw) {
    // Starting from an empty circuit keeps nothing of an earlier load when the id is -1 or is not
    // found.
    fCircuit = {};
    fCircuit.id = fSystemIndex;
    // The sign is tested before the cast, which would turn -1 into a very large id.
    if (fSystemIndex >= 0 &&
        VWFC::Definitions::Systems::Get(MEP::kElectrical, (unsigned long)(fSystemIndex), fCircuit))
        WriteBackPoles(fCircuit);
    sFTSettings_Electrical settings;
    VWFC::Definitions::FamilyTypes::GetSettings(fCircuit.familyType, settings);
    fCircuitType = settings.circuitType;
    SetParamString("Type", TXString::ToStringInt(fCircuitType));
    // -1 leaves the alignment to the object: fAutoAlignTag and the two parameters then keep their
    // values.
    if (settings.tagAlignment != -1) {
        fAutoAlignTag = true;
        SetParamBool("AutoAlignTag", true);
        SetParamLong("TagAlignment", settings.tagAlignment);
    }
    // Without a redraw the parameters are up to date but the drawn contents stay as they were.
    if (!redraw)
        return 0;
    VWFC::Tools::ProjectionManager projection;
    projection.SwitchTo2DPlanView();
    const int32_t result = ReDrawObject();
    projection.Restore();
    return result;
}

// Draws from fCircuit, fCircuitType and fAutoAlignTag as they stand and does not load the circuit
// itself, so RecalculateObject has to run first on the same wrapper.
int32_t VWCircuitObj::ReDrawObject() {
    DrawFrame frame;
    frame.object = GetThisObject();
    Utility::ClearParametricObjectContents(frame.object, false, false);
    gSDK->PrepareCustomSelectionGroup(0);
    // A new group is made and set even for a circuit that is not valid, so the object is left with
    // an empty selection group and not with the previous one.
    frame.selection = gSDK->CreateGroup();
    const VCOMPtr<IMEPSystemSupport> systems(Zeruzid::IID_IMEPSystemSupport);
    if (fCircuit.IsValid() && systems)
        DrawCircuit(frame, *systems);
    gSDK->SetCustomObjectSelectionGroup(frame.object, frame.selection);
    return 0;
}

} // namespace VWFC::VWObjects

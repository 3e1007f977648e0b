#pragma once
// The wrapper of an electrical device or panel: equipment of the electrical discipline (3) with the
// electrical additions: the kind of device, a placeholder box when the device has no symbol, the secondary
// symbol's control point, the redraw of the circuits its connectors belong to, and the clean-up of its
// circuits before it is deleted. Made on one object for one host event, like every equipment wrapper.
//
// The static operations tell device kinds apart for the rest of the electrical code: kind from an object,
// tool and object names from a kind, the devices that fill a circuit, and the style map of the device
// objects.

#include "connectors/ConnectorRecords.h"
#include "definitions/ElectricalTypes.h"
#include "equipment/VWMEPEquipmentObj.h"
#include "frame/StyleParameter.h"

#include <vector>

namespace VWFC::VWObjects {

class VWDeviceObj : public VWMEPEquipmentObj {
public:
    // Sets the discipline to electrical.
    explicit VWDeviceObj(MCObjectHandle object);

    // The reference level, the secondary symbol's control point, the equipment rebuild, a placeholder box
    // when the primary symbol names no symbol definition and none of "Length", "Width", "Height" is zero,
    // then the circuits of the connectors after the rebuild, and those of the connectors before it when
    // the list changed. Answers the equipment rebuild's result.
    int32_t RecalculateObject() override;
    void ManageIFCData() override {}

    // The kind of device an object is, by its universal name; kDeviceNone for a null handle, an object that
    // is no plug-in object or a plug-in object of any other type.
    static MEP::Electrical::eDeviceType GetDeviceType(MCObjectHandle object);
    // The tool and object universal names of a kind; empty for kind 0 and any kind outside 1 to 17.
    static TXString GetToolName(int32_t deviceType);
    static TXString GetDeviceParametricName(int32_t deviceType);
    // The number of objects that count on a circuit of the family: all of them less, for the power family
    // (0), the electrical switches and junction boxes, or, for any other family, the data switches.
    static size_t GetDeviceCount(const std::vector<MCObjectHandle>& objects, int32_t family);
    // Redraws the circuit objects of the records' circuits, in 2D plan, each recorded into the undo event
    // that is open and told to put its control points back on its devices. A circuit met by several records
    // is redrawn once per record; a record without a circuit object (none made) is skipped. While a
    // CircuitRedrawBatch is open, the circuits are only noted, and redrawn once each when it closes.
    static void ResetDeviceCircuits(const std::vector<MEP::Electrical::sConnectorData>& records);
    // Before a device is deleted: the panels counting its loads are recorded in the open undo event (the
    // loads they sum next go back with the device when the deletion is undone), its connectors leave the
    // systems they are in and the circuits it was on are redrawn without it. Nothing for a null handle.
    static void OnObjectDeleteBefore(MCObjectHandle object);
    // The plug-in style kinds of the device parameters, in the order the host is told them.
    static std::vector<VWFC::PluginSupport::sStyleParameter> GetStyleMap();
    // The electrical family a device's first connector gets when its symbol has none: the family of the
    // device type 1 to 17, the undefined family (9) for any other value.
    static int32_t DefaultElectricalFamily(int32_t deviceType);

protected:
    // One more than the largest value of the integer parameter among the objects, unnumbered ones (-1)
    // ignored; 1 when none is numbered. Switches and panels number themselves with it.
    static int32_t NextNumber(const std::vector<MCObjectHandle>& objects, const char* parameter);
    // Shows custom control point 1 only while "SecondarySymbol" names a symbol definition; moves it back to
    // the insertion point otherwise.
    void ShowSecondarySymbolControlPoint();
    // The closed box of "Length" by "Width", "Height" high, centred on the insertion point and aligned like
    // the symbol; nothing when a size is zero.
    void DrawPlaceholderBox();
};

} // namespace VWFC::VWObjects

/*
 * Builds the duct, pipe and cable carrier tools from their fixed names and ties each tool's event
 * sink to its discipline. A tool constructor hands its record and tool name to
 * ComponentToolDefWithSink, and a sink constructor hands its parent and discipline to
 * VWToolMEPPlaceholder_EventSink. The tools differ here only in these arguments.
 */
#include "placeholders/PlaceholderToolDefs.h"

namespace Zeruzid {

using VWFC::PluginSupport::SToolDef;

namespace {

constexpr int16_t kVersionCreated = 22;

// Gives all three tools the same kVersionCreated, so the callers pass only what differs between
// them.
SToolDef Record(const char* placeholderName, const char* stringTable, const char* icon) {
    return ComponentToolRecord(placeholderName, stringTable, icon, kVersionCreated);
}

} // namespace

CDuctPlaceholderToolDef_EventSink::CDuctPlaceholderToolDef_EventSink(IVWUnknown* parent)
    : VWToolMEPPlaceholder_EventSink(parent, MEP::kDucting) {}

CDuctPlaceholderToolDef_EventSink::~CDuctPlaceholderToolDef_EventSink() = default;

CPipePlaceholderToolDef_EventSink::CPipePlaceholderToolDef_EventSink(IVWUnknown* parent)
    : VWToolMEPPlaceholder_EventSink(parent, MEP::kPiping) {}

CPipePlaceholderToolDef_EventSink::~CPipePlaceholderToolDef_EventSink() = default;

CCableCarrierPlaceholderToolDef_EventSink::CCableCarrierPlaceholderToolDef_EventSink(IVWUnknown* parent)
    : VWToolMEPPlaceholder_EventSink(parent, MEP::kElectrical) {}

CCableCarrierPlaceholderToolDef_EventSink::~CCableCarrierPlaceholderToolDef_EventSink() = default;

CDuctPlaceholderToolDef::CDuctPlaceholderToolDef(CallBackBlock* callbackBlock)
    : ComponentToolDefWithSink(
          callbackBlock,
          Record("QV_DuctPlaceholder", "DuctPlaceholder", "Zeruzid/Images/Tools/Tool_DuctPlaceholder.png"),
          "qf_DuctPlaceholder Tool") {}

CPipePlaceholderToolDef::CPipePlaceholderToolDef(CallBackBlock* callbackBlock)
    : ComponentToolDefWithSink(
          callbackBlock,
          Record("QV_PipePlaceholder", "PipePlaceholder", "Zeruzid/Images/Tools/Tool_PipePlaceholder.png"),
          "qf_PipePlaceholder Tool") {}

// The record name must match GetComponentName's spelling, with a small c in "Cablecarrier",
// although the string table, icon and tool name write "CableCarrier".
CCableCarrierPlaceholderToolDef::CCableCarrierPlaceholderToolDef(CallBackBlock* callbackBlock)
    : ComponentToolDefWithSink(callbackBlock,
                               Record("QV_CablecarrierPlaceholder", "CableCarrierPlaceholder",
                                      "Zeruzid/Images/Tools/Tool_CableCarrierPlaceholder.png"),
                               "qf_CableCarrierPlaceholder Tool") {}

} // namespace Zeruzid

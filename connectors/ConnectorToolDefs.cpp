/*
 * Supplies the constructors of the connector tools with their records. Each constructor fetches
 * the record of its kind and hands it, with the callback block and a tool text, to the shared
 * base, which does the rest. The records differ only in object name, string table and icon, and go
 * through one helper so that the host version stays the same for all.
 */
#include "connectors/ConnectorToolDefs.h"

namespace Zeruzid {

namespace {

using VWFC::PluginSupport::SToolDef;

// The record of the connector tools, first made for host version 22.
SToolDef ConnectorToolRecord(const char* objectName, const char* stringTable, const char* icon) {
    return PointToolRecord(objectName, stringTable, icon, 22);
}

// Built at the first call and kept until the program ends, so the reference returned stays valid
// and the record does not depend on the order in which other files' static objects are
// initialised. The three functions below work the same way.
const SToolDef& DuctRecord() {
    static const SToolDef record = ConnectorToolRecord("QV_DuctConnector", "DuctConnector",
                                                       "Zeruzid/Images/Tools/Tool_DuctConnector.png");
    return record;
}

const SToolDef& PipeRecord() {
    static const SToolDef record = ConnectorToolRecord("QV_PipeConnector", "PipeConnector",
                                                       "Zeruzid/Images/Tools/Tool_PipeConnector.png");
    return record;
}

const SToolDef& ElectricalRecord() {
    static const SToolDef record = ConnectorToolRecord("QV_ElectricalConnector", "ElectricalConnector",
                                                       "Zeruzid/Images/Tools/Tool_ElectricalConnector.png");
    return record;
}

const SToolDef& CableCarrierRecord() {
    static const SToolDef record = ConnectorToolRecord("QV_CableCarrierConnector", "CableCarrierConnector",
                                                       "Zeruzid/Images/Tools/Tool_CableCarrierConnector.png");
    return record;
}

} // namespace

// The record is fetched while the base is being constructed, so the first definition made also
// builds the record and later ones reuse it.
DuctConnector_ToolDef::DuctConnector_ToolDef(CallBackBlock* callbackBlock)
    : ComponentToolDefWithSink(callbackBlock, DuctRecord(), "qf_DuctConnector Tool") {}

PipeConnector_ToolDef::PipeConnector_ToolDef(CallBackBlock* callbackBlock)
    : ComponentToolDefWithSink(callbackBlock, PipeRecord(), "qf_PipeConnector Tool") {}

ElectricalConnector_ToolDef::ElectricalConnector_ToolDef(CallBackBlock* callbackBlock)
    : ComponentToolDefWithSink(callbackBlock, ElectricalRecord(), "qf_ElectricalConnector Tool") {}

CableCarrierConnector_ToolDef::CableCarrierConnector_ToolDef(CallBackBlock* callbackBlock)
    : ComponentToolDefWithSink(callbackBlock, CableCarrierRecord(), "qf_CableCarrierConnector Tool") {}

} // namespace Zeruzid

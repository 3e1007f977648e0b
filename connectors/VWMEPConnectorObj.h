#pragma once
// The wrapper through which the rest of the module reads and changes a connector object ("QV_DuctConnector",
// "QV_PipeConnector", "QV_ElectricalConnector", "QV_CableCarrierConnector"). It is built on one connector
// for one operation: construction reads the object into its base data (and writes "0" into a "__Family" of
// "-1"); Recalculate forces the class, resolves the "__OnID" link both ways and draws the connector. Each
// kind has its subclass with its own record (VWDuctConnectorObj, VWPipeConnectorObj,
// VWElectricalConnectorObj, VWCableCarrierConnectorObj); GetConnectorPointer picks it.

#include "connectors/ConnectorBaseData.h"
#include "connectors/ConnectorRecords.h"
#include "definitions/MEPSettings.h"
#include "definitions/Systems.h"
#include "host/VWParametricObj.h"

#include <vector>

namespace VWFC::VWObjects {

class VWMEPConnectorObj : public VWParametricObj {
public:
    explicit VWMEPConnectorObj(MCObjectHandle connector);
    virtual ~VWMEPConnectorObj() = default;

    // The kind of a connector object, its discipline set too; kNotAConnector, discipline 0, for any other
    // handle or none.
    static MEP::eConnectorType GetType(MCObjectHandle object, MEP::eDiscipline& discipline);
    static bool IsConnectorObj(MCObjectHandle object);
    // A new wrapper of the object's kind, owned by the caller; null for anything that is no connector.
    static VWMEPConnectorObj* GetConnectorPointer(MCObjectHandle object);
    // The universal name of the connector kind's object type; empty for kNotAConnector.
    static TXString UniversalName(MEP::eConnectorType kind);
    // The discipline of the connector kind (cable carriers are electrical); none for kNotAConnector.
    static MEP::eDiscipline DisciplineOf(MEP::eConnectorType kind);
    // A new connector object of the kind at (0, 0), its family set and reset unless the family is -1;
    // null for kNotAConnector or when the host makes nothing.
    static MCObjectHandle Create(MEP::eConnectorType kind, int32_t family);
    // Keep, in order, the connectors of the kind, or of the discipline (no connector counts as
    // discipline 0).
    static void FilterConnectors(std::vector<MCObjectHandle>& objects, MEP::eConnectorType kind);
    static void FilterConnectors(std::vector<MCObjectHandle>& objects, MEP::eDiscipline discipline);
    // The base data of every record, in order.
    static std::vector<sConnectorBaseData> GetBaseData(const std::vector<MEP::Ducting::sConnectorData>& data);
    static std::vector<sConnectorBaseData> GetBaseData(const std::vector<MEP::Piping::sConnectorData>& data);
    static std::vector<sConnectorBaseData>
    GetBaseData(const std::vector<MEP::Electrical::sConnectorData>& data);
    static std::vector<sConnectorBaseData>
    GetBaseData(const std::vector<MEP::CableCarrier::sConnectorData>& data);
    // The stored system of the discipline that a connector's system id names; false, with `system`
    // untouched, for -1 or an id no system has.
    static bool FindSystem(MEP::eDiscipline discipline, int32_t systemIndex,
                           VWFC::Definitions::sSystem& system);
    // A connector of the family may join the system: the family is the system's or the discipline's
    // undefined family.
    static bool SuitsSystemFamily(MEP::eDiscipline discipline, int32_t family,
                                  const VWFC::Definitions::sSystem& system);
    // "__SystemIndex" of a plug-in object other than -1; -1 for anything else.
    static bool IsAssignedToSystem(MCObjectHandle object);
    static int32_t GetAssignedSystemIndex(MCObjectHandle object);
    // The size text of a connector from the discipline's size-text settings: prefix, width, separator,
    // height, suffix for shapes other than round; prefix, size, suffix for round (pipe texts for piping).
    static TXString GetSizeString(int32_t shape, double firstSize, double secondSize,
                                  MEP::eDiscipline discipline,
                                  const VWFC::Definitions::MEPSettings& settings);

    // The object "__OnID" names now, into `linked` (null when none); false for an empty "__OnID".
    bool GetCachedAdjacent(MCObjectHandle& linked) const;
    MEP::eFlowDirection GetFlowDirection() const;
    const sConnectorBaseData& GetBaseData() const { return fBaseData; }

    // Forces the class, takes the own identifier, resolves the link (see RetrieveSlaveInformation) and
    // draws; answers Draw's result.
    virtual int32_t Recalculate();
    virtual MEP::eDiscipline GetDiscipline() const;
    virtual bool IsAssignedToSystem() const;
    // Leaves the former system (when it still exists), writes the new system's id into "__SystemIndex" and
    // the record and, for a valid system, its family into "__Family" and the record and joins it (the
    // 'QVCO' lists of both sides, SystemMembership.h). A system that is not valid takes the connector out
    // of its system as RemoveFromSystem does: the family stays, nothing is joined.
    virtual void AssignToSystem(const VWFC::Definitions::sSystem& system);
    // Leaves the system (when it still exists); "__SystemIndex" -1, "System" empty; the family stays.
    virtual void RemoveFromSystem();
    virtual void SetFamily(int32_t family);
    // Writes "Primary"; the record keeps its flag.
    virtual void SetPrimary(bool primary);
    virtual TXString GetTooltip(bool system, bool flow, bool direction, bool size);
    // Replaces the connector's contents: a locus, the outline by shape (extruded by the connector height or
    // flat), the primary cross, and the selection group with a copy of the outline and the axis.
    virtual int32_t Draw();
    // A primary connector's pull from the object it is linked to (null when the link is gone).
    virtual void RetrieveSlaveInformation(MCObjectHandle linked);
    // Writes "Family", "FamilyType" and "System" from the record's family and system; a system that no
    // longer exists resets "__SystemIndex" to -1.
    virtual void ManageClassification();

protected:
    sConnectorBaseData fBaseData;
    MEP::eDiscipline fDiscipline = MEP::kDisciplineNone;

    // The leading integer of a parameter's text, 0 without one.
    int32_t LeadingInteger(const char* parameter) const;
    // "Family" and, when the record's system exists, its family-type name and "-" and its name: the
    // system part of the tooltips.
    TXString SystemText(int32_t family, int32_t familyType, int32_t systemIndex) const;
    // The description followed by " | ", or empty.
    TXString TooltipStart() const;
};

} // namespace VWFC::VWObjects

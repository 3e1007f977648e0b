#pragma once
// The wrapper through which the module reads and changes an equipment object: a point-placed plug-in
// object drawn from a symbol that carries its connectors as connector objects in its profile group
// (mechanical equipment, air terminals, plumbing fixtures, duct and pipe accessories, and the electrical
// devices and panels built on it). It is made on one object for one operation: construction collects the
// connectors and counts those in no system; it keeps no handle between host calls.
//
// Connectors and their data (VWMEPEquipmentObj.cpp), systems and adjacency (VWMEPEquipmentSystems.cpp),
// the rebuild from the symbol (VWMEPEquipmentRebuild.cpp) and IFC (VWMEPEquipmentIfc.cpp).

#include "components/ComponentIfcTags.h"
#include "components/MEPAdjacency.h"
#include "connectors/ConnectorBaseData.h"
#include "connectors/ConnectorRecords.h"
#include "definitions/MEPTypes.h"
#include "definitions/Systems.h"
#include "host/VWParametricObj.h"
#include "host/VWPoint2D.h"
#include "host/VWRectangle2D.h"

#include <cstdint>
#include <vector>

namespace VWFC::VWObjects {

class VWMEPEquipmentObj : public VWParametricObj {
public:
    explicit VWMEPEquipmentObj(MCObjectHandle object);
    virtual ~VWMEPEquipmentObj() = default;

    // Connectors and their data. Positions are in world coordinates (the equipment's matrix applied).
    virtual std::vector<MCObjectHandle> GetConnectors(MEP::eDiscipline discipline) const;
    // Appends one record per connector of the discipline (3: electrical connectors only, 0: every kind);
    // true when the list is non-empty afterwards.
    virtual bool GetConnectorsBaseData(std::vector<sConnectorBaseData>& data,
                                       MEP::eDiscipline discipline) const;
    // Append one record per connector of the record's kind, only those of the system when it is valid;
    // true when the list is non-empty afterwards.
    virtual bool GetConnectorsData(std::vector<MEP::Ducting::sConnectorData>& data,
                                   const VWFC::Definitions::sSystem& system) const;
    virtual bool GetConnectorsData(std::vector<MEP::Piping::sConnectorData>& data,
                                   const VWFC::Definitions::sSystem& system) const;
    virtual bool GetConnectorsData(std::vector<MEP::Electrical::sConnectorData>& data,
                                   const VWFC::Definitions::sSystem& system) const;
    // Rebuilds the object from its symbol; reloads the connectors when asked and the object has none, or
    // the symbol has some and the user agrees to replace them. The connectors replaced leave their systems
    // first. Always 0.
    virtual int32_t ReCreate(bool askReload);
    // ReCreate with "__ReloadConnectors", then the companion label and IFC data.
    virtual int32_t RecalculateObject();
    virtual VWFC::Math::VWRectangle2D Get2DBoundingBox() const;
    // The first control point ("CONTROLPOINT01X", "CONTROLPOINT01Y") in the object's coordinates; the origin
    // when the object has none.
    const VWFC::Math::VWPoint2D& GetControlPoint2D() const { return fControlPoint; }
    virtual void ManageIFCData() {}
    virtual bool NeedsIfcData() const;

    void LoadConnectors();
    // Whether a member of a profile group or symbol definition is a connector object (members of the host
    // kinds 0 and 90 never are).
    static bool IsConnectorMember(MCObjectHandle member);
    // The primary connector of the discipline (0: any), else its first connector; null for none.
    MCObjectHandle GetPrimaryConnector(const MEP::eDiscipline& discipline) const;
    // The connector behind custom control point `index` (one per connector, in order); null past the end.
    MCObjectHandle GetConnectorFromControlPoint(size_t index) const;
    int32_t NumUnassignedConnectors() const { return fNumUnassignedConnectors; }
    // "NumUnassignedConnectors" of a plug-in object; 0 for anything else.
    static int32_t NumUnassignedConnectors(MCObjectHandle object);
    bool IsShowConnectors() const;
    const TXString& GetPrimarySymbolName() const { return fSymbolName; }
    const TXString& GetSecondarySymbolName() const { return fSecondarySymbolName; }
    // The secondary symbol when it names a symbol definition, else the symbol.
    TXString GetSymbolName() const;
    MEP::eDiscipline GetDiscipline() const { return fDiscipline; }

    // The kind of an equipment object; false (kind untouched) for anything else, electrical devices too.
    static bool GetEquipmentType(MCObjectHandle object, MEP::eEquipmentType& type);
    // The universal names of the equipment objects' types, those GetEquipmentType knows.
    static TXStringArray EquipmentTypeNames();

    // Systems (static, on the equipment object), inside the caller's open undo event.
    // Assigns the one free connector of the discipline, or those the connector chooser gives; true when
    // at least one was assigned. No connector of the discipline: the alert NoConnectorsFound.
    static bool AddEquipmentToSystem(MCObjectHandle object, const MEP::eDiscipline& discipline,
                                     const VWFC::Definitions::sSystem& system);
    static void RemoveEquipmentFromSystem(MCObjectHandle object, const MEP::eDiscipline& discipline,
                                          const VWFC::Definitions::sSystem& system);
    // Clears "Primary" of the other connectors of the connector's kind on its equipment, each recorded into
    // the undo event that is open (alert DuplicatePrimaryRemoved when one was); the connector itself is
    // left to the caller.
    static void SetPrimaryConnector(MCObjectHandle connector);
    // Appends the connectors that are in no existing system of the discipline and whose family is the
    // discipline's undefined one or the system's; answers their count.
    int64_t NumFreeConnectors(const MEP::eDiscipline& discipline, const VWFC::Definitions::sSystem& system,
                              std::vector<MCObjectHandle>& freeConnectors) const;

    // Adjacency: what touches this object's connectors within 0.1 mm. Without candidates, every air
    // terminal (equipment) or every pipe and duct component (components) of the drawing.
    std::vector<sAdjacentEquipment> GetAdjacentEquipment(const MEP::eDiscipline& discipline,
                                                         const std::vector<MCObjectHandle>& candidates) const;
    std::vector<sAdjacentComponent>
    GetAdjacentComponents(const std::vector<MCObjectHandle>& candidates) const;
    static bool VerifyCachedAdjacent(MCObjectHandle connector);

    // The rebuild's steps.
    // Moves the placed symbol instance vertically by "Symbol_VAlign" (0 top, 1 insertion point, 2 bottom).
    void AlignGeometry(MCObjectHandle object) const;
    // Renews the custom control points (one per connector) and the snap loci of the disciplines' connectors.
    void DrawSnaps(const std::vector<MEP::eDiscipline>& disciplines);

    // IFC.
    void IdentifySystem(TXString& familyName, TXString& familyTypeName, TXString& systemName) const;
    sIfcPropertySet GetIFCSystemIdentification() const;

protected:
    std::vector<MCObjectHandle> fConnectors;
    VWFC::Math::VWPoint2D fControlPoint;
    double fRotation = 0;
    MEP::eDiscipline fDiscipline = MEP::kDisciplineNone;
    TXString fSymbolName;
    TXString fSecondarySymbolName;
    int32_t fVerticalAlignment = 1;
    int32_t fNumUnassignedConnectors = 0;
    bool fShowOperatingAreas = false;
    std::vector<MEP::eDiscipline> fSnapDisciplines;
};

} // namespace VWFC::VWObjects

#pragma once
// The wrapper of a routing placeholder: one straight edge of a pipe, duct or cable-carrier route, a plug-in
// object on a 3D path of two vertices. It is built around the object for one host call, in one of two
// forms: full reads everything, puts the object into its class and record, checks its insulation and
// lining and loads its sizes from the discipline's materials (regeneration); light reads only the path,
// the connection spots, the display flags and the family texts (searches, connections, reactions).
// Placeholders that touch are connected; the connections are kept on both partners in the connection
// store (CMEPAssociation) and walked to spread classification, follow straight runs and move or cut
// placeholders.

#include "components/MEPComponentSettings.h"
#include "components/VWPathObj.h"
#include "definitions/Families.h"
#include "definitions/FamilyTypes.h"
#include "definitions/MEPSettings.h"
#include "placeholders/PlaceholderRecords.h"

#include <memory>
#include <vector>

namespace VWFC::PluginSupport {
class CMEPAssociation;
}

namespace VWFC::VWObjects {

class VWMEPPlaceholderObj : public VWPathObj {
public:
    // Points of placeholders (and the connectors they meet) within this distance coincide.
    static const double kTolerance;

    VWMEPPlaceholderObj(MCObjectHandle object, bool light);
    ~VWMEPPlaceholderObj() override;

    // Whether the object is a placeholder: a plug-in object of one of the three placeholder types (its
    // discipline, and its component type from "ComponentType"), or the record format of one of them (the
    // type's default record: its discipline, component type 0). The component type is set to 0 first.
    static bool GetType(MCObjectHandle object, MEP::eDiscipline& discipline,
                        MEP::eComponentType& componentType);
    // GetType's answer alone.
    static bool IsPlaceholder(MCObjectHandle object);
    // A new wrapper of the requested form, owned by the caller; null for a null handle or no placeholder.
    static VWMEPPlaceholderObj* NEW_GetMEPPlaceholderPointer(MCObjectHandle object,
                                                             MEP::eDiscipline& discipline,
                                                             MEP::eComponentType& componentType, bool light);
    // A new placeholder of the discipline on the 3D polygon (which becomes its path), with "ComponentType"
    // "8"; neither regenerated nor connected. Null without a path or for a discipline without a placeholder
    // type.
    static MCObjectHandle Create(MCObjectHandle path, MEP::eDiscipline discipline);
    // Every placeholder of the discipline (of all three for discipline 0) found with the traversal option.
    static std::vector<MCObjectHandle> GetAll(MEP::eDiscipline discipline, int16_t traversal);
    // The placeholders of the discipline found with the traversal option whose plan bounds come within the
    // margin of the plan rectangle around the points (see OfDisciplineNear).
    static std::vector<MCObjectHandle> GetNear(MEP::eDiscipline discipline, int16_t traversal,
                                               const std::vector<VWFC::Math::VWPoint3D>& points,
                                               double margin);
    // The universal name of the discipline's placeholder type, or the name of its tool; empty for any other
    // discipline.
    static TXString GetComponentName(MEP::eDiscipline discipline);
    static TXString GetToolName(MEP::eDiscipline discipline);
    // "Material", "Shape", "Width" and "Height" of a placeholder or of a type's default record; nothing
    // for anything else.
    static void GetDimensions(MCObjectHandle object, TXString& material, MEP::eShape& shape, TXString& width,
                              TXString& height);
    // Writes the material, the two sizes' nominal texts and the shape; nothing for a non-placeholder.
    static void SetDimensions(MCObjectHandle object, const TXString& material,
                              const sMEPDimension& dimension);

    // The sizes and the shape; true when they were loaded (full form).
    bool GetDimensions(sMEPDimension& dimension) const;
    // Whether the insulation (false) or lining (true) thickness follows the definition's ranges.
    bool GetThicknessByRange(bool lining) const;
    // The family of the discipline and family index; always true.
    bool GetFamily(VWFC::Definitions::sFamily& family) const;
    // The family type of the discipline, family and id; true when it is in use.
    bool GetFamilyType(VWFC::Definitions::sFamilyType& familyType) const;
    bool IsReversed() const { return fReversed; }
    // Toggles the reversed flag and writes it to "__DirectionIsReversed".
    void SetReverseDirection();
    MEP::eDiscipline GetDiscipline() const { return fDiscipline; }
    MEP::eComponentType GetComponentType() const { return fComponentType; }
    int32_t GetDisplay() const { return fDisplay; }
    bool GetShowDirection() const { return fShowDirection; }
    double GetLength() const { return fLength; }
    // The size text written to "Size" (full form).
    const TXString& GetSizeText() const { return fSizeText; }
    // The start and end of the path in world coordinates, raised by the elevation of the object's layer.
    std::vector<VWFC::Math::VWPoint3D> GetConnectionSpots() const { return fConnectionSpots; }
    // Reads the path again and recomputes the connection spots.
    void RedefineConnectionSpots();

    // Regenerates the object: -2 for a degenerate path (nothing written), else 0.
    int32_t RecalculateObject(bool redraw) override;
    int32_t ReDrawObject() override;
    // Places the four custom control points: the ends and a handle beyond each end.
    virtual void ManageControlPoints();
    // Full form: the sizes from the discipline's material and the thicknesses by range.
    virtual void LoadDimensions();
    virtual void DefineConnectionSpots();

    // Connections. The placeholders whose path meets one of this placeholder's spots, among the candidates
    // or among all placeholders of the discipline when none are given.
    std::vector<sPlaceholderAdjacency> GetAdjacentComponents(std::vector<MCObjectHandle> candidates);
    // The connectors of the candidates (all air terminals when none are given) lying on a spot.
    std::vector<sPlaceholderAdjacency> GetAdjacentConnectors(std::vector<MCObjectHandle> candidates);
    // Finds the connections and stores them on both sides.
    void FindConnections();
    // Connects the placeholders at the equipment's connectors, as each would find them itself were it
    // moved now: one with a free end takes the connector lying on a spot, unless it lists it already. An
    // equipment object that moves calls this, so that a route and its air terminal moved or turned
    // together stay connected in whatever order the host moves them (a placeholder moved before its
    // terminal finds no connector where the terminal still stands).
    static void ConnectAtConnectorsOf(MCObjectHandle equipment);
    // Removes the object from every partner and empties its own connections.
    static void ClearConnections(MCObjectHandle object);
    // Appends the objects connected with the object (walking on through them when recursive), depth first.
    static void GetConnections(std::vector<MCObjectHandle>& connected, MCObjectHandle object, bool recursive);
    // Appends the placeholders connected end to end in the same direction; true when this level appended any.
    static bool GetConnectionsInDirection(std::vector<MCObjectHandle>& connected, MCObjectHandle object,
                                          bool recursive);
    // Gives the placeholder's family and family type to every placeholder connected with it, in one undo
    // event.
    static void SpreadClassification(MCObjectHandle object);
    // Cuts the placeholder at the point (world coordinates); the new placeholder, or null.
    MCObjectHandle Split(const WorldPt3& point);
    // Where the first placeholder, shifted by the offset, crosses the second of the same family.
    static bool DoCross(sIntersection& first, sIntersection& second, const VWFC::Math::VWPoint3D& offset,
                        bool& atStart, bool& atEnd);
    // Same family type (byFamilyType) or same family as the other; false without an other.
    bool ClassificationMatches(const VWMEPPlaceholderObj* other, bool byFamilyType) const;

private:
    // Attaches to the store, and the store's placeholder to each connector, the connectors of the candidates
    // (all air terminals when none are given) lying on a spot, when an end is free and the store does not
    // list them yet; the connectors attached, each saved. The store itself is left to the caller to save.
    std::vector<MCObjectHandle> AttachConnectors(VWFC::PluginSupport::CMEPAssociation& store,
                                                 std::vector<MCObjectHandle> candidates);
    void ReadFullParameters();
    void BuildSizeText();

    MEP::eDiscipline fDiscipline = MEP::kDisciplineNone;
    MEP::eComponentType fComponentType = MEP::kComponentNone;
    TXString fMaterial;
    sMEPDimension fDimension;
    double fRoughness = 0;
    TXString fSizeText;
    VWClass fObjectClass{VWClass::GetNoneClassIndex()};
    VWClass fDrawingClass{VWClass::GetNoneClassIndex()};
    TXString fFamilyType;
    TXString fFamily;
    sInsulationData fInsulation; // materialId -1 for none
    sInsulationData fLining;
    int32_t fDisplay = 1;
    bool fShowDirection = false;
    bool fReversed = false;
    double fLength = 0;
    std::vector<VWFC::Math::VWPoint3D> fConnectionSpots;
    std::unique_ptr<VWFC::Definitions::MEPSettings> fSettings;
    bool fLight = true;
};

} // namespace VWFC::VWObjects

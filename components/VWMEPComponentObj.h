#pragma once
// The wrapper of a pipe, duct or cable-carrier component object. It is built around the object for one host
// call, reads the parameters into its settings, works out the sizes from the discipline's materials and,
// in RecalculateObject, forces class and record, writes the family names, runs the hydraulic calculation,
// redraws the object and writes its length, size text and elevations. Each kind of component (segment,
// group, flexible segment, elbow, transition, junction) has its own class, with one leaf class per
// discipline; NEW_GetMEPComponentPointer picks it.

#include "components/MEPAdjacency.h"
#include "components/MEPComponentSettings.h"
#include "components/MEPSizing.h"
#include "components/VWPathObj.h"
#include "definitions/MEPSettings.h"

#include <functional>
#include <memory>
#include <vector>

namespace VWFC::VWObjects {

class VWMEPComponentObj : public VWPathObj {
public:
    explicit VWMEPComponentObj(MCObjectHandle object);
    VWMEPComponentObj(MCObjectHandle object, const std::vector<sMEPMaterial>& materials);
    ~VWMEPComponentObj() override;

    // Discipline and kind of a component object, or of the record format of a component type (kind 0).
    static bool GetComponentType(MCObjectHandle object, MEP::eDiscipline& discipline,
                                 MEP::eComponentType& componentType);
    // Whether the object is a component object of that kind, of any discipline.
    static bool IsOfKind(MCObjectHandle object, MEP::eComponentType kind);
    // A new wrapper of the leaf class for the object, owned by the caller; null for anything else. Kind 0
    // becomes 1, in the caller's variable too.
    static VWMEPComponentObj* NEW_GetMEPComponentPointer(MCObjectHandle object, MEP::eDiscipline& discipline,
                                                         MEP::eComponentType& componentType);
    // The wrapper with its discipline's materials, its sizes worked out; null for anything else or without
    // the material service. The component's kind goes into `componentType` when given.
    static std::unique_ptr<VWMEPComponentObj> WithMaterials(MCObjectHandle object,
                                                            MEP::eComponentType* componentType = nullptr);
    // A component object of the discipline on the path (which becomes the object's path), with the
    // settings applied, turned by `rotation` degrees about its first path segment, and reset. Null without a
    // path or for a discipline without component type.
    static MCObjectHandle CreateMEPComponent(MCObjectHandle path, MEP::eDiscipline discipline,
                                             const sMEPComponentSettings& settings, double rotation,
                                             sCableCarrierComponentSettings cableCarrier);
    static std::vector<MCObjectHandle> GetAll(MEP::eDiscipline discipline);
    // The components of the discipline whose plan bounds come within the margin of the plan rectangle
    // around the points (see OfDisciplineNear), of every layer.
    static std::vector<MCObjectHandle>
    GetNear(MEP::eDiscipline discipline, const std::vector<VWFC::Math::VWPoint3D>& points, double margin);
    static void ResetAllObjects(const MEP::eDiscipline& discipline);
    // Records in the undo event already open and resets each component of the discipline that `uses`
    // picks by its parameters.
    static void ResetObjectsWhere(MEP::eDiscipline discipline,
                                  const std::function<bool(const VWParamAccess& component)>& uses);
    static TXString GetComponentName(const MEP::eDiscipline& discipline);
    static void SetDimensions(MCObjectHandle object, const TXString& width, const TXString& height);
    // After the object's size changed: a transition it meets, or the object itself when it is a transition,
    // takes the other component's size at the meeting end and is regenerated, recorded in the undo event
    // already open. Selected neighbours are left alone. Nothing for an object that is no component.
    static void DimensionChangeHandler(MCObjectHandle object);

    int32_t RecalculateObject(bool redraw) override;
    // The base draws nothing.
    int32_t ReDrawObject() override;
    virtual void HandleControlPoints() {}
    virtual void Calculate();
    virtual void CalculateFlow();
    virtual void CalculateDimensions();
    // Appends the component's connection spots: the ends of its 3D path, placed by the object's matrix and
    // raised by the elevation of its layer; none for a path of fewer than two vertices. The constructors of
    // the kinds that can be joined call it.
    virtual void DefineConnectionSpots();
    std::vector<VWFC::Math::VWPoint3D> GetConnectionSpots() const { return fConnectionSpots; }

    // The components that meet this one at its spots, in candidate order: among the given candidates, or
    // among every component of the discipline when none are given. The search ends after the candidate
    // that brought the records to two (for a junction: two plus one per leg, one per spot).
    std::vector<sAdjacentComponent> GetAdjacentComponents(std::vector<MCObjectHandle> candidates);
    // The equipment whose connectors of the discipline lie on one of this component's spots, each listed
    // once, in candidate order: among the given candidates, or among every air terminal when none are given.
    std::vector<sAdjacentEquipment> GetAdjacentEquipment(const MEP::eDiscipline& discipline,
                                                         std::vector<MCObjectHandle> candidates) const;
    // The neighbours of the component met at the end of its path (`atEnd`) or elsewhere (its start).
    static std::vector<sAdjacentComponent> GetNextAdjacentInNetwork(MCObjectHandle object, bool atEnd);
    // The neighbours of the component among the candidates, without `leaveOut`.
    static std::vector<sAdjacentComponent> GetOtherAdjacents(MCObjectHandle object, MCObjectHandle leaveOut,
                                                             std::vector<MCObjectHandle> candidates);
    // Selects every component reached from the selected components, walking in the path direction
    // (`atEnd`) or against it; nothing without a selected component first.
    static void SelectNetwork(bool atEnd);
    // Passes the flow of `from` to `to` through every flow-transfer support registered with the host that
    // serves their discipline (the discipline of `to`, else of `from`; a support serving none listed serves
    // all). With materials, each handle is wrapped as a connector when it is one, else as a component with
    // the materials; a handle that is neither reaches the supports as none. `value` is the junction leg's
    // connection index, or 0. Without materials the supports get neither source nor target.
    static void TransferData(const std::vector<sMEPMaterial>* materials, MCObjectHandle from,
                             MCObjectHandle to, uint32_t value);

    void SetMaterials(const std::vector<sMEPMaterial>& materials);
    sMEPComponentSettings GetComponentSettings() const { return fSettings; }
    // Writes the settings to the parameters; neither recalculates nor resets the object.
    void SetComponentSettings(const sMEPComponentSettings& settings);
    void SetCCCComponentSettings(const sCableCarrierComponentSettings& settings);
    void SetComponentType(MEP::eComponentType componentType);
    bool GetDimensions(sMEPDimension& dimension, bool end) const;
    void SetDimensions(const TXString& width, const TXString& height, bool lockWidth, bool lockHeight);
    void SetWidth(const TXString& width, bool lock);
    void SetHeight(const TXString& height, bool lock);
    bool GetThicknessByRange(bool lining) const { return lining ? fLiningByRange : fInsulationByRange; }
    void ResetLabel();

    // Drawing steps the kinds share (MEPComponentDrawing.cpp).
    // Places an instance of the named symbol definition at `position` into the container: turned to
    // `direction` when the symbol rotates and the direction is not (0, 0), scaled so that its first oval or
    // arc is as wide as the dimension's outer width when it scales. Nothing when the name is no symbol
    // definition of the drawing.
    static void PlaceMEPSymbol(MCObjectHandle container, const VWFC::Definitions::sRiseDropSymbol& symbol,
                               const VWFC::Math::VWPoint2D& direction, const VWFC::Math::VWPoint2D& position,
                               const sMEPDimension& dimension);
    // Extrudes the start profile, turned by the profile rotation, along the path into the component, in
    // the drawing class. Nothing without a profile (an outer size within 0.1 of 0).
    void Extrude(MCObjectHandle path);
    // The body along the path: the extrusion, then the insulation and the lining along it; the path is
    // deleted afterwards.
    void DrawBody(MCObjectHandle path, const sInsulationData& insulation, const sInsulationData& lining);
    // Gives the target the end marker of the component's class, and no start marker.
    void UseClassArrow(MCObjectHandle target);

    MEP::eDiscipline GetDiscipline() const { return fDiscipline; }
    const MEPSizing& GetResults() const { return fResults; }
    // The total flow that the last calculation read ("__Flow" plus "AdditionalFlow"); 0 for cable carriers.
    double GetTotalFlow() const;
    const sCableCarrierComponentSettings& GetCableCarrierSettings() const { return fCableCarrierSettings; }

protected:
    // Reads the parameters into the fields.
    virtual void Constructor();
    // Gives a run of the required kind the length, measured along the path from its first vertex: the path
    // is cut there or its end piece extended. A length that is not a finite number above 0 is asked for
    // until one is (Cancel changes nothing). A component of another kind, or a path without two distinct
    // vertices, stays as it is.
    void SetRunLength(double length, MEP::eComponentType required);
    // The size text of a section of that shape and nominal texts, as the discipline settings decorate it;
    // empty without discipline settings.
    TXString SizeText(MEP::eShape shape, const TXString& width, const TXString& height) const;

    sPipeComponentSettings fPipeFlow;
    sDuctComponentSettings fDuctFlow;
    MEPSizing fResults;
    MEP::eDiscipline fDiscipline = MEP::kDisciplineNone;
    sMEPComponentSettings fSettings;
    std::vector<sMEPMaterial> fMaterials;
    bool fMaterialsLoaded = false;
    std::unique_ptr<VWFC::Definitions::MEPSettings> fDisciplineSettings;
    VWClass fDrawingClass{VWClass::GetNoneClassIndex()};
    bool fCableCarrierSettingsRead = false;
    sCableCarrierComponentSettings fCableCarrierSettings;
    TXString fFamilyName;
    TXString fFamilyTypeName;
    bool fInsulationByRange = false;
    bool fLiningByRange = false;
    std::vector<VWFC::Math::VWPoint3D> fConnectionSpots; // world coordinates, filled by DefineConnectionSpots
};

} // namespace VWFC::VWObjects

#pragma once
// The wrapper of a pipe, duct or cable-carrier component object. It is built around the object for one host
// call, reads the parameters into its settings, works out the sizes from the discipline's materials and,
// in RecalculateObject, forces class and record, writes the family names, runs the hydraulic calculation,
// redraws the object and writes its length, size text and elevations. Each kind of component (segment,
// group, flexible segment, elbow, transition, junction) has its own class, with one leaf class per
// discipline; NEW_GetMEPComponentPointer picks it.

#include "components/MEPComponentSettings.h"
#include "components/MEPSizing.h"
#include "components/VWPathObj.h"
#include "definitions/MEPSettings.h"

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
    // A new wrapper of the leaf class for the object, owned by the caller; null for anything else. Kind 0
    // becomes 1, in the caller's variable too.
    static VWMEPComponentObj* NEW_GetMEPComponentPointer(MCObjectHandle object, MEP::eDiscipline& discipline,
                                                         MEP::eComponentType& componentType);
    // A component object of the discipline on the path (which becomes the object's path), with the
    // settings applied, turned by `rotation` degrees about its first path segment, and reset. Null without a
    // path or for a discipline without component type.
    static MCObjectHandle CreateMEPComponent(MCObjectHandle path, MEP::eDiscipline discipline,
                                             const sMEPComponentSettings& settings, double rotation,
                                             sCableCarrierComponentSettings cableCarrier);
    static std::vector<MCObjectHandle> GetAll(MEP::eDiscipline discipline);
    static void ResetAllObjects(const MEP::eDiscipline& discipline);
    static TXString GetComponentName(const MEP::eDiscipline& discipline);
    static void SetDimensions(MCObjectHandle object, const TXString& width, const TXString& height);

    int32_t RecalculateObject(bool redraw) override;
    // The base draws nothing.
    int32_t ReDrawObject() override;
    virtual void HandleControlPoints() {}
    virtual void Calculate();
    virtual void CalculateFlow();
    virtual void CalculateDimensions();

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
    void CalculateConstraints();

    MEP::eDiscipline GetDiscipline() const { return fDiscipline; }
    const MEPSizing& GetResults() const { return fResults; }
    const sCableCarrierComponentSettings& GetCableCarrierSettings() const { return fCableCarrierSettings; }

protected:
    // Reads the parameters into the fields.
    virtual void Constructor();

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
};

} // namespace VWFC::VWObjects

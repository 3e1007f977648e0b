#pragma once
// The Object-Info pane of the pipe, duct and cable-carrier components and of their types' default records
// (settings mode). One fixed list of named rows is built once per type; for each object shown the pane
// refreshes the pop-ups, labels, visibility, enabling and indents by the kind of component, its shape,
// insulation and lining, and reacts to some edits through the component wrappers (elbow and junction
// radius, group length, transition taper length and angle, junction legs, transition end shift). A junction's
// legs are shown one at a time: the legs selector steps through them and marks the active one in the
// drawing.
//
// The work is spread over a few files by theme: the row list (IProvider_MEPComponentRows.cpp), the refresh
// (IProvider_MEPComponentUpdate.cpp), the reactions to edits (IProvider_MEPComponentChange.cpp) and the
// value transfers (IProvider_MEPComponentTransfer.cpp).

#include "components/JunctionLegs.h"
#include "definitions/MEPMaterialSupport.h"
#include "frame/CShapePaneWidgetContainer.h"
#include "host/ProviderShapePane.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Zeruzid {

class IProvider_MEPComponent : public VazavaZerev::Extension::IProviderShapePane {
public:
    IProvider_MEPComponent(const IProvider_MEPComponent&) = delete;
    IProvider_MEPComponent& operator=(const IProvider_MEPComponent&) = delete;
    ~IProvider_MEPComponent() override;

    void Init(VWFC::PluginSupport::CWidgetsEditProvider& rows) override;
    // Keeps the object and, for a junction, a copy of its legs.
    void Activate(MCObjectHandle object,
                  const VazavaZerev::Extension::SShapePaneSelectionContext& context) override;
    // Forgets the object; the next junction shown starts at its first leg.
    void Deactivate() override;
    void Update(IWidgetsProvider* widgets) override;
    bool OnWidgetChange(VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange& change, bool& needsReset,
                        bool& changeAccepted) override;
    bool TransferValue(VazavaZerev::Extension::SShapePaneWidgetTransferValue& request) override;

    // Hands the end of the active leg, in drawing coordinates, to the event's marker.
    void HighlightActiveLeg(VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange& change);

    MEP::eDiscipline GetDiscipline() const { return fDiscipline; }
    MEP::eComponentType GetComponentType() const { return fComponentType; }
    // The id of the named row; 0 for a row the pane does not have.
    int32_t WidgetID(const char* name) const { return fWidgets.GetWidgetID(name); }

protected:
    // The discipline is fixed for the provider's life; the component type is the preset until the first
    // Update of an object.
    IProvider_MEPComponent(MEP::eDiscipline discipline, MEP::eComponentType preset);
    // For the panes of one kind of component, made through their interface's constructor.
    void PresetComponentType(MEP::eComponentType preset) { fComponentType = preset; }

    // The object type whose selected objects take a width chosen in the pane: the discipline's component.
    virtual TXString WidthTargetName() const;
    // Whether an object whose material, size, insulation or lining the refresh replaced by the first choice
    // is regenerated at once; the component pane leaves that to the object's next regeneration.
    virtual bool RegeneratesCorrections() const { return false; }

    bool IsFlowDiscipline() const { return fDiscipline == MEP::kPiping || fDiscipline == MEP::kDucting; }
    VWFC::PluginSupport::CShapePaneWidgetContainer& Widgets() { return fWidgets; }

private:
    bool HasHeight() const { return fDiscipline == MEP::kDucting || fDiscipline == MEP::kElectrical; }
    bool IsSettingsMode() const;
    // The active leg; only while the leg list is not empty.
    sUserData_JunctionLeg& ActiveLeg() { return fLegs[size_t(fActiveLeg % fLegs.size())]; }
    // The material service's list of the pane's discipline; null without the service.
    std::vector<sMEPMaterial>* Materials() const;
    // The same list when the pane's object is parametric, else null: the wrappers' edits need both.
    std::vector<sMEPMaterial>* MaterialsForEdit() const;
    // The number a text reads as, truncated and held within the 32-bit range (a stored or chosen family or
    // definition id); 0 for a text that is no number.
    static int32_t WholeNumber(const TXString& text);
    // The number a typed text reads as, when it is finite and within the drawing's world: a typed length,
    // shift or angle beyond it would carry the component out of any drawing. Nothing otherwise.
    static std::optional<double> TypedNumber(const TXString& text);

    // Refresh steps (IProvider_MEPComponentUpdate.cpp). A value a pop-up does not offer (sizes aside:
    // RefreshSizePopup) is replaced by its first choice only with `store`: the refresh that follows an edit,
    // within the edit's undo event, where the host recorded the object; a refresh that only shows the object
    // leaves it as it is. True when the material, a size, the insulation or the lining was not among the
    // choices.
    bool RefreshPopups(IWidgetsProvider* widgets, bool settingsMode, bool store);
    // Refreshes the kit pop-up with the parameter's text; false when the pop-up did not offer it.
    bool RefreshBoundPopup(IWidgetsProvider* widgets, const char* widget, const char* parameter, bool store);
    // Refreshes a size's pop-up with the material's sizes; false when it did not offer the size. Such a size
    // is kept as it is (it is drawn as it states), unless the material was just changed (`former`, the
    // material before): then it takes the size the new material lists nearest to the one drawn before, and
    // `taken` names it when the component draws that size. With `store`, a size that states no measure takes
    // the first size listed, which it is drawn as.
    bool RefreshSizePopup(IWidgetsProvider* widgets, const char* size, const TXString& material, bool store,
                          const TXString* former, TXString& taken);
    // The size the material lists nearest to the one the former material drew the text at; empty when it
    // lists none for the use (as a width with `width`, else as a height).
    TXString NearestInMaterial(const TXString& former, const TXString& material, const TXString& size,
                               bool width) const;
    // The material changed from `former`: each leg size of its own that the material does not offer takes
    // its nearest size, written into the junction's legs, and `taken` names it when the leg draws it.
    void LegSizesFollow(const TXString& former, const TXString& material, TXString& taken);
    void RefreshLegPopups(IWidgetsProvider* widgets, const TXString& material);
    // The fixed choices of the leg's dimension type.
    void FillDimensionTypeChoices(IWidgetsProvider* widgets);
    void SetLabels(IWidgetsProvider* widgets);
    void SetVisibility(IWidgetsProvider* widgets, bool settingsMode);

    // Reactions (IProvider_MEPComponentChange.cpp).
    // Whether the radius, length or taper angle typed lies outside the type's limits: refused, with an alert.
    bool RefuseOutsideLimits(int32_t id, IWidgetValue& value, int32_t item) const;
    // False when the fitting refused the radius (and told the user why), so that the pane keeps the former
    // one rather than storing a radius the next regeneration would write back.
    bool ChangeRadius(double radius);
    void ChangeLength(double length);
    void ChangeTaperAngle(double angle);
    bool ChangeLegs(VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange& change);
    void ChangeWidth(const VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange& change);
    void ChangeFamily(const TXString& family, bool& needsReset);

    // Transfers (IProvider_MEPComponentTransfer.cpp); each answers whether it handled the request.
    bool TransferLeg(VazavaZerev::Extension::SShapePaneWidgetTransferValue& request);
    bool TransferEndShift(VazavaZerev::Extension::SShapePaneWidgetTransferValue& request);
    bool TransferLiningRoughness(VazavaZerev::Extension::SShapePaneWidgetTransferValue& request);
    bool TransferDefinitionID(VazavaZerev::Extension::SShapePaneWidgetTransferValue& request);
    bool TransferSizeDimension(VazavaZerev::Extension::SShapePaneWidgetTransferValue& request);

    MEP::eComponentType fComponentType;
    MEP::eDiscipline fDiscipline;
    MCObjectHandle fObject = nullptr;
    VCOMPtr<VazavaZerev::Objects::IMEPMaterialSupport> fMaterialService;
    VWFC::PluginSupport::CShapePaneWidgetContainer fWidgets;
    std::vector<sUserData_JunctionLeg> fLegs;
    uint64_t fActiveLeg = ~uint64_t(0);
    // Set by an edit for the refresh after it, the one refresh that may write into the object.
    bool fEdited = false;
    // The material before the edit that changed it, for the refresh after it.
    std::optional<TXString> fFormerMaterial;
};

} // namespace Zeruzid

#pragma once
// The wrapper of one segment label ("QV_MEPLabel") for one host event. A label stands beside its target (a
// pipe, duct or cable-carrier component, a routing placeholder or an air terminal), found again at every
// regeneration by the name kept in "__OnID". It places one instance of its label symbol, fills the record
// "MEPLabel_Fields" of that instance with the target's sizes and values in the units of the discipline's
// settings, and draws an optional leader to the target.
//
// Construction reads the label's parameters, finds the target and reads its values; RecalculateObject
// draws, and is meant to run while the host regenerates the label (what it creates lands in the label).
// A target of another kind is read as discipline 0: the symbol is placed but nothing is written. Cable
// carriers hold no flow, velocity or pressure drop, and the electrical settings record holds no units for
// them: their fields show 0 in the units the settings object starts with, flow and velocity as bare numbers
// (their marks are off), the pressure drop in Pa with its mark.

#include "definitions/MEPMaterialSupport.h"
#include "definitions/MEPSettings.h"
#include "frame/StyleParameter.h"
#include "host/VCOMImpl.h"
#include "host/VWParametricObj.h"
#include "host/VWPoint3D.h"

#include <utility>
#include <vector>

namespace VWFC::VWObjects {

class VWMEPLabelObj : public VWParametricObj {
public:
    static constexpr const char* kUniversalName = "QV_MEPLabel";
    // The record a label symbol carries and the label fills.
    static constexpr const char* kFieldsFormat = "MEPLabel_Fields";
    // The one label symbol imported from the plug-in's symbol library when the drawing lacks it.
    static constexpr const char* kDefaultSymbol = "MEPLabel_Symbol_Outer";
    // What the tool appends to the target's name to name its label.
    static constexpr const char* kNameSuffix = "LABEL";

    // One written field: its name in "MEPLabel_Fields" and its text.
    using FieldText = std::pair<TXString, TXString>;

    explicit VWMEPLabelObj(MCObjectHandle label);
    VWMEPLabelObj(const VWMEPLabelObj&) = delete;
    VWMEPLabelObj& operator=(const VWMEPLabelObj&) = delete;

    // Draws the label into its contents; always 0.
    int32_t RecalculateObject();

    // The texts of one size in the label's "DimensionString" mode: 1 the outer (inner) size as a length in
    // document units, 0 the nominal size name, anything else the empty text.
    TXString GetOuterDimensionString(const sMEPSize& size) const;
    TXString GetInnerDimensionString(const sMEPSize& size) const;
    // The 14 fields the label writes, in writing order, with the settings of the target's discipline;
    // empty for discipline 0 (nothing is written then).
    std::vector<FieldText> GetFieldTexts(const VWFC::Definitions::MEPSettings& settings) const;

    // The target, null when "__OnID" names no object; and its discipline (0 for a target of another kind).
    MCObjectHandle GetTarget() const { return fTarget; }
    MEP::eDiscipline GetDiscipline() const { return fDiscipline; }
    // Where the leader points, in world coordinates: the target point of the target; (0, 0, 0) without one.
    VWFC::Math::VWPoint3D GetTargetPoint() const;
    // The point a label of the object stands at and points to, in world coordinates: the middle of its
    // path (its insertion point when it has none) placed by its matrix and by that of a plug-in object
    // holding it.
    static VWFC::Math::VWPoint3D TargetPointOf(MCObjectHandle target);
    // Where the label pointed when it was last drawn, in plan in the coordinates of its container (z 0):
    // its insertion point moved to the locus at its leader's end, or its insertion point when it drew none
    // (a leader of no length).
    static VWFC::Math::VWPoint3D DrawnTargetPoint(MCObjectHandle label);

    // The parameters a plug-in style of labels sets (kind 1) and those set per label (kind 2), in order.
    static std::vector<VWFC::PluginSupport::sStyleParameter> GetStyleMap();
    // Regenerates every label of the drawing with the progress dialog, each recorded in the undo event
    // already open.
    static void ResetAllObjects();
    // The name of the label that follows the object, its own name and the suffix; empty for an object
    // without a name.
    static TXString CompanionName(MCObjectHandle object);
    // The object of that name; null for an object without a name or without such a label.
    static MCObjectHandle CompanionOf(MCObjectHandle object);

    // Over the host's associations of an object: whether it has a reset association (kind 17) with a
    // label; deleting every such label, each recorded in the open undo event; attaching does nothing.
    static bool HasAssociatedTag(MCObjectHandle object);
    static void DeleteAllAssociatedTags(MCObjectHandle object);
    static void AttachTag(MCObjectHandle object);

private:
    void ReadScale();
    void ReadTarget();
    void ReadComponentValues(MEP::eComponentType componentType);
    // The names of the family and family type the component or placeholder names, in its discipline.
    void ReadFamilyNames();
    void ReadAirTerminalValues();
    void ReadSizes();

    // The drawing steps.
    void DrawUnreferenced();
    void StandOnTarget();
    MCObjectHandle LabelSymbol() const;
    MCObjectHandle PlaceSymbol(MCObjectHandle definition) const;
    void FillRecord(MCObjectHandle instance) const;
    void DrawLeader() const;

    // The size texts with the label's pieces, the empty ones taken from the settings.
    struct SizePieces {
        TXString prefix;
        TXString separator;
        TXString suffix;
        TXString diameter; // "Ø" before a round size when the settings show it
    };
    SizePieces Pieces(const VWFC::Definitions::MEPSettings& settings) const;
    using SizeText = TXString (VWMEPLabelObj::*)(const sMEPSize&) const;
    TXString SizeTextOf(const SizePieces& pieces, SizeText text, const sMEPSize& width,
                        const sMEPSize& height) const;

    TXString fTargetID;
    MCObjectHandle fTarget = nullptr;
    MEP::eComponentType fComponentType = MEP::kComponentNone;
    TXString fMaterialName;
    sMEPMaterial fMaterial;
    sMEPSize fWidthSize;
    sMEPSize fHeightSize;
    TXString fWidthText;
    TXString fHeightText;
    sMEPSize fEndWidthSize;
    sMEPSize fEndHeightSize;
    TXString fEndWidthText;
    TXString fEndHeightText;
    MEP::eDiscipline fDiscipline = MEP::kDisciplineNone;
    int32_t fShape = -1;
    int32_t fDimensionStringMode = 0;
    bool fShowLeader = false;
    TXString fLabelSymbol;
    TXString fFamily;
    TXString fFamilyType;
    TXString fFamilyName;
    TXString fFamilyTypeName;
    int32_t fSymbolScaleMode = 0;
    double fSymbolScale[3] = {1, 1, 1};
    double fFlow = 0;
    TXString fPrefix;
    TXString fSeparator;
    TXString fSuffix;
    double fSlope = 0;
    double fTopElevation = 0;
    double fBottomElevation = 0;
    double fLength = 0;
    double fVelocity = 0;
    double fPressureDrop = 0;
    VCOMPtr<VazavaZerev::Objects::IMEPMaterialSupport> fMaterialService;
};

} // namespace VWFC::VWObjects

#pragma once
// The settings of one pipe, duct or cable-carrier component: what the component wrapper reads from the
// object's parameters, what the drawing tools apply to a new component, and what other parts of the system
// hand around. Lengths are millimetres, angles degrees.

#include "definitions/ElectricalTypes.h"
#include "definitions/MEPMaterial.h"
#include "host/VWClass.h"
#include "host/VWParametricObj.h"

#include <cstdint>
#include <optional>
#include <vector>

// One insulation or lining of a component: the definition it names and the sizes its body is drawn with.
// Insulation takes the component's outer sizes, lining its inner sizes.
struct sInsulationData {
    int32_t materialId = -1; // "InsulationID" or "LiningID"; -1 none
    double thickness = 0;
    bool isLining = false;
    bool isTransition = false; // the body runs from the start to the end size
    bool thicknessByRange = false;
    int32_t discipline = MEP::kPiping; // read by the insulation object wrapper only
    double width = 0;
    double height = 0;
    double endWidth = 0;
    double endHeight = 0;
    int32_t shape = -1;
    int32_t endShape = -1;         // -1 unless the component is a transition
    uint64_t numberOfSegments = 1; // segments of a segmented elbow
    double roughness = 0;          // of the lining definition
};

struct sMEPComponentSettings {
    bool inheritConnectorSettings = false;    // "InheritConnectorSettings"
    bool constrainConnectorDirection = false; // "ConstraintConnectorDirection"
    VWFC::VWObjects::VWClass classObj{VWFC::VWObjects::VWClass::GetNoneClassIndex()}; // "Class"
    TXString material;                                                                // "Material"
    TXString width;      // "Width": nominal text of the width (diameter) size
    TXString height;     // "Height"
    TXString size;       // "Size": the size text
    TXString endWidth;   // "EndWidth"
    TXString endHeight;  // "EndHeight"
    TXString endSize;    // "EndSize"
    TXString familyType; // "FamilyType": the family type's id as text
    TXString family;     // "Family": the family's index as text
    bool lockWidth = false;
    bool lockHeight = false;
    sMEPDimension startDimension; // sizes from the material, shape "Shape"
    sMEPDimension endDimension;   // shape "EndShape"
    MEP::eComponentType componentType = MEP::kComponentNone;
    double materialRoughness = 0;
    double profileRotation = 0; // "ProfileRotation": the section turned about the path
    double taperAngle = 0;      // "TaperAngle"
    double radius = 0;          // "Radius"
    double length = 0;          // "Length": of the path
    bool roundElbow = false;
    bool showDirection = false;
    uint64_t elbowSegments = 1; // "numElbowSegments"
    int32_t display = 1;        // "Display": 0 plan only, 1 3D only, 2 both
    TXString universalName;     // of the type whose default record a drawing tool read
    sInsulationData insulation; // "InsulationID", "InsulationThickness"
    sInsulationData lining;     // "LiningID", "LiningThickness"
    double additionalFlow = 0;  // "AdditionalFlow"
    double invertElevation = 0; // inside bottom of the section at the path's start, set by the calculation
    double rise = 0;            // height of the last path vertex above the first, set by the calculation

    // Whether "Display" asks for plan graphics (all but 3D only) and for model graphics (all but plan only).
    bool DrawsPlan() const { return display != 1; }
    bool DrawsModel() const { return display != 0; }
};

// The cable-carrier part of a component's settings.
struct sCableCarrierComponentSettings {
    VWFC::VWObjects::VWParametricObj* object = nullptr;                    // not owned
    MEP::Electrical::eCableCarrierType type = MEP::Electrical::kCableTray; // "Type"
    bool cover = false;                                                    // "CableTrayHasCover"
    int64_t compartments = 0;                                              // "NumCompartments"

    // Reads "CableTrayHasCover", "NumCompartments" and "Type" from the given object, which is remembered,
    // or from the remembered one when none is given; with neither nothing happens.
    void Get(VWFC::VWObjects::VWParametricObj* from);
};

// The first material of that name (letter case ignored), the first material for an empty name, an empty
// material when none matches.
sMEPMaterial FindMaterialByName(const std::vector<sMEPMaterial>& materials, const TXString& name);
// Whether FindMaterialByName finds a material: one of that name, or any for an empty name. A material the
// list lacks (its file removed, or refused when it was read) gives a component no section to compute with.
bool ListsMaterial(const std::vector<sMEPMaterial>& materials, const TXString& name);

// The size of that nominal text; else the first size flagged for the use (as width with `width`, else as
// height); else an empty size. A tool takes the sizes it draws new components with so.
sMEPSize FindListedSize(const std::vector<sMEPSize>& sizes, const TXString& nominal, bool width);

// The size a component shows is the size it is drawn and computed at: the size of that nominal text; else,
// for a text the sizes do not hold, the size it states (StatedSize) as its outer measure, with the wall of
// the listed size nearest to it; else (an empty text, or one that states no size) FindListedSize.
sMEPSize FindMaterialSize(const std::vector<sMEPSize>& sizes, const TXString& nominal, bool width);

// The nominal of the size listed for the use (as width with `width`) whose outer measure lies nearest to the
// one given, the larger of two as near; the first size listed for a measure of 0; empty when none is listed.
TXString NearestListedSize(const std::vector<sMEPSize>& sizes, bool width, double outer);

// The measure (mm) a size's text states: a number after a mark of letters or "Ø" ("DN200", "Ø1200", "2500",
// "12.5 mm"), within the sizes a building holds; none for a text that states no such measure ("abc",
// "-400", "1e308", "2500x1000").
std::optional<double> StatedSize(const TXString& nominal);

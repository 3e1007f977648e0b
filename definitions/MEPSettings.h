#pragma once
// The discipline settings of a drawing: size-text decorations, performance switches, display units and
// precisions, rise, drop, tee and elbow symbols, angle, tick-mark and fitting-line options. Each discipline
// keeps its settings as the default values of the fields of one hidden record format named like its class
// (DuctSettings, PipingSettings, ElectricalSettings); every member bears the name of its field, and each
// discipline reads and writes only its own members. A settings object lives on the stack for one operation:
// construction reads the record, Update writes the members back into the undo event already open.

#include "definitions/GlobalSettings.h"
#include "definitions/Units.h"
#include "host/TXString.h"

#include <array>
#include <cstdint>

namespace VWFC::Definitions {

// Where a rise-drop symbol is drawn.
enum eRiseDropSymbolKind : int32_t {
    eRiseDropSymbol_Rise = 0,
    eRiseDropSymbol_Drop = 1,
    eRiseDropSymbol_ElbowUp = 2,
    eRiseDropSymbol_ElbowDown = 3,
    eRiseDropSymbol_TeeUp = 4,
    eRiseDropSymbol_TeeDown = 5,
    eRiseDropSymbol_Unassigned = 6,
};

// A symbol drawn where a run turns vertically. The record holds its name in the field named like the
// member ("Symbol_Rise") and the flags in that name followed by "_Rotates" and "_Scales".
struct sRiseDropSymbol {
    TXString Name;
    bool Rotates = false;
    bool Scales = false;
    eRiseDropSymbolKind Kind = eRiseDropSymbol_Unassigned;
};

class MEPSettings {
public:
    MEPSettings() = default;
    virtual ~MEPSettings() = default;

    // Writes the members into the record.
    virtual void Update() = 0;
    // Adds the fields the record lacks, with the defaults of the profile (1 imperial, otherwise metric).
    // The base has no record and does nothing.
    virtual void Verify(eInstallationProfile) {}

    // Air properties of the hydraulic formulas: kg/m³ and Pa·s.
    double AirDensity = 0;
    double AirViscosity = 0;
    // A rectangular size reads prefix, width, separator, height, suffix; a round one prefix, "Ø" when
    // ShowDiameterSymbol is set, diameter, suffix.
    TXString RectDuctSizePrefix;
    TXString RectDuctSizeSeparator;
    TXString RectDuctSizeSuffix;
    TXString RoundDuctSizePrefix;
    TXString RoundDuctSizeSuffix;
    TXString RoundPipeSizePrefix;
    TXString RoundPipeSizeSuffix;
    bool Performance_ExtrudeContent = false;
    bool Performance_IFCSupport = false;
    double MaxDimensionRatio = 0;
    bool ShowDiameterSymbol = false;
    bool Segmentise = false;
    // A record format that the discipline's components and placeholders attach to themselves.
    TXString AttachedRecord;
    bool PerformanceMode = false;
    // Display units and numbers of decimals.
    eUnit_Volume Unit_Flow_Volume{};
    eUnit_Time Unit_Flow_Time{};
    eUnitPrecision UnitPrecision_Flow{};
    eUnit_Length Unit_Velocity_Length{};
    eUnit_Time Unit_Velocity_Time{};
    eUnitPrecision UnitPrecision_Velocity{};
    eUnit_Temperature Unit_Temperature{};
    eUnitPrecision UnitPrecision_Temperature{};
    eUnit_Pressure Unit_Pressure{};
    eUnit_Length Unit_PressureDrop_Length{};
    eUnitPrecision UnitPrecision_Pressure{};
    // Whether values shown in the Object-Info pane carry their unit marks.
    bool ShowUnitMark_Flow = false;
    bool ShowUnitMark_Velocity = false;
    bool ShowUnitMark_Temperature = false;
    bool ShowUnitMark_Pressure = false;
    sRiseDropSymbol Symbol_Rise;
    sRiseDropSymbol Symbol_Down;
    sRiseDropSymbol Symbol_TeeUp;
    sRiseDropSymbol Symbol_TeeDown;
    sRiseDropSymbol Symbol_EllUp;
    sRiseDropSymbol Symbol_EllDown;
    // Names of the three phases.
    TXString PhaseLabel_L1;
    TXString PhaseLabel_L2;
    TXString PhaseLabel_L3;
    int32_t AngleSetting = 0;
    double AngleIncrement = 0;
    TXString CustomAngles;
    // Not 0: a new circuit is numbered among the circuits of its family type; 0: among all circuits.
    int32_t CircuitRange = 0;
    // Symbol definitions drawn as tick marks on circuit lines, in the order of TickMarkOrder's digits
    // ("1" hot wires, "2" neutral wire, "3" ground wire), TickMark_Spacing (world units) apart.
    TXString TickMark_HotWire;
    TXString TickMark_GroundWire;
    TXString TickMark_NeutralWire;
    bool SlantedLineAcrossTickMarks = false;
    bool ShowTickmarks = false;
    TXString TickMarkOrder;
    double TickMark_Spacing = 0;
    bool ShowFittingLines = false;
    bool FittingLines_BySize = false;
    double FittingLines_Length = 0; // world units
    bool DoResponsiveDragging = false;

    // The fitting symbols in the order the settings dialog lists them: rise, drop, elbow up, elbow down,
    // tee up, tee down.
    std::array<sRiseDropSymbol*, 6> FittingSymbols() {
        return {&Symbol_Rise, &Symbol_Down, &Symbol_EllUp, &Symbol_EllDown, &Symbol_TeeUp, &Symbol_TeeDown};
    }
    std::array<const sRiseDropSymbol*, 6> FittingSymbols() const {
        const auto symbols = const_cast<MEPSettings&>(*this).FittingSymbols();
        return {symbols[0], symbols[1], symbols[2], symbols[3], symbols[4], symbols[5]};
    }
    // The tick-mark symbol names in the order the settings dialog lists them: hot wire, neutral wire,
    // ground wire.
    std::array<TXString*, 3> TickMarks() {
        return {&TickMark_HotWire, &TickMark_NeutralWire, &TickMark_GroundWire};
    }
    std::array<const TXString*, 3> TickMarks() const {
        const auto tickMarks = const_cast<MEPSettings&>(*this).TickMarks();
        return {tickMarks[0], tickMarks[1], tickMarks[2]};
    }
};

} // namespace VWFC::Definitions

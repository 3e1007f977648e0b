#pragma once
// Limits of parameter values that field styles and choice lists do not carry: a least and a greatest value,
// another parameter that a value may not exceed while that one is above 0 (a bound of 0 or less is no
// bound), a greatest product of several parameters (the cells of a grid of counts), and the host's range of
// coordinates for a length that a parameter spans several times over (the frame of an array's distances).
// An object type lists its limits in one table; its update support (or its event sink) checks every changed
// parameter against it, so that an edit in the Object-Info pane and one by a script or another module are
// refused alike: the parameter gets its former value back and an alert names the parameter and its limits.
//
// A value outside its limits that is found where a drawing is read (written by a damaged or foreign copy)
// is read as the nearest value within them and reported in a minor alert, the host's line in its message
// report, naming what was read, the value found, the value taken and the limits.

#include "host/HostTypes.h"

#include <functional>
#include <limits>
#include <optional>
#include <span>

namespace VWFC::VWObjects {
class VWParamAccess;
class VWParametricObj;
} // namespace VWFC::VWObjects

namespace VWFC::PluginSupport {

struct ParameterLimit {
    const char* name = "";
    double least = -std::numeric_limits<double>::infinity();
    double greatest = std::numeric_limits<double>::infinity();
    const char* notAbove = ""; // the bounding parameter, or empty
};

// The product of the factors' values may not exceed the greatest value.
struct ParameterProduct {
    std::span<const char* const> factors;
    double greatest = 0;
};

// A position or length a parameter holds lies within the host's coordinates: beyond them no object can be
// placed or drawn, and a product of such values may overflow to a value no drawing can save.
constexpr ParameterLimit CoordinateLimit(const char* name) {
    return {name, -kMaxLegalWorldCoord, kMaxLegalWorldCoord, ""};
}

// The parameters' values by name, the changed one as changed.
using ParameterValues = std::function<double(const char* name)>;

// A length that the parameter spans a number of times, the number given by other parameters (an array's
// frame: its distance times the distances across it), lies within the host's coordinates. `held` names the
// parameter that holds the length; `inputs` those the number reads. A number of 0 spans nothing. A refusal
// names the parameter and its range for that number ("Distance (IterationDistance_X): from -5e+99 to
// 5e+99"), or, when an input changed, the held parameter and the host's coordinates ("Length: from -1e+100
// to 1e+100").
struct ParameterSpan {
    const char* name = "";
    const char* held = "";
    std::span<const char* const> inputs;
    double (*times)(const ParameterValues& values) = nullptr;
};

// Checks the object's parameter at the one-based index, which changed from the former value, against the
// limits, products and spans: a number outside its least and greatest value, above its bound, a bound
// lowered below the value it bounds, a factor that makes its product too large, or a value or number of
// times that makes a span leave the host's coordinates is refused. A text that is no number is left to the
// field's style. True when the value was refused and the former one given back.
bool RefuseOutsideLimits(MCObjectHandle object, std::span<const ParameterLimit> limits,
                         int32_t parameterIndex, const TXString& former,
                         std::span<const ParameterProduct> products = {},
                         std::span<const ParameterSpan> spans = {});

// Checks a text typed into the parameter's row of a pane, before the host stores it, in the same way, the
// other parameters as `params` holds them (an object's, or the type's default record in the pane's settings
// mode). True, with the alert, when the value is refused; a text that is no number is left to the field.
bool RefuseTypedOutsideLimits(const VWFC::VWObjects::VWParamAccess& params,
                              std::span<const ParameterLimit> limits, const TXString& name,
                              const TXString& typed, std::span<const ParameterProduct> products = {},
                              std::span<const ParameterSpan> spans = {});

// The limit of the span's parameter as the other parameters stand: its value times the number within the
// host's coordinates; no limit while the number is 0.
ParameterLimit SpanLimit(const VWFC::VWObjects::VWParamAccess& params, const ParameterSpan& span);

// How a number is shown where the user meets it: the stored number in the document's unit of its quantity,
// and that unit's mark ("m³/h"). Without a conversion the number is shown as stored, without a mark none.
struct ShownUnit {
    std::function<double(double)> shown;
    TXString mark = {};
};

// A number as the alerts write it, in short form: a whole number in full ("1000000"), any other in at most
// twelve digits and without trailing zeros ("-0.1", "1e+308", "1e-07").
TXString ShortNumberText(double value);

// The limits as the alerts state them: "at least 0", "at most 3", "from 1 to 3".
TXString LimitsText(double least, double greatest);

// The limits, stored as `unit` converts them, stated in it: "from 0 m³/h to 1000000 m³/h". Every door that
// refuses or reports a number of a quantity states its range so: pane, script, dialog, workbook and read.
TXString LimitsText(double least, double greatest, const ShownUnit& unit);

// Reports a value read outside its limits and the value taken instead, naming what was read.
void ReportReadWithinLimits(const TXString& what, const TXString& found, double taken, double least,
                            double greatest);

// The parameter's number held within the limit. A stored number outside it is written back as the nearest
// limit (a whole number for a whole-number field) and reported; an empty one, as 0 within the limit, and
// told; any other text that is no number is left as it is and reads as the field reads it.
double ReadWithinLimit(VWFC::VWObjects::VWParametricObj& params, const ParameterLimit& limit);

// The limits of the numbers of a registered object type: one row for every number its Object-Info pane lets
// the user type, a number free by nature (an angle, a scale) listed with FreeLimit.
struct TypeLimits {
    const char* universalName = "";
    std::span<const ParameterLimit> limits;
    // The type's own support checks its changes, against limits that the rows only bound from outside (the
    // spans and products of an array's grid, a connector's least flow bounded by its greatest): the table's
    // check leaves them to it.
    bool checkedByItsOwn = false;
};

// Any number the host can hold: an angle turns round, a scale may mirror.
constexpr ParameterLimit FreeLimit(const char* name) {
    return {name, -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(), ""};
}

// The smallest size of an object's body or opening: below a millimetre nothing is drawn that a building
// holds, and at 0 or below the body turns inside out.
inline constexpr double kLeastSize = 1;

// A size: above 0 and within the host's coordinates.
constexpr ParameterLimit SizeLimit(const char* name) {
    return {name, kLeastSize, kMaxLegalWorldCoord, ""};
}

// A length that may be none (a thickness, a clearance): 0 or more, within the host's coordinates.
constexpr ParameterLimit NoneOrMoreLimit(const char* name) {
    return {name, 0, kMaxLegalWorldCoord, ""};
}

// The greatest flows, losses and powers a building's networks carry, in the units they are stored in, with
// room beyond each. Beyond them a number is a slip of the keyboard, and the sums of a network's results may
// turn infinite.
namespace LargestQuantity {
// The main duct of the largest air-handling plant moves some hundreds of thousands of m³/h, a district
// water main some thousands: 1,000,000 m³/h is beyond either (mm³/s).
inline constexpr double kFlow = 1e6 * 1e9 / 3600;
// A nearly closed valve loses a few thousand velocity heads; a friction factor, the loss along one hydraulic
// diameter, stays far below (64 in the slowest laminar flow).
inline constexpr double kLossCoefficient = 1e4;
// Equipment drops some bars of pressure (Pa): 100 bar.
inline constexpr double kPressureDrop = 1e7;
// A building draws megawatts, of heat or of electricity (W, VA): 1 GW.
inline constexpr double kPower = 1e9;
} // namespace LargestQuantity

// A flow, load, power or loss that may be none: 0 or more, up to the greatest of its kind.
constexpr ParameterLimit QuantityLimit(const char* name, double greatest) {
    return {name, 0, greatest, ""};
}

// Every registered type's limits (ParameterLimitTable.cpp).
std::span<const TypeLimits> RegisteredTypeLimits();

// The universal name of the object's type: a parametric object's own, and for a type's default record (its
// parametric format, shown in the pane's settings mode) the format's name, which is the type's.
TXString LimitedTypeOf(MCObjectHandle objectOrDefaults);

// The limits of the type of that universal name; none for a type the table does not list.
std::span<const ParameterLimit> LimitsOfType(const TXString& universalName);

// The limit of the type's parameter; null when the table lists none.
const ParameterLimit* LimitOf(const TXString& universalName, const TXString& parameter);

// Checks the changed parameter of an object of a listed type against its type's limits
// (RefuseOutsideLimits): a value outside them is refused, with its alert, and the former value given back.
// A type checked by its own support is left to it.
bool RefuseOutsideTypeLimits(MCObjectHandle object, int32_t parameterIndex, const TXString& former);

// Checks a number given to the object's (or the type's default record's) parameter, in the unit it is stored
// in, against its type's limits where a pane applies the number itself: outside them an alert names the
// parameter and its limits, in `unit` (none: the unit the document shows the parameter in, ShownUnitOf),
// and the answer is true.
bool RefuseOutsideTypeLimit(MCObjectHandle object, const TXString& parameter, double value,
                            const std::optional<ShownUnit>& unit = std::nullopt);

// The same check without the alert, for a door that gathers its refusals and shows them together (a
// workbook's review): the parameter and its limits as the alert names them, empty when the value lies
// within them.
TXString OutsideTypeLimit(MCObjectHandle object, const TXString& parameter, double value,
                          const std::optional<ShownUnit>& unit = std::nullopt);

// Every number of the object's type within its limits as the object is read: a stored number outside them
// is written back as the nearest limit and reported (ReadWithinLimit).
void ReadWithinTypeLimits(MCObjectHandle object);

// The limits of numbers typed into the settings dialogs and editors, in the units they are stored in.
namespace FieldLimits {
// A sizing method's maximum velocity (mm/s): no fluid in a building moves faster than sound travels in
// it (some 340 m/s in air, 1,500 m/s in water), and at 0 or a crawl every size fails and the largest wins.
inline constexpr ParameterLimit kMaxVelocity{"MaxVelocity", 1, 1e6, ""};
// A fluid's dynamic viscosity (Pa·s) and density (kg/m³): every fluid a building carries, from hot steam
// to heavy oils and brines, lies inside; beyond, Reynolds numbers turn to 0 or to numbers no table shows.
inline constexpr ParameterLimit kDynamicViscosity{"DynamicViscosity", 1e-7, 1e3, ""};
inline constexpr ParameterLimit kDensity{"Density", 0.01, 30000, ""};

// The air the duct calculations take: its density (kg/m³) and dynamic viscosity (Pa·s), within a fluid's.
inline constexpr ParameterLimit kAirDensity{"AirDensity", kDensity.least, kDensity.greatest, ""};
inline constexpr ParameterLimit kAirViscosity{"AirViscosity", kDynamicViscosity.least,
                                              kDynamicViscosity.greatest, ""};
// A material's or lining's roughness (mm): a larger one is no pipe's or duct's and only makes every
// friction factor and pressure drop 0; the material files hold no other.
inline constexpr ParameterLimit kRoughness{"Roughness", 0, 100, ""};
// A circuit breaker's rated current (A), above 0: the largest breakers carry some thousands of amperes.
inline constexpr ParameterLimit kBreakerCurrent{"Value", 0, 1e5, ""};
// The longest piece of a material's size (mm), 0 for none (a run is one piece): a piece shorter than a
// millimetre splits a run into more members than a group holds, and one longer than a kilometre is longer
// than any run of a building.
inline constexpr ParameterLimit kPieceLength{"MaxLength", 1, 1e6, ""};
} // namespace FieldLimits

// The limits of the connectors' numeric parameters, in the units they are stored in: sizes in millimetres,
// flows in mm³/s, pressures in Pa, loads in W and voltages in V. Loads computed by the connector (the real
// loads) and the pop-ups' indexes are not typed and have none.
namespace ConnectorLimits {
// The largest duct, pipe or cable carrier a building holds is a few metres across (the main duct of an
// air-handling plant); 10 m leaves room for any of them and keeps every size far inside the host's
// coordinates. The smallest is a capillary of a few millimetres: a size of 0 has no outline to connect.
inline constexpr double kLargestSize = 10000;
inline constexpr double kSmallestSize = 1;
// A building's networks run at some kilovolts; the bound leaves room beyond.
inline constexpr double kLargestVoltage = 1e6; // 1 MV
// A flow's lower bound does not exceed its upper one while that one is set; a power factor lies between
// -1 (leading) and 1; flows, losses and loads are 0 or more, up to the greatest of their kind.
inline constexpr ParameterLimit kRows[] = {
    {"Width", kSmallestSize, kLargestSize, ""},
    {"Height", kSmallestSize, kLargestSize, ""},
    {"Radius", kSmallestSize, kLargestSize / 2, ""},
    {"ConnectorHeight", 0, kLargestSize, ""},
    {"MinFlow", 0, LargestQuantity::kFlow, "MaxFlow"},
    QuantityLimit("MaxFlow", LargestQuantity::kFlow),
    QuantityLimit("Flow", LargestQuantity::kFlow),
    QuantityLimit("FlowFactor", LargestQuantity::kLossCoefficient),
    QuantityLimit("LossCoefficient", LargestQuantity::kLossCoefficient),
    QuantityLimit("PressureDrop", LargestQuantity::kPressureDrop),
    QuantityLimit("ApparentLoad_Phase1", LargestQuantity::kPower),
    QuantityLimit("ApparentLoad_Phase2", LargestQuantity::kPower),
    QuantityLimit("ApparentLoad_Phase3", LargestQuantity::kPower),
    {"PowerFactor", -1, 1, ""},
    {"Voltage", 0, kLargestVoltage, ""},
};
} // namespace ConnectorLimits

namespace FieldLimits {
// The greatest ratio of a rectangular duct's longer side to its shorter: 1 is a square, and no side is
// longer than the largest size a connector holds over the smallest.
inline constexpr ParameterLimit kMaxDimensionRatio{
    "MaxDimensionRatio", 1, ConnectorLimits::kLargestSize / ConnectorLimits::kSmallestSize, ""};
// A voltage definition's minimum, value and maximum (V): above 0, within what a connector takes.
inline constexpr ParameterLimit kVoltage{"Voltage", 0, ConnectorLimits::kLargestVoltage, ""};
// A demand factor's additional load (VA): 0 or more, as a load below 0 would lower its panel's sums, up to
// what a building draws.
inline constexpr ParameterLimit kAdditionalLoad = QuantityLimit("AdditionalLoad", LargestQuantity::kPower);
} // namespace FieldLimits

// The rows of the table files read with their own bounds, in the units they are stored in.
namespace FieldLimits {
// A floor-heating correction factor scales a floor's output: above 0, and ten times a bare floor's output
// is beyond any screed or covering.
inline constexpr ParameterLimit kCorrectionFactor{"Factor", 0, 10, ""};
// A fluid row's temperature (°C): not below absolute zero, and no fluid a building carries is hotter than
// 10,000 °C.
inline constexpr ParameterLimit kFluidTemperature{"Temperature", -273.15, 10000, ""};
} // namespace FieldLimits

// ReadWithinLimit, its report naming the numbers in the unit they are shown in.
double ReadWithinLimit(VWFC::VWObjects::VWParametricObj& params, const ParameterLimit& limit,
                       const ShownUnit& unit);

// The limits of the values typed into the fields of records, by the field's style.
namespace RecordFieldLimits {
// A whole-number field holds 32 bits: a number beyond them would wrap to one of the other sign, which the
// labels and lists showing the field would then repeat.
inline constexpr ParameterLimit kWholeNumber{"", double(std::numeric_limits<int32_t>::min()),
                                             double(std::numeric_limits<int32_t>::max()), ""};
} // namespace RecordFieldLimits

// How a dialog's field states its limits: whether the least value is itself refused (a quantity that
// cannot be none: "above 0, at most 1000000"), whether 0 is taken besides the range, as no limit at all
// ("0, or from 1 to 10000"), and whether its numbers are lengths, written in the document's unit as the host
// writes dimensions; other numbers are written in full.
struct FieldLimitsStated {
    bool aboveLeast = false;
    bool noneTaken = false;
    bool lengths = false;
    // The mark of the unit the field shows its numbers in, written after each ("m/s"); none for a length
    // or a number without a unit.
    TXString mark = {};
};

// Checks a number typed into a dialog's field against its limits, all three in the unit the field shows:
// outside them (a NaN included) an alert names the field by its label and the limits, and the answer is
// true.
bool RefuseFieldOutsideLimits(const TXString& label, double value, double least, double greatest,
                              FieldLimitsStated stated = {});

// The parameter's label as an alert names it: its label, followed by its name when another parameter of
// the object shares the label ("Iterations (Iterations_X)").
TXString ParameterLabel(const VWFC::VWObjects::VWParamAccess& params, const char* name);

} // namespace VWFC::PluginSupport

// The limits of every number the registered object types let the user type in their Object-Info panes,
// type by type, and their check wherever a type's parameter changes or an object is read.

#include "frame/ParameterLimits.h"

#include "electrical/ElectricalDiagramTables.h"
#include "electrical/VWPanelObj.h"
#include "frame/RecordFieldLimits.h"
#include "frame/ShownUnits.h"
#include "host/CGenericParamProvider.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "host/VWParametricObj.h"
#include "symbols/ArrayObjectLimits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace VWFC::PluginSupport {

namespace {

// Whole numbers of parts that each make geometry: more than these draw nothing a building holds and take
// the regeneration a long while.
// An elbow of 0 segments is drawn round.
constexpr ParameterLimit kElbowSegments{"numElbowSegments", 0, 100, ""};
constexpr ParameterLimit kCompartments{"NumCompartments", 1, 20, ""};
// A transition's taper, the angle of each side against its axis as the transition writes it: negative where
// the end is narrower, 90 degrees either way for a transition of no length.
constexpr ParameterLimit kTaperAngle{"TaperAngle", -90, 90, ""};
constexpr ParameterLimit kInsulationSegments{"NumSegments", 1, 100, ""};
// A number the user gives an object to tell it apart: whole, -1 for none given yet.
constexpr ParameterLimit IdentifierLimit(const char* name) {
    return {name, -1, std::numeric_limits<int32_t>::max(), ""};
}
// A symbol's or label's scale along an axis: a scale of 0 draws nothing, a negative one mirrors, and one
// beyond a million times leaves any drawing's sheet.
constexpr ParameterLimit ScaleLimit(const char* name) {
    return {name, -1e6, 1e6, ""};
}

constexpr ParameterLimit kComponentLimits[] = {
    CoordinateLimit("StartOffset"),
    CoordinateLimit("EndOffset"),
    CoordinateLimit("TopElevation"),
    CoordinateLimit("BottomElevation"),
    CoordinateLimit("Slope"),
    FreeLimit("ProfileRotation"),
    FreeLimit("Angle"),
    kTaperAngle,
    kElbowSegments,
    kCompartments,
    QuantityLimit("AdditionalFlow", LargestQuantity::kFlow),
    NoneOrMoreLimit("InsulationThickness"),
    NoneOrMoreLimit("LiningThickness"),
    SizeLimit("Length"),
    SizeLimit("Radius"),
    NoneOrMoreLimit("SegmentDistance"), // 0: a section at every fiftieth of the length
    CoordinateLimit("SegmentDepth"),
};

// A void's net size, within the largest opening a void makes.
constexpr ParameterLimit kVoidLimits[] = {
    {"NetWidth", kLeastSize, RecordLimitRows::kLargestVoidSize, ""},
    {"NetHeight", kLeastSize, RecordLimitRows::kLargestVoidSize, ""},
};

constexpr ParameterLimit kSymbolObjectLimits[] = {
    CoordinateLimit("Absolute CoordinateX"), CoordinateLimit("Absolute CoordinateY"),
    CoordinateLimit("Absolute CoordinateZ"), CoordinateLimit("Relative CoordinateX"),
    CoordinateLimit("Relative CoordinateY"), CoordinateLimit("Relative CoordinateZ"),
    ScaleLimit("RefSymbolScaleX"),           ScaleLimit("RefSymbolScaleY"),
    ScaleLimit("RefSymbolScaleZ"),           ScaleLimit("LabelSymbolScaleX"),
    ScaleLimit("LabelSymbolScaleY"),         ScaleLimit("LabelSymbolScaleZ"),
};

constexpr ParameterLimit kSegmentLabelLimits[] = {
    ScaleLimit("LabelSymbolScaleX"),
    ScaleLimit("LabelSymbolScaleY"),
    ScaleLimit("LabelSymbolScaleZ"),
};

// The margin, the bar length and the row height are differences of the legend's control points: beyond a
// size no sheet holds, one leaves the other no digits (a margin of 1e100 turned a bar of 200 into 0, and
// after a row height of 1e17 the next one typed, 300, came out as 304).
constexpr double kLargestLegendLength = 1e9;
constexpr ParameterLimit kClassLegendLimits[] = {
    {"BarLength", kLeastSize, kLargestLegendLength, ""},
    SizeLimit("BarHeight"),
    {"RowHeight", kLeastSize, kLargestLegendLength, ""},
    {"Margin", 0, kLargestLegendLength, ""},
};

constexpr ParameterLimit kGuidelineLimits[] = {
    NoneOrMoreLimit("AxisLength"),
};

// A device's size is 0 until given: it then takes its symbol's own.
constexpr ParameterLimit kDeviceLimits[] = {
    NoneOrMoreLimit("Length"),
    NoneOrMoreLimit("Width"),
    NoneOrMoreLimit("Height"),
    FreeLimit("Rotation"),
};

// A device's rows, then the numbers the kind of device adds.
template <size_t Added>
constexpr std::array<ParameterLimit, std::size(kDeviceLimits) + Added>
DeviceAnd(const std::array<ParameterLimit, Added>& added) {
    std::array<ParameterLimit, std::size(kDeviceLimits) + Added> rows{};
    std::ranges::copy(kDeviceLimits, rows.begin());
    std::ranges::copy(added, rows.begin() + std::size(kDeviceLimits));
    return rows;
}

constexpr auto kSwitchLimits = DeviceAnd<1>({IdentifierLimit("SwitchID")});
constexpr auto kPanelLimits =
    DeviceAnd<2>({IdentifierLimit("PanelID"), VWFC::VWObjects::VWPanelObj::kMaxCircuitsLimit});

constexpr ParameterLimit kPlaceholderLimits[] = {
    FreeLimit("ProfileRotation"),
    kCompartments, // a cable carrier's
    QuantityLimit("AdditionalFlow", LargestQuantity::kFlow),
    SizeLimit("Length"),
    QuantityLimit("FrictionFactor", LargestQuantity::kLossCoefficient),
    QuantityLimit("PressureDrop", LargestQuantity::kPressureDrop),
};

// An insulation's or lining's sizes are its component's, 0 until the component gives them.
constexpr ParameterLimit kInsulationLimits[] = {
    IdentifierLimit("UID"),    IdentifierLimit("MaterialID"),
    kInsulationSegments,       NoneOrMoreLimit("MaterialThickness"),
    NoneOrMoreLimit("Width"),  NoneOrMoreLimit("EndWidth"),
    NoneOrMoreLimit("Height"), NoneOrMoreLimit("EndHeight"),
};

// A radiator's model sizes and powers are 0 until a model is chosen.
constexpr ParameterLimit kRadiatorLimits[] = {
    IdentifierLimit("Number"),
    QuantityLimit("ThermalPower_Request", LargestQuantity::kPower),
    QuantityLimit("ModelThermalPower", LargestQuantity::kPower),
    NoneOrMoreLimit("ModelLength"),
    NoneOrMoreLimit("ModelWidth"),
    NoneOrMoreLimit("ModelHeight"),
    NoneOrMoreLimit("RectangleRadius"), // the corners of a model's body: 0 square
    CoordinateLimit("ControlPoint01X"),
    CoordinateLimit("ControlPoint01Y"),
    CoordinateLimit("ControlPoint01Z"),
    FreeLimit("Label_ApproachAngle"),
    FreeLimit("Label_ShoulderAngle"),
};

// The counts as the array keeps them; its distances within the host's coordinates at the least, their
// span checked by the array's own support.
const ParameterLimit kArrayLimits[] = {
    Zeruzid::ArrayObjectLimits::kCountLimits[0],
    Zeruzid::ArrayObjectLimits::kCountLimits[1],
    Zeruzid::ArrayObjectLimits::kCountLimits[2],
    CoordinateLimit("Length"),
    CoordinateLimit("Width"),
    CoordinateLimit("Height"),
    CoordinateLimit("IterationDistance_X"),
    CoordinateLimit("IterationDistance_Y"),
    CoordinateLimit("IterationDistance_Z"),
};

constexpr ParameterLimit kAirTerminalLimits[] = {
    QuantityLimit("Flow", LargestQuantity::kFlow),
    CoordinateLimit("Arrow_Offset"),
    NoneOrMoreLimit("Arrow_Length"),
};

const TypeLimits kTypes[] = {
    {"QV_DuctComponent", kComponentLimits},
    {"QV_PipeComponent", kComponentLimits},
    {"QV_CablecarrierComponent", kComponentLimits},
    {"QV_Void", kVoidLimits},
    {"QV_SymbolObject", kSymbolObjectLimits},
    {"QV_MEPLabel", kSegmentLabelLimits},
    {"QV_ClassLegend", kClassLegendLimits},
    {"QV_Guideline", kGuidelineLimits},
    {"QV_ElectricalDevice", kDeviceLimits},
    {"QV_ElectricalFixture", kDeviceLimits},
    {"QV_ElectricalSwitch", kSwitchLimits},
    {"QV_LightingFixture", kDeviceLimits},
    {"QV_CommunicationDevice", kDeviceLimits},
    {"QV_DataDevice", kDeviceLimits},
    {"QV_FireAlarmDevice", kDeviceLimits},
    {"QV_NurseCallDevice", kDeviceLimits},
    {"QV_SecurityDevice", kDeviceLimits},
    {"QV_TelephoneDevice", kDeviceLimits},
    {"QV_OtherElectricalDevice", kDeviceLimits},
    {"QV_BranchPanel", kPanelLimits},
    {"QV_SwitchBoard", kPanelLimits},
    {"QV_DataPanel", kPanelLimits},
    {"QV_Junctionbox", kDeviceLimits},
    {"QV_DataSwitch", kDeviceLimits},
    {"QV_AirTerminal", kAirTerminalLimits},
    {"QV_DuctPlaceholder", kPlaceholderLimits},
    {"QV_PipePlaceholder", kPlaceholderLimits},
    {"QV_CablecarrierPlaceholder", kPlaceholderLimits},
    {"QV_Insulation", kInsulationLimits},
    {"QV_Lining", kInsulationLimits},
    {"QV_Radiator", kRadiatorLimits},
    {"VW_Array", kArrayLimits, true},
    {"QV_DuctConnector", ConnectorLimits::kRows, true},
    {"QV_PipeConnector", ConnectorLimits::kRows, true},
    {"QV_ElectricalConnector", ConnectorLimits::kRows, true},
    {"QV_CableCarrierConnector", ConnectorLimits::kRows, true},
    {"QV_PanelDiagram", Zeruzid::kDiagramLimits},
    {"QV_CircuitDiagram", Zeruzid::kDiagramLimits},
};

// A listed type with its rows' parameter names as the host holds texts, and the rows whose parameter the
// parametric record read last has, with the parameter's index there.
struct IndexedType {
    const TypeLimits* type = nullptr;
    std::vector<TXString> names; // of the type's rows, in their order
    struct Present {
        size_t row = 0;
        int16_t index = -1;
        // The number an object of the type starts with there, the format's default; none when that is no
        // number.
        std::optional<double> initial;
    };
    std::vector<Present> present;
    // The format of the record they were found in, and its version then: a record's fields are its
    // format's.
    MCObjectHandle format = nullptr;
    uint64_t version = 0;

    // The rows the object's record has, with the type's defaults there. Found by name once and kept while
    // each record read is of the same format and that has not changed since (ISDKRecords::GetFormatVersion):
    // every object of the type but one read from another format, until the type's defaults change.
    const std::vector<Present>& PresentIn(const VWFC::VWObjects::VWParametricObj& params) {
        const MCObjectHandle read = gSDK->GetRecordFormat(params.GetParametricRecord());
        const uint64_t readVersion = gSDK->GetFormatVersion(read);
        if (read && read == format && readVersion == version)
            return present;
        present.clear();
        TXString initial;
        for (size_t row = 0; row < names.size(); ++row)
            if (const int16_t index = params.GetParamIndex(names[row]); index >= 0) {
                double number = 0;
                const bool isNumber =
                    gSDK->GetFieldValue(read, index, initial) && gSDK->TextToNumber(initial, number);
                present.push_back({row, index, isNumber ? std::optional(number) : std::nullopt});
            }
        format = read;
        version = readVersion;
        return present;
    }
};

// The listed types by universal name, indexed once: a type and each of its parameters are then found
// without converting or comparing a text of the table.
IndexedType* IndexedTypeOf(const TXString& universalName) {
    static std::unordered_map<std::u16string, IndexedType> index = [] {
        std::unordered_map<std::u16string, IndexedType> made;
        for (const TypeLimits& type : kTypes) {
            IndexedType& indexed = made[TXString(type.universalName).GetU16()];
            indexed.type = &type;
            for (const ParameterLimit& limit : type.limits)
                indexed.names.emplace_back(limit.name);
        }
        return made;
    }();
    const auto found = index.find(universalName.GetU16());
    return found == index.end() ? nullptr : &found->second;
}

const TypeLimits* FindType(const TXString& universalName) {
    const IndexedType* indexed = IndexedTypeOf(universalName);
    return indexed ? indexed->type : nullptr;
}

} // namespace

std::span<const TypeLimits> RegisteredTypeLimits() {
    return kTypes;
}

TXString LimitedTypeOf(MCObjectHandle objectOrDefaults) {
    if (gSDK->GetObjectType(objectOrDefaults) == ObjectKinds::RecordFormat)
        return gSDK->GetObjectName(objectOrDefaults);
    return VWFC::VWObjects::VWParametricObj(objectOrDefaults).GetParametricName();
}

std::span<const ParameterLimit> LimitsOfType(const TXString& universalName) {
    const TypeLimits* type = FindType(universalName);
    return type ? type->limits : std::span<const ParameterLimit>();
}

const ParameterLimit* LimitOf(const TXString& universalName, const TXString& parameter) {
    const std::span<const ParameterLimit> limits = LimitsOfType(universalName);
    const auto limit = std::ranges::find_if(
        limits, [&parameter](const ParameterLimit& each) { return parameter == each.name; });
    return limit == limits.end() ? nullptr : &*limit;
}

bool RefuseOutsideTypeLimits(MCObjectHandle object, int32_t parameterIndex, const TXString& former) {
    const TypeLimits* type = FindType(VWFC::VWObjects::VWParametricObj(object).GetParametricName());
    return type && !type->checkedByItsOwn &&
           RefuseOutsideLimits(object, type->limits, parameterIndex, former);
}

TXString OutsideTypeLimit(MCObjectHandle object, const TXString& parameter, double value,
                          const std::optional<ShownUnit>& unit) {
    const TXString type = LimitedTypeOf(object);
    const ParameterLimit* limit = LimitOf(type, parameter);
    if (!limit || (value >= limit->least && value <= limit->greatest))
        return {};
    return ParameterLabel(VWFC::Tools::CGenericParamProvider(object), limit->name) + ": " +
           LimitsText(limit->least, limit->greatest, unit ? *unit : ShownUnitOf(type, parameter));
}

bool RefuseOutsideTypeLimit(MCObjectHandle object, const TXString& parameter, double value,
                            const std::optional<ShownUnit>& unit) {
    const TXString outside = OutsideTypeLimit(object, parameter, value, unit);
    if (outside.IsEmpty())
        return false;
    gSDK->AlertCritical(GlobalText("Alert_ValueOutsideLimits_Title"), outside);
    return true;
}

// Each number is read and compared with its row's limits; the rows and the type's defaults there are found
// once per change of the type's format (IndexedType::PresentIn).
void ReadWithinTypeLimits(MCObjectHandle object) {
    const TXString type = gSDK->GetParametricName(object);
    IndexedType* indexed = IndexedTypeOf(type);
    if (!indexed || indexed->names.empty())
        return;
    VWFC::VWObjects::VWParametricObj params(object);
    // A copy: a number written back may have another object of the type read before this one is done.
    const std::vector<IndexedType::Present> rows = indexed->PresentIn(params);
    TXString text;
    for (const IndexedType::Present& present : rows) {
        const ParameterLimit& limit = indexed->type->limits[present.row];
        // An empty number is read too: it holds no number, which is told. A number reads the same between
        // blanks.
        text = params.GetParamString(present.index);
        double value = 0;
        if (!text.Trim().IsEmpty()) {
            if (!gSDK->TextToNumber(text, value) || (value >= limit.least && value <= limit.greatest))
                continue;
            // A number an object of the type starts with, before it computes its own (a size of 0 for a
            // straight run's radius or a void's net width), is no damage to report.
            if (present.initial == value)
                continue;
        }
        // A flow, pressure or other quantity of a discipline is reported in the unit the pane shows it in.
        ReadWithinLimit(params, limit, ShownUnitOf(type, limit.name));
    }
}

} // namespace VWFC::PluginSupport

// Object and program variables. A few selectors have a fixed meaning and type; every other selector
// holds the value last set. A group's viewport group kind is one of them (ViewportGroups.h). A symbol
// instance's scale (101 to 104) is read where its contents are placed (SymbolScale.h).

#include "standin/document/Document.h"
#include "standin/document/FiniteValues.h"
#include "standin/document/SymbolScale.h"
#include "standin/document/ViewportGroups.h"

#include "host/SDKMeasures.h"
#include "host/SDKNumbers.h"
#include "host/SDKObjects.h"

#include <cmath>
#include <optional>

namespace Standin {

namespace {

constexpr int16_t kFormatVisibility = 900;
// Snap-locus marks: 1400 and 1401 of a plan locus, 1402 and 1403 of a locus in space (integers).
constexpr int16_t kLocusMarkFirst = 1400;
constexpr int16_t kLocusMarkLast = 1403;

// The type a selector with a fixed meaning takes, or kEmpty for a free selector.
TVariableBlock::Type ObjectVariableType(int16_t selector) {
    switch (selector) {
    case kFormatVisibility:
        return TVariableBlock::kBoolean;
    case kObjectVariable_TextSize:
    case kObjectVariable_ScaleX:
    case kObjectVariable_ScaleY:
    case kObjectVariable_ScaleZ:
        return TVariableBlock::kReal;
    case kObjectVariable_ScaleType:
    case kObjectVariable_InternalKind:
    case kObjectVariable_ViewportGroup:
        return TVariableBlock::kInt16;
    default:
        return selector >= kLocusMarkFirst && selector <= kLocusMarkLast ? TVariableBlock::kInt16
                                                                         : TVariableBlock::kEmpty;
    }
}

// Whether an object of the kind has the selector: one with a fixed meaning belongs to some kinds only.
bool HasVariable(ObjectKind kind, int16_t selector) {
    switch (selector) {
    case kFormatVisibility:
        return kind == ObjectKinds::RecordFormat;
    case kObjectVariable_TextSize:
        return kind == ObjectKinds::Text || kind == ObjectKinds::Parametric;
    case kObjectVariable_ScaleType:
    case kObjectVariable_ScaleX:
    case kObjectVariable_ScaleY:
    case kObjectVariable_ScaleZ:
        return kind == ObjectKinds::SymbolInstance;
    case kObjectVariable_InternalKind:
        return kind == ObjectKinds::Parametric;
    case kObjectVariable_ViewportGroup:
        return kind == ObjectKinds::Group;
    case kLocusMarkFirst:
    case kLocusMarkFirst + 1:
        return kind == ObjectKinds::Locus2D;
    case kLocusMarkFirst + 2:
    case kLocusMarkFirst + 3:
        return kind == ObjectKinds::Locus;
    default:
        return true;
    }
}

TVariableBlock::Type ProgramVariableType(int16_t selector) {
    switch (selector) {
    case 1809:
        return TVariableBlock::kRGBColor;
    case 250:
    case 251:
    case 260:
    case 438:
        return TVariableBlock::kInt16;
    case 401:
    case 436:
        return TVariableBlock::kWorldPt3;
    case 262:
    case 263:
        return TVariableBlock::kUInt16;
    case 500:
    case kProgramVariable_AreaUnits:
    case kProgramVariable_VolumeUnits:
        return TVariableBlock::kReal;
    case 257:
    case 1034:
    case kProgramVariable_DimensionUnitMarks:
        return TVariableBlock::kBoolean;
    default:
        return TVariableBlock::kEmpty;
    }
}

bool IsImperial(LengthUnit unit) {
    return unit == LengthUnit::Inch || unit == LengthUnit::Foot;
}

// The units the host measures in while the unit variables are not set: square and cubic metres in a metric
// drawing, square and cubic feet in an imperial one, each counted in a square or cubic inch.
constexpr double kSquareMetresPerSquareInch = kWorldCoordsPerInch_Squared / 1e6;
constexpr double kCubicMetresPerCubicInch = kWorldCoordsPerInch * kWorldCoordsPerInch_Squared / 1e9;
constexpr double kSquareFeetPerSquareInch = 1.0 / 144;
constexpr double kCubicFeetPerCubicInch = 1.0 / 1728;

// The number a unit variable holds when it is one above 0.
std::optional<double> UnitsSet(const std::map<int16_t, TVariableBlock>& variables, int16_t selector) {
    const auto found = variables.find(selector);
    double units = 0;
    if (found == variables.end() || !found->second.GetReal(units) || !(units > 0) || !std::isfinite(units))
        return std::nullopt;
    return units;
}

// A value of the selector's type, if it has one; a real, matrix or point only when finite.
bool Accepts(TVariableBlock::Type fixedType, const TVariableBlock& value) {
    return (fixedType == TVariableBlock::kEmpty || value.GetType() == fixedType) && IsFinite(value);
}

} // namespace

bool Document::GetObjectVariable(const HostObject* object, int16_t selector, TVariableBlock& value) const {
    if (!object || !HasVariable(object->kind, selector))
        return false;
    const auto found = object->variables.find(selector);
    if (found != object->variables.end()) {
        value = found->second;
        return true;
    }
    // Every text and plug-in object has a text size; a plug-in object takes the default until one is set.
    if (selector == kObjectVariable_TextSize && object->kind == ObjectKinds::Parametric) {
        value = TVariableBlock(kDefaultTextSize);
        return true;
    }
    // A symbol instance not scaled yet answers as it is drawn: scale type 1 (none), factors 1.
    if (object->kind == ObjectKinds::SymbolInstance && selector >= kObjectVariable_ScaleType &&
        selector <= kObjectVariable_ScaleZ) {
        value = selector == kObjectVariable_ScaleType ? TVariableBlock(int16_t{1}) : TVariableBlock(1.0);
        return true;
    }
    return false;
}

bool Document::SetObjectVariable(HostObject* object, int16_t selector, const TVariableBlock& value) {
    if (!object || !Accepts(ObjectVariableType(selector), value) || !HasVariable(object->kind, selector))
        return false;
    object->variables[selector] = value;
    return true;
}

bool Document::GetProgramVariable(int16_t selector, TVariableBlock& value) const {
    const auto found = fProgramVariables.find(selector);
    if (found != fProgramVariables.end()) {
        value = found->second;
        return true;
    }
    // Until they are set, the unit variables answer the units the host measures in.
    if (selector == kProgramVariable_AreaUnits || selector == kProgramVariable_VolumeUnits) {
        value = TVariableBlock(selector == kProgramVariable_AreaUnits ? AreaUnitsPerSquareInch()
                                                                      : VolumeUnitsPerCubicInch());
        return true;
    }
    return false;
}

bool Document::SetProgramVariable(int16_t selector, const TVariableBlock& value) {
    if (!Accepts(ProgramVariableType(selector), value))
        return false;
    fProgramVariables[selector] = value;
    ++fProgramVariableChanges;
    return true;
}

double Document::AreaUnitsPerSquareInch() const {
    if (const auto units = UnitsSet(fProgramVariables, kProgramVariable_AreaUnits))
        return *units;
    return IsImperial(fLengthUnit) ? kSquareFeetPerSquareInch : kSquareMetresPerSquareInch;
}

double Document::VolumeUnitsPerCubicInch() const {
    if (const auto units = UnitsSet(fProgramVariables, kProgramVariable_VolumeUnits))
        return *units;
    return IsImperial(fLengthUnit) ? kCubicFeetPerCubicInch : kCubicMetresPerCubicInch;
}

} // namespace Standin

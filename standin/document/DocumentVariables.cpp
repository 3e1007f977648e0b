// Object and program variables. A few selectors have a fixed meaning and type; every other selector
// holds the value last set.

#include "standin/document/Document.h"

#include "host/SDKNumbers.h"
#include "host/SDKObjects.h"

namespace Standin {

namespace {

constexpr int16_t kFormatVisibility = 900;
constexpr int16_t kTextSize = 17;
// Snap-locus marks: 1400 and 1401 of a plan locus, 1402 and 1403 of a locus in space (integers).
constexpr int16_t kLocusMarkFirst = 1400;
constexpr int16_t kLocusMarkLast = 1403;

// The type a selector with a fixed meaning takes, or kEmpty for a free selector.
TVariableBlock::Type ObjectVariableType(int16_t selector) {
    switch (selector) {
    case kFormatVisibility:
        return TVariableBlock::kBoolean;
    case kTextSize:
        return TVariableBlock::kReal;
    case kObjectVariable_InternalKind:
        return TVariableBlock::kInt16;
    default:
        return selector >= kLocusMarkFirst && selector <= kLocusMarkLast ? TVariableBlock::kInt16
                                                                         : TVariableBlock::kEmpty;
    }
}

// The kind of object a selector with a fixed meaning belongs to, or 0 for a free selector.
ObjectKind ObjectVariableKind(int16_t selector) {
    switch (selector) {
    case kFormatVisibility:
        return ObjectKinds::RecordFormat;
    case kTextSize:
        return ObjectKinds::Text;
    case kObjectVariable_InternalKind:
        return ObjectKinds::Parametric;
    case kLocusMarkFirst:
    case kLocusMarkFirst + 1:
        return ObjectKinds::Locus2D;
    case kLocusMarkFirst + 2:
    case kLocusMarkFirst + 3:
        return ObjectKinds::Locus;
    default:
        return 0;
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
        return TVariableBlock::kReal;
    case 257:
    case 1034:
    case kProgramVariable_DimensionUnitMarks:
        return TVariableBlock::kBoolean;
    default:
        return TVariableBlock::kEmpty;
    }
}

bool Accepts(TVariableBlock::Type fixedType, const TVariableBlock& value) {
    return fixedType == TVariableBlock::kEmpty || value.GetType() == fixedType;
}

} // namespace

bool Document::GetObjectVariable(const HostObject* object, int16_t selector, TVariableBlock& value) const {
    if (!object)
        return false;
    const ObjectKind kind = ObjectVariableKind(selector);
    if (kind != 0 && object->kind != kind)
        return false;
    const auto found = object->variables.find(selector);
    if (found == object->variables.end())
        return false;
    value = found->second;
    return true;
}

bool Document::SetObjectVariable(HostObject* object, int16_t selector, const TVariableBlock& value) {
    if (!object || !Accepts(ObjectVariableType(selector), value))
        return false;
    const ObjectKind kind = ObjectVariableKind(selector);
    if (kind != 0 && object->kind != kind)
        return false;
    object->variables[selector] = value;
    return true;
}

bool Document::GetProgramVariable(int16_t selector, TVariableBlock& value) const {
    const auto found = fProgramVariables.find(selector);
    if (found == fProgramVariables.end())
        return false;
    value = found->second;
    return true;
}

bool Document::SetProgramVariable(int16_t selector, const TVariableBlock& value) {
    if (!Accepts(ProgramVariableType(selector), value))
        return false;
    fProgramVariables[selector] = value;
    return true;
}

} // namespace Standin

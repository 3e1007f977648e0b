/*
 * Answers the host's select-similar questions from the two parameter lists a derived class
 * supplies. Record fields go through HandOver to the context, each by the call that fits its value
 * kind. A sub-type is one text: the style's name if there is one, otherwise text built from
 * parameter values.
 */
#include "frame/QV_ISelectSimilarProvider.h"

#include "host/CGenericParamProvider.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "services/UtilityReferenceNumbers.h"

namespace VazavaZerev::Extension {

namespace {

bool IsPluginObject(MCObjectHandle object) {
    return object && gSDK->GetObjectType(object) == ObjectKinds::Parametric;
}

bool IsRecordOrFormat(MCObjectHandle object) {
    if (!object)
        return false;
    const ObjectKind kind = gSDK->GetObjectType(object);
    return kind == ObjectKinds::Record || kind == ObjectKinds::RecordFormat;
}

// Writes the name of the plug-in style the object follows into the text; false when it follows none.
bool WriteStyleName(MCObjectHandle object, TXString& text) {
    int32_t reference = 0;
    if (!gSDK->GetPluginStyleForObject(object, reference) || reference == 0)
        return false;
    // A reference that resolves to no object counts as no style, so the caller falls back to the
    // parameters.
    MCObjectHandle style = Utility::GetObjectByRefNumber(reference);
    if (!style)
        return false;
    text = gSDK->GetObjectName(style);
    return true;
}

// The field's style picks both the typed getter and the matching Add call; a field of kind None is
// left out without an error.
void HandOver(const VWFC::Tools::CGenericParamProvider& fields, const TXString& name,
              ISelectSimilarContext& context) {
    const EFieldStyle style = fields.GetParamStyle(name);
    switch (FieldStyle::ValueKindOf(style)) {
    case FieldStyle::ValueKind::Integer:
        context.AddLongValue(name, fields.GetParamLong(name), style);
        break;
    case FieldStyle::ValueKind::Boolean:
        context.AddBooleanValue(name, fields.GetParamBool(name), style);
        break;
    case FieldStyle::ValueKind::Number:
        context.AddRealValue(name, fields.GetParamReal(name), style);
        break;
    case FieldStyle::ValueKind::Text:
        context.AddTextValue(name, fields.GetParamString(name), style);
        break;
    case FieldStyle::ValueKind::None:
        break;
    }
}

} // namespace

VCOMError QV_ISelectSimilarProvider::ProcessObject(MCObjectHandle record, ISelectSimilarContext* context) {
    const TXStringArray names = GetRecordParameters();
    if (!IsRecordOrFormat(record) || names.IsEmpty())
        return kVCOMError_Failed;
    // Tested after the record and the list, so a call without a context still tells whether there
    // is anything to compare.
    if (!context)
        return kVCOMError_NoError;
    const VWFC::Tools::CGenericParamProvider fields(record);
    for (size_t i = 0; i < names.GetSize(); ++i)
        HandOver(fields, names.GetAt(i), *context);
    return kVCOMError_NoError;
}

VCOMError QV_ISelectSimilarProvider::GetSubType(MCObjectHandle object, TXString& subType) {
    if (!IsPluginObject(object))
        return kVCOMError_Failed;
    // DefineSubType appends, so text left from an earlier object would otherwise become part of
    // the result.
    subType.Clear();
    // Asked before the virtual call, so an override of DefineSubType is reached from here only for
    // objects without a style name.
    if (WriteStyleName(object, subType))
        return kVCOMError_NoError;
    return DefineSubType(object, subType);
}

VCOMError QV_ISelectSimilarProvider::DefineSubType(MCObjectHandle object, TXString& subType) {
    if (!IsPluginObject(object))
        return kVCOMError_Failed;
    if (WriteStyleName(object, subType))
        return kVCOMError_NoError;
    const VWFC::Tools::CGenericParamProvider fields(object);
    const TXStringArray names = GetSubTypeParameters();
    // Parameters with indices 3 and 7 and values Round and 200 give "P3RoundP7200"; reordering the
    // list changes the text.
    for (size_t i = 0; i < names.GetSize(); ++i) {
        const TXString& name = names.GetAt(i);
        subType += "P";
        subType += TXString::ToStringInt(fields.GetParamIndex(name));
        subType += fields.GetParamString(name);
    }
    return kVCOMError_NoError;
}

} // namespace VazavaZerev::Extension

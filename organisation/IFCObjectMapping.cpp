/*
 * Applies the host's current IFC mapping of an object type to one object. LoadCustomMapping walks
 * the mapped entities, makes each accepted one the object's entity, and fills its attributes and
 * then its property sets before going on to the next. Both loaders fetch a formula from the
 * mapping, turn it into text with GetOutValue and write that to the object; an empty formula
 * leaves the object's value as it is. GetOutValue needs no IFC support and can be called by
 * itself.
 */
#include "host/CGenericParamProvider.h"
#include "host/ISDK.h"
#include "organisation/IFCMappingManager.h"

namespace VWFC::PluginSupport {

using VazavaZerev::IFCLib::IIFCSupport;

namespace {

// The dot belongs to the prefix, so what follows it is the bare name.
const TXString kIFCRecordPrefix = "[Record.";
const TXString kIFCObjectPrefix = "[Object.";

// What stands between the prefix and the closing bracket; empty when the text is not of that form or holds
// nothing there.
TXString IFCFormulaInner(const TXString& formula, const TXString& prefix) {
    // At least one character has to stand between prefix and bracket. The prefix "[Object." has 8
    // characters: "[Object.]" has 9, which is not more than 8 + 1, and gives nothing; "[Object.P]"
    // has 10 and gives the 10 - 8 - 1 = 1 character "P".
    if (!formula.BeginsWith(prefix) || !formula.EndsWith("]") ||
        formula.GetLength() <= prefix.GetLength() + 1)
        return "";
    return formula.Mid(prefix.GetLength(), formula.GetLength() - prefix.GetLength() - 1);
}

bool IFCObjectHasPset(IIFCSupport& ifc, MCObjectHandle object, const TXString& pset) {
    int16_t count = 0;
    // A count that cannot be read answers false, and LoadIFCPsets then tries to add the set.
    if (ifc.GetObjectPsetCount(object, 1, count) != kVCOMError_NoError)
        return false;
    for (int16_t index = 0; index < count; ++index) {
        if (ifc.GetPsetName(object, index) == pset)
            return true;
    }
    return false;
}

void LoadIFCAttributes(IIFCSupport& ifc, MCObjectHandle object, const TXString& objectTypeName,
                       const TXString& entity) {
    int16_t count = -1;
    ifc.DataMapping_GetFieldCount(objectTypeName, entity, count, "");
    for (int16_t index = 0; index < count; ++index) {
        TXString field;
        TXString formula;
        // The field's name has to be read before its formula can be asked for; the tests stop at
        // the first failure, so no formula is requested with an unread name.
        if (ifc.DataMapping_GetField(objectTypeName, entity, index, field, "") != kVCOMError_NoError ||
            ifc.DataMapping_GetFieldMapping(objectTypeName, entity, field, formula, "") !=
                kVCOMError_NoError ||
            formula.IsEmpty())
            continue;
        ifc.SetEntityValue(object, field, cIFCManager::GetOutValue(object, nullptr, formula));
    }
}

void LoadIFCPsets(IIFCSupport& ifc, MCObjectHandle object, const TXString& objectTypeName,
                  const TXString& entity) {
    int64_t count = -1;
    ifc.DataMapping_GetPsetCount(objectTypeName, entity, count);
    for (int64_t index = 0; index < count; ++index) {
        TXString pset;
        TXString text;
        if (ifc.DataMapping_GetPset(objectTypeName, entity, index, pset, text) != kVCOMError_NoError ||
            ifc.DataMapping_CheckEntity(objectTypeName, entity, "") != kVCOMError_NoError)
            continue;
        // The object is searched first so that loading the mapping again does not attach the set
        // twice. A set that is neither there nor can be added is skipped with all its fields.
        if (!IFCObjectHasPset(ifc, object, pset) && !ifc.AddPset(object, pset))
            continue;
        std::vector<TXString> fields;
        // The names are asked for by the set's name alone; whether this type and entity map a
        // field shows only in the formula call below.
        ifc.DataMapping_GetPsetFieldNames(pset, fields);
        for (const TXString& field : fields) {
            TXString formula;
            if (ifc.DataMapping_GetFieldMapping(objectTypeName, entity, field, formula, pset) ==
                    kVCOMError_NoError &&
                !formula.IsEmpty())
                ifc.SetPsetValue(object, pset, field, cIFCManager::GetOutValue(object, nullptr, formula));
        }
    }
}

} // namespace

void cIFCManager::LoadCustomMapping(MCObjectHandle object, const TXString& objectTypeName) {
    VCOMPtr<IIFCSupport> ifc(IID_IFCSupport);
    if (!ifc)
        return;
    int16_t count = -1;
    ifc->DataMapping_GetEntityCount(objectTypeName, count);
    for (int16_t index = 0; index < count; ++index) {
        TXString entity;
        if (ifc->DataMapping_GetEntity(index, objectTypeName, entity) != kVCOMError_NoError ||
            ifc->DataMapping_CheckEntity(objectTypeName, entity, "") != kVCOMError_NoError)
            continue;
        TXString current;
        // Read anew for each entity, because an earlier round may have changed it. When several
        // entities are accepted, the object ends up with the last of them.
        ifc->GetEntity(object, current);
        if (current != entity && !ifc->SetEntity(object, entity))
            continue;
        LoadIFCAttributes(*ifc, object, objectTypeName, entity);
        LoadIFCPsets(*ifc, object, objectTypeName, entity);
    }
}

TXString cIFCManager::GetOutValue(MCObjectHandle object, VWFC::Tools::CGenericParamProvider*,
                                  const TXString& formula) {
    TXString result = formula;
    const TXString recordField = IFCFormulaInner(result, kIFCRecordPrefix);
    const std::size_t dot = recordField.Find(u'.');
    // The first dot splits the text, so a field name may contain dots but a record name may not:
    // "A.B.C" is field "B.C" of record "A". ".Code" (dot at 0) and "Asset." (5 + 1 is not below 6)
    // are refused and stay constants.
    if (dot != TXString::npos && dot > 0 && dot + 1 < recordField.GetLength()) {
        const TXString record = recordField.Left(dot);
        const TXString field = recordField.Mid(dot + 1);
        gSDK->AlertCritical(record, field);
        result = VWFC::Tools::CGenericParamProvider(object, record).GetParamString(field);
    }
    // Looks at the result, not the formula, so a record field holding "[Object.Width]" leads on to
    // the parameter Width. The parameter's own value is not resolved any further.
    const TXString parameter = IFCFormulaInner(result, kIFCObjectPrefix);
    if (!parameter.IsEmpty())
        result = VWFC::Tools::CGenericParamProvider(object).GetParamString(parameter);
    return result;
}

} // namespace VWFC::PluginSupport

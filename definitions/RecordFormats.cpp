/*
 * Finds or makes record formats by name along two main paths: GetCreateDirect adds the fields one
 * by one in the order written, GetCreateFromMap passes a field map to cRecordManager. The label
 * format has its own path: VerifyRF_MEPLabel_Fields makes or completes it, and its getter calls
 * that only when the name is free. The name in the drawing is the key throughout, so a later call
 * finds what an earlier one made.
 */
#include "definitions/RecordFormats.h"

#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWRecordFormatObj.h"
#include "services/RecordManager.h"

#include <functional>

using VWFC::VWObjects::VWRecordFormatObj;

namespace VWFC::Definitions {

namespace {

constexpr const char* kMEPLabelFields = "MEPLabel_Fields";
constexpr const char* kMEPLabelFieldNames[] = {"Size_Inner_Start",
                                               "Size_Outer_Start",
                                               "Size_Inner_End",
                                               "Size_Outer_End",
                                               "Material",
                                               "System",
                                               "Flow",
                                               "PressureDrop",
                                               "Velocity",
                                               "Slope",
                                               "TopElevation",
                                               "BottomElevation",
                                               "FamilyName",
                                               "FamilyTypeName",
                                               "Length"};

// The object that bears the name, or a new hidden format of that name with the fields that `addFields`
// adds. With `recordCreation` the new format is recorded as created in the open undo event.
MCObjectHandle GetCreateDirect(const TXString& name, const std::function<void(VWRecordFormatObj&)>& addFields,
                               bool recordCreation) {
    CUndoSupport undo;
    // Returned before any field is looked at, so a field added to a getter later on reaches only
    // formats made from then on.
    if (MCObjectHandle existing = gSDK->GetNamedObject(name))
        return existing;
    VWRecordFormatObj format(name, VWRecordFormatObj::kPlainFormat);
    if (!format.GetThisObject())
        return nullptr;
    if (recordCreation)
        undo.AddAfterSwapObject(format);
    addFields(format);
    format.SetFormatVisibility(false);
    return format;
}

// The handle comes back through the third argument and is passed on only when the call reports
// success; otherwise the result is null.
MCObjectHandle GetCreateFromMap(const TXString& name, bool visible, const cRecordManager::TFieldMap& fields) {
    MCObjectHandle format = nullptr;
    return cRecordManager::GetCreateFormatHandle(name, visible, format, fields) ? format : nullptr;
}

} // namespace

MCObjectHandle RecordFormats::GetCreateRF_Zeruzid() {
    return GetCreateDirect(
        "Zeruzid", [](VWRecordFormatObj& format) { format.AddParamLong("Version", -1, true); }, false);
}

MCObjectHandle RecordFormats::GetCreateRF_PathManager() {
    return GetCreateDirect(
        "QV_R_PathManager",
        [](VWRecordFormatObj& format) {
            format.AddParamBool("IsActive", false, true);
            format.AddParamString("GlobalPath", TXString(), true);
        },
        false);
}

void RecordFormats::VerifyRF_MEPLabel_Fields() {
    CUndoSupport undo;
    // Asked before the creation below, after which the name would be found in either case. The
    // answer picks the undo entry: the after state alone for a new format, both states for one
    // about to be changed.
    const bool existed = gSDK->GetNamedObject(kMEPLabelFields) != nullptr;
    if (!existed) {
        const VWRecordFormatObj created(kMEPLabelFields, VWRecordFormatObj::kPlainFormat);
        if (!created.GetThisObject())
            return;
        undo.AddAfterSwapObject(created);
    }
    // Opened by name in both cases, so new and existing formats share the loop below. The braces
    // matter: with parentheses the line would declare a function.
    VWRecordFormatObj format{TXString(kMEPLabelFields)};
    if (!format.GetThisObject())
        return;
    if (existed)
        undo.AddBothSwapObject(format);
    // A negative index means that the field is missing. A format with 13 of the 15 names gains the
    // other two, and a second run adds none.
    for (const char* field : kMEPLabelFieldNames)
        if (format.GetParamIndex(field) < 0)
            format.AddParamString(field, field, true);
}

MCObjectHandle RecordFormats::GetCreateRF_MEPLabel_Fields() {
    if (MCObjectHandle existing = gSDK->GetNamedObject(kMEPLabelFields))
        return existing;
    // Verify returns nothing, so the format is looked up again by name to get its handle.
    VerifyRF_MEPLabel_Fields();
    return VWRecordFormatObj(TXString(kMEPLabelFields)).GetThisObject();
}

MCObjectHandle RecordFormats::GetCreateRF_SymbolObjectLabel() {
    // The map sorts by name: "ID" is put in first here, yet its field follows "CoordinateZ" and
    // precedes "PolyName".
    cRecordManager::TFieldMap fields{{"ID", {1, int32_t{0}}}};
    for (const char* text : {"CoordinateX", "CoordinateY", "CoordinateZ", "CoordinateXYZ", "CoordinateXY",
                             "SpaceBuilding", "SpaceRoomName", "SpaceRoomNumber", "PolyName"})
        fields.emplace(text, std::pair<EFieldStyle, TVariableBlock>{4, TXString()});
    return GetCreateFromMap("SymbolObject_Label", true, fields);
}

MCObjectHandle RecordFormats::GetCreateRF_OrganisationObjects() {
    return GetCreateFromMap("OrganisationObjects", false,
                            {{"Selector", {1, int32_t{3}}}, {"Descend", {1, int32_t{64}}}});
}

MCObjectHandle RecordFormats::GetCreateRF_SymbolObjectFields() {
    // Integer blocks throughout: the angle, volume and area fields take the fallback 0.0.
    return GetCreateFromMap("SymbolObject_Fields", true,
                            {{"Long", {1, int32_t{0}}},
                             {"Angle", {20, int32_t{0}}},
                             {"Volume", {22, int32_t{0}}},
                             {"Area", {21, int32_t{0}}}});
}

MCObjectHandle RecordFormats::GetCreateRF_DuctGroupElements() {
    return GetCreateDirect(
        "DuctGroupElements",
        [](VWRecordFormatObj& format) {
            // Added one by one, the fields stand in number order; a map keyed by these texts would
            // put "10" before "2".
            for (int field = 1; field <= 25; ++field)
                format.AddParamString(TXString::ToStringInt(field), TXString(), true);
        },
        true);
}

// The empty function leaves the format without fields, and true has its creation recorded for
// undo.
MCObjectHandle RecordFormats::GetCreateHidden(const TXString& name) {
    return GetCreateDirect(
        name, [](VWRecordFormatObj&) {}, true);
}

} // namespace VWFC::Definitions

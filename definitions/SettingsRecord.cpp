/*
 * Moves settings between a MEPSettings object and a discipline's record format, driven by the rows
 * of a SettingsRecordLayout. Two variants carry the work: the reference to a member, whose type
 * selects the typed host call, and FieldValue, which reduces a value to real, boolean, integer or
 * text. GetCreate supplies a handle that Reload, Update and Verify can work on, while ReloadNew
 * fills the members from the defaults without a record. Rows without a member are skipped wherever
 * members are read or written.
 */
#include "definitions/SettingsRecord.h"

#include "definitions/RecordsReadOnce.h"
#include "frame/RecordFieldLimits.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWRecordFormatObj.h"
#include "services/VariantVisitor.h"

#include <algorithm>
#include <string_view>
#include <type_traits>

using VWFC::VWObjects::VWRecordFormatObj;

namespace VWFC::Definitions {

namespace {

// A field's value as it is added to the record.
using FieldValue = std::variant<double, bool, int32_t, TXString>;

void ShowError(const char* advice) {
    gSDK->AlertCritical("Zeruzid Error", advice);
}

// The member's type, not that of the field's default, picks the host call. Unit enumerations
// travel as integers, which Write and HeldBy mirror.
template <class T> void Read(const VWRecordFormatObj& format, const char* name, T& value) {
    if constexpr (std::is_same_v<T, double>)
        value = format.GetParamReal(name);
    else if constexpr (std::is_same_v<T, bool>)
        value = format.GetParamBool(name);
    else if constexpr (std::is_same_v<T, TXString>)
        value = format.GetParamString(name);
    else // integers and unit enumerations
        value = static_cast<T>(format.GetParamLong(name));
}

template <class T> void Write(VWRecordFormatObj& format, const char* name, const T& value) {
    if constexpr (std::is_same_v<T, double>)
        format.SetParamReal(name, value);
    else if constexpr (std::is_same_v<T, bool>)
        format.SetParamBool(name, value);
    else if constexpr (std::is_same_v<T, TXString>)
        format.SetParamString(name, value);
    else
        format.SetParamLong(name, static_cast<int32_t>(value));
}

// The member takes the value as the host reads a field of the value's type into the member's type; a text
// reads 0 as a number, as an empty field does.
template <class T> void Take(const FieldValue& value, T& member) {
    // Converts by the pair of held type and member type: a held 2.0 becomes 2 in an integer
    // member, true in a boolean one and an empty text in a TXString.
    std::visit(Overloaded{[&member](const TXString& text) {
                              if constexpr (std::is_same_v<T, TXString>)
                                  member = text;
                              else
                                  member = T{};
                          },
                          [&member](auto number) {
                              if constexpr (std::is_same_v<T, TXString>)
                                  member = TXString();
                              else
                                  member = static_cast<T>(number);
                          }},
               value);
}

// Unit enumerations are cast to int32_t, since FieldValue has no alternative for them; Take casts
// the number back.
FieldValue HeldBy(const SettingsMemberRef& member) {
    return std::visit(
        [](auto* held) -> FieldValue {
            using T = std::remove_pointer_t<decltype(held)>;
            if constexpr (std::is_same_v<T, double> || std::is_same_v<T, bool> || std::is_same_v<T, TXString>)
                return *held;
            else
                return static_cast<int32_t>(*held);
        },
        member);
}

// HeldValue is looked up in the settings object at the time of the call, so the result depends on
// what the member holds by then. The other alternatives ignore the settings.
FieldValue Resolve(const SettingsField& field, const SettingsDefault& value, MEPSettings& settings) {
    return std::visit(Overloaded{[](double real) -> FieldValue { return real; },
                                 [](bool boolean) -> FieldValue { return boolean; },
                                 [](int32_t integer) -> FieldValue { return integer; },
                                 [](const char* text) -> FieldValue { return TXString(text); },
                                 [&](HeldValue) { return HeldBy(field.member(settings)); }},
                      value);
}

// The alternative held, and so the type of the layout's default, fixes the type of the new field.
void AddField(VWRecordFormatObj& format, const char* name, const FieldValue& value) {
    constexpr bool kFlag = true;
    std::visit(Overloaded{[&](double real) { format.AddParamReal(name, real, kFlag); },
                          [&](bool boolean) { format.AddParamBool(name, boolean, kFlag); },
                          [&](int32_t integer) { format.AddParamLong(name, integer, kFlag); },
                          [&](const TXString& text) { format.AddParamString(name, text, kFlag); }},
               value);
}

bool Lacks(const VWRecordFormatObj& format, const char* name) {
    return format.GetParamIndex(name) < 0;
}

// True when the unit group is to be verified: its first field is missing.
bool UnitGroupMissing(const SettingsRecordLayout& layout, const VWRecordFormatObj& format) {
    // Only the first row marked unitGroup is asked; later ones do not count, and a layout without
    // such rows yields false.
    for (const SettingsField& field : layout.fields)
        if (field.unitGroup)
            return Lacks(format, field.name);
    return false;
}

// RiseDropSymbolFields has rows for Name, Rotates and Scales but none for Kind, so the kinds are
// set from code after a load.
void AssignSymbolKinds(MEPSettings& settings) {
    settings.Symbol_Rise.Kind = eRiseDropSymbol_Rise;
    settings.Symbol_Down.Kind = eRiseDropSymbol_Drop;
    settings.Symbol_EllUp.Kind = eRiseDropSymbol_ElbowUp;
    settings.Symbol_EllDown.Kind = eRiseDropSymbol_ElbowDown;
    settings.Symbol_TeeUp.Kind = eRiseDropSymbol_TeeUp;
    settings.Symbol_TeeDown.Kind = eRiseDropSymbol_TeeDown;
}

// The default of a numeric field for the saved installation profile; 0 for another kind of field.
double NumericDefault(const SettingsField& field) {
    eInstallationProfile profile = eInstallationProfile_Metric;
    GlobalSettings::GetProfile(profile);
    // Only the imperial profile picks the imperial default; any other value uses the metric one.
    const SettingsDefault& value = profile == eInstallationProfile_Imperial ? field.imperial : field.metric;
    return std::visit(Overloaded{[](double real) { return real; },
                                 [](int32_t integer) { return double(integer); },
                                 [](const auto&) { return 0.0; }},
                      value);
}

// Every number the record holds within its field's limits: one outside them, written by a foreign drawing
// or a script, is written back as the nearest limit, and a text that is no number as the field's default,
// each reported once, inside the undo event open. A number within them costs its read only.
void TakeWithinLimits(const SettingsRecordLayout& layout, VWRecordFormatObj& format) {
    CUndoSupport undo;
    bool recorded = false;
    for (const VWFC::PluginSupport::ParameterLimit& limit :
         VWFC::PluginSupport::LimitsOfRecord(layout.formatName)) {
        const int16_t index = format.GetParamIndex(limit.name);
        if (index < 0)
            continue;
        // Read as text, so that an entry that is no number can be told from a real 0.
        const TXString found = format.GetParamString(index);
        double value = 0;
        if (gSDK->TextToNumber(found, value) && VWFC::PluginSupport::IsWithin(value, limit))
            continue;
        // The string_view makes this a comparison of characters, not of addresses.
        const auto field = std::ranges::find_if(layout.fields, [&limit](const SettingsField& each) {
            return std::string_view(each.name) == limit.name;
        });
        if (field == layout.fields.end() ||
            !VWFC::PluginSupport::TakeFieldWithinLimit(layout.formatName, limit.name, limit, found, value,
                                                       NumericDefault(*field)))
            continue;
        // The short circuit registers the format ahead of the first correction and, once that has
        // succeeded, not again for further ones.
        recorded = recorded || undo.AddBothSwapObject(format);
        // The type of the metric default stands for the field's type; the cast to int32_t drops a
        // fraction.
        if (std::holds_alternative<int32_t>(field->metric))
            format.SetParamLong(index, int32_t(value));
        else
            format.SetParamReal(index, value);
    }
}

} // namespace

MCObjectHandle SettingsRecord::GetCreate(const SettingsRecordLayout& layout, MEPSettings& settings) {
    CUndoSupport undo;
    MCObjectHandle format = gSDK->GetNamedObject(layout.formatName);
    if (!format) {
        VWRecordFormatObj created(layout.formatName, VWRecordFormatObj::kPlainFormat);
        format = created;
        if (format) {
            undo.AddAfterSwapObject(format);
            eInstallationProfile profile = eInstallationProfile_Metric;
            // Without a saved profile this step is skipped, and GetCreate adds no field to the new
            // format.
            if (GlobalSettings::GetProfile(profile))
                settings.Verify(profile);
            created.SetFormatVisibility(false);
        }
    }
    if (!format)
        ShowError(layout.createFailed);
    return format;
}

void SettingsRecord::Reload(const SettingsRecordLayout& layout, MCObjectHandle handle,
                            MEPSettings& settings) {
    VWRecordFormatObj format(handle);
    if (!format.GetThisObject()) {
        ShowError(layout.reloadFailed);
        return;
    }
    // Read and checked once per change of the record (RecordsReadOnce): the values of the carried fields in
    // their order.
    const std::vector<FieldValue> values =
        RecordsReadOnce::Of<std::vector<FieldValue>>(layout.formatName, handle, [&] {
            // The limits are applied before the read, so that the members receive the corrected
            // values.
            TakeWithinLimits(layout, format);
            std::vector<FieldValue> read;
            for (const SettingsField& field : layout.fields)
                if (field.member)
                    std::visit([&](auto* member) { Read(format, field.name, *member); },
                               field.member(settings));
            // Collected in a second pass, once all members have been read, in the order in which
            // the loop below takes the values out.
            for (const SettingsField& field : layout.fields)
                if (field.member)
                    read.push_back(HeldBy(field.member(settings)));
            return read;
        });
    // The values carry no names, only positions, so next advances solely for rows with a member,
    // just as the list was filled. With rows A, B (no member) and C, A takes values[0] and C takes
    // values[1]. This loop is what fills the members when the lambda above did not run.
    size_t next = 0;
    for (const SettingsField& field : layout.fields)
        if (field.member)
            std::visit([&](auto* member) { Take(values[next++], *member); }, field.member(settings));
    AssignSymbolKinds(settings);
}

void SettingsRecord::ReloadNew(const SettingsRecordLayout& layout, MEPSettings& settings) {
    eInstallationProfile profile = eInstallationProfile_Metric;
    const bool verified = GlobalSettings::GetProfile(profile);
    for (const SettingsField& field : layout.fields) {
        if (!field.member)
            continue;
        const SettingsDefault& value =
            profile == eInstallationProfile_Imperial ? field.imperial : field.metric;
        // A default FieldValue holds its first alternative, double 0.0, which Take turns into 0,
        // false or an empty text. With a saved profile, a HeldValue default resolves to the member
        // itself, which so keeps its value.
        const FieldValue held = verified ? Resolve(field, value, settings) : FieldValue();
        std::visit([&held](auto* member) { Take(held, *member); }, field.member(settings));
    }
    AssignSymbolKinds(settings);
}

void SettingsRecord::Update(const SettingsRecordLayout& layout, MCObjectHandle handle,
                            MEPSettings& settings) {
    VWRecordFormatObj format(handle);
    if (!format.GetThisObject()) {
        ShowError(layout.updateFailed);
        return;
    }
    // Registered ahead of the writes, so that the state before them is the one kept for undo.
    CUndoSupport().AddBothSwapObject(format);
    for (const SettingsField& field : layout.fields)
        if (field.member)
            std::visit([&](auto* member) { Write(format, field.name, *member); }, field.member(settings));
}

void SettingsRecord::Verify(const SettingsRecordLayout& layout, MCObjectHandle handle, MEPSettings& settings,
                            eInstallationProfile profile) {
    VWRecordFormatObj format(handle);
    if (!format.GetThisObject()) {
        ShowError(layout.verifyFailed);
        return;
    }
    CUndoSupport().AddBothSwapObject(format);
    // Decided once, before the loop. The loop adds the first unit field itself, so asking again
    // for each row would report the group as present and leave its remaining fields out.
    const bool addUnitGroup = UnitGroupMissing(layout, format);
    if (addUnitGroup && layout.legacyUnitField) {
        const int16_t legacy = format.GetParamIndex(layout.legacyUnitField);
        if (legacy >= 0)
            format.DeleteParam(legacy);
    }
    for (const SettingsField& field : layout.fields) {
        // A unit field missing on its own, while the first of its group exists, is left out.
        if ((field.unitGroup && !addUnitGroup) || !Lacks(format, field.name))
            continue;
        const SettingsDefault& value =
            profile == eInstallationProfile_Imperial ? field.imperial : field.metric;
        AddField(format, field.name, Resolve(field, value, settings));
    }
}

} // namespace VWFC::Definitions

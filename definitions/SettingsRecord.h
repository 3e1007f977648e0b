#pragma once
// How a discipline settings record is laid out and kept: each discipline describes its fields in one table
// (name, the member that carries it, imperial and metric defaults), and SettingsRecord finds or creates the
// record format, reads it into the members, writes them back and adds missing fields, reporting a failure
// by one "Zeruzid Error" alert.

#include "definitions/MEPSettings.h"
#include "host/HostTypes.h"

#include <variant>
#include <vector>

namespace VWFC::Definitions {

// The member of a settings object that carries a field; its type gives the field's typed read and write.
using SettingsMemberRef = std::variant<double*, bool*, int32_t*, TXString*, eUnit_Volume*, eUnit_Time*,
                                       eUnit_Length*, eUnit_Temperature*, eUnit_Pressure*, eUnitPrecision*>;
using SettingsMember = SettingsMemberRef (*)(MEPSettings&);

template <auto member> SettingsMemberRef MemberOf(MEPSettings& settings) {
    return &(settings.*member);
}
template <auto symbol, auto part> SettingsMemberRef SymbolPartOf(MEPSettings& settings) {
    return &((settings.*symbol).*part);
}

// A field added with whatever the settings object holds at that moment.
struct HeldValue {};
// The default of a field; its type is the field's: real, boolean, integer or text.
using SettingsDefault = std::variant<double, bool, int32_t, const char*, HeldValue>;

struct SettingsField {
    const char* name;
    // Null for a field that the record holds but the settings object neither reads nor writes.
    SettingsMember member;
    SettingsDefault imperial;
    SettingsDefault metric;
    // The unit fields verified together: only when the first of them is missing.
    bool unitGroup = false;
};

struct SettingsRecordLayout {
    const char* formatName;
    // In the order of verification, which is the field order of a new record.
    std::vector<SettingsField> fields;
    // An older field that gives way when the unit group is added; null when there is none.
    const char* legacyUnitField;
    // The advice texts of the "Zeruzid Error" alerts, by failed step.
    const char* createFailed;
    const char* reloadFailed;
    const char* updateFailed;
    const char* verifyFailed;
};

class SettingsRecord {
public:
    // The object named like the format, whatever its kind; otherwise a new hidden plain format, recorded
    // as created in the open undo event and, when an installation profile is saved, completed through the
    // settings' own Verify. Null, after the alert, when no format could be made.
    static MCObjectHandle GetCreate(const SettingsRecordLayout& layout, MEPSettings& settings);
    // Reads every carried field into its member (a missing field reads 0, false or empty) and assigns the
    // symbol kinds. A number outside its field's limits (RecordFieldLimits) is first written back as the
    // nearest limit, and a text that is no number as the field's default, each reported once. Without a
    // record format: the alert, and the members keep their values.
    static void Reload(const SettingsRecordLayout& layout, MCObjectHandle format, MEPSettings& settings);
    // Reads the settings of a drawing that has no object named like the format, without making one: the
    // members take what a new record would hold, the saved installation profile's defaults (zeros, false and
    // empty texts when no profile is saved), and the symbol kinds are assigned.
    static void ReloadNew(const SettingsRecordLayout& layout, MEPSettings& settings);
    // Records the format before and after, and writes every carried member into its field; a missing field
    // stays missing.
    static void Update(const SettingsRecordLayout& layout, MCObjectHandle format, MEPSettings& settings);
    // Records the format before and after, and adds every missing field with the profile's default (1
    // imperial, otherwise metric). Fields present keep their values; the settings are not reloaded.
    static void Verify(const SettingsRecordLayout& layout, MCObjectHandle format, MEPSettings& settings,
                       eInstallationProfile profile);
};

} // namespace VWFC::Definitions

#include "voids/VoidSettings.h"

#include "definitions/RecordFormats.h"
#include "frame/RecordFieldLimits.h"
#include "host/ISDK.h"
#include "host/UUID.h"
#include "voids/VoidStores.h"

namespace VWFC::Definitions {

using VoidStores::Value;
using VWFC::Tools::GroupID;
using VWFC::Tools::VWDataSerializerSimple;

namespace {

constexpr const char* kVoidSettingsRecord = "VoidSettings";
constexpr OSType kSettingsTag = MakeOSType("QVVS");
constexpr OSType kOwnersTag = MakeOSType("QVVO");

// The stored values in id order: the clearance sets (ids 1 to 3, one row a column), the limits (ids 4 to 7)
// and the switches (ids 8 and 9). The identifier, id 10, is read on its own.
constexpr sVoidSettings::TClearances sVoidSettings::*kClearances[] = {
    &sVoidSettings::aroundRectangular, &sVoidSettings::aboveRectangular, &sVoidSettings::aroundCircular};
constexpr double sVoidSettings::*kLimits[] = {&sVoidSettings::minDistanceBetween, &sVoidSettings::circMinDiam,
                                              &sVoidSettings::circMaxDiam, &sVoidSettings::roundingStep};
constexpr bool sVoidSettings::*kSwitches[] = {&sVoidSettings::lockOnAccepting,
                                              &sVoidSettings::commentOnCreate};
const GroupID kIdentifier = Value(10);

// Hands `visit(id, row, member)` every stored value but the identifier, in id order.
template <class Settings, class Visit> void ForEachValue(Settings& settings, Visit visit) {
    int16_t id = 1;
    for (const auto clearances : kClearances) {
        for (uint32_t column = 0; column < sVoidSettings::kColumns; ++column)
            visit(Value(id), column, (settings.*clearances)[column]);
        ++id;
    }
    for (const auto limit : kLimits)
        visit(Value(id++), 0, settings.*limit);
    for (const auto flag : kSwitches)
        visit(Value(id++), 0, settings.*flag);
}

// Each value on its own: one not stored (or stored as another type) keeps its default, and the values
// after it are still read, so that a rewrite keeps them.
struct ValueReader {
    const VWDataSerializerSimple& store;
    void operator()(GroupID id, uint32_t row, double& value) const {
        store.GetValueOutDouble(id, row, value);
    }
    void operator()(GroupID id, uint32_t row, bool& value) const { store.GetValueOutBool(id, row, value); }
};

struct ValueWriter {
    VWDataSerializerSimple& store;
    void operator()(GroupID id, uint32_t row, double value) const { store.SetValueDouble(id, row, value); }
    void operator()(GroupID id, uint32_t row, bool value) const { store.SetValueBool(id, row, value); }
};

// Rewrites the store on the object with the settings and the identifier.
void Store(MCObjectHandle object, const sVoidSettings& settings, const TXString& identifier) {
    VoidStores::Rewrite(object, kSettingsTag, [&](VWDataSerializerSimple& store) {
        ForEachValue(settings, ValueWriter{store});
        store.SetValueTXString(kIdentifier, 0, identifier);
    });
}

bool ReadOwner(const VWDataSerializerSimple& store, uint32_t row, sOwner& owner) {
    return VoidStores::ReadOwnerTexts(store, row, 1, owner.identifier, owner.name, owner.company);
}

void WriteOwner(VWDataSerializerSimple& store, uint32_t row, const sOwner& owner) {
    VoidStores::WriteOwnerTexts(store, row, 1, owner.identifier, owner.name, owner.company);
}

// Every length within its row of the void settings' limits, the rows in the order of the stored values: one
// outside them, stored by a foreign drawing or a script, is taken as the nearest limit and reported. True
// when one was.
bool TakeWithinLimits(sVoidSettings& settings) {
    const std::span<const VWFC::PluginSupport::ParameterLimit> rows =
        VWFC::PluginSupport::LimitsOfRecord(kVoidSettingsRecord);
    size_t row = 0;
    bool taken = false;
    const auto take = [&](double& value) {
        const VWFC::PluginSupport::ParameterLimit& limit = rows[row];
        // Read as a number already: the text found is the number in short form, named only when told.
        taken = (!VWFC::PluginSupport::IsWithin(value, limit) &&
                 VWFC::PluginSupport::TakeWithinLimit(
                     VWFC::PluginSupport::ReportedFieldName(kVoidSettingsRecord, limit.name, limit),
                     VWFC::PluginSupport::ShortNumberText(value), value, limit, limit.least)) ||
                taken;
    };
    for (const auto clearances : kClearances) {
        for (double& clearance : settings.*clearances)
            take(clearance);
        ++row;
    }
    for (const auto limit : kLimits) {
        take(settings.*limit);
        ++row;
    }
    return taken;
}

} // namespace

MCObjectHandle CVoidSettings::GetCreateRF_VoidSettings() {
    return RecordFormats::GetCreateHidden(kVoidSettingsRecord);
}

sVoidSettings CVoidSettings::Get(MCObjectHandle object) {
    sVoidSettings settings;
    settings.loaded = true;
    const MCObjectHandle holder = object ? object : GetCreateRF_VoidSettings();
    if (holder) {
        VWDataSerializerSimple store(holder, kSettingsTag);
        store.Load();
        ForEachValue(settings, ValueReader{store});
        store.GetValueOutTXString(kIdentifier, 0, settings.identifier);
    }
    const bool taken = TakeWithinLimits(settings);
    if (!settings.identifier.IsEmpty()) {
        if (taken && holder)
            Store(holder, settings, settings.identifier);
        return settings;
    }
    settings.identifier = VWFC::Tools::UUID().ToString(true);
    if (holder)
        Store(holder, settings, settings.identifier);
    return settings;
}

void CVoidSettings::Set(const sVoidSettings& settings, MCObjectHandle object) {
    const MCObjectHandle holder = object ? object : GetCreateRF_VoidSettings();
    if (!holder)
        return;
    TXString identifier = settings.identifier;
    if (identifier.IsEmpty()) {
        VWDataSerializerSimple stored(holder, kSettingsTag);
        stored.Load();
        stored.GetValueOutTXString(kIdentifier, 0, identifier);
    }
    Store(holder, settings, identifier);
}

std::vector<sOwner> CVoidSettings::GetOwners() {
    const MCObjectHandle record = GetCreateRF_VoidSettings();
    if (!record)
        return {};
    return VoidStores::ReadRows<sOwner>(record, kOwnersTag, ReadOwner);
}

void CVoidSettings::SetOwners(const std::vector<sOwner>& owners) {
    if (const MCObjectHandle record = GetCreateRF_VoidSettings())
        VoidStores::RewriteRows(record, kOwnersTag, owners, WriteOwner);
}

} // namespace VWFC::Definitions

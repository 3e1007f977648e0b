// The settings formats of the family types: each discipline's fields in position order, and their
// creation, reading, writing and deletion.

#include "definitions/FamilyTypes.h"
#include "frame/RecordFieldLimits.h"
#include "frame/UndoSupport.h"
#include "host/VWRecordFormatObj.h"
#include "services/UtilityRecords.h"
#include "services/VariantVisitor.h"

#include <span>
#include <variant>

using VWFC::VWObjects::VWRecordFormatObj;

namespace VWFC::Definitions {

namespace {

// The name of the type's settings format; empty for a discipline without family-type settings.
TXString FamilyTypeFormatName(MEP::eDiscipline discipline, int id) {
    // Each family type has a format of its own, and its id is kept in the name: piping type 3 uses
    // "FTSettings_Piping_3". Reading and creating both build the name here, so they look for the
    // same format.
    switch (discipline) {
    case MEP::kPiping:
        return "FTSettings_Piping_" + TXString::ToStringInt(id);
    case MEP::kDucting:
        return "FTSettings_Ducting_" + TXString::ToStringInt(id);
    case MEP::kElectrical:
        return "FTSettings_Electrical_" + TXString::ToStringInt(id);
    default:
        return {};
    }
}

// A field of a settings format and the member of the settings record that it holds.
template <class Settings> struct FamilyTypeField {
    // Used when the field is made and when its limits are looked up; values are read and written
    // by position, not by this name.
    const char* name;
    // The kind of member pointer decides which kind of field is made, read and written. The
    // circuit type has its own alternative because its number must be cast when read. A member of
    // a further type needs an alternative here and a branch in AddFields, ReadFields and
    // WriteFields.
    std::variant<int32_t Settings::*, double Settings::*, bool Settings::*, TXString Settings::*,
                 MEP::Electrical::eCircuitType Settings::*>
        member;
};

// Declared without a body, so using a settings type that has no specialization fails to compile.
template <class Settings> struct FamilyTypeLayout;

template <> struct FamilyTypeLayout<sFTSettings_Piping> {
    static constexpr MEP::eDiscipline kDiscipline = MEP::kPiping;
    static constexpr const char* kLimitsRecord = "FTSettings_Piping";
    static std::span<const FamilyTypeField<sFTSettings_Piping>> Fields() {
        using S = sFTSettings_Piping;
        // The order is that of the positions in the record, so a new field belongs at the end;
        // elsewhere it would shift the positions in formats that drawings already hold. The array
        // is static because the returned span only points to it.
        static const FamilyTypeField<S> fields[] = {{"FluidIndex", &S::fluidIndex},
                                                    {"FluidDataIndex", &S::fluidDataIndex},
                                                    {"DegreeOfFilling", &S::degreeOfFilling}};
        return fields;
    }
};

template <> struct FamilyTypeLayout<sFTSettings_Ducting> {
    static constexpr MEP::eDiscipline kDiscipline = MEP::kDucting;
    static constexpr const char* kLimitsRecord = "FTSettings_Ducting";
    // With no fields the loops below do nothing, so reading a ducting type only sets its id.
    static std::span<const FamilyTypeField<sFTSettings_Ducting>> Fields() { return {}; }
};

template <> struct FamilyTypeLayout<sFTSettings_Electrical> {
    static constexpr MEP::eDiscipline kDiscipline = MEP::kElectrical;
    static constexpr const char* kLimitsRecord = "FTSettings_Electrical";
    static std::span<const FamilyTypeField<sFTSettings_Electrical>> Fields() {
        using S = sFTSettings_Electrical;
        // These are positions 0 to 8. From a format that holds only the first six fields,
        // ReadFields takes those up to the tag alignment and stops at index 6, leaving the last
        // three members as the caller passed them.
        static const FamilyTypeField<S> fields[] = {
            {"CircuitType", &S::circuitType},
            {"CircuitPrefix", &S::circuitPrefix},
            {"CircuitSeparator", &S::circuitSeparator},
            {"MaxComponents", &S::maxComponents},
            {"CreateCircuits", &S::createCircuits},
            {"TagAlignment", &S::tagAlignment},
            {"MaxCircuitsPerCircuitBreaker", &S::maxCircuitsPerCircuitBreaker},
            {"MinCircuitBreakerSize", &S::minCircuitBreakerSize},
            {"CircuitBreakerSpareFactor", &S::circuitBreakerSpareFactor},
        };
        return fields;
    }
};

// The fields with the values of a new record.
template <class Settings> void AddFields(VWRecordFormatObj& format) {
    // The initial values in the settings struct are the defaults of the new fields, so changing
    // one there changes the formats made from then on, not the existing ones.
    const Settings defaults;
    for (const auto& field : FamilyTypeLayout<Settings>::Fields())
        std::visit(Overloaded{
                       [&](int32_t Settings::*m) { format.AddParamLong(field.name, defaults.*m, true); },
                       [&](double Settings::*m) { format.AddParamReal(field.name, defaults.*m, true); },
                       [&](bool Settings::*m) { format.AddParamBool(field.name, defaults.*m, true); },
                       [&](TXString Settings::*m) { format.AddParamString(field.name, defaults.*m, true); },
                       [&](MEP::Electrical::eCircuitType Settings::*m) {
                           format.AddParamLong(field.name, defaults.*m, true);
                       },
                   },
                   field.member);
}

// The members the fields hold take the values of a new record.
template <class Settings> void TakeDefaults(Settings& settings) {
    // Copies member by member, because the id is not in the field table and must not be reset
    // here; Read sets it afterwards.
    const Settings defaults;
    for (const auto& field : FamilyTypeLayout<Settings>::Fields())
        std::visit([&](auto Settings::*member) { settings.*member = defaults.*member; }, field.member);
}

// Every number of the format within its field's row of the family types' limits: one outside them, written
// by a foreign drawing or a script, is written back as the nearest limit, and a text that is no number as a
// new record's value, each reported once, inside the undo event open.
template <class Settings> void TakeWithinLimits(VWRecordFormatObj& format) {
    const Settings defaults;
    CUndoSupport undo;
    // Keeps the undo record to one per format, however many fields are corrected. If recording
    // fails, the next corrected field tries again.
    bool recorded = false;
    int16_t index = 0;
    for (const auto& field : FamilyTypeLayout<Settings>::Fields()) {
        // The format may have fewer fields than the table; the rest have no position to correct.
        if (index >= format.GetParamCount())
            return;
        // The replacement for a text that is no number comes from the defaults. Only a double
        // member clears the flag for whole numbers; bool and text members fall to the generic
        // branch and change neither variable.
        double instead = 0;
        bool whole = true;
        std::visit(Overloaded{[&](double Settings::*m) { instead = defaults.*m, whole = false; },
                              [&](int32_t Settings::*m) { instead = defaults.*m; },
                              [&](MEP::Electrical::eCircuitType Settings::*m) { instead = defaults.*m; },
                              [](auto) {}},
                   field.member);
        // Looked up under the general name of the discipline's settings, without the id, so the
        // types of one discipline share the same limits. A field without a limit is left alone.
        const VWFC::PluginSupport::ParameterLimit* limit =
            VWFC::PluginSupport::RecordFieldLimit(FamilyTypeLayout<Settings>::kLimitsRecord, field.name);
        double value = 0;
        // The text of the field is passed, not its converted number, so that a text that is no
        // number can be told from a real 0. On success, value holds what has to be written back.
        if (limit &&
            VWFC::PluginSupport::TakeFieldWithinLimit(format.GetFormatName(), field.name, *limit,
                                                      format.GetParamString(index), value, instead)) {
            // Must come before the field is set, or the undo record would miss the old value. Once
            // recorded is true, the call is skipped.
            recorded = recorded || undo.AddBothSwapObject(format);
            if (whole)
                format.SetParamLong(index, int32_t(value));
            else
                format.SetParamReal(index, value);
        }
        // Advances for fields without a limit too, since the index must stay in step with the
        // table.
        ++index;
    }
}

// Reads by position; a position the format lacks leaves the member as it is.
template <class Settings> void ReadFields(const VWRecordFormatObj& format, Settings& settings) {
    int16_t index = 0;
    for (const auto& field : FamilyTypeLayout<Settings>::Fields()) {
        if (index >= format.GetParamCount())
            return;
        std::visit(Overloaded{
                       [&](int32_t Settings::*m) { settings.*m = format.GetParamLong(index); },
                       [&](double Settings::*m) { settings.*m = format.GetParamReal(index); },
                       [&](bool Settings::*m) { settings.*m = format.GetParamBool(index); },
                       [&](TXString Settings::*m) { settings.*m = format.GetParamString(index); },
                       [&](MEP::Electrical::eCircuitType Settings::*m) {
                           // The cast checks nothing by itself; where the field has a limit,
                           // TakeWithinLimits has applied it before Read gets here.
                           settings.*m = MEP::Electrical::eCircuitType(format.GetParamLong(index));
                       },
                   },
                   field.member);
        ++index;
    }
}

// The id is not among the fields and is not written; it lives only in the name of the format.
template <class Settings> void WriteFields(VWRecordFormatObj& format, const Settings& settings) {
    int16_t index = 0;
    for (const auto& field : FamilyTypeLayout<Settings>::Fields()) {
        std::visit(
            Overloaded{
                [&](int32_t Settings::*m) { format.SetParamLong(index, settings.*m); },
                [&](double Settings::*m) { format.SetParamReal(index, settings.*m); },
                [&](bool Settings::*m) { format.SetParamBool(index, settings.*m); },
                [&](TXString Settings::*m) { format.SetParamString(index, settings.*m); },
                [&](MEP::Electrical::eCircuitType Settings::*m) { format.SetParamLong(index, settings.*m); },
            },
            field.member);
        ++index;
    }
}

// Makes the format when the drawing has none, so it serves Write and Delete, while Read searches
// for itself.
template <class Settings> VWRecordFormatObj SettingsFormat(int id) {
    return VWRecordFormatObj(FamilyTypes::GetCreateRF_Settings(FamilyTypeLayout<Settings>::kDiscipline, id));
}

// A read makes nothing: a type without its settings format reads what a new format would hold, and the format
// is made by the first write, inside the undo event of the action that writes.
template <class Settings> void Read(int id, Settings& settings) {
    // The id -1 stands for no stored type: the settings stay as the caller passed them, and no
    // format is looked for.
    if (id == -1)
        return;
    // Only searches, so opening a type that was never saved leaves the drawing without a new
    // format.
    const MCObjectHandle existing =
        Utility::ExistingFormat(FamilyTypeFormatName(FamilyTypeLayout<Settings>::kDiscipline, id));
    if (!existing) {
        TakeDefaults(settings);
        // TakeDefaults leaves the id alone, so it is set here, as it is after a normal read.
        settings.id = id;
        return;
    }
    VWRecordFormatObj format(existing);
    if (!format.GetThisObject())
        return;
    // Corrects the format before the members are filled, so the caller gets the values that the
    // drawing now holds. A read can therefore change an existing format, though it makes none.
    TakeWithinLimits<Settings>(format);
    ReadFields(format, settings);
    settings.id = id;
}

template <class Settings> void Write(const Settings& settings) {
    if (settings.id == -1)
        return;
    // The first write of a type makes its format here, complete with default fields, so that
    // WriteFields finds its positions.
    VWRecordFormatObj format = SettingsFormat<Settings>(settings.id);
    if (!format.GetThisObject())
        return;
    CUndoSupport undo;
    // Recorded ahead of WriteFields, so that the undo record can hold the state before the change
    // as well as the one after it.
    undo.AddBothSwapObject(format);
    WriteFields(format, settings);
}

template <class Settings> void Delete(const Settings& settings) {
    if (settings.id == -1)
        return;
    VWRecordFormatObj format = SettingsFormat<Settings>(settings.id);
    if (!format.GetThisObject())
        return;
    CUndoSupport undo;
    // The state has to be recorded while the format still exists; after the deletion there would
    // be nothing left to bring back.
    undo.AddBeforeSwapObject(format);
    format.DeleteObject();
}

// Ducting has no branch because its field list is empty. If it gains fields, it needs one here, or
// its new formats would be made without them.
void AddDefaultFields(MCObjectHandle handle, MEP::eDiscipline discipline) {
    VWRecordFormatObj format(handle);
    if (discipline == MEP::kPiping)
        AddFields<sFTSettings_Piping>(format);
    else if (discipline == MEP::kElectrical)
        AddFields<sFTSettings_Electrical>(format);
}

} // namespace

MCObjectHandle FamilyTypes::GetCreateRF_Settings(const MEP::eDiscipline& discipline, const int& id) {
    const TXString name = FamilyTypeFormatName(discipline, id);
    // An empty name means an unsupported discipline; returning here keeps a format without a name
    // from being requested.
    if (name.IsEmpty())
        return nullptr;
    bool created = false;
    MCObjectHandle format = Utility::GetFormat(created, name, false);
    // Only a new format gets the default fields; an existing one is returned as it is, with its
    // values and its number of fields unchanged.
    if (created) {
        CUndoSupport undo;
        AddDefaultFields(format, discipline);
        // Recorded after the fields were added, so that the undo record holds the finished format
        // and not an empty one.
        undo.AddAfterSwapObject(format);
    }
    return format;
}

// The type of the settings argument selects the overload and, through the template, the field
// table and the format name. The members are filled in place, and the id comes from the first
// argument.
void FamilyTypes::GetSettings(int id, sFTSettings_Piping& settings) {
    Read(id, settings);
}

void FamilyTypes::GetSettings(int id, sFTSettings_Ducting& settings) {
    Read(id, settings);
}

void FamilyTypes::GetSettings(int id, sFTSettings_Electrical& settings) {
    Read(id, settings);
}

// Here the id is taken from the settings themselves, so it must be set before the call; with -1
// nothing is written.
void FamilyTypes::Edit(sFTSettings_Piping& settings) {
    Write(settings);
}

void FamilyTypes::Edit(sFTSettings_Ducting& settings) {
    Write(settings);
}

void FamilyTypes::Edit(sFTSettings_Electrical& settings) {
    Write(settings);
}

// Deletes the format in the drawing only; the settings object of the caller keeps its values and
// its id.
void FamilyTypes::Remove(sFTSettings_Piping& settings) {
    Delete(settings);
}

void FamilyTypes::Remove(sFTSettings_Ducting& settings) {
    Delete(settings);
}

void FamilyTypes::Remove(sFTSettings_Electrical& settings) {
    Delete(settings);
}

} // namespace VWFC::Definitions

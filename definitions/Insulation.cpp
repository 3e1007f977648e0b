/*
 * Lists, adds, edits and blanks insulation materials, each stored as a pair of neighbouring fields
 * in the discipline's record format. Reads look for an existing format, while the writing methods
 * create it when it is missing. A material's thickness ranges are stored apart from its fields,
 * through InsulationRange, so each write handles the fields first and the ranges second. The
 * ranges refer to the material by id, which therefore has to be settled before they are stored.
 */
#include "definitions/Insulation.h"

#include "definitions/DefinitionFields.h"
#include "frame/UndoSupport.h"
#include "host/VWRecordFormatObj.h"
#include "services/UtilityRecords.h"

using VWFC::VWObjects::VWRecordFormatObj;

namespace VWFC::Definitions {

namespace {

// Get steps by this number and Add passes it to AppendGroup, so it has to equal the number of
// fields that Add's callback creates.
constexpr int16_t kInsulationGroupSize = 2; // name, class

} // namespace

TXString Insulation::StoreName(const MEP::eDiscipline& discipline) {
    switch (discipline) {
    case MEP::kPiping:
        return "Piping_Insulation";
    case MEP::kDucting:
        return "Ducting_Insulation";
    default:
        return {};
    }
}

MCObjectHandle Insulation::GetCreateRF_Insulation(const MEP::eDiscipline& discipline) {
    return Utility::GetFormat(StoreName(discipline), false);
}

std::vector<sInsulation> Insulation::Get(const MEP::eDiscipline& discipline) {
    // Reading makes no store (showing a pane must not change the drawing): a document without one lists none.
    // A class outside its limits is the one change a read makes: it is written back within them.
    VWRecordFormatObj format(Utility::ExistingFormat(StoreName(discipline)));
    std::vector<sInsulation> listed;
    // Groups lie back to back: names at 0, 2, 4 and classes at 1, 3, 5, so k is always a name
    // field and its field name is the id.
    for (int16_t k = 0; k < format.GetParamCount(); k += kInsulationGroupSize) {
        const sInsulation insulation{
            format.GetParamName(k).atoi(), format.GetParamString(k),
            DefinitionFields::LongWithinLimitAt(format, int16_t(k + 1), -1, "_CLASS")};
        // Skips the blank pairs that Remove leaves behind.
        if (DefinitionFields::IsListed(insulation.id, insulation.name))
            listed.push_back(insulation);
    }
    DefinitionFields::SortByName(listed);
    return listed;
}

sInsulation Insulation::Get(const MEP::eDiscipline& discipline, unsigned long id) {
    for (const sInsulation& insulation : Get(discipline))
        if (static_cast<unsigned long>(insulation.id) == id)
            return insulation;
    return {};
}

void Insulation::Add(const MEP::eDiscipline& discipline, sInsulation& insulation, TInsulationRanges& ranges) {
    VWRecordFormatObj format(GetCreateRF_Insulation(discipline));
    const int32_t id = DefinitionFields::AppendGroup(
        format, kInsulationGroupSize, [&](VWRecordFormatObj& f, const TXString& name) {
            // The name field comes first and bears the bare id; Edit and Remove look up that field
            // and reach the class as the one after it.
            f.AddParamString(name, insulation.name, true);
            f.AddParamLong(name + "_CLASS", insulation.classIndex, true);
        });
    // Without a new group the ranges are not stored either, and the caller's record keeps its id.
    if (id == -1)
        return;
    insulation.id = id;
    // The ranges need the new id before the next call, which reads the material from the first of
    // them.
    InsulationRange::SetMaterial(ranges, id);
    InsulationRange::ModifyRanges(discipline, ranges, false);
}

void Insulation::Edit(const MEP::eDiscipline& discipline, sInsulation& insulation,
                      TInsulationRanges& ranges) {
    VWRecordFormatObj format(GetCreateRF_Insulation(discipline));
    if (!format.GetThisObject())
        return;
    // An id without fields ends the edit here, before its ranges are touched.
    const int16_t at = format.GetParamIndex(TXString::ToStringInt(insulation.id));
    if (at < 0)
        return;
    CUndoSupport undo;
    // The state before has to be recorded ahead of the first field write and the state after once
    // both are written, so that undo covers the pair.
    undo.AddBeforeSwapObject(format);
    format.SetParamString(at, insulation.name);
    format.SetParamLong(int16_t(at + 1), insulation.classIndex);
    undo.AddAfterSwapObject(format);
    // The editor hands over the whole list: an empty one means every range was removed.
    InsulationRange::SetMaterial(ranges, insulation.id);
    InsulationRange::ReplaceRanges(discipline, insulation.id, ranges, false);
}

void Insulation::Remove(const MEP::eDiscipline& discipline, sInsulation& insulation) {
    VWRecordFormatObj format(GetCreateRF_Insulation(discipline));
    if (!format.GetThisObject())
        return;
    if (const int16_t at = format.GetParamIndex(TXString::ToStringInt(insulation.id)); at >= 0) {
        CUndoSupport undo;
        undo.AddBeforeSwapObject(format);
        // The fields are blanked, not deleted: later groups keep their positions and the id stays
        // taken.
        format.SetParamString(at, TXString());
        format.SetParamLong(int16_t(at + 1), -1);
        undo.AddAfterSwapObject(format);
    }
    // Stands outside the condition, so ranges left under an id that has no fields are removed as
    // well.
    InsulationRange::RemoveStoredMaterial(discipline, insulation.id, false);
}

} // namespace VWFC::Definitions

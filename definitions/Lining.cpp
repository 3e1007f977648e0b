/*
 * Keeps each lining as three consecutive fields in a record format of its discipline, and reads,
 * appends, changes and deletes these groups. The first field's name is the lining's id, so a group
 * is found by that name and its other fields by their offset from it. Reading leaves a missing
 * format missing, while the writing methods ask for it to be created. Each write handles the
 * fields first and then passes the thickness ranges on to InsulationRange under the same id.
 */
#include "definitions/Lining.h"

#include "definitions/DefinitionFields.h"
#include "frame/UndoSupport.h"
#include "host/VWRecordFormatObj.h"
#include "services/UtilityRecords.h"

using VWFC::VWObjects::VWRecordFormatObj;

namespace VWFC::Definitions {

namespace {

// The offsets 0, 1 and 2 used below follow this order, and reading steps by this size, so a field
// added to the group changes every method that touches the fields.
constexpr int16_t kLiningGroupSize = 3; // name, class, roughness

} // namespace

TXString Lining::StoreName(const MEP::eDiscipline& discipline) {
    switch (discipline) {
    case MEP::kPiping:
        return "Piping_Lining";
    case MEP::kDucting:
        return "Ducting_Lining";
    default:
        return {};
    }
}

MCObjectHandle Lining::GetCreateRF_Lining(const MEP::eDiscipline& discipline) {
    return Utility::GetFormat(StoreName(discipline), false);
}

std::vector<sLining> Lining::GetLinings(const MEP::eDiscipline& discipline) {
    // Reading makes no store (showing a pane must not change the drawing): a document without one lists none.
    // A roughness or class outside its limits is the one change a read makes: it is written back within them.
    VWRecordFormatObj format(Utility::ExistingFormat(StoreName(discipline)));
    std::vector<sLining> listed;
    for (int16_t k = 0; k < format.GetParamCount(); k += kLiningGroupSize) {
        const sLining lining{format.GetParamName(k).atoi(), format.GetParamString(k),
                             DefinitionFields::LongWithinLimitAt(format, int16_t(k + 1), -1, "_CLASS"),
                             DefinitionFields::RealWithinLimitAt(format, int16_t(k + 2), 0.0, "_ROUGHNESS")};
        if (DefinitionFields::IsListed(lining.id, lining.name))
            listed.push_back(lining);
    }
    DefinitionFields::SortByName(listed);
    return listed;
}

// Searches the list of GetLinings, so a lookup can also write back a class or roughness outside
// its limits.
sLining Lining::GetLining(const MEP::eDiscipline& discipline, unsigned long id) {
    for (const sLining& lining : GetLinings(discipline))
        if (static_cast<unsigned long>(lining.id) == id)
            return lining;
    return {};
}

void Lining::Add(const MEP::eDiscipline& discipline, sLining& lining, TInsulationRanges& ranges) {
    VWRecordFormatObj format(GetCreateRF_Lining(discipline));
    // The three fields must be added in group order. For id 4 they are "4", "4_CLASS" and
    // "4_ROUGHNESS".
    const int32_t id = DefinitionFields::AppendGroup(
        format, kLiningGroupSize, [&](VWRecordFormatObj& f, const TXString& name) {
            f.AddParamString(name, lining.name, true);
            f.AddParamLong(name + "_CLASS", lining.classIndex, true);
            f.AddParamReal(name + "_ROUGHNESS", lining.roughness, true);
        });
    if (id == -1)
        return;
    lining.id = id;
    // Must precede ModifyRanges, which takes the material to replace from the first range. A
    // lining added without ranges leaves the stored ones as they are.
    InsulationRange::SetMaterial(ranges, id);
    InsulationRange::ModifyRanges(discipline, ranges, true);
}

void Lining::Edit(const MEP::eDiscipline& discipline, sLining& lining, TInsulationRanges& ranges) {
    VWRecordFormatObj format(GetCreateRF_Lining(discipline));
    if (!format.GetThisObject())
        return;
    // An id without fields ends here, before the stored ranges are touched.
    const int16_t at = format.GetParamIndex(TXString::ToStringInt(lining.id));
    if (at < 0)
        return;
    CUndoSupport undo;
    // The field writes must stay between this call and AddAfterSwapObject, so that undo has the
    // format as it was before and after them.
    undo.AddBeforeSwapObject(format);
    format.SetParamString(at, lining.name);
    format.SetParamLong(int16_t(at + 1), lining.classIndex);
    format.SetParamReal(int16_t(at + 2), lining.roughness);
    undo.AddAfterSwapObject(format);
    // The editor hands over the whole list: an empty one means every range was removed.
    InsulationRange::SetMaterial(ranges, lining.id);
    InsulationRange::ReplaceRanges(discipline, lining.id, ranges, true);
}

void Lining::Remove(const MEP::eDiscipline& discipline, sLining& lining) {
    VWRecordFormatObj format(GetCreateRF_Lining(discipline));
    if (!format.GetThisObject())
        return;
    if (const int16_t at = format.GetParamIndex(TXString::ToStringInt(lining.id)); at >= 0) {
        CUndoSupport undo;
        undo.AddBeforeSwapObject(format);
        // Runs from the last field to the first, because a deletion moves the later fields down:
        // with the group at 6 it deletes 8, 7, 6. The signed counter lets the loop end for a group
        // at 0.
        for (int16_t field = int16_t(at + kLiningGroupSize - 1); field >= at; --field)
            format.DeleteParam(field);
        undo.AddAfterSwapObject(format);
    }
    // Runs even when the id has no fields. Ranges left behind would attach to a later lining that
    // gets the same id.
    InsulationRange::RemoveStoredMaterial(discipline, lining.id, true);
}

} // namespace VWFC::Definitions

/*
 * Sets up the record formats, collects the title blocks on sheet layers with their records, and
 * searches and compacts the slot lists. LoadRecordFormats belongs before LoadDrawingBorders, which
 * can attach a missing record only when its format exists. Revisions and issues share the same
 * templates, which receive the matching read and write functions as arguments. The lists are meant
 * to be filled without gaps from slot 1, and the gap functions restore that after removals.
 */
#include "organisation/DrawingBorderRecords.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWLayerObj.h"
#include "services/SearchObjects.h"
#include "services/UtilityLayers.h"

#include <algorithm>
#include <array>

namespace Zeruzid {

namespace {

using namespace DrawingBorderNames;
using VWFC::VWObjects::VWLayerObj;
using VWFC::VWObjects::VWRecordFormatObj;
using VWFC::VWObjects::VWRecordObj;

// The host's traversal of every object of the document.
constexpr int16_t kAllObjects = 6;

// A list format: its name and the prefixes of a slot's fields in the order the format lists them.
struct ListFormat {
    const char* name;
    std::array<const char*, 4> prefixes;
};

// The prefixes must match the column prefixes used for reading and writing entries, or the texts
// would be passed over. Their order only decides how a newly created format lists its fields.
constexpr ListFormat kGlobalRevisions{kGlobalRevisionData, {"Description-", "Date-", "Approved-", "Zone-"}};
constexpr ListFormat kGlobalIssues{kGlobalIssueData, {"Note-", "Number-", "Date-", "Approved-"}};
constexpr ListFormat kRevisions{kRevisionData, {"Description-", "Date-", "Approved-", "Zone-"}};
constexpr ListFormat kIssues{kIssueData, {"Note-", "Date-", "Approved-", "Number-"}};

// The object that bears the format's name, whatever its kind; null when none does.
MCObjectHandle Named(const char* name) {
    return gSDK->GetNamedObject(name);
}

MCObjectHandle CreateListFormat(const ListFormat& list) {
    VWRecordFormatObj format(list.name, VWRecordFormatObj::kPlainFormat);
    // Fields are added slot by slot: "Description-1", "Date-1", "Approved-1", "Zone-1", then
    // "Description-2" and so on, 50 times 4 in all.
    for (int32_t slot = 1; slot <= kDrawingBorderSlots; ++slot)
        for (const char* prefix : list.prefixes)
            format.AddParamString(prefix + TXString::ToStringInt(slot), "", true);
    format.SetFormatVisibility(false);
    return format.GetThisObject();
}

// The list format of that name, created hidden when nothing bears the name.
MCObjectHandle FindOrCreateListFormat(const ListFormat& list) {
    // A found object is returned as it is; fields that an existing format lacks are not added.
    if (MCObjectHandle found = Named(list.name))
        return found;
    return CreateListFormat(list);
}

// The default values given here are the initial settings themselves, because the settings are kept
// in the format's defaults and not in an attached record.
MCObjectHandle CreateSettingsFormat() {
    VWRecordFormatObj format(kManagerSettings, VWRecordFormatObj::kPlainFormat);
    format.AddParamBool(kUseRevDefaultModus, true, true);
    format.AddParamBool(kUseIssDefaultModus, true, true);
    format.AddParamBool(kIncrementNumOnAdd, true, true);
    format.AddParamString(kDateNotation, kDefaultDateNotation, true);
    format.AddParamString(kTBRecordName, "", true);
    format.AddParamString(kTBRFN_LastRevision, "", true);
    format.AddParamString(kTBRFN_Date, "", true);
    return format.GetThisObject();
}

MCObjectHandle FindOrCreateSettingsFormat() {
    const MCObjectHandle found = Named(kManagerSettings);
    if (!found)
        return CreateSettingsFormat();
    // Hidden only when it is a format: another object of that name keeps its own variables.
    VWRecordFormatObj(found).SetFormatVisibility(false);
    return found;
}

bool OnSheetLayer(MCObjectHandle object) {
    return VWLayerObj(Utility::GetHoldingLayer(object)).GetLayerType() == eLayerType_Sheet;
}

// The last of the object's records of the format, in the order the object carries them; a record of the
// format attached when it has none (null when the format does not exist).
MCObjectHandle LastRecordOrNew(MCObjectHandle object, const char* formatName) {
    // The loop runs to the end so that a later match replaces an earlier one: with matching
    // records at index 0 and 2, the one at index 2 is returned.
    MCObjectHandle last = nullptr;
    const int16_t count = gSDK->GetNumRecords(object);
    for (int16_t index = 0; index < count; ++index) {
        const MCObjectHandle record = gSDK->GetRecord(object, index);
        if (VWRecordFormatObj::IsRecordFormatObject(gSDK->GetRecordFormat(record), formatName))
            last = record;
    }
    if (last)
        return last;
    const MCObjectHandle format = Named(formatName);
    // The kind is checked because the name may belong to an object that can't be attached as a
    // record.
    return VWRecordFormatObj::IsRecordFormatObject(format) ? gSDK->AttachRecord(object, format) : nullptr;
}

// A partly filled entry counts as free, so writing to the slot found replaces its texts. A handle
// that is neither record nor format gives slot 1, so a result alone doesn't prove that the slot
// can be written.
template <typename Read> std::optional<int32_t> FirstFreeSlot(MCObjectHandle recordOrFormat, Read read) {
    for (int32_t slot = 1; slot <= kDrawingBorderSlots; ++slot)
        if (!read(recordOrFormat, slot).IsFilled())
            return slot;
    return std::nullopt;
}

// One pass moves the entries after the removed slot down by one, up to the first slot that was not filled.
template <typename Entry, typename Read, typename Write>
void CloseGaps(MCObjectHandle recordOrFormat, std::vector<int32_t> removedSlots, Read read, Write write) {
    // Works on its own copy of the list. Sorting must come before std::unique, which drops only
    // neighbouring duplicates; a slot left in twice would shift the entries twice.
    std::erase_if(removedSlots, [](int32_t slot) { return slot < 1 || slot > kDrawingBorderSlots; });
    std::sort(removedSlots.begin(), removedSlots.end());
    removedSlots.erase(std::unique(removedSlots.begin(), removedSlots.end()), removedSlots.end());
    // Going from the largest slot down keeps the smaller numbers valid. With A to E in slots 1 to
    // 5 and 2 and 4 cleared, the pass for 4 moves E to 4, then the pass for 2 moves C to 2 and E
    // to 3, leaving A, C, E. In rising order the first pass would stop at the empty slot 4 and
    // leave a gap.
    for (auto removed = removedSlots.rbegin(); removed != removedSlots.rend(); ++removed) {
        // For slot 50 the loop doesn't run at all, so the caller's clearing is what empties it.
        for (int32_t slot = *removed + 1; slot <= kDrawingBorderSlots; ++slot) {
            Entry entry = read(recordOrFormat, slot);
            // Holds only a number, so writing it blanks every text of the slot. The old entry has
            // been read by then, and the clearing leaves the last slot of the shifted run empty.
            Entry cleared;
            cleared.number = TXString::ToStringInt(slot);
            write(cleared, recordOrFormat);
            if (!entry.IsFilled())
                break;
            entry.number = TXString::ToStringInt(slot - 1);
            write(entry, recordOrFormat);
        }
    }
}

// These four wrappers give each operation a single signature; the overloaded names themselves
// couldn't be deduced as template arguments.
Revision ReadRevisionSlot(MCObjectHandle recordOrFormat, int32_t slot) {
    return ReadRevision(recordOrFormat, slot);
}

Issue ReadIssueSlot(MCObjectHandle recordOrFormat, int32_t slot) {
    return ReadIssue(recordOrFormat, slot);
}

bool WriteRevisionSlot(const Revision& revision, MCObjectHandle recordOrFormat) {
    return WriteRevision(revision, recordOrFormat);
}

bool WriteIssueSlot(const Issue& issue, MCObjectHandle recordOrFormat) {
    return WriteIssue(issue, recordOrFormat);
}

} // namespace

DrawingBorderFormats LoadRecordFormats() {
    DrawingBorderFormats formats;
    formats.globalRevisions = FindOrCreateListFormat(kGlobalRevisions);
    formats.globalIssues = FindOrCreateListFormat(kGlobalIssues);
    formats.settings = FindOrCreateSettingsFormat();
    // The results are dropped because the records of these two formats are later found and
    // attached by name, in LastRecordOrNew.
    FindOrCreateListFormat(kRevisions);
    FindOrCreateListFormat(kIssues);
    return formats;
}

std::vector<DrawingBorderStruct> LoadDrawingBorders() {
    std::vector<DrawingBorderStruct> borders;
    SearchObjects search;
    for (MCObjectHandle object : search.Search(kAllObjects, ObjectKinds::Parametric, kTitleBlock)) {
        // The object type is tested again here, before the layer is looked up.
        if (gSDK->GetObjectType(object) != ObjectKinds::Parametric || !OnSheetLayer(object))
            continue;
        const MCObjectHandle revisions = LastRecordOrNew(object, kRevisionData);
        const MCObjectHandle issues = LastRecordOrNew(object, kIssueData);
        // A border is listed even when a record could not be attached, so either record handle may
        // be null.
        borders.push_back({object, revisions, issues});
    }
    return borders;
}

// Stops at the first gap: with slots 1, 2 and 4 filled the answer is slot 2. The number of the
// returned entry tells which slot it came from, and is empty when there was none.
Revision GetLastRevision(MCObjectHandle revisionRecord) {
    Revision last;
    for (int32_t slot = 1; slot <= kDrawingBorderSlots; ++slot) {
        Revision revision = ReadRevision(revisionRecord, slot);
        if (!revision.IsFilled())
            break;
        last = std::move(revision);
    }
    return last;
}

std::optional<int32_t> FirstFreeRevisionSlot(MCObjectHandle recordOrFormat) {
    return FirstFreeSlot(recordOrFormat, ReadRevisionSlot);
}

std::optional<int32_t> FirstFreeIssueSlot(MCObjectHandle recordOrFormat) {
    return FirstFreeSlot(recordOrFormat, ReadIssueSlot);
}

void CloseRevisionGaps(MCObjectHandle recordOrFormat, std::vector<int32_t> removedSlots) {
    CloseGaps<Revision>(recordOrFormat, std::move(removedSlots), ReadRevisionSlot, WriteRevisionSlot);
}

void CloseIssueGaps(MCObjectHandle recordOrFormat, std::vector<int32_t> removedSlots) {
    CloseGaps<Issue>(recordOrFormat, std::move(removedSlots), ReadIssueSlot, WriteIssueSlot);
}

} // namespace Zeruzid

/*
 * Turns the record mapping into host subscriptions once, in Init, and then answers each added
 * object from the result. Init filters the mapping into fMaps, and AddMaps and AddMap replace each
 * object name by the host's type identifier. OnState then compares only identifiers and leaves the
 * attaching to AttachRecord. Until Init has run, fMaps is empty and OnState attaches nothing.
 */
#include "organisation/CRecordUpdateSupport.h"

#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VWObject.h"
#include "host/VWRecordObj.h"
#include "organisation/MappedRecordFormat.h"

#include <algorithm>
#include <optional>

namespace VazavaZerev::Extension {

using VazavaZerev::Objects::EMappedFormat;
using VazavaZerev::Objects::IRecordAttachSupport;
using VazavaZerev::Objects::MappedFormatOf;
using VazavaZerev::Objects::RecordMaps;
using VazavaZerev::Objects::sObjectMap;
using VazavaZerev::Objects::sRecordMap;

namespace {

constexpr const char* kTable = "OrganisationRecords";
// The object name that stands for the host's walls.
constexpr const char* kWallName = "Wall";
// The identifier that marks a name the host does not accept; AddMap turns it into false.
constexpr int16_t kUnknownType = -1;

// The service's mapping, the service released at once; none without the service.
std::optional<RecordMaps> ServiceMapping() {
    const VCOMPtr<IRecordAttachSupport> service = IRecordAttachSupport::Service();
    if (!service)
        return std::nullopt;
    return service->GetMaps();
}

void ShowUnrecognised(const std::vector<TXString>& names) {
    TXString advice = TXResStr(kTable, "Alert_UnrecognisedObjects");
    for (const TXString& name : names)
        advice += "\n- " + name;
    gSDK->AlertInform(TXResStr(kTable, "menu_title"), advice, false);
}

// An empty name would be told as nothing at all: it is named by its place in the mapping.
TXString UnnamedObject(const TXString& recordName, std::size_t position) {
    // For the second object of a record named "Doors", ^1 becomes 2 and ^2 becomes Doors. The
    // position goes in first, so that a record name that itself contains "^1" is left as it is.
    TXString text = TXResStr(kTable, "Alert_UnnamedObject");
    text.Replace("^1", TXString::ToStringInt(int64_t(position)));
    text.Replace("^2", recordName);
    return text;
}

bool MapsType(const sRecordMap& entry, int16_t type) {
    return std::ranges::any_of(entry.objects, [type](const sObjectMap& map) { return map.type == type; });
}

// Attaches a record of the entry's format unless the object has one or the format cannot take part.
void AttachRecord(MCObjectHandle object, const TXString& formatName) {
    // The format is judged again for each object, because it may have changed in the drawing since
    // Init.
    if (MappedFormatOf(formatName) != EMappedFormat::Attachable ||
        VWFC::VWObjects::VWObject(object).FindRecordObject(formatName))
        return;
    VWFC::VWObjects::VWRecordObj(object, formatName, true);
}

} // namespace

CRecordUpdateSupport::CRecordUpdateSupport(CallBackBlock*) {}

void CRecordUpdateSupport::Init(IObjUpdateSupportContext* context) {
    std::optional<RecordMaps> mapping = ServiceMapping();
    if (!mapping)
        return;
    fMaps = std::move(*mapping);
    // Removed before anything is subscribed, so that refused formats cause neither subscriptions
    // nor alerts. Only refused formats go: any other that is not attachable stays in the mapping
    // and is tested again in AttachRecord.
    std::erase_if(
        fMaps, [](const sRecordMap& entry) { return MappedFormatOf(entry.name) == EMappedFormat::Refused; });
    std::vector<TXString> unrecognised;
    for (sRecordMap& entry : fMaps)
        AddMaps(context, entry, unrecognised);
    if (!unrecognised.empty())
        ShowUnrecognised(unrecognised);
}

void CRecordUpdateSupport::AddMaps(IObjUpdateSupportContext* context, sRecordMap& entry,
                                   std::vector<TXString>& unrecognised) {
    // Counts every map, including those dropped, so the number matches the original mapping: in
    // "Wall", "", "Door" the empty name is told as 2.
    std::size_t position = 0;
    std::erase_if(entry.objects, [&](sObjectMap& map) {
        ++position;
        if (AddMap(context, map))
            return false;
        const TXString told = map.name.IsEmpty() ? UnnamedObject(entry.name, position) : map.name;
        if (std::ranges::find(unrecognised, told) == unrecognised.end())
            unrecognised.push_back(told);
        return true;
    });
}

bool CRecordUpdateSupport::AddMap(IObjUpdateSupportContext* context, sObjectMap& map) {
    // Names the host refused are remembered as well, with kUnknownType, so a repeated one fails
    // here without a second question to the host.
    const auto registered = std::ranges::find(fRegistered, map.name, &sObjectMap::name);
    if (registered != fRegistered.end())
        map.type = registered->type;
    else {
        map.type = map.name == kWallName ? context->AcceptObjectTypeStateChanges(ObjectKinds::Wall)
                                         : context->AcceptStateChanges(map.name);
        fRegistered.push_back(map);
    }
    return map.type != kUnknownType;
}

void CRecordUpdateSupport::OnState(IObjUpdateSupportContext* context, const ObjectState& state) {
    if (state.kind != kObjectState_AddedToDrawing || !state.object)
        return;
    const int16_t type = context->GetObjectTypeID(state.object);
    // The loop does not stop at the first match: a type mapped in two entries gets a record of
    // both formats.
    for (const sRecordMap& entry : fMaps)
        if (MapsType(entry, type))
            AttachRecord(state.object, entry.name);
}

} // namespace VazavaZerev::Extension

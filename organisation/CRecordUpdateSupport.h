#pragma once
// Organisation records attached to new objects. When the host initialises the support, it takes a copy of
// the record mapping from the mapping service and keeps it for the whole run, so that a mapping stored later
// reaches new objects only after the next start. It drops the entries whose record format is hidden or
// parametric in the document open then, and subscribes every object type that the other entries name:
// "Wall" the host's walls, any other name a plug-in object type. The names that name no type (empty ones
// too) are dropped and shown to the user together in one alert, an empty one by its place: its position in
// its entry and the entry's record name.
//
// Each object of a subscribed type that is added to the drawing (state 13) then gets, in the mapping's
// order, a record of every format mapped to its type that it lacks, when the format exists in the drawing,
// is visible and not parametric; the record keeps the format's defaults. A name borne by an object that is
// no record format attaches nothing. The records become part of whatever action added the object: the
// support opens no undo event.

#include "host/ObjUpdateSupport.h"
#include "host/VCOMImpl.h"
#include "organisation/IRecordAttachSupport.h"

#include <vector>

namespace VazavaZerev::Extension {

class CRecordUpdateSupport : public VCOMImmediateImpl<IObjUpdateSupport> {
public:
    explicit CRecordUpdateSupport(CallBackBlock* callbackBlock = nullptr);

    // Nothing without the mapping service.
    void Init(IObjUpdateSupportContext* context) override;
    void OnState(IObjUpdateSupportContext* context, const ObjectState& state) override;

private:
    // Subscribes the map's object type and stores the host's identifier in the map; true when the host knows
    // the type. The host is asked once per name: a name met before takes the identifier of its first
    // subscription, so that every entry mapped to a type attaches its record.
    bool AddMap(IObjUpdateSupportContext* context, VazavaZerev::Objects::sObjectMap& map);
    // Subscribes every object map of the entry in order, dropping those whose type the host does not know;
    // their names join `unrecognised`, each name once.
    void AddMaps(IObjUpdateSupportContext* context, VazavaZerev::Objects::sRecordMap& entry,
                 std::vector<TXString>& unrecognised);

    // The mapping in use: each object map carries the host's identifier of its type.
    VazavaZerev::Objects::RecordMaps fMaps;
    // The names subscribed, in order, each with the identifier the host answered.
    std::vector<VazavaZerev::Objects::sObjectMap> fRegistered;
};

} // namespace VazavaZerev::Extension

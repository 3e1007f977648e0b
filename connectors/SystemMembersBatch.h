#pragma once
// A command that adds many connectors to a system, or takes many out, opens a batch around its work: while
// a batch is open, the member list of each system settings record it changes is read once, kept in memory
// and written once when the outermost batch closes, instead of being read and written whole for every
// connector that joins or leaves. A list made afterwards on a kept record (a CMEPSystemConnected read by
// any other code) has the kept list written first and read back, so nothing reads a list older than the
// batch holds; the batch then forgets it and reads it again at the next change. A kept record that is no
// longer in the document when the batch closes is not written. Batches nest; a batch is opened and closed
// inside the command's undo event, whose callers record each settings record before they change it.

#include "connectors/MEPSystemConnected.h"
#include "services/NestedBatch.h"

#include <map>
#include <memory>

namespace VWFC::PluginSupport {

// What the batches keep: the lists by the settings record's reference number.
using KeptMemberLists = std::map<int32_t, std::unique_ptr<CMEPSystemConnected>>;

class SystemMembersBatch : public NestedBatch<SystemMembersBatch, KeptMemberLists> {
public:
    // Adds the member to the settings record's member list (attach) or takes its first listing off: in the
    // kept list while a batch is open, written when it closes; otherwise in the stored list, read and
    // written at once.
    static void Link(MCObjectHandle settings, MCObjectHandle member, bool attach);
    // Writes the kept list of the object with that reference number, if a batch keeps one, and forgets it.
    static void WriteKept(int32_t ownNumber);

private:
    friend NestedBatch;
    static void Finish(KeptMemberLists kept);
};

} // namespace VWFC::PluginSupport

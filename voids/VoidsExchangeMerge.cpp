// Merging a voids exchange file into the document: its owners into the document's, its comments into those of
// the voids it names, and the latest status change they record.

#include "host/ISDK.h"
#include "host/VWParametricObj.h"
#include "voids/VWVoidObj.h"
#include "voids/VoidsExchangeFile.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <utility>

namespace VWFC::Definitions {

using VWFC::VWObjects::sVoidIdentifier;
using VWFC::VWObjects::VWParametricObj;
using VWFC::VWObjects::VWVoidObj;

namespace {

// The traversal that visits every object of the document.
constexpr int16_t kAllObjects = 67;

// Merges the imported owners into the document's; answers the running installation's identifier.
TXString MergeOwners(const std::vector<sOwner>& imported) {
    std::vector<sOwner> owners = CVoidSettings::GetOwners();
    const TXString current = sOwner::GetOwner(owners, "").identifier;
    bool changed = false;
    for (const sOwner& owner : imported) {
        if (owner.identifier == current)
            continue;
        const auto known = std::ranges::find(owners, owner.identifier, &sOwner::identifier);
        if (known == owners.end()) {
            owners.push_back(owner);
            changed = true;
        } else if (known->name != owner.name || known->company != owner.company) {
            known->name = owner.name;
            known->company = owner.company;
            changed = true;
        }
    }
    if (changed)
        CVoidSettings::SetOwners(owners);
    return current;
}

// The document's voids by their pair (document identifier, number); of voids sharing a pair, the first.
class VoidsByPair {
public:
    VoidsByPair() {
        for (MCObjectHandle object : VWVoidObj::GetAll(kAllObjects)) {
            const VWParametricObj opening(object);
            fVoids.emplace(Key{opening.GetParamString("__DocumentIdentifier"), opening.GetParamLong("ID")},
                           object);
        }
    }

    MCObjectHandle Find(const sVoidIdentifier& identifier) const {
        const auto found = fVoids.find({identifier.documentIdentifier, identifier.number});
        return found == fVoids.end() ? nullptr : found->second;
    }

private:
    using Key = std::pair<TXString, int32_t>;
    struct KeyHash {
        size_t operator()(const Key& key) const noexcept {
            return std::hash<TXString>{}(key.first) * 31 + std::hash<int32_t>{}(key.second);
        }
    };
    std::unordered_map<Key, MCObjectHandle, KeyHash> fVoids;
};

bool RecordsStatusChange(const sVoidComment& comment) {
    return comment.statusChanged && comment.status >= MEP::kPending && comment.status <= MEP::kRejected;
}

// Merges the imported comments into the stored ones; true when any changed.
bool MergeComments(std::vector<sVoidComment>& stored, const std::vector<sVoidComment>& imported,
                   const TXString& current) {
    bool changed = false;
    for (const sVoidComment& comment : imported) {
        if (comment.date == sVoidComment::kNoDate)
            continue;
        const auto same = std::ranges::find_if(stored, [&](const sVoidComment& candidate) {
            return candidate.ownerIdentifier == comment.ownerIdentifier && candidate.date == comment.date;
        });
        if (same == stored.end()) {
            stored.push_back(comment);
            changed = true;
        } else if (same->ownerIdentifier != current && same->text != comment.text) {
            same->text = comment.text;
            changed = true;
        }
    }
    return changed;
}

// The latest status change of the comments (in date order) becomes the void's status when it differs.
void ApplyLatestStatusChange(MCObjectHandle object, const std::vector<sVoidComment>& comments) {
    const auto latest = std::ranges::find_if(comments.rbegin(), comments.rend(), RecordsStatusChange);
    if (latest == comments.rend())
        return;
    VWVoidObj opening(object);
    if (opening.GetInfo().status == latest->status)
        return;
    opening.SetStatus(MEP::eStatus(latest->status), false);
    gSDK->ResetObject(object);
}

void MergeVoid(MCObjectHandle object, const sExchangedVoid& imported, const TXString& current) {
    std::vector<sVoidComment> comments = CVoidSettings::GetComments(object);
    const bool changed = MergeComments(comments, imported.comments, current);
    std::ranges::stable_sort(comments, {}, &sVoidComment::date);
    ApplyLatestStatusChange(object, comments);
    if (changed)
        CVoidSettings::SetComments(object, comments);
}

} // namespace

void CVoidsExchangeFile::Merge(const sVoidsExchange& exchange) {
    const TXString current = MergeOwners(exchange.owners);
    const VoidsByPair voids;
    for (const sExchangedVoid& imported : exchange.voids) {
        if (imported.identifiers.empty())
            continue;
        if (const MCObjectHandle object = voids.Find(imported.identifiers.front()))
            MergeVoid(object, imported, current);
    }
}

} // namespace VWFC::Definitions

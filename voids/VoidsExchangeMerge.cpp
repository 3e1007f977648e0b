// Merging a voids exchange file into the document: its owners into the document's, its comments into those of
// the voids it names, and the latest status change they record.

#include "host/ISDK.h"
#include "host/VWParametricObj.h"
#include "voids/VWVoidObj.h"
#include "voids/VoidsExchangeFile.h"
#include "voids/VoidsExchangeRefusals.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <utility>

namespace VWFC::Definitions {

using VWFC::VWObjects::sVoidIdentifier;
using VWFC::VWObjects::VWParametricObj;
using VWFC::VWObjects::VWVoidObj;
namespace Refusals = VoidsExchangeRefusals;

namespace {

// The traversal that visits every object of the document.
constexpr int16_t kAllObjects = 67;

// A text and a number that find one entry: a void by its document identifier and number, a comment by its
// owner and date.
using PairKey = std::pair<TXString, int32_t>;
struct PairKeyHash {
    size_t operator()(const PairKey& key) const noexcept {
        return std::hash<TXString>{}(key.first) * 31 + std::hash<int32_t>{}(key.second);
    }
};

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
            fVoids.emplace(
                PairKey{opening.GetParamString("__DocumentIdentifier"), opening.GetParamLong("ID")}, object);
        }
    }

    MCObjectHandle Find(const sVoidIdentifier& identifier) const {
        const auto found = fVoids.find({identifier.documentIdentifier, identifier.number});
        return found == fVoids.end() ? nullptr : found->second;
    }

private:
    std::unordered_map<PairKey, MCObjectHandle, PairKeyHash> fVoids;
};

bool RecordsStatusChange(const sVoidComment& comment) {
    return comment.statusChanged && comment.status >= MEP::kPending && comment.status <= MEP::kRejected;
}

bool SameStatusChange(const sVoidComment& a, const sVoidComment& b) {
    return RecordsStatusChange(a) == RecordsStatusChange(b) &&
           (!RecordsStatusChange(a) || a.status == b.status);
}

// One comment is one owner's at one date.
PairKey EntryOf(const sVoidComment& comment) {
    return {comment.ownerIdentifier, comment.date};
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

// The merge of the file's comments into one document void, which several voids of the file may name.
class CommentsMerge {
public:
    CommentsMerge(MCObjectHandle object, const TXString& current)
        : fObject(object), fCurrent(current), fStored(CVoidSettings::GetComments(object)) {
        for (std::size_t index = 0; index < fStored.size(); ++index)
            fStoredAt.try_emplace(EntryOf(fStored[index]), index);
    }

    // Takes the comments of a void of the file that names this one, telling those not taken. Comments
    // without a date are skipped: reading told them.
    void TakeAll(const sExchangedVoid& imported, const TXString& place, ExchangeRefusals& refused) {
        for (std::size_t index = 0; index < imported.comments.size(); ++index) {
            if (imported.comments[index].date == sVoidComment::kNoDate)
                continue;
            const TXString reason = Take(imported.comments[index]);
            if (!reason.IsEmpty())
                refused.push_back({Refusals::CommentPlace(place, index), reason});
        }
    }

    // Sorts the comments by date, applies the latest status change and stores them when they changed.
    void Finish() {
        if (!std::ranges::is_sorted(fStored, {}, &sVoidComment::date))
            std::ranges::stable_sort(fStored, {}, &sVoidComment::date);
        ApplyLatestStatusChange(fObject, fStored);
        if (fChanged)
            CVoidSettings::SetComments(fObject, fStored);
    }

private:
    // Takes the imported comment; the reason when it is not taken (or not whole), empty when it is.
    TXString Take(const sVoidComment& comment) {
        const PairKey entry = EntryOf(comment);
        const auto [earlier, first] = fTaken.try_emplace(entry, comment);
        if (!first)
            return earlier->second == comment ? TXString() : Refusals::Reason("Exchange_SecondComment");
        const auto [at, added] = fStoredAt.try_emplace(entry, fStored.size());
        if (added) {
            fStored.push_back(comment);
            fChanged = true;
            return {};
        }
        sVoidComment& same = fStored[at->second];
        if (same.ownerIdentifier == fCurrent)
            return same.text == comment.text && SameStatusChange(same, comment)
                       ? TXString()
                       : Refusals::Reason("Exchange_OwnComment");
        if (same.text != comment.text) {
            same.text = comment.text;
            fChanged = true;
        }
        return SameStatusChange(same, comment) ? TXString() : Refusals::Reason("Exchange_OtherStatus");
    }

    MCObjectHandle fObject;
    TXString fCurrent;
    std::vector<sVoidComment> fStored;
    // The first stored comment of each owner and date, by its place in fStored.
    std::unordered_map<PairKey, std::size_t, PairKeyHash> fStoredAt;
    // The file's comments taken for the void so far, of every void of the file that names it, each owner and
    // date once: the first one the file gave.
    std::unordered_map<PairKey, sVoidComment, PairKeyHash> fTaken;
    bool fChanged = false;
};

} // namespace

void CVoidsExchangeFile::Merge(const sVoidsExchange& exchange, ExchangeRefusals* refused) {
    ExchangeRefusals unasked;
    ExchangeRefusals& told = refused ? *refused : unasked;
    const TXString current = MergeOwners(exchange.owners);
    const VoidsByPair voids;
    // Each document void once, in the order the file first names it.
    std::vector<CommentsMerge> merges;
    std::unordered_map<MCObjectHandle, std::size_t> mergeOf;
    for (std::size_t index = 0; index < exchange.voids.size(); ++index) {
        const sExchangedVoid& imported = exchange.voids[index];
        if (imported.identifiers.empty())
            continue;
        const TXString place = Refusals::VoidPlace(index, imported.identifiers);
        const MCObjectHandle object = voids.Find(imported.identifiers.front());
        if (!object) {
            told.push_back({place, Refusals::Reason("Exchange_NoMatch")});
            continue;
        }
        const auto [known, added] = mergeOf.try_emplace(object, merges.size());
        if (added)
            merges.emplace_back(object, current);
        merges[known->second].TakeAll(imported, place, told);
    }
    for (CommentsMerge& merge : merges)
        merge.Finish();
}

} // namespace VWFC::Definitions

/*
 * Works in two phases around the replacement of connectors. The constructor copies what is needed
 * of each old connector into fFormers while it can still be read. Carry then pairs old with new
 * through Match, moves names, placeholder connections and associations one old connector at a
 * time, and last rewrites the links in one pass over the drawing. Positions in fFormers and in the
 * vector Match returns correspond, and the reference number kept in each sFormer finds the old
 * connector in its partners' lists.
 */
#include "connectors/ConnectorReferences.h"

#include "connectors/ConnectorAssociation.h"
#include "connectors/TaggedIndexLists.h"
#include "connectors/VWMEPConnectorObj.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/SDKObjects.h"
#include "services/SearchObjects.h"
#include "services/UtilityIdentity.h"
#include "services/UtilityReferenceNumbers.h"

#include <algorithm>
#include <map>
#include <optional>

namespace VWFC::VWObjects {

namespace {

using PluginSupport::CConnectorAssociation;
using PluginSupport::CMEPAssociation;
using PluginSupport::CTaggedIndexLists;

// Placeholders meet connectors within this distance; a new connector this near an old one stands where it
// stood.
constexpr double kSamePlace = kWorldCoordsPerMM * 0.1;
constexpr const char* kLinkParameter = "__OnID";
constexpr MEP::eConnectorType kConnectorKinds[] = {MEP::kConnectorElectrical, MEP::kConnectorDuct,
                                                   MEP::kConnectorPipe, MEP::kConnectorCableCarrier};

MEP::eConnectorType KindOf(MCObjectHandle connector) {
    MEP::eDiscipline discipline = MEP::kDisciplineNone;
    return VWMEPConnectorObj::GetType(connector, discipline);
}

// Only the offset of the matrix is used, so a connector that was turned but not moved still counts
// as standing at the same place.
Math::VWPoint3D PlaceOf(MCObjectHandle connector) {
    TransformMatrix matrix;
    gSDK->GetEntityMatrix(connector, matrix);
    return Math::VWPoint3D(matrix.offset);
}

// Each number the lists stored under the tag hold, with its list's id, read as stored: the connector's own
// reference number is asked for only when a list names another object, since only then can another name it.
std::vector<std::pair<int32_t, int32_t>> StoredLists(MCObjectHandle connector, int32_t tag,
                                                     const std::vector<int32_t>& ids) {
    // The pairs follow the order of ids, then of each list: with ids 0 and 1, list 0 holding 7 and
    // 9 and list 1 holding 4, the result is (0,7), (0,9), (1,4).
    CTaggedIndexLists lists(connector, OSType(tag), ids);
    lists.Load();
    std::vector<std::pair<int32_t, int32_t>> stored;
    for (size_t position = 0; position < ids.size(); ++position)
        for (const int32_t number : lists.GetList(position))
            stored.emplace_back(ids[position], number);
    return stored;
}

// Every connector of the drawing's layers whose link names one of the texts gets the text it maps to.
void Relink(const std::map<TXString, TXString>& links) {
    if (links.empty())
        return;
    std::vector<sParametricSubObjectType> kinds;
    for (const MEP::eConnectorType kind : kConnectorKinds)
        kinds.push_back({VWMEPConnectorObj::UniversalName(kind), {}, {}, {}});
    const int16_t layersAndContents = TraversalOptions::AllDrawing | TraversalOptions::DescendEverywhere;
    for (const MCObjectHandle connector : SearchObjects().Search(layersAndContents, kinds)) {
        VWParametricObj object(connector);
        const auto link = links.find(object.GetParamString(kLinkParameter));
        if (link == links.end())
            continue;
        // Recorded only once a link is known to be replaced and before it is, so that undo
        // restores the former text and connectors with other links stay out of the event.
        CUndoSupport().AddBothSwapObject(connector);
        object.SetParamString(kLinkParameter, link->second);
    }
}

} // namespace

ConnectorReferences::ConnectorReferences(const std::vector<MCObjectHandle>& formers) {
    for (const MCObjectHandle connector : formers) {
        sFormer former;
        former.kind = KindOf(connector);
        former.place = PlaceOf(connector);
        former.name = gSDK->GetObjectName(connector);
        for (const auto& [tag, partner] :
             StoredLists(connector, CMEPAssociation::kTag, CMEPAssociation::GetAvailableTags()))
            former.placeholders.emplace_back(partner, CMEPAssociation::eTags(tag));
        for (const auto& [list, partner] : StoredLists(connector, CConnectorAssociation::kTag, {0, 1}))
            former.associated.emplace_back(partner, list == 0);
        // Taken now because Carry searches the partners' lists for this number, when the old
        // object can no longer be asked for it.
        if (!former.placeholders.empty() || !former.associated.empty())
            former.number = Utility::AssignOrGetRefNumber(connector);
        fFormers.push_back(std::move(former));
    }
}

void ConnectorReferences::Carry(const std::vector<MCObjectHandle>& successors) const {
    const std::vector<MCObjectHandle> taking = Match(successors);
    std::map<TXString, TXString> links;
    for (size_t i = 0; i < fFormers.size(); ++i) {
        const sFormer& former = fFormers[i];
        const MCObjectHandle successor = taking[i];
        // The name of a deleted object is free again; a name the host refuses is carried link by link.
        if (!former.name.IsEmpty() && !(successor && gSDK->SetObjectName(successor, former.name)))
            links[former.name] = successor ? Utility::GetUID(successor) : TXString();
        CarryPlaceholders(former, successor);
        CarryAssociations(former, successor, taking);
    }
    Relink(links);
}

// First fit, not nearest: of two new connectors of the right kind, 0.05 mm and 0.01 mm from an old
// one, the earlier in successors is taken. The taken flags leave the other for the next old
// connector at that spot. A distance equal to kSamePlace does not match.
std::vector<MCObjectHandle> ConnectorReferences::Match(const std::vector<MCObjectHandle>& successors) const {
    std::vector<MCObjectHandle> taking(fFormers.size(), nullptr);
    std::vector<bool> taken(successors.size(), false);
    for (size_t i = 0; i < fFormers.size(); ++i)
        for (size_t j = 0; j < successors.size(); ++j) {
            if (taken[j] || KindOf(successors[j]) != fFormers[i].kind ||
                PlaceOf(successors[j]).DistanceTo(fFormers[i].place) >= kSamePlace)
                continue;
            taking[i] = successors[j];
            taken[j] = true;
            break;
        }
    return taking;
}

// Both ends of a connection keep a list, so both are rewritten: the placeholder swaps the old
// number for the successor under the tag where it held it, and the successor takes the placeholder
// under the old connector's own tag. The two tags are found separately and may differ. Without a
// successor only the detaching is done.
void ConnectorReferences::CarryPlaceholders(const sFormer& former, MCObjectHandle successor) {
    if (former.placeholders.empty())
        return;
    std::optional<CMEPAssociation> successorLists;
    if (successor)
        successorLists.emplace(successor);
    for (const auto& [partnerNumber, ownTag] : former.placeholders) {
        if (!Utility::GetObjectByRefNumber(partnerNumber))
            continue;
        CMEPAssociation partner(partnerNumber);
        bool inTag = false;
        CMEPAssociation::eTags tag = CMEPAssociation::kAtStart;
        // A placeholder that does not list the old connector in return is left alone, and the
        // successor does not inherit the one-sided entry.
        if (!partner.FindAttached(former.number, inTag, tag))
            continue;
        partner.Detach(former.number, tag);
        if (successorLists) {
            partner.Attach(successor, tag);
            successorLists->Attach(partnerNumber, ownTag);
        }
        partner.Save();
    }
    if (successorLists)
        successorLists->Save();
}

void ConnectorReferences::CarryAssociations(const sFormer& former, MCObjectHandle successor,
                                            const std::vector<MCObjectHandle>& taking) const {
    if (former.associated.empty())
        return;
    std::optional<CConnectorAssociation> successorLists;
    if (successor)
        successorLists.emplace(successor);
    for (const auto& [partnerNumber, listZero] : former.associated) {
        // Between two old connectors: the new one in the other's place lists this one back in its own turn.
        if (const int32_t other = FormerNumbered(partnerNumber); other >= 0) {
            // Example: old A lists old B in list 0, and B lists A in list 1. A's turn puts B's
            // successor in list 0 of A's successor; B's turn puts A's successor in list 1 of B's.
            // If either has no successor, neither side gets an entry.
            if (successorLists && taking[size_t(other)])
                successorLists->Attach(taking[size_t(other)], listZero);
            continue;
        }
        if (!Utility::GetObjectByRefNumber(partnerNumber))
            continue;
        CConnectorAssociation partner(partnerNumber);
        bool partnerListZero = true;
        if (!partner.FindAttached(former.number, partnerListZero))
            continue;
        partner.Detach(former.number, partnerListZero);
        if (successorLists) {
            partner.Attach(successor, partnerListZero);
            successorLists->Attach(partnerNumber, listZero);
        }
        partner.SaveRecorded();
    }
    if (successorLists)
        successorLists->SaveRecorded();
}

// The position returned indexes fFormers and the taking vector alike. Since 0 marks an old
// connector without lists, it is turned away before the search: with old numbers 5, 0, 8, asking
// for 8 gives 2 and asking for 0 gives -1.
int32_t ConnectorReferences::FormerNumbered(int32_t number) const {
    if (number <= 0)
        return -1;
    const auto found =
        std::ranges::find_if(fFormers, [number](const sFormer& former) { return former.number == number; });
    return found == fFormers.end() ? -1 : int32_t(found - fFormers.begin());
}

} // namespace VWFC::VWObjects

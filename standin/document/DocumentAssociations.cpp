// Associations between objects: kept on the first object of each, followed when an object is reset
// (Regeneration) or deleted (Document::Delete), and listed from either side.

#include "standin/document/Document.h"

#include "host/HostRequests.h"

#include <algorithm>

namespace Standin {

std::vector<HostObject*> Document::TreeNodes() const {
    std::vector<HostObject*> nodes = Members(fLayerRoot);
    for (HostObject* definition : Members(fHeader))
        nodes.push_back(definition);
    for (size_t i = 0; i < nodes.size(); ++i)
        for (HostObject* member = nodes[i]->firstMember; member; member = member->next)
            nodes.push_back(member);
    return nodes;
}

bool Document::AddAssociation(HostObject* first, int16_t kind, HostObject* second) {
    if (!Contains(first) || !Contains(second) || first == second ||
        (kind != kAssociationKind_Reset && kind != kAssociationKind_Delete))
        return false;
    const Association association{kind, second};
    if (std::ranges::find(first->associations, association) != first->associations.end())
        return false;
    // Saved drawings name the second object by its reference number: none once the numbers are used up.
    ReferenceNumber(first);
    if (ReferenceNumber(second) == 0)
        return false;
    first->associations.push_back(association);
    fAssociatedFrom[second].insert(first);
    return true;
}

void Document::IndexAssociationsOf(HostObject* node) {
    for (const Association& association : node->associations)
        fAssociatedFrom[association.other].insert(node);
}

bool Document::RemoveAssociation(HostObject* first, int16_t kind, HostObject* second) {
    return first && std::erase(first->associations, Association{kind, second}) > 0;
}

std::vector<Association> Document::AssociationsOf(const HostObject* object) const {
    std::vector<Association> listed;
    if (!Contains(object))
        return listed;
    for (const Association& association : object->associations)
        if (Contains(association.other))
            listed.push_back(association);
    // Only the objects that may hold an association with it are looked at, in the order of their reference
    // numbers, so that listing stays cheap in a large drawing and comes out the same in every run.
    std::vector<HostObject*> resetBy;
    const auto from = fAssociatedFrom.find(object);
    if (from != fAssociatedFrom.end())
        for (HostObject* holder : from->second)
            if (Contains(holder) &&
                std::ranges::find(holder->associations,
                                  Association{kAssociationKind_Reset, const_cast<HostObject*>(object)}) !=
                    holder->associations.end())
                resetBy.push_back(holder);
    std::ranges::sort(resetBy, {}, &HostObject::referenceNumber);
    for (HostObject* holder : resetBy)
        listed.push_back({kAssociationKind_ResetBy, holder});
    return listed;
}

} // namespace Standin

// Associations between objects: kept on the first object of each, followed when an object is reset
// (Regeneration) or deleted (Document::Delete), and listed from either side. The holders of reset
// associations are filed under the objects they reset while they are in the drawing (SetInDocument,
// RestoreNode), so that the second object lists them without looking at any other object.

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
    if (second->referenceNumber == 0)
        return false;
    first->associations.push_back(association);
    fAssociatedFrom[second].insert(first);
    if (kind == kAssociationKind_Reset)
        FileResetBy(first, second, true);
    return true;
}

void Document::IndexAssociationsOf(HostObject* node) {
    for (const Association& association : node->associations)
        fAssociatedFrom[association.other].insert(node);
}

void Document::FileResetBy(HostObject* node, bool filed) {
    for (const Association& association : node->associations)
        if (association.kind == kAssociationKind_Reset)
            FileResetBy(node, association.other, filed);
}

void Document::FileResetBy(HostObject* holder, const HostObject* reset, bool filed) {
    ResetHolders& holders = fResetBy[reset];
    if (filed)
        holders.File(holder);
    else
        holders.TakeOut(holder);
    if (holders.Empty())
        fResetBy.erase(reset);
}

bool Document::RemoveAssociation(HostObject* first, int16_t kind, HostObject* second) {
    if (!first || std::erase(first->associations, Association{kind, second}) == 0)
        return false;
    if (kind == kAssociationKind_Reset && first->inDocument)
        FileResetBy(first, second, false);
    return true;
}

int32_t Document::NumAssociations(const HostObject* object) const {
    if (!Contains(object))
        return 0;
    const auto resetBy = fResetBy.find(object);
    return int32_t(std::ranges::count_if(object->associations,
                                         [this](const Association& own) { return Contains(own.other); }) +
                   (resetBy == fResetBy.end() ? 0 : resetBy->second.Size()));
}

bool Document::AssociationAt(const HostObject* object, int32_t index, Association& listed) const {
    if (!Contains(object) || index < 0)
        return false;
    for (const Association& own : object->associations)
        if (Contains(own.other) && index-- == 0) {
            listed = own;
            return true;
        }
    const auto resetBy = fResetBy.find(object);
    if (resetBy == fResetBy.end() || size_t(index) >= resetBy->second.Size())
        return false;
    listed = {kAssociationKind_ResetBy, resetBy->second.At(size_t(index))};
    return true;
}

std::vector<Association> Document::AssociationsOf(const HostObject* object) const {
    std::vector<Association> listed(size_t(NumAssociations(object)));
    for (size_t i = 0; i < listed.size(); ++i)
        AssociationAt(object, int32_t(i), listed[i]);
    return listed;
}

} // namespace Standin

#pragma once
// What other objects hold of connectors that a reload of their object's symbol replaces: the routing
// placeholders connected to them ('QVME'), the connectors associated with them ('QVCA') and the links that
// name them ("__OnID" of connectors). Read from the old connectors before they are deleted; Carry then points
// each reference at the new connector that takes the old one's place, or removes it, so that nothing the
// drawing keeps names a connector that is gone. Every object Carry changes is recorded into the open undo
// event before it changes.

#include "connectors/MEPAssociation.h"
#include "definitions/MEPTypes.h"
#include "host/VWPoint3D.h"

#include <utility>
#include <vector>

namespace VWFC::VWObjects {

class ConnectorReferences {
public:
    // Reads the connectors' kinds, places in their object, names and lists; changes nothing.
    explicit ConnectorReferences(const std::vector<MCObjectHandle>& formers);

    // A new connector takes the place of an old one of the same kind at the same place in the object
    // (within 0.1 mm); each takes one place at most, the old connectors matched in order. A new connector
    // that takes a place takes the old one's name, so that every link naming the old one names it; a
    // placeholder connected to the old one is connected to it instead, under the same tags; a connector
    // associated with the old one is associated with it instead, in the same lists, and an association
    // between two old connectors goes to the two that take their places. Where no new connector takes the
    // place, the placeholder's connection and the association are removed and every "__OnID" that named
    // the old connector is emptied.
    void Carry(const std::vector<MCObjectHandle>& successors) const;

private:
    struct sFormer {
        MEP::eConnectorType kind = MEP::kNotAConnector;
        VWFC::Math::VWPoint3D place;
        TXString name;
        // Its reference number, by which the lists of others name it; 0 when its own lists are empty.
        int32_t number = 0;
        // Each placeholder it lists, with the tag it lists it under.
        std::vector<std::pair<int32_t, PluginSupport::CMEPAssociation::eTags>> placeholders;
        // Each connector it lists, with whether in list 0.
        std::vector<std::pair<int32_t, bool>> associated;
    };

    // For each old connector, the new one that takes its place; null where none does.
    std::vector<MCObjectHandle> Match(const std::vector<MCObjectHandle>& successors) const;
    static void CarryPlaceholders(const sFormer& former, MCObjectHandle successor);
    void CarryAssociations(const sFormer& former, MCObjectHandle successor,
                           const std::vector<MCObjectHandle>& taking) const;
    // The old connector listed by that reference number; -1 for none.
    int32_t FormerNumbered(int32_t number) const;

    std::vector<sFormer> fFormers;
};

} // namespace VWFC::VWObjects

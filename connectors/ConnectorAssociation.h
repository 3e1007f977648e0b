#pragma once
// Connectors associated with a connector, in two lists stored under 'QVCA' (see CTwoListAssociation): list 0
// the connectors associated towards this one, list 1 those it is associated towards.

#include "connectors/TwoListAssociation.h"

namespace VWFC::PluginSupport {

class CConnectorAssociation : public CTwoListAssociation {
public:
    static constexpr int32_t kTag = int32_t(MakeOSType("QVCA"));

    // Loads both lists; the connector gets a reference number when it has none.
    explicit CConnectorAssociation(MCObjectHandle connector);
    // The connector given by its internal index, which is taken as the own number as it is.
    explicit CConnectorAssociation(int32_t internalIndex);
    ~CConnectorAssociation() override;

    // Empties both lists; nothing is saved.
    void Clear() { fLists.Clear(); }

protected:
    std::unique_ptr<CTwoListAssociation> Open(int32_t internalIndex) const override;
};

} // namespace VWFC::PluginSupport

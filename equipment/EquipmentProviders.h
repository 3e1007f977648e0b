#pragma once
// The providers the equipment and electrical device object definitions offer after their Object-Info pane,
// in this order: the select-similar provider of the type, the connector-group special groups, the
// equipment cursor handles and the tag-label data provider. Called from a definition's DefineSinks.

#include "annotation/DefineTagLabelSink.h"
#include "equipment/InstallConnectorGroupProvider.h"
#include "equipment/InstallEquipmentCursorHandles.h"
#include "host/ProviderSelectSimilar.h"
#include "host/ProviderSpecialGroups.h"
#include "host/ProviderTagLabel.h"
#include "host/VWExtensionParametric.h"

namespace Zeruzid {

template <class SelectSimilarProvider>
void OfferEquipmentProviders(VWFC::PluginSupport::VWExtensionParametric& definition) {
    definition.OfferSink<SelectSimilarProvider>(VazavaZerev::Extension::IID_ProviderSelectSimilar);
    InstallConnectorGroupProvider(definition, VazavaZerev::Extension::IID_ProviderSpecialGroups);
    InstallEquipmentCursorHandles(definition);
    DefineTagLabelSink(definition, Zerazuzuro::Data::IID_ProviderTagLabel);
}

} // namespace Zeruzid

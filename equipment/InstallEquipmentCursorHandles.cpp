/*
 * Offers the cursor-handle provider without the definitions having to include its header.
 */
#include "equipment/InstallEquipmentCursorHandles.h"

#include "equipment/MEPEquipment_ProviderCursorHandles.h"

namespace Zeruzid {

void InstallEquipmentCursorHandles(VWFC::PluginSupport::VWExtensionParametric& extension) {
    // The definition's own address goes along as an extra argument for the provider; the
    // connector-group offer passes none.
    extension.OfferSink<MEPEquipment_ProviderCursorHandles>(VazavaZerev::Extension::IID_ProviderCursorHandles,
                                                            &extension);
}

} // namespace Zeruzid

/*
 * Hands the provider's type to the extension's OfferSink with `iid` unchanged, so object
 * definitions need not include the provider.
 */
#include "annotation/DefineTagLabelSink.h"

#include "annotation/CProviderTagLabel_ParametricNode.h"

namespace Zeruzid {

void DefineTagLabelSink(VWFC::PluginSupport::VWExtensionParametric& extension, const VWIID& iid) {
    extension.OfferSink<VWFC::PluginSupport::CProviderTagLabel_ParametricNode>(iid);
}

} // namespace Zeruzid

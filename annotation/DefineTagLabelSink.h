#pragma once
// Called from an object definition's DefineSinks: offers the plug-in's tag-label data provider
// (CProviderTagLabel_ParametricNode) when the host's request under way is for the interface `iid`.

#include "host/VWExtensionParametric.h"

namespace Zeruzid {

void DefineTagLabelSink(VWFC::PluginSupport::VWExtensionParametric& extension, const VWIID& iid);

} // namespace Zeruzid

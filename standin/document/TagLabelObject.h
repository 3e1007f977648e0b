#pragma once
// The host's own "Tag Label" object: a label that shows values of the object it is attached to. The host
// defines the type itself (ISDKParametric::DefineCustomObject or CreateCustomObject make it known); its
// parameters are the tag's settings (horizontal position, leader, offsets, the update flag and the symbol
// name), the defaults a plug-in keeps per object type in "__NNA_Document_TagLabel_Format" record formats.
//
// A tag belongs to an object through a reset association of kind 17 from the object to the tag, so the host
// regenerates the tag whenever the object is reset. Regenerating a tag, on its emptied contents (its
// profile group, the tag's symbol, stays), draws one text at the tag's origin, one line per value:
// - the object's values come from the object's tag-label data provider: the host asks the extension of the
//   object's type with QueryProvider(IID_ProviderTagLabel), gives it the object with SetObject and asks
//   GetParamValue with the unit mark;
// - the parameters shown are those that the tag's general parameter associations name (tagged data 'TgLb',
//   group 0x1000, entries from 0 up to the first missing one, the parameter's name in the entry's first text,
//   value 2); with none, the first parameter the provider lists.
// A tag without a tagged object, or whose object has no provider, draws no text.

#include "standin/document/HostObject.h"
#include "standin/document/ParametricType.h"

namespace Standin {

class Application;

namespace TagLabelObject {

inline constexpr const char* kUniversalName = "Tag Label";

ParametricTypeDefinition Definition();
void Regenerate(Application& app, HostObject* tag);

} // namespace TagLabelObject

} // namespace Standin

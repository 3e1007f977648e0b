#pragma once
// What a text shows. A text of a symbol definition linked to a record field (HostObject::fieldLink) shows,
// in each instance, the value of that field in the instance's record of the format, or the field's default
// while the record holds no value for it. A text without a link, one seen outside an instance, or one whose
// instance carries no record of the format or whose format has no such field, shows its own characters.

#include "standin/document/HostObject.h"

namespace Standin {

// `instance`: the innermost symbol instance the text is seen through, or null.
TXString ShownText(const HostObject& text, const HostObject* instance);

} // namespace Standin

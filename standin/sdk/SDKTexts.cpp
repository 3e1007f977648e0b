// Text blocks.

#include "standin/application/Application.h"
#include "standin/document/FiniteValues.h"

namespace Standin {

// Creates a text object at one plan point, with z set to 0, and refuses a non-finite origin before
// anything is created.
MCObjectHandle HostSDK::CreateTextBlock(const TXString& text, const WorldPt& origin) {
    if (!IsFinite(origin))
        return nullptr;
    HostObject* block = Doc().CreateObject(ObjectKinds::Text);
    block->points = {{origin.x, origin.y, 0}};
    block->text = text;
    return block;
}

} // namespace Standin

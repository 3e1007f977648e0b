// Text blocks.

#include "standin/application/Application.h"

namespace Standin {

MCObjectHandle HostSDK::CreateTextBlock(const TXString& text, const WorldPt& origin) {
    HostObject* block = Doc().CreateObject(ObjectKinds::Text);
    block->points = {{origin.x, origin.y, 0}};
    block->text = text;
    return block;
}

} // namespace Standin

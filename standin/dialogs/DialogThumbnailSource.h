#pragma once
// A host resource content that a thumbnail pop-up can show: the stand-in's content classes implement it
// beside their host interface, so that the dialog engine can list the resources to the user and tell the
// content which one the user picked.

#include "host/TXString.h"

#include <vector>

namespace Standin {

class DialogThumbnailSource {
public:
    virtual std::vector<TXString> ThumbnailNames() = 0;
    virtual void ThumbnailChosen(const TXString& name) = 0;

protected:
    ~DialogThumbnailSource() = default;
};

} // namespace Standin

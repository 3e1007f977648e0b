#pragma once
// What an index of the document's objects files anew at its next question: the objects marked since its
// last one, or every object once all are marked (as at the start).

#include "standin/document/HostObject.h"

#include <functional>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Standin {

class MarkedObjects {
public:
    void Mark(const HostObject* object) {
        if (!fAll)
            fMarked.insert(const_cast<HostObject*>(object));
    }
    void MarkAll() {
        fAll = true;
        fMarked.clear();
    }
    bool AllMarked() const { return fAll; }
    // The objects to file anew, every object when all are marked; none is marked after.
    std::unordered_set<HostObject*> Take(const std::function<std::vector<HostObject*>()>& everyObject) {
        if (fAll) {
            fAll = false;
            for (HostObject* object : everyObject())
                fMarked.insert(object);
        }
        return std::exchange(fMarked, {});
    }

private:
    std::unordered_set<HostObject*> fMarked;
    bool fAll = true;
};

} // namespace Standin

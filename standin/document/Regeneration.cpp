#include "standin/document/Regeneration.h"

#include "host/HostRequests.h"
#include "standin/application/Application.h"
#include "standin/document/HostParametricTypes.h"

#include <algorithm>

namespace Standin {

bool Regeneration::InContentsOf(const HostObject* object, const HostObject* container) const {
    for (const HostObject* above = object->container; above; above = above->container)
        if (above == container)
            return true;
    return false;
}

void Regeneration::Reset(HostObject* object) {
    if (!fApp.Doc().Contains(object))
        return;
    if (!fStack.empty()) {
        Request(object);
        return;
    }
    fCount = 0;
    fStopped = false;
    fChainStart = object;
    fRegenerated.clear();
    Regenerate(object);
    while (!fQueue.empty() && !fStopped) {
        HostObject* next = fQueue.front();
        fQueue.pop_front();
        if (fApp.Doc().Contains(next))
            Regenerate(next);
    }
    fQueue.clear();
}

void Regeneration::Request(HostObject* object) {
    if (std::ranges::find(fStack, object) != fStack.end())
        return;
    if (InContentsOf(object, fStack.back()))
        Regenerate(object);
    else if (std::ranges::find(fQueue, object) == fQueue.end())
        fQueue.push_back(object);
}

void Regeneration::Regenerate(HostObject* object) {
    if (fStopped)
        return;
    if (++fCount > kMaxRegenerations) {
        fStopped = true;
        fQueue.clear();
        const std::string message = "Regeneration of " + Document::Label(fChainStart) +
                                    " stopped: it did not settle within " +
                                    std::to_string(kMaxRegenerations) + " regenerations";
        fErrors.push_back(message);
        fApp.RecordAlert({AlertRecord::Kind::Critical, TXString(message.c_str()), TXString(), 1});
        return;
    }
    Document& document = fApp.Doc();
    fStack.push_back(object);
    fRegenerated.insert(object);
    if (object->kind == ObjectKinds::Parametric) {
        ++object->regenerations;
        HostObject* const formerContainer = document.CreationContainer();
        document.SetCreationContainer(object);
        if (!fApp.ParametricTypes().Recalculate(object))
            HostParametricTypes::Regenerate(fApp, object);
        document.SetCreationContainer(formerContainer);
    }
    if (document.Contains(object))
        for (const Association& association : object->associations)
            if (association.kind == kAssociationKind_Reset && document.Contains(association.other) &&
                !fRegenerated.count(association.other))
                Request(association.other);
    fStack.pop_back();
}

} // namespace Standin

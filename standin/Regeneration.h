#pragma once
// Resets of objects, as the host runs them. A reset of a plug-in object counts one regeneration and sends
// its type's sink the regenerate event; objects made meanwhile without a container land in its contents.
//
// While an object regenerates:
// - a reset of an object in its contents regenerates that object at once, nested, since the container
//   goes on to read what the member drew;
// - a reset of any other object is queued, once, and runs after the outermost regeneration, in request
//   order;
// - a reset of an object that is regenerating (the object itself or a container it is nested in) is
//   ignored: no object regenerates inside its own regeneration.
// The second objects of a reset object's reset associations are reset after it, each at most once per
// chain. A chain (one outermost reset with everything nested and queued) that does not settle within
// kMaxRegenerations regenerations stops: the queue is dropped and the user is told in a critical alert.

#include "standin/HostObject.h"

#include <deque>
#include <string>
#include <unordered_set>
#include <vector>

namespace Standin {

class Application;

class Regeneration {
public:
    static constexpr int kMaxRegenerations = 1000;

    explicit Regeneration(Application& app) : fApp(app) {}
    Regeneration(const Regeneration&) = delete;
    Regeneration& operator=(const Regeneration&) = delete;

    void Reset(HostObject* object);
    // The object whose regeneration runs now; null outside any.
    HostObject* Current() const { return fStack.empty() ? nullptr : fStack.back(); }
    // Every chain stopped for not settling, as "<label of the first object>: ..." texts.
    const std::vector<std::string>& Errors() const { return fErrors; }

private:
    void Regenerate(HostObject* object);
    void Request(HostObject* object);
    bool InContentsOf(const HostObject* object, const HostObject* container) const;

    Application& fApp;
    std::vector<HostObject*> fStack;
    std::deque<HostObject*> fQueue;
    std::unordered_set<const HostObject*> fRegenerated; // in this chain
    int fCount = 0;
    bool fStopped = false;
    HostObject* fChainStart = nullptr;
    std::vector<std::string> fErrors;
};

} // namespace Standin

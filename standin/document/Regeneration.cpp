/*
 * Regenerates objects together with those that have to follow them. A Reset from outside starts a
 * run: it regenerates the object, then works off the queue until it is empty. A Reset during a
 * regeneration becomes a Request by the object on top of fStack, which regenerates its own
 * contents at once and queues anything else. Allow bounds what one asker may request in a run, so
 * that objects that keep resetting others come to an end. Layer references asked for by a source
 * under regeneration are gathered and settled once it is drawn.
 */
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

// Spares the path and the groups, which a regeneration reads or keeps; the rest is drawn anew each
// time and would otherwise pile up.
void Regeneration::EmptyDrawnContents(HostObject* object) {
    for (HostObject* member : Document::Members(object))
        if (member->role != MemberRole::PathOwner && member->role != MemberRole::ProfileGroup &&
            member->role != MemberRole::SelectionGroup)
            fApp.Doc().Delete(member);
}

void Regeneration::Reset(HostObject* object) {
    if (!fApp.Doc().Contains(object))
        return;
    if (!fStack.empty()) {
        Request(object);
        return;
    }
    // The counts and the set of regenerated objects hold for one run, the first object and all
    // that is queued after it.
    fRegenerated.clear();
    fAsked.clear();
    fStopped.clear();
    Regenerate(object);
    while (!fQueue.empty()) {
        const Queued next = fQueue.front();
        fQueue.pop_front();
        // Unlisted before it regenerates, so that it can be queued again by what happens from here
        // on.
        fQueued.erase(next.object);
        if (fApp.Doc().Contains(next.object))
            Regenerate(next.object);
    }
}

// Needs a regeneration under way, as the asker is the top of fStack.
void Regeneration::Request(HostObject* object) {
    HostObject* const asker = fStack.back();
    // An object already being regenerated is passed over; regenerating it again from within itself
    // would not end.
    if (fStopped.count(asker) || std::ranges::find(fStack, object) != fStack.end())
        return;
    const bool nested = InContentsOf(object, asker);
    // Comes before Allow, so that asking again for an object still waiting does not count against
    // the asker.
    if (!nested && fQueued.count(object))
        return;
    if (!Allow(asker, object))
        return;
    if (nested)
        Regenerate(object);
    else {
        fQueue.push_back({object, asker});
        fQueued.insert(object);
    }
}

bool Regeneration::Allow(const HostObject* asker, const HostObject* object) {
    // Only parametric objects count. The request after the first kMaxRegenerations is the one that
    // stops the asker.
    if (object->kind != ObjectKinds::Parametric || ++fAsked[asker] <= kMaxRegenerations)
        return true;
    fStopped.insert(asker);
    std::erase_if(fQueue, [this, asker](const Queued& queued) {
        if (queued.asker != asker)
            return false;
        // Also unlisted, or another asker could not queue this object for the rest of the run.
        fQueued.erase(queued.object);
        return true;
    });
    // The asker may have deleted itself while it regenerates.
    const bool present = fApp.Doc().Contains(asker);
    std::string name = present ? Document::Label(asker) : "a deleted object";
    if (present && asker->kind == ObjectKinds::Parametric)
        name += " (" + asker->universalName.GetStdString() + ")";
    const std::string message = "Regeneration stopped: " + name +
                                " keeps asking for resets and did not settle within " +
                                std::to_string(kMaxRegenerations) + " regenerations";
    fErrors.push_back(message);
    fApp.RecordAlert({AlertRecord::Kind::Critical, TXString(message.c_str()), TXString(), 1});
    return false;
}

HostObject* Regeneration::LayerReference(HostObject* source, HostObject* layer) {
    Document& document = fApp.Doc();
    const auto [reference, made] = document.LayerReferenceOn(source, layer);
    if (!reference)
        return nullptr;
    // A new reference is recorded once it exists; one that was there already is recorded in
    // FollowSource, before its matrix changes.
    if (made && document.Journal().IsOpen())
        document.RecordUndo(UndoRecordKind::AfterSwap, reference);
    // An entry here means that the source is regenerating: the reference is then only noted, once,
    // and follows when the source is done. Otherwise it follows at once.
    const auto regenerating = fAskedReferences.find(source);
    if (regenerating == fAskedReferences.end())
        FollowSource(source, {reference, made});
    else if (std::ranges::find(regenerating->second, reference, &AskedReference::reference) ==
             regenerating->second.end())
        regenerating->second.push_back({reference, made});
    return document.Contains(reference) ? reference : nullptr;
}

void Regeneration::SettleLayerReferences(HostObject* source) {
    const auto regenerating = fAskedReferences.find(source);
    // Taken out of the map before any reference is reset, since those resets can regenerate other
    // objects and add entries to it.
    const std::vector<AskedReference> asked = std::move(regenerating->second);
    fAskedReferences.erase(regenerating);
    Document& document = fApp.Doc();
    // A source deleted while it regenerated took its references with it.
    if (!document.Contains(source))
        return;
    // References that this regeneration did not ask for again are left from an earlier one and go.
    for (HostObject* reference : document.LayerReferencesOf(source))
        if (std::ranges::find(asked, reference, &AskedReference::reference) == asked.end())
            document.Delete(reference);
    for (const AskedReference& entry : asked)
        if (document.Contains(entry.reference))
            FollowSource(source, entry);
}

void Regeneration::FollowSource(const HostObject* source, const AskedReference& asked) {
    Document& document = fApp.Doc();
    if (!asked.made && document.Journal().IsOpen())
        document.RecordUndo(UndoRecordKind::BeforeSwap, asked.reference);
    asked.reference->matrix = Document::PlacementInLayer(source);
    document.Changed(asked.reference);
    // From SettleLayerReferences the source is still on fStack, so this becomes a request by the
    // source; from outside a regeneration it is a run of its own.
    Reset(asked.reference);
}

void Regeneration::Regenerate(HostObject* object) {
    Document& document = fApp.Doc();
    fStack.push_back(object);
    fRegenerated.insert(object);
    if (object->kind == ObjectKinds::Parametric && !HostParametricTypes::KeepsDrawing(fApp, object)) {
        ++object->regenerations;
        document.KeepBeforeRegeneration(object);
        fApp.ParametricTypes().TellCreation(object);
        EmptyDrawnContents(object);
        // Objects made while drawing go into this container. The former one is put back afterwards
        // because regenerations nest.
        HostObject* const formerContainer = document.CreationContainer();
        document.SetCreationContainer(object);
        // Makes the empty entry by which LayerReference knows that the source is regenerating and
        // which SettleLayerReferences expects to find.
        fAskedReferences[object];
        if (!fApp.ParametricTypes().Recalculate(object))
            HostParametricTypes::Regenerate(fApp, object);
        document.SetCreationContainer(formerContainer);
        document.Changed(object);
        SettleLayerReferences(object);
    }
    if (object->kind == ObjectKinds::Wall) {
        document.PlaceWallBreaks(object);
        for (HostObject* held : Document::WallBreaks(object))
            Request(held);
    }
    // The object may be gone by now. Skipping those already regenerated in this run keeps two
    // objects that reset each other from going round for ever.
    if (document.Contains(object))
        for (const Association& association : object->associations)
            if (association.kind == kAssociationKind_Reset && document.Contains(association.other) &&
                !fRegenerated.count(association.other))
                Request(association.other);
    // Popped only here, as the requests above need the object as their asker.
    fStack.pop_back();
}

} // namespace Standin

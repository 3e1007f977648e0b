#include "standin/tools/ProfileGroupEdit.h"

#include "standin/application/Application.h"
#include "standin/document/Placement.h"
#include "standin/tools/SpecialGroups.h"

#include <set>

namespace Standin {

namespace {

// Why an object cannot be moved as asked into or out of the group; nothing when it can.
std::optional<std::string> MoveProblem(const HostObject* moved, const HostObject* object,
                                       const HostObject* group, bool adding) {
    const std::string label = Document::Label(moved);
    if (adding && (moved == object || !moved->container || moved->container->kind != ObjectKinds::Layer))
        return label + " does not lie on a layer beside " + Document::Label(object);
    if (!adding && moved->container != group)
        return label + " is no member of the profile group of " + Document::Label(object);
    return std::nullopt;
}

// The matrix that places the members of a container in the drawing: the container's own placement in its
// layer (none for the layer itself), raised by the layer's elevation.
TransformMatrix MembersPlacement(const HostObject* container) {
    if (container->kind == ObjectKinds::Layer) {
        TransformMatrix raised;
        raised.offset.z = container->layer.elevation;
        return raised;
    }
    TransformMatrix placement = Document::PlacementInLayer(container);
    placement.offset.z += Document::LayerOf(container)->layer.elevation;
    return placement;
}

// Moves the object into the container where it keeps its place in the drawing: its own matrix becomes the
// one that, within the container, places it where it stood.
bool MoveInPlace(Document& document, HostObject* moved, HostObject* container) {
    const TransformMatrix inDrawing = Compose(MembersPlacement(moved->container), moved->matrix);
    if (!document.MoveToContainer(moved, container))
        return false;
    moved->matrix = Compose(Inverse(MembersPlacement(container)), inDrawing);
    document.Changed(moved);
    return true;
}

} // namespace

std::optional<std::string> EditProfileGroup(Application& app, HostObject* object,
                                            const std::vector<HostObject*>& added,
                                            const std::vector<HostObject*>& removed,
                                            const TXString& eventName) {
    Document& document = app.Doc();
    HostObject* layer = Document::LayerOf(object);
    if (!document.Contains(object) || !layer)
        return Document::Label(object) + " does not lie on a layer";
    // A type without a special-groups provider has no one to ask: its object's group is entered as it is.
    HostObject* group = Document::RoleMember(object, MemberRole::ProfileGroup);
    if (!group ||
        (AskSpecialGroups(app, object) && !EnterSpecialGroup(app, object, SpecialGroupKind::Profile)))
        return "the profile group of " + Document::Label(object) + " cannot be entered";
    std::set<const HostObject*> named;
    for (const auto& [moves, adding] : {std::pair{&added, true}, std::pair{&removed, false}})
        for (const HostObject* moved : *moves) {
            if (!named.insert(moved).second)
                return Document::Label(moved) + " is named twice";
            if (std::optional<std::string> problem = MoveProblem(moved, object, group, adding))
                return problem;
        }

    document.OpenUndoEvent();
    document.NameUndoEvent(eventName);
    bool allMoved = true;
    for (const auto& [moves, container] : {std::pair{&added, group}, std::pair{&removed, layer}})
        for (HostObject* member : *moves) {
            document.RecordUndo(UndoRecordKind::BeforeSwap, member);
            allMoved = allMoved && MoveInPlace(document, member, container);
        }
    if (!allMoved) {
        document.UndoAndRemove();
        return "the objects cannot be moved into the profile group of " + Document::Label(object);
    }
    app.ObjectUpdates().SendState(object, VazavaZerev::Extension::kObjectState_ProfileGroupChanged);
    document.EndUndoEvent();
    return std::nullopt;
}

} // namespace Standin

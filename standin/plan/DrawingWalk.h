#pragma once
// The walk that the pictures of a drawing take through containers. Groups (and layers and symbol
// definitions) hold their members where they are; a symbol instance places its definition's members through
// its matrix after its scale (SymbolScale.h); a plug-in object places its contents through its matrix: its
// members without a special role, never its path or profile group, which a host does not show. An extrusion
// places its outline through its matrix, a wall the objects of its breaks. Which contents of a plug-in object
// a picture shows depends on the view:
// - the plan shows a hybrid object's plan graphics; its model-only contents (loci in space, 3D polygons,
//   extrusions, loft surfaces and groups of them) only when it has nothing else, and its selection group
//   while the object is selected;
// - the model shows all its contents, of which only the 3D objects draw anything.
// A walk looks into symbol instances through one SymbolWalk (standin/document/SymbolWalk.h) for each object
// of a layer, which bounds how deep and how often.

#include "standin/document/HostObject.h"

namespace Standin {

enum class PictureView { Plan, Model };

// The contents of one container as a view shows them, and where they go.
class ShownContents {
public:
    // `placement` places the container's own coordinates; `pageScale` is the page scale where the container
    // stands (SymbolScale.h), by which a page-based instance places its contents.
    ShownContents(const HostObject& container, const TransformMatrix& placement, PictureView view,
                  double pageScale);

    // Places the contents' own coordinates.
    const TransformMatrix& Placement() const { return fPlacement; }

    // Calls visit(member) for each object shown, in drawing order.
    template <class Visit> void ForEach(Visit&& visit) const {
        for (const HostObject* member = fHolder ? fHolder->firstMember : nullptr; member;
             member = member->next)
            if (Shows(*member))
                visit(*member);
    }

private:
    bool Shows(const HostObject& member) const;

    const HostObject* fHolder; // the container, or a symbol instance's definition
    TransformMatrix fPlacement;
    bool fPlugIn;
    bool fPlanOnly = false;       // a plug-in object's model-only contents are hidden
    bool fSelectionShown = false; // a plug-in object's selection group is shown
};

} // namespace Standin

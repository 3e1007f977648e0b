#include "standin/plan/DrawingWalk.h"

#include "host/SDKSolids.h"
#include "standin/document/Placement.h"
#include "standin/document/SymbolScale.h"

namespace Standin {

namespace {

// Objects that exist in the model only: loci in space, 3D polygons, extrusions, loft surfaces, solids, and
// groups of nothing else.
bool IsModelOnly(const HostObject& object) {
    switch (object.kind) {
    case ObjectKinds::Locus:
    case ObjectKinds::Polygon3D:
    case ObjectKinds::ExtrudeAlongPath:
    case ObjectKinds::Extrude:
    case ObjectKinds::LoftSurface:
    case ObjectKinds::Solid:
    case ObjectKinds::GenericSolid:
        return true;
    case ObjectKinds::Group:
        for (const HostObject* member = object.firstMember; member; member = member->next)
            if (!IsModelOnly(*member))
                return false;
        return object.firstMember != nullptr;
    default:
        return false;
    }
}

// A plug-in object that draws plan graphics (beyond loci of the plan) shows them in plan and not its model.
bool HasPlanGraphics(const HostObject& object) {
    for (const HostObject* member = object.firstMember; member; member = member->next)
        if (member->role == MemberRole::None && member->kind != ObjectKinds::Locus2D && !IsModelOnly(*member))
            return true;
    return false;
}

bool PlacesItsContents(ObjectKind kind) {
    return kind == ObjectKinds::SymbolInstance || kind == ObjectKinds::Parametric ||
           kind == ObjectKinds::Extrude || kind == ObjectKinds::Wall;
}

} // namespace

ShownContents::ShownContents(const HostObject& container, const TransformMatrix& placement, PictureView view,
                             double pageScale)
    : fHolder(container.kind == ObjectKinds::SymbolInstance ? container.symbolDefinition : &container),
      fPlacement(PlacesItsContents(container.kind)
                     ? Compose(placement, ContentsPlacement(container, pageScale))
                     : placement),
      fPlugIn(container.kind == ObjectKinds::Parametric) {
    if (!fPlugIn)
        return;
    fPlanOnly = view == PictureView::Plan && HasPlanGraphics(container);
    fSelectionShown = view == PictureView::Plan && container.selected;
}

bool ShownContents::Shows(const HostObject& member) const {
    if (!fPlugIn)
        return true;
    if (member.role == MemberRole::SelectionGroup)
        return fSelectionShown;
    return member.role == MemberRole::None && !(fPlanOnly && IsModelOnly(member));
}

} // namespace Standin

// An array's frame and its copies: made in kept cells, moved back into place, deleted from excepted cells
// and from cells that are gone; deleting one copy and filling the profile group.

#include "symbols/VWArrayObj.h"

#include "electrical/VWDeviceObj.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/SDKObjects.h"
#include "host/VWLayerObj.h"
#include "services/UtilityLayers.h"
#include "services/UtilityView.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace VWFC::VWObjects {

using VWFC::Math::VWPoint3D;
using VWFC::Math::VWTransformMatrix;

namespace {

// Whole numbers up to this magnitude convert to 64-bit integers exactly.
constexpr double kLargestCellNumber = 1e15;

// A grid index as whole numbers. The grid numbers its cells from 1 in whole numbers; for them the tolerant
// equality of grid indices is the equality of the whole numbers (below a million, where neighbouring whole
// numbers lie farther apart than the tolerance), so cells are found by key in sorted lists instead of by
// comparing every copy with every cell.
struct ArrayCellKey {
    int64_t i = 0;
    int64_t j = 0;
    int64_t k = 0;
    auto operator<=>(const ArrayCellKey&) const = default;
};

// The key of a grid index whose components are whole numbers within the tolerance; none for any other
// index (a missing or damaged one), which equals no cell of the grid.
std::optional<ArrayCellKey> ArrayCellKeyOf(const WorldPt3& index) {
    const WorldPt3 whole{std::round(index.x), std::round(index.y), std::round(index.z)};
    for (const double component : {whole.x, whole.y, whole.z}) {
        if (!(std::fabs(component) <= kLargestCellNumber))
            return std::nullopt;
    }
    if (!VWArrayObj::IsSameIndex(index, whole))
        return std::nullopt;
    return ArrayCellKey{int64_t(whole.x), int64_t(whole.y), int64_t(whole.z)};
}

// The copies not yet matched to a cell, found by grid index in the order the array lists them.
class ArrayRemainingCopies {
public:
    explicit ArrayRemainingCopies(const std::vector<VWArrayObj::SAssociatedObject>& copies) {
        fCopies.reserve(copies.size());
        for (size_t position = 0; position < copies.size(); ++position) {
            fCopies.push_back({copies[position].object, false});
            if (const std::optional<ArrayCellKey> key = ArrayCellKeyOf(copies[position].index))
                fByCell.push_back({*key, position});
        }
        std::ranges::sort(fByCell);
    }

    // The first remaining copy standing in the cell, which stops remaining; null when there is none.
    MCObjectHandle Take(const WorldPt3& index) {
        const std::optional<ArrayCellKey> key = ArrayCellKeyOf(index);
        if (!key)
            return nullptr;
        for (auto entry = std::ranges::lower_bound(fByCell, SEntry{*key, 0});
             entry != fByCell.end() && entry->key == *key; ++entry) {
            SCopy& copy = fCopies[entry->position];
            if (!copy.taken) {
                copy.taken = true;
                return copy.object;
            }
        }
        return nullptr;
    }

    std::vector<MCObjectHandle> Remaining() const {
        std::vector<MCObjectHandle> remaining;
        for (const SCopy& copy : fCopies) {
            if (!copy.taken)
                remaining.push_back(copy.object);
        }
        return remaining;
    }

private:
    struct SCopy {
        MCObjectHandle object = nullptr;
        bool taken = false;
    };
    // A copy's cell and its position in fCopies; sorted, a cell's copies follow each other in listed order.
    struct SEntry {
        ArrayCellKey key;
        size_t position = 0;
        auto operator<=>(const SEntry&) const = default;
    };

    std::vector<SCopy> fCopies;
    std::vector<SEntry> fByCell;
};

class ArrayExceptedCells {
public:
    explicit ArrayExceptedCells(const std::vector<WorldPt3>& exceptions) {
        for (const WorldPt3& exception : exceptions) {
            if (const std::optional<ArrayCellKey> key = ArrayCellKeyOf(exception))
                fCells.push_back(*key);
        }
        std::ranges::sort(fCells);
    }

    bool Contains(const WorldPt3& index) const {
        const std::optional<ArrayCellKey> key = ArrayCellKeyOf(index);
        return key && std::ranges::binary_search(fCells, *key);
    }

private:
    std::vector<ArrayCellKey> fCells;
};

bool IsArrayLayer(MCObjectHandle object) {
    return object && gSDK->GetObjectType(object) == ObjectKinds::Layer;
}

MCObjectHandle ArrayParentOf(MCObjectHandle object) {
    return object ? gSDK->ParentObject(object) : nullptr;
}

// Where new copies go: the array's layer when the array lies directly on it or three containers down;
// otherwise the array's own container, so that a copy never stays beside its reference object in the
// profile group.
MCObjectHandle ArrayCopyContainer(MCObjectHandle array) {
    const MCObjectHandle parent = ArrayParentOf(array);
    if (IsArrayLayer(parent))
        return parent;
    const MCObjectHandle third = ArrayParentOf(ArrayParentOf(parent));
    return IsArrayLayer(third) ? third : parent;
}

// The layer holding the copy directly or through one container; null otherwise.
MCObjectHandle ArrayCopyLayer(MCObjectHandle copy) {
    const MCObjectHandle parent = ArrayParentOf(copy);
    if (IsArrayLayer(parent))
        return parent;
    const MCObjectHandle grandparent = ArrayParentOf(parent);
    return IsArrayLayer(grandparent) ? grandparent : nullptr;
}

void ArrayFramePolygon(MCObjectHandle container, std::initializer_list<WorldPt3> vertices, bool closed) {
    const MCObjectHandle polygon = gSDK->Create3DPolygon();
    for (const WorldPt3& vertex : vertices)
        gSDK->AddVertex(polygon, vertex);
    gSDK->SetPolyClosed(polygon, closed);
    if (gSDK->ParentObject(polygon) != container)
        gSDK->AddObjectToContainer(polygon, container);
}

// A box of the eight frame corners (bottom face first, then the top face); the bottom rectangle alone for a
// frame without height.
void DrawArrayFrame(MCObjectHandle array, const std::vector<WorldPt3>& corners, bool withHeight) {
    ArrayFramePolygon(array, {corners[0], corners[1], corners[2], corners[3]}, true);
    if (!withHeight)
        return;
    for (size_t corner = 4; corner < 8; ++corner)
        ArrayFramePolygon(array, {corners[corner - 4], corners[corner]}, false);
    ArrayFramePolygon(array, {corners[4], corners[5], corners[6], corners[7]}, true);
}

// The copy is recorded while it still carries its association and grid index, so that undoing the
// deletion brings it back as a copy of the array.
void DeleteArrayCopy(MCObjectHandle copy, MCObjectHandle array, CUndoSupport& undo) {
    undo.AddBeforeSwapObject(copy);
    VWArrayObj::RemoveAssociation(copy, array);
    VWArrayObj::RemoveExternal(copy);
}

TransformMatrix ArrayEntityMatrix(MCObjectHandle object) {
    TransformMatrix matrix;
    gSDK->GetEntityMatrix(object, matrix);
    return matrix;
}

// Makes and places the copies of one regeneration of the array.
class ArrayCopyPlacer {
public:
    ArrayCopyPlacer(VWArrayObj& array, CUndoSupport& undo)
        : fArray(array), fUndo(undo), fContainer(ArrayCopyContainer(array)),
          fArrayMatrix(array.GetTransformMatrix()), fArrayElevation(Utility::GetLayerElevation(array)) {}

    // A duplicate of the reference object in the container of new copies, not yet tied to the array (Place
    // ties it once it stands in its cell); null when the host made none or it has no container to go to.
    MCObjectHandle Make(MCObjectHandle reference) {
        const MCObjectHandle copy = gSDK->DuplicateObject(reference);
        if (!copy)
            return nullptr;
        fUndo.AddAfterSwapObject(copy);
        fUndo.AddBeforeMoveObject(copy);
        if (!fContainer || !gSDK->AddObjectToContainer(copy, fContainer)) {
            gSDK->DeleteObjectNoUndo(copy);
            return nullptr;
        }
        fUndo.AddAfterMoveObject(copy);
        gSDK->SetSelected(copy, false);
        return copy;
    }

    // Puts the copy where its reference object stands in the array, with its own turn, moved by the cell's
    // translation along the array's axes: the reference object's matrix (which holds it in the array's
    // coordinates) first, then the translation, then the array's matrix. The reference object's turn thus
    // turns the copy about its own place and the array's turn the grid about the array's origin; neither
    // swings the grid about the drawing's origin. Its height is corrected for the layer it stands on; while
    // the elevation is not controlled the copy keeps its own height. A copy from before is recorded before
    // it moves and is untied from the array while the host resets it; a made copy is tied only here, after
    // its reset, so that each copy's association and grid index are written once.
    void Place(MCObjectHandle copy, bool made, MCObjectHandle reference, const WorldPt3& index,
               const VWTransformMatrix& translation) {
        const TransformMatrix current = ArrayEntityMatrix(copy);
        VWTransformMatrix wanted =
            VWTransformMatrix(ArrayEntityMatrix(reference)) * translation * fArrayMatrix;
        VWPoint3D offset = wanted.GetOffset();
        if (const MCObjectHandle layer = ArrayCopyLayer(copy)) {
            offset.z += fArrayElevation - VWLayerObj(layer).GetLayerElevation();
            wanted.SetOffset(offset);
        }
        if (wanted.IsEqual(current)) {
            if (made)
                VWArrayObj::AddAssociation(copy, fArray, index);
            return;
        }
        if (!fArray.GetControlObjectElevation()) {
            offset.z = current.offset.z;
            wanted.SetOffset(offset);
        }
        if (!made) {
            fUndo.AddBeforeSwapObject(copy);
            VWArrayObj::RemoveAssociation(copy, fArray);
        }
        if (VWParametricObj::IsParametricObject(copy))
            VWObject(copy).SetObjectMatrix(wanted);
        else
            gSDK->SetEntityMatrix(copy, wanted);
        gSDK->ResetObject(copy);
        VWArrayObj::AddAssociation(copy, fArray, index);
    }

private:
    VWArrayObj& fArray;
    CUndoSupport& fUndo;
    const MCObjectHandle fContainer;
    const VWTransformMatrix fArrayMatrix;
    const double fArrayElevation;
};

} // namespace

// Copies are matched to cells by their stored grid index alone; within one cell they are matched to the
// reference objects in the order both are walked. A copy that exists is moved, never rebuilt.
int32_t VWArrayObj::DrawObject() {
    if (!IsParametricObject(fObject))
        return 0;
    if (fFrameCorners.size() == 8)
        DrawArrayFrame(fObject, fFrameCorners, !(fHeight == 0));

    const std::vector<MCObjectHandle> references = GetReferenceObjects();
    ArrayRemainingCopies remaining(GetAssociatedObjects());
    const ArrayExceptedCells exceptions(GetExceptions());
    std::vector<MCObjectHandle> placed;
    CUndoSupport undo;
    // A grid without copy offsets (a boundary other than inner or outer) places no copies.
    if (!references.empty() && !fGridIndices.empty() && fCopyOffsets.size() == fGridIndices.size()) {
        ArrayCopyPlacer placer(*this, undo);
        for (size_t m = 0; m < fGridIndices.size(); ++m) {
            const WorldPt3& index = fGridIndices[m];
            const bool excepted = exceptions.Contains(index);
            VWTransformMatrix translation;
            translation.SetOffset(fCopyOffsets[m]);
            for (const MCObjectHandle reference : references) {
                MCObjectHandle copy = remaining.Take(index);
                if (excepted) {
                    if (copy)
                        DeleteArrayCopy(copy, fObject, undo);
                    continue;
                }
                const bool made = !copy;
                if (made)
                    copy = placer.Make(reference);
                if (!copy)
                    continue;
                placed.push_back(copy);
                gSDK->SetObjectVariable(copy, kObjectVariable_1160, TVariableBlock(false));
                placer.Place(copy, made, reference, index, translation);
            }
        }
        for (const MCObjectHandle copy : placed)
            gSDK->SetSelected(copy, true);
    }
    Utility::RefreshView();
    for (const MCObjectHandle copy : placed)
        gSDK->SetSelected(copy, false);
    for (const MCObjectHandle copy : remaining.Remaining())
        DeleteArrayCopy(copy, fObject, undo);
    return 0;
}

void VWArrayObj::RemoveExternal(MCObjectHandle copy) {
    if (VWDeviceObj::GetDeviceType(copy) != MEP::Electrical::kDeviceNone)
        VWDeviceObj::OnObjectDeleteBefore(copy);
    gSDK->DeleteObject(copy);
}

void VWArrayObj::AddObjectToProfileGroup(MCObjectHandle object) {
    CUndoSupport undo;
    MCObjectHandle group = gSDK->GetCustomObjectProfileGroup(fObject);
    const bool made = !group;
    if (made) {
        group = gSDK->CreateGroup();
        if (!group) {
            gSDK->SetCustomObjectProfileGroup(fObject, nullptr);
            return;
        }
        undo.AddAfterSwapObject(group);
    }
    undo.AddBeforeMoveObject(object);
    gSDK->AddObjectToContainer(object, group);
    undo.AddAfterMoveObject(object);
    if (made)
        gSDK->SetCustomObjectProfileGroup(fObject, group);
}

} // namespace VWFC::VWObjects

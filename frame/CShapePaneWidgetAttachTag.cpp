/*
 * Keeps an object's tag in step with a check box. A value request either reads whether a "Tag
 * Label" object is associated with the object, deletes such tags, or attaches one. Attaching works
 * out where the object is nested, picks the label format by the object's type name, and creates,
 * places and associates the tag. The tag's symbol comes from the drawing or else from a library
 * file chosen by object type, and an imported symbol is filed in a folder of its own.
 */
#include "frame/CShapePaneWidgetAttachTag.h"

#include "annotation/CDataParamAssociation.h"
#include "annotation/CDocumentTagLabelFormat.h"
#include "annotation/CObjTagLabelAssoc.h"
#include "frame/UndoSupport.h"
#include "host/HostRequests.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "host/VWParametricObj.h"
#include "services/UtilityRequests.h"
#include "services/UtilityResources.h"

#include <algorithm>
#include <vector>

namespace VWFC::PluginSupport {

using VWFC::VWObjects::VWParametricObj;
using Zerazuzuro::Data::CDataParamAssociation;
using Zerazuzuro::Data::CDocumentTagLabelFormat;
using Zerazuzuro::Data::CObjTagLabelAssoc;

namespace {

constexpr const char* kTagLabel = "Tag Label";
constexpr const char* kTagLabelStrings = "ExtTagLabel";
constexpr int32_t kDefaultsFolder = 199;

// Internal numbers of the host's own object types that have tag libraries of their own.
constexpr int16_t kControllerType = 530;
constexpr int16_t kPointOfConnectionType = 531;
constexpr int16_t kOutletType = 533;
constexpr int16_t kSystemComponentType = 535;
constexpr int16_t kDripType = 539;
constexpr int16_t kValveType = 540;

// The item of the list with the name, from 1; 0 when none has it.
int32_t ItemNamed(int32_t list, int32_t count, const TXString& name) {
    for (int32_t index = 1; index <= count; ++index)
        if (gSDK->GetNameFromResourceList(list, index) == name)
            return index;
    return 0;
}

// Where a nested object hangs: the container of its container, and whether that one stands on a layer.
struct Placement {
    MCObjectHandle container = nullptr;
    bool onLayer = false;
};

// An object directly on a layer, or without a parent, gives no container. For an object in P, P in
// C and C on a layer the result is C and true; with C inside another object it is C and false.
Placement PlacementOf(MCObjectHandle object) {
    const MCObjectHandle parent = gSDK->ParentObject(object);
    if (!parent || gSDK->GetObjectType(parent) == ObjectKinds::Layer)
        return {};
    const MCObjectHandle container = gSDK->ParentObject(parent);
    const MCObjectHandle above = container ? gSDK->ParentObject(container) : nullptr;
    return {container, above && gSDK->GetObjectType(above) == ObjectKinds::Layer};
}

// A null object or an unreadable matrix counts as no movement, so callers can add the result
// without a test.
WorldPt3 Translation(MCObjectHandle object) {
    TransformMatrix matrix;
    return object && gSDK->GetEntityMatrix(object, matrix) ? matrix.offset : WorldPt3{};
}

// The object when it is a symbol definition, else null.
MCObjectHandle AsSymbolDefinition(MCObjectHandle object) {
    return object && gSDK->GetObjectType(object) == ObjectKinds::SymbolDefinition ? object : nullptr;
}

// Clears the format's "IsForUpdate" while a tag is made from it and sets it again however the making ends.
class NotForUpdate {
public:
    // Keeps a reference, so the format must outlive the guard; in CreateTag it belongs to the
    // calling AttachTag.
    explicit NotForUpdate(CDocumentTagLabelFormat& format) : fFormat(format) {
        fFormat.SetIsForUpdate(false);
    }
    // Sets true whatever the flag was before the guard was made.
    ~NotForUpdate() { fFormat.SetIsForUpdate(true); }
    NotForUpdate(const NotForUpdate&) = delete;
    NotForUpdate& operator=(const NotForUpdate&) = delete;

private:
    CDocumentTagLabelFormat& fFormat;
};

} // namespace

// The direction argument is ignored; the request's fObjectToWidget says which way the value goes.
bool CShapePaneWidgetAttachTag::TransferValue(
    bool, VazavaZerev::Extension::SShapePaneWidgetTransferValue& request) {
    if (!IsOwnRequest(request))
        return false;
    // A request for this row without a value still counts as handled, so it is not offered to
    // further widgets.
    if (!request.fValue)
        return true;
    // Towards the widget the box shows the present state. The other way, a cleared box deletes the
    // tags, and a ticked one attaches a tag only when there is none, so ticking again adds no
    // second tag.
    if (request.fObjectToWidget)
        request.fValue->SetBool(request.fItem, HasAssociatedTag(request.fObject));
    else if (!request.fValue->GetBool(request.fItem))
        DeleteAllAssociatedTags(request.fObject);
    else if (!HasAssociatedTag(request.fObject))
        AttachTag(request.fObject);
    return true;
}

bool CShapePaneWidgetAttachTag::HasAssociatedTag(MCObjectHandle object) const {
    return !Utility::ResetAssociatedObjects(object, kTagLabel).empty();
}

void CShapePaneWidgetAttachTag::DeleteAllAssociatedTags(MCObjectHandle object) {
    Utility::DeleteResetAssociatedObjects(object, kTagLabel);
}

// Places and fills the tag through CreateTag, then stores the container's offset and redraws it.
// When no tag could be created, nothing further is done.
void CShapePaneWidgetAttachTag::AttachTag(MCObjectHandle object) {
    const Placement placement = PlacementOf(object);
    gSDK->DefineCustomObject(kTagLabel, 2);

    const VWParametricObj tagged(object);
    TXString typeName = tagged.GetParametricName();
    // For this type the value of "Type" is joined to the type name, so each kind has label
    // defaults of its own.
    if (CObjTagLabelAssoc::GetParametricInternalNumber(object) == kDripType)
        typeName += tagged.GetParamString("Type");
    CDocumentTagLabelFormat format(typeName);
    const MCObjectHandle tagHandle = CreateTag(object, format, placement.container);
    if (!tagHandle)
        return;

    VWParametricObj tag(tagHandle);
    // CreateTag has already moved the tag by the container's translation; the same offset is also
    // stored in the tag when the container stands directly on a layer.
    if (placement.container && placement.onLayer) {
        const WorldPt3 offset = Translation(placement.container);
        tag.SetParamReal("AssociationOffX", offset.x);
        tag.SetParamReal("AssociationOffY", offset.y);
    }
    // The reset follows the offset parameters so that the tag is rebuilt with them.
    tag.ResetObject();
    tag.SetSelected(false);
}

// The tag at the object's reference location (moved by the container's translation and the format's shoulder
// offset), filled from the format, associated with the object and showing the tag symbol.
MCObjectHandle CShapePaneWidgetAttachTag::CreateTag(MCObjectHandle object, CDocumentTagLabelFormat& format,
                                                    MCObjectHandle container) {
    // Stays in force to the end of the method, including the early return when creation fails.
    const NotForUpdate notForUpdate(format);
    CObjTagLabelAssoc association(object);
    VWFC::Math::VWPoint2D position = association.GetRefLocation();
    if (container) {
        const WorldPt3 offset = Translation(container);
        position.x += offset.x;
        position.y += offset.y;
    }
    // With a reference location of (100, 50), a container moved by (10, 0) and a shoulder offset
    // of (5, 5), the tag lands at (115, 55).
    const VWFC::Math::VWPoint2D shoulder = format.GetShoulderOffset();
    position.x += shoulder.x;
    position.y += shoulder.y;

    const MCObjectHandle tagHandle = gSDK->CreateCustomObject(kTagLabel, {position.x, position.y, 0}, 0);
    if (!tagHandle)
        return nullptr;
    VWParametricObj tag(tagHandle);
    format.CopyParametersTo(tag);
    // Done before the symbol is looked for, so a tag without a symbol is still found and deleted
    // as the object's tag.
    CObjTagLabelAssoc::AddAssociation(object, tagHandle);

    if (const MCObjectHandle symbol = TagSymbol(object, format.GetSymbolName())) {
        const MCObjectHandle profile = gSDK->CreateGroup();
        // The symbol sits at the origin of the profile group, so it adds no shift to the tag's own
        // position.
        gSDK->AddObjectToContainer(gSDK->PlaceSymbol(symbol, {0, 0}, 0), profile);
        gSDK->SetCustomObjectProfileGroup(tagHandle, profile);
        // The symbol can hold data associations for several kinds of object. The provider's type
        // and subtype form the key that selects the set for this object, which the tag then takes
        // over; without a provider the tag keeps its own data.
        if (Zerazuzuro::Data::IProviderTagLabel* provider = association.GetProvider()) {
            const Zerazuzuro::Data::SProviderKey key{int8_t(provider->GetTDType()), provider->GetSubType()};
            CDataParamAssociation symbolData(symbol);
            CDataParamAssociation tagData(tagHandle);
            const Zerazuzuro::Data::ParamAssociationMap& keyed = symbolData.GetParamAssociationData(key);
            if (keyed != tagData.GetParamAssociationData())
                tagData.GetParamAssociationData() = keyed;
            tagData.Save();
        }
    }
    return tagHandle;
}

// With no symbol named, the first symbol of the object's tag library (the drawing's symbol of that name when
// it has one); a named symbol from the drawing, else from the library. Only a symbol definition counts: null
// when none can be had.
MCObjectHandle CShapePaneWidgetAttachTag::TagSymbol(MCObjectHandle object, const TXString& symbolName) {
    // A named symbol found in the drawing ends the search before the library is opened.
    if (!symbolName.IsEmpty())
        if (const MCObjectHandle own = AsSymbolDefinition(gSDK->GetNamedObject(symbolName)))
            return own;
    int32_t count = 0;
    const int32_t list = gSDK->BuildResourceListFromFile(kResourceType_SymbolDefinition, kDefaultsFolder,
                                                         GetResourceFile(object), count);
    // Without a name the first item is taken: 5 items give item 1, and an empty library gives item
    // 0, which means no symbol.
    const int32_t item = symbolName.IsEmpty() ? std::min(count, 1) : ItemNamed(list, count, symbolName);
    MCObjectHandle symbol = nullptr;
    // The drawing is asked for the library item's name first, so a symbol already there is not
    // imported again.
    if (symbolName.IsEmpty() && item > 0)
        symbol = AsSymbolDefinition(gSDK->GetNamedObject(gSDK->GetNameFromResourceList(list, item)));
    if (!symbol && item > 0) {
        // The import may yield null or something other than a symbol definition; both become null
        // here, which the filing step below accepts.
        symbol = AsSymbolDefinition(Utility::ImportResource(list, item));
        AddSymbolToSpecialFolder(symbol);
    }
    // Released only after the import, which still reads from the list.
    gSDK->DeleteResourceList(list);
    return symbol;
}

// Picks a resource key by the object's internal type number; a type not listed keeps the generic
// file.
TXString CShapePaneWidgetAttachTag::GetResourceFile(MCObjectHandle object) const {
    const char* key = "Generic File";
    switch (CObjTagLabelAssoc::GetParametricInternalNumber(object)) {
    case kControllerType:
        key = "Controllers File";
        break;
    case kDripType:
        // Only "Drip Area", in any letter case, selects the area library; every other value, an
        // empty one included, gets the one for lines.
        key = VWParametricObj(object).GetParamString("Type").EqualNoCase("Drip Area") ? "Drip Areas File"
                                                                                      : "Drip Lines File";
        break;
    case kOutletType:
        key = "Outlets File";
        break;
    case kPointOfConnectionType:
        key = "Point of Connection File";
        break;
    case kSystemComponentType:
        key = "System Components File";
        break;
    case kValveType:
        key = "Valves File";
        break;
    default:
        break;
    }
    return TXResStr(kTagLabelStrings, key);
}

void CShapePaneWidgetAttachTag::AddSymbolToSpecialFolder(MCObjectHandle symbol) {
    if (!symbol)
        return;
    const TXString folderName = TXResStr("ContentInfo", "Tag Symbols Resource Folder Name");
    if (folderName.IsEmpty())
        return;
    CUndoSupport undo;
    MCObjectHandle folder = gSDK->GetNamedObject(folderName);
    // A new folder is recorded after it is made, since it has no earlier state; the symbol's move
    // is recorded before it happens, while its old place is still known.
    if (!folder) {
        folder = gSDK->CreateSymbolFolder(folderName);
        undo.AddAfterSwapObject(folder);
    } else if (gSDK->GetObjectType(folder) != ObjectKinds::SymbolFolder) {
        return; // the name is another object's: the symbol stays where the import put it
    }
    undo.AddBeforeMoveObject(symbol);
    gSDK->AddObjectToContainer(symbol, folder);
}

} // namespace VWFC::PluginSupport

/*
 * Answers where a tag hangs on an object and which provider describes that object, and ties or
 * unties the two through the host's reset association. The provider is looked up at the first
 * GetProvider call and kept in fProvider for later ones. The static methods need no instance and
 * work on the handles given.
 */
#include "annotation/CObjTagLabelAssoc.h"

#include "host/ExtensionParametric.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "services/UtilityRequests.h"

namespace Zerazuzuro::Data {

CObjTagLabelAssoc::~CObjTagLabelAssoc() {
    // Only the fallback is released, since a provider from the extension is held without a
    // reference.
    if (fOwnProvider)
        fOwnProvider->Release();
}

bool CObjTagLabelAssoc::IsValid() const {
    return VWFC::VWObjects::VWParametricObj::IsParametricObject(fObject);
}

VWFC::Math::VWPoint2D CObjTagLabelAssoc::GetRefLocation() const {
    if (!fObject)
        return {};
    switch (gSDK->GetObjectType(fObject)) {
    case ObjectKinds::Line: {
        WorldPt start;
        WorldPt end;
        return gSDK->GetLinePoints(fObject, start, end) ? VWFC::Math::VWPoint2D(start)
                                                        : VWFC::Math::VWPoint2D();
    }
    case ObjectKinds::Parametric: {
        TransformMatrix matrix;
        gSDK->GetEntityMatrix(fObject, matrix);
        return {matrix.offset.x, matrix.offset.y};
    }
    default: {
        // A box from 0 to 10 across and from 2 to 6 in height gives (5, 4).
        const WorldRect box = gSDK->GetObjectBounds(fObject);
        if (box.IsEmpty())
            return {};
        return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    }
    }
}

IProviderTagLabel* CObjTagLabelAssoc::GetProvider() {
    if (!fProvider)
        fProvider = FindProvider();
    // Set at each call, not just the first, so a provider pointed at another object in the
    // meantime describes this one again.
    if (fProvider)
        fProvider->SetObject(fObject);
    return fProvider;
}

// The extension keeps the provider it made alive, so the reference it hands out is given back at once.
IProviderTagLabel* CObjTagLabelAssoc::FindProvider() {
    if (!IsValid())
        return nullptr;
    if (IExtensionParametric* extension = gSDK->GetParametricExtension(fObject))
        if (IVWUnknown* sink = extension->QueryProvider(IID_ProviderTagLabel)) {
            // A sink of another type gives null here, and the search goes on to the fallback.
            auto* provider = dynamic_cast<IProviderTagLabel*>(sink);
            sink->Release();
            if (provider)
                return provider;
        }
    fOwnProvider = new CProvider_ParametricNode;
    // The destructor gives this reference back.
    fOwnProvider->AddRef();
    return fOwnProvider;
}

int16_t CObjTagLabelAssoc::GetParametricInternalNumber(MCObjectHandle object) {
    TVariableBlock value;
    // Stays 0 unless the object is parametric and the host supplies the variable.
    int16_t number = 0;
    if (VWFC::VWObjects::VWParametricObj::IsParametricObject(object) &&
        gSDK->GetObjectVariable(object, kObjectVariable_ParametricInternalNumber, value))
        value.GetInt16(number);
    return number;
}

void CObjTagLabelAssoc::AddAssociation(MCObjectHandle object, MCObjectHandle tagLabel) {
    Utility::AddResetAssocation(object, tagLabel);
}

void CObjTagLabelAssoc::RemoveAssociation(MCObjectHandle object, MCObjectHandle tagLabel) {
    Utility::RemoveResetAssocation(object, tagLabel);
}

} // namespace Zerazuzuro::Data

/*
 * Assigns classes to objects and copies a class's line-end marker to another object. Both
 * functions return without a change when a handle is null.
 */
#include "services/UtilityClasses.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWClass.h"
#include "host/VWObject.h"

using VWFC::VWObjects::VWClass;
using VWFC::VWObjects::VWObject;

namespace Utility {

void ForceClass(MCObjectHandle object, const TXString& className, bool reset) {
    VWObject wrapper(object);
    if (!object || className.IsEmpty())
        return;
    // Class names are the host's, found without regard to letter case.
    if (VWClass(wrapper.GetObjectClass()).GetName().EqualNoCase(className))
        return;
    // The wrapper is built from the name, and its index is what the object receives.
    wrapper.SetObjectClass(VWClass(className).GetClassIndex());
    if (reset)
        wrapper.ResetObject();
}

void UseClassArrow(const VWObject& object, MCObjectHandle target, bool start, bool end, double) {
    SMarkerStyle marker;
    // This call also fills the marker, so it comes last, after the handles are checked.
    if (!target || !object.GetThisObject() || !gSDK->GetClassMarker(object.GetObjectClass(), marker))
        return;
    // One class marker serves both ends; the flags differ, not the style.
    gSDK->SetObjectBeginningMarker(target, marker, start);
    gSDK->SetObjectEndMarker(target, marker, end);
}

} // namespace Utility

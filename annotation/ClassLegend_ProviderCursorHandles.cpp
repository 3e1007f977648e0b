/*
 * Answers handle visibility by asking afresh, at each call, whether the context's object follows a
 * plug-in style.
 */
#include "annotation/ClassLegend_ProviderCursorHandles.h"

#include "frame/VWStyledParametricObj.h"

namespace Zeruzid {

bool ClassLegend_ProviderCursorHandles::GetHandleIsVisible(
    VazavaZerev::Extension::ICursorHandlesContext* context) {
    return !VWFC::PluginSupport::VWStyledParametricObj::ObjectIsStyled(context->GetObject());
}

} // namespace Zeruzid

/*
 * Prepares the host for property declarations and hands back the interface pointer, which the
 * caller must test for null before using it.
 */
#include "frame/ExtendedPropsDeclaration.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace Zeruzid {

VCOMPtr<VazavaZerev::Extension::IExtendedProps> OpenExtendedPropsDeclaration() {
    gSDK->SetProgramVariable(VazavaZerev::Extension::kProgramVariable_ExtendedProps,
                             TVariableBlock(int16_t(3)));
    return VCOMPtr<VazavaZerev::Extension::IExtendedProps>(VazavaZerev::Extension::IID_ExtendedProps);
}

} // namespace Zeruzid

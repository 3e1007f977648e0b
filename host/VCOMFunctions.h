#pragma once
// The module's side of the host's interface layer: the module-wide host pointers and the GS_ functions
// that reach the host through them.

#include "host/VCOM.h"

#include <vector>

class ISDK;

extern CallBackBlock* gCBP;              // callback block of the latest entry call
extern VCOMCallbackTable* gVCOMCallback; // the host's interface registry, null until initialised
extern VWMM::Partition* gVWMM;           // the host memory partition "VWMainPartition"
extern ISDK* gSDK;                       // the host interface object, borrowed (no reference held)

// Runs at the start of every entry call: releases the support services, hands the host the module's
// version through request 499 and takes its registry table, finds the main memory partition and keeps
// the callback block.
void GS_InitializeVCOM(CallBackBlock* callbackBlock);

int32_t GS_Kludge(CallBackBlock* callbackBlock, int16_t selector, void* in, void* out);

VCOMError GS_VWRegisterInterface(const VWIID& iid, const VWIID& group, void* moduleInfo, bool flag);
VCOMError GS_VWRegisterInterface(const VWIID& iid, void* moduleInfo, bool flag);
VCOMError GS_VWQueryInterface(const VWIID& iid, IVWUnknown** outInterface);
VCOMError GS_VWGetContainerInterfacesCount(const VWIID& group, size_t& outCount);
VCOMError GS_VWGetContainerInterface(const VWIID& group, size_t index, VWIID& outIID);
VCOMError GS_VWNotifyDeleteInterface(IVWUnknown* instance);

// The identifiers of the classes registered in the group, in the host's order; one the host fails to give
// is left out.
std::vector<VWIID> GetContainerInterfaces(const VWIID& group);

#pragma once
// The host's interface model: counted interface objects, result codes, the callback block handed to the
// module with every entry call and the interface-registry table that the host answers request 499 with.

#include "host/VWIID.h"

#include <cstdint>

using VCOMError = int32_t;
inline constexpr VCOMError kVCOMError_NoError = 0;
inline constexpr VCOMError kVCOMError_Failed = 1;
inline constexpr VCOMError kVCOMError_NotInitialized = 4;
inline constexpr VCOMError kVCOMError_NoInstance = 12;
inline constexpr VCOMError kVCOMError_InvalidArg = 15;

class IVWUnknown {
public:
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;

protected:
    virtual ~IVWUnknown() = default;
};

// An interface of which the host keeps one instance for as long as it runs.
class IVWSingletonUnknown : public IVWUnknown {};

namespace VWMM {
class Partition; // a host memory partition; only the host knows its inside
}

struct VCOMCallbackTable;

// The host's callback block: every numbered host request goes through `request`.
struct CallBackBlock {
    void* host = nullptr;
    int32_t (*request)(CallBackBlock* block, int16_t selector, void* in, void* out) = nullptr;
};

// Numbered host requests of the callback block.
inline constexpr int16_t kHostRequest_InitializeVCOM = 499; // in: const int32_t* module version;
                                                            // out: VCOMCallbackTable** registry table

// The host's interface registry. Any entry may be missing; the module's calls then answer 4.
struct VCOMCallbackTable {
    void* host = nullptr;
    VCOMError (*registerInterface)(void* host, const VWIID& iid, const VWIID* group, void* moduleInfo,
                                   bool flag) = nullptr;
    VCOMError (*queryInterface)(void* host, const VWIID& iid, IVWUnknown** outInterface) = nullptr;
    VCOMError (*getContainerInterfacesCount)(void* host, const VWIID& group, size_t* outCount) = nullptr;
    VCOMError (*getContainerInterface)(void* host, const VWIID& group, size_t index, VWIID* outIID) = nullptr;
    VCOMError (*notifyDeleteInterface)(void* host, IVWUnknown* instance) = nullptr;
    VWMM::Partition* (*findMemoryPartition)(void* host, const char* name) = nullptr;
};

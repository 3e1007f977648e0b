#pragma once
// The host's data-reference support over the open document's reference numbers.

#include "host/DataReferenceSupport.h"
#include "standin/application/HostCounted.h"

namespace Standin {

class Application;

class ReferenceNumberService : public HostCounted<VazavaZerev::Extension::IDataReferenceSupport> {
public:
    explicit ReferenceNumberService(Application& app) : fApp(app) {}

    int32_t GetReferenceNumber(MCObjectHandle object) override;
    MCObjectHandle GetObjectByReferenceNumber(int32_t number) override;

private:
    Application& fApp;
};

} // namespace Standin

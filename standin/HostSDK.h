#pragma once
// The stand-in's host interface object and support services, handed to modules through the registry.

#include "host/ISDK.h"
#include "host/SupportServices.h"
#include "standin/HostCounted.h"

namespace Standin {

class Application;

class HostSDK : public HostCounted<ISDK> {
public:
    explicit HostSDK(Application& app) : fApp(app) {}
    Application& App() const { return fApp; }

private:
    Application& fApp;
};

class IFCSupport : public HostCounted<VazavaZerev::IFCLib::IIFCSupport> {};
class DataTagSupport : public HostCounted<VazavaZerev::Extension::IDataTagSupport> {};
class FormatHandlerSupport : public HostCounted<IFormatHandlerSupport> {};

} // namespace Standin

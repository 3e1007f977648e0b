#pragma once
// The stand-in host application: loads modules, answers their requests through the callback block, keeps
// the interface registry and the instances made from it, and reports at shutdown every reference that a
// module still holds.

#include "standin/HostSDK.h"
#include "standin/LoadedModule.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VWMM {
class Partition {
public:
    explicit Partition(std::string name) : fName(std::move(name)) {}
    const std::string& Name() const { return fName; }

private:
    std::string fName;
};
} // namespace VWMM

namespace Standin {

// One class registered by a module, in the order of registration.
struct Registration {
    VWIID iid;
    std::optional<VWIID> group; // none for a class registered alone
    LoadedModule* module = nullptr;
};

// An instance that a module made on the host's request and has not deleted yet.
struct LiveInstance {
    VWIID iid;
    LoadedModule* module = nullptr;
    bool heldByHost = false; // singletons: the host keeps one reference until shutdown
};

class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Modules. A linked module is part of this program; a library is loaded with dlopen (throws
    // std::runtime_error naming the library when it cannot be loaded or lacks an entry).
    LoadedModule& LoadLinked(const std::string& name, PluginModuleMainFunc main, PluginModuleVerFunc version,
                             PluginModuleDeinitFunc deinit);
    LoadedModule& LoadLibrary(const std::string& path);
    void Register(LoadedModule& module); // action -3

    // One entry call as the host makes it; returns the module's reply.
    VCOMError CallEntry(LoadedModule& module, int32_t action, const VWIID& iid, IVWUnknown*& inOutInterface);

    // The registry, as modules reach it through their registry table.
    VCOMError QueryInterface(const VWIID& iid, IVWUnknown** outInterface);
    size_t GroupCount(const VWIID& group) const;
    std::optional<VWIID> GroupMember(const VWIID& group, size_t index) const;
    VCOMError NotifyDelete(IVWUnknown* instance);

    const std::vector<Registration>& Registrations() const { return fRegistrations; }
    const Registration* FindRegistration(const VWIID& iid) const;
    const std::map<IVWUnknown*, LiveInstance>& LiveInstances() const { return fInstances; }

    void Record(const Registration& registration);
    VWMM::Partition* FindPartition(const char* name);

    HostSDK& SDK() { return fSDK; }
    IFCSupport& IFC() { return fIFC; }
    DataTagSupport& DataTags() { return fDataTags; }
    FormatHandlerSupport& FormatHandlers() { return fFormatHandlers; }

    // Releases what the host holds, asks the modules to delete their instances, lets them release their
    // support services and unloads them. Returns one line per reference still held; empty when clean.
    std::vector<std::string> Shutdown();

private:
    static int32_t HostRequest(CallBackBlock* block, int16_t selector, void* in, void* out);
    void DeleteInstance(IVWUnknown* instance);
    LoadedModule& AddModule(std::unique_ptr<LoadedModule> module);

    VCOMCallbackTable fRegistryTable;
    VWMM::Partition fMainPartition{"VWMainPartition"};
    HostSDK fSDK{*this};
    IFCSupport fIFC;
    DataTagSupport fDataTags;
    FormatHandlerSupport fFormatHandlers;
    std::vector<std::unique_ptr<LoadedModule>> fModules;
    std::vector<Registration> fRegistrations;
    std::map<IVWUnknown*, LiveInstance> fInstances;
    bool fShutDown = false;
};

} // namespace Standin

/*
 * Connects modules to the host through plain function tables and follows each instance they make
 * from its creation to its deletion. A module gets the registry table through HostRequest and
 * records its classes with RegisterInterface. QueryInterface answers from the host's own objects
 * first, then has the registering module make an instance, which stays in fInstances until
 * DeleteInstance hands it back. Shutdown undoes this in a fixed order: sinks, instances, modules,
 * then libraries. Alerts, question answers and repeatable identifiers are kept here too.
 */
#include "standin/application/Application.h"

#include "standin/dialogs/DialogFileChooser.h"
#include "standin/dialogs/DialogFolderChooser.h"
#include "standin/dialogs/WebDialog.h"
#include "standin/document/HostParametricTypes.h"
#include "standin/resources/Icon.h"
#include "standin/resources/ResourceManagerContent.h"

#include <dlfcn.h>

#include <cstdio>
#include <stdexcept>
#include <utility>

namespace Standin {

namespace {

// The table holds plain functions, so the application travels as the opaque host pointer that the
// constructor stored.
Application& AppOf(void* host) {
    return *static_cast<Application*>(host);
}

VCOMError RegisterInterface(void* host, const VWIID& iid, const VWIID* group, void* moduleInfo, bool) {
    auto& app = AppOf(host);
    // The module info must be the LoadedModule pointer that CallEntry passes to the module's
    // entry; null or a module of another application is refused.
    auto* module = static_cast<LoadedModule*>(moduleInfo);
    if (!module || module->app != &app)
        return kVCOMError_NoInstance;
    app.Record(Registration{iid, group ? std::optional<VWIID>(*group) : std::nullopt, module});
    return kVCOMError_NoError;
}

VCOMError QueryInterfaceOf(void* host, const VWIID& iid, IVWUnknown** outInterface) {
    return AppOf(host).QueryInterface(iid, outInterface);
}

VCOMError GetContainerInterfacesCount(void* host, const VWIID& group, size_t* outCount) {
    if (!outCount)
        return kVCOMError_NoInstance;
    *outCount = AppOf(host).GroupCount(group);
    return kVCOMError_NoError;
}

VCOMError GetContainerInterface(void* host, const VWIID& group, size_t index, VWIID* outIID) {
    // An index past the last member of the group gives no member and so an error, with the output
    // left untouched.
    const auto member = AppOf(host).GroupMember(group, index);
    if (!member || !outIID)
        return kVCOMError_NoInstance;
    *outIID = *member;
    return kVCOMError_NoError;
}

VCOMError NotifyDeleteInterface(void* host, IVWUnknown* instance) {
    return AppOf(host).NotifyDelete(instance);
}

VWMM::Partition* FindMemoryPartition(void* host, const char* name) {
    return AppOf(host).FindPartition(name);
}

// Throws for a missing entry, so a caller that has opened the library must close it itself, as
// LoadLibrary does.
template <class Function> Function Symbol(void* library, const char* name, const std::string& path) {
    void* symbol = dlsym(library, name);
    if (!symbol)
        throw std::runtime_error("module " + path + " has no entry " + name);
    return reinterpret_cast<Function>(symbol);
}

} // namespace

// All modules share this one table and keep its address after initialization, so the application
// must stay where it was built.
Application::Application() {
    fRegistryTable.host = this;
    fRegistryTable.registerInterface = &RegisterInterface;
    fRegistryTable.queryInterface = &QueryInterfaceOf;
    fRegistryTable.getContainerInterfacesCount = &GetContainerInterfacesCount;
    fRegistryTable.getContainerInterface = &GetContainerInterface;
    fRegistryTable.notifyDeleteInterface = &NotifyDeleteInterface;
    fRegistryTable.findMemoryPartition = &FindMemoryPartition;
    SetResourceRoot(ZERUZID_RESOURCE_DIR);
    fStrings.SetContainerFolder("Vazavazerev", STANDIN_RESOURCE_DIR "/Vazavazerev");
    fStrings.SetContainerFolder("CWLibraryUniversal1", STANDIN_RESOURCE_DIR "/CWLibraryUniversal1");
}

// An application that was not shut down explicitly is shut down here, and its leaks go to the
// error stream because no caller is left to take them.
Application::~Application() {
    if (!fShutDown)
        for (const auto& line : Shutdown())
            std::fprintf(stderr, "stand-in host: %s\n", line.c_str());
}

// The callback block names the module, not the application, as its host, so that HostRequest can
// tell who is asking. The module lives on the heap, so the addresses taken here stay valid when
// fModules grows.
LoadedModule& Application::AddModule(std::unique_ptr<LoadedModule> module) {
    module->app = this;
    module->callbackBlock.host = module.get();
    module->callbackBlock.request = &Application::HostRequest;
    fModules.push_back(std::move(module));
    return *fModules.back();
}

LoadedModule& Application::LoadLinked(const std::string& name, PluginModuleMainFunc main,
                                      PluginModuleVerFunc version, PluginModuleDeinitFunc deinit) {
    auto module = std::make_unique<LoadedModule>();
    module->name = name;
    module->main = main;
    module->version = version;
    module->deinit = deinit;
    return AddModule(std::move(module));
}

LoadedModule& Application::LoadLibrary(const std::string& path) {
    // RTLD_NOW makes unresolved symbols fail here instead of at a later call; RTLD_LOCAL keeps the
    // equally named entries of several modules apart.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* reason = dlerror();
        throw std::runtime_error("cannot load module " + path + ": " + (reason ? reason : "unknown reason"));
    }
    auto module = std::make_unique<LoadedModule>();
    try {
        module->main = Symbol<PluginModuleMainFunc>(library, "plugin_module_main", path);
        module->version = Symbol<PluginModuleVerFunc>(library, "plugin_module_ver", path);
        module->deinit = Symbol<PluginModuleDeinitFunc>(library, "plugin_module_deinit", path);
    } catch (...) {
        // No LoadedModule owns the library yet, so it is closed here before the error goes on to
        // the caller.
        dlclose(library);
        throw;
    }
    // A path without a slash is kept whole, since npos + 1 is 0; "/opt/a.so" becomes "a.so".
    module->name = path.substr(path.find_last_of('/') + 1);
    module->libraryHandle = library;
    return AddModule(std::move(module));
}

// Registration concerns the module as a whole, so the identifier is empty and no interface is
// passed in.
void Application::Register(LoadedModule& module) {
    IVWUnknown* none = nullptr;
    CallEntry(module, kModuleAction_Register, VWIID{}, none);
}

VCOMError Application::CallEntry(LoadedModule& module, int32_t action, const VWIID& iid,
                                 IVWUnknown*& inOutInterface) {
    return module.main(action, &module, iid, inOutInterface, &module.callbackBlock);
}

// Static because the module calls it through a plain function pointer; the application is reached
// through the module in the block. Selectors other than initialization go to NumberedRequest.
int32_t Application::HostRequest(CallBackBlock* block, int16_t selector, void* in, void* out) {
    auto* module = block ? static_cast<LoadedModule*>(block->host) : nullptr;
    if (!module)
        return kVCOMError_NotInitialized;
    switch (selector) {
    case kHostRequest_InitializeVCOM:
        // Each initialization is recorded, with 0 standing for a request that brought no version.
        module->versionsReceived.push_back(in ? *static_cast<const int32_t*>(in) : 0);
        if (out)
            *static_cast<VCOMCallbackTable**>(out) = &module->app->fRegistryTable;
        return kVCOMError_NoError;
    default:
        return module->app->NumberedRequest(selector, in, out);
    }
}

void Application::Record(const Registration& registration) {
    fRegistrations.push_back(registration);
}

// Takes no reference of its own: the caller's reference from QueryInterface becomes the host's,
// which Shutdown releases. An instance that is not in fInstances is ignored.
void Application::HoldInstance(IVWUnknown* instance) {
    const auto live = fInstances.find(instance);
    if (live != fInstances.end())
        live->second.heldByHost = true;
}

VWMM::Partition* Application::FindPartition(const char* name) {
    // The null test must come first, since comparing a std::string with a null pointer is
    // undefined.
    return name && fMainPartition.Name() == name ? &fMainPartition : nullptr;
}

// When an identifier was registered twice, the earlier registration wins.
const Registration* Application::FindRegistration(const VWIID& iid) const {
    for (const auto& registration : fRegistrations)
        if (registration.iid == iid)
            return &registration;
    return nullptr;
}

// The output is cleared before any lookup, so a failed query leaves null. Withheld identifiers are
// refused first, which hides the host's own objects as well as module classes.
VCOMError Application::QueryInterface(const VWIID& iid, IVWUnknown** outInterface) {
    if (!outInterface)
        return kVCOMError_NoInstance;
    *outInterface = nullptr;
    if (fWithheld.contains(iid))
        return kVCOMError_NoInstance;

    IVWUnknown* hostObject = nullptr;
    if (iid == IID_HostSDK)
        hostObject = &fSDK;
    else if (iid == IID_IFCSupport)
        hostObject = &fIFC;
    else if (iid == IID_ProgressDialog)
        hostObject = &fProgress;
    else if (iid == IID_DataTagSupport)
        hostObject = &fDataTags;
    else if (iid == IID_FormatHandlerSupport)
        hostObject = &fFormatHandlers;
    else if (iid == IID_DataReferenceSupport)
        hostObject = &fReferenceNumbers;
    else if (iid == VazavaZerev::Extension::IID_ExtendedProps)
        hostObject = &fExtendedProps;
    // These objects are members shared by all callers, so each query adds a reference; Shutdown
    // reports those not given back.
    if (hostObject) {
        hostObject->AddRef();
        *outInterface = hostObject;
        return kVCOMError_NoError;
    }
    // Made anew for each query and handed out as constructed, without the AddRef that the shared
    // objects above need.
    if (iid == VazavaZerev::Filing::IID_FolderChooser) {
        *outInterface = new DialogFolderChooser(fFiling, fDialogs);
        return kVCOMError_NoError;
    }
    if (iid == VazavaZerev::Filing::IID_FileChooserDialog) {
        *outInterface = new DialogFileChooser(fFiling, fDialogs);
        return kVCOMError_NoError;
    }
    if (iid == VazavaZerev::UI::IID_WebDialog) {
        *outInterface = new WebDialog(fFiling, fDialogs);
        return kVCOMError_NoError;
    }
    // A service answers null for an identifier it does not make, and the search goes on.
    if (IVWUnknown* pdfExport = fPDFExport.MakeInterface(iid)) {
        *outInterface = pdfExport;
        return kVCOMError_NoError;
    }
    if (iid == VazavaZerev::Extension::IID_ResourceManagerContent) {
        *outInterface = new ResourceManagerContent(*this);
        return kVCOMError_NoError;
    }
    if (IVWUnknown* polygons = fPolygons.MakeInterface(iid)) {
        *outInterface = polygons;
        return kVCOMError_NoError;
    }
    if (IVWUnknown* filing = fFiling.MakeInterface(iid)) {
        *outInterface = filing;
        return kVCOMError_NoError;
    }
    if (iid == VazavaZerev::UI::IID_Icon) {
        *outInterface = new Icon(fFiling, fStrings);
        return kVCOMError_NoError;
    }
    if (IVWUnknown* workspaces = fWorkspaces.MakeInterface(iid)) {
        *outInterface = workspaces;
        return kVCOMError_NoError;
    }

    const Registration* registration = FindRegistration(iid);
    // After shutdown has begun no module is asked for an instance, while the host's own objects
    // above still answer.
    if (!registration || fShutDown)
        return kVCOMError_NoInstance;
    // An instance that the host holds is shared by later queries; for any other class each query
    // makes a new one.
    for (const auto& [instance, live] : fInstances)
        if (live.heldByHost && live.iid == iid) {
            instance->AddRef();
            *outInterface = instance;
            return kVCOMError_NoError;
        }

    IVWUnknown* instance = nullptr;
    CallEntry(*registration->module, kModuleAction_GetInterface, iid, instance);
    if (!instance)
        return kVCOMError_NoInstance;
    // The module's class decides whether it is a singleton. A new singleton gets two references
    // here, one for the host and one for the caller, so it outlives the caller's Release.
    const bool singleton = dynamic_cast<IVWSingletonUnknown*>(instance) != nullptr;
    fInstances[instance] = LiveInstance{iid, registration->module, singleton};
    if (singleton)
        instance->AddRef();
    instance->AddRef();
    *outInterface = instance;
    return kVCOMError_NoError;
}

size_t Application::GroupCount(const VWIID& group) const {
    size_t count = 0;
    // Each comparison adds 1 or 0; a class registered without a group equals no group.
    for (const auto& registration : fRegistrations)
        count += registration.group == group;
    return count;
}

std::optional<VWIID> Application::GroupMember(const VWIID& group, size_t index) const {
    // The index drops only at members of the group, because && skips the decrement otherwise. With
    // members at registrations 0, 2 and 5, index 1 becomes 0 at the first and selects registration
    // 2.
    for (const auto& registration : fRegistrations)
        if (registration.group == group && index-- == 0)
            return registration.iid;
    return std::nullopt;
}

// An instance that is not in fInstances, such as one already deleted, is refused, so it is not
// handed back twice.
VCOMError Application::NotifyDelete(IVWUnknown* instance) {
    if (!fInstances.count(instance))
        return kVCOMError_NoInstance;
    DeleteInstance(instance);
    return kVCOMError_NoError;
}

uint32_t Application::ReferenceCount(IVWUnknown* instance) {
    // AddRef answers the raised count, so 1 is taken off. The Release can bring the count to zero,
    // so look the instance up in fInstances before using it again.
    const uint32_t count = instance->AddRef() - 1;
    instance->Release();
    return count;
}

void Application::DeleteInstance(IVWUnknown* instance) {
    // The record is copied and erased before the module is called, so a notification for the same
    // instance during that call finds nothing to delete. Callers check that the instance is known,
    // as at() throws otherwise.
    const LiveInstance live = fInstances.at(instance);
    fInstances.erase(instance);
    IVWUnknown* handedBack = instance;
    CallEntry(*live.module, kModuleAction_ReleaseInterface, live.iid, handedBack);
}

// The alert is stored before the listener runs. The listener gets a reference into fAlerts, which
// the next alert or ClearAlerts can invalidate.
void Application::RecordAlert(AlertRecord alert) {
    fAlerts.push_back(std::move(alert));
    if (fAlertListener)
        fAlertListener(fAlerts.back());
}

int16_t Application::TakeQuestionAnswer(int16_t defaultButton) {
    if (fQuestionAnswers.empty())
        return defaultButton;
    const int16_t answer = fQuestionAnswers.front();
    fQuestionAnswers.pop_front();
    return answer;
}

void Application::SetResourceRoot(const std::string& folder) {
    fStrings.SetContainerFolder("Zeruzid", folder);
}

// Sixteen random bytes with the version (4) and variant (10xx) bits of a random UUID. The seeded source
// repeats from run to run, so a drawing saved by an earlier run bears identifiers it hands out again:
// those borne by an object of the open drawing, in either text form, are passed over.
void Application::SeedIdentifiers(uint64_t seed) {
    // The seed is kept because ContinueIdentifiers has to restart the sequence from its beginning.
    fIdentifierSeed = seed;
    fIdentifierSource.seed(seed);
}

void Application::ContinueIdentifiers() {
    fIdentifierSource.seed(fIdentifierSeed);
    // Skips what the drawing has already used: three identifiers made without a retry took six
    // draws, so the next one starts at the seventh.
    fIdentifierSource.discard(fDocument.IdentifierDraws());
}

void Application::MakeUUIDBytes(uint8_t bytes[16]) {
    do {
        for (int half = 0; half < 2; ++half) {
            const uint64_t bits = fIdentifierSource();
            // Counted inside the retry loop, so draws of rejected identifiers are skipped too when
            // a run is continued.
            fDocument.CountIdentifierDraw();
            // Highest byte first: i = 0 shifts by 56 and i = 7 by 0, so the bytes do not depend on
            // the machine's byte order.
            for (int i = 0; i < 8; ++i)
                bytes[half * 8 + i] = static_cast<uint8_t>(bits >> (56 - 8 * i));
        }
        // Only the upper bits are replaced: 0xAB becomes 0x4B here, and 0xFF becomes 0xBF in the
        // next line.
        bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
        bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
    } while (IdentifierBorne(VWIIDFromBytes(bytes)));
}

bool Application::IdentifierBorne(const VWIID& identifier) const {
    return fDocument.Find(TXString(VWIIDToText(identifier, true))) ||
           fDocument.Find(TXString(VWIIDToText(identifier, false)));
}

bool Application::KnowsObjectType(const TXString& universalName) {
    return fParametricTypes.Find(universalName) || HostParametricTypes::Brings(universalName);
}

std::vector<std::string> Application::Shutdown() {
    std::vector<std::string> leaks;
    // A repeated call does nothing and reports no leaks.
    if (fShutDown)
        return leaks;
    // Set before anything is released, so that no module instance is made while the others go.
    fShutDown = true;
    ReleaseTool(); // a chosen tool is set down before its extension goes
    // The pane providers go before their modules.
    fObjectInfo.Stop();
    fUpdateSupports.Stop();
    fParametricTypes.Stop(); // the event sinks go before their extensions

    auto describe = [](const LiveInstance& live) {
        return VWIIDToText(live.iid, true) + " of module " + live.module->name;
    };

    // The host lets go of the instances it holds. Deleting an instance that nothing holds any more can let go
    // of others (an extension's provider holding a service), so the instances are looked at again until no
    // deletion happens; whatever is still referenced then has leaked.
    std::vector<IVWUnknown*> held;
    // The pointers are copied first because a Release can lead to NotifyDelete, which erases from
    // fInstances and would break this loop.
    for (const auto& [instance, live] : fInstances)
        if (live.heldByHost)
            held.push_back(instance);
    for (IVWUnknown* instance : held)
        if (fInstances.count(instance))
            instance->Release();
    // If a service comes before the provider holding it, the first pass skips the service and
    // deletes the provider, the second deletes the service, and the third finds nothing and ends
    // the loop.
    for (bool deleted = true; deleted;) {
        deleted = false;
        std::vector<IVWUnknown*> live;
        for (const auto& [instance, record] : fInstances)
            live.push_back(instance);
        for (IVWUnknown* instance : live) {
            if (!fInstances.count(instance))
                continue; // deleted while another one was
            if (ReferenceCount(instance) > 0)
                continue;
            if (fInstances.count(instance)) // probing may have had the module hand it back already
                DeleteInstance(instance);
            // Set also when the probe itself led to the deletion, since that too may have let go
            // of others.
            deleted = true;
        }
    }
    // What is left had references in the last pass, so probing it again does not bring its count
    // to zero and the map stays unchanged during the loop.
    for (const auto& [instance, live] : fInstances)
        leaks.push_back(describe(live) + ": " + std::to_string(ReferenceCount(instance)) +
                        " references still held");

    // Runs before the host's objects are checked, so that references a module gives up in its
    // deinit do not count as leaks.
    for (auto& module : fModules)
        module->deinit();

    auto checkHostObject = [&leaks](const char* what, uint32_t foreign) {
        if (foreign > 0)
            leaks.push_back(std::string(what) + ": " + std::to_string(foreign) + " references still held");
    };
    checkHostObject("host interface object", fSDK.ForeignReferences());
    checkHostObject("IFC support", fIFC.ForeignReferences());
    checkHostObject("progress dialog", fProgress.ForeignReferences());
    checkHostObject("data-tag support", fDataTags.ForeignReferences());
    checkHostObject("format-handler support", fFormatHandlers.ForeignReferences());
    checkHostObject("data-reference support", fReferenceNumbers.ForeignReferences());
    checkHostObject("extended properties", fExtendedProps.ForeignReferences());
    checkHostObject("filing objects", fFiling.LiveObjects());
    checkHostObject("polygon objects", fPolygons.LiveObjects());

    // With a leak, the libraries stay loaded, because a surviving object still needs its code
    // there. Linked modules have no handle to close, and the exchange clears each handle so that
    // it is closed once.
    if (leaks.empty())
        for (auto& module : fModules)
            if (module->libraryHandle)
                dlclose(std::exchange(module->libraryHandle, nullptr));
    return leaks;
}

} // namespace Standin

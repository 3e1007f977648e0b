#pragma once
// Reference-counting bases of the module's interface objects and the counted smart pointer.

#include "host/VCOMFunctions.h"

#include <atomic>
#include <utility>

// Counts references; at zero it runs OnRefCountZero and stays alive: the host deletes it through the
// module's entry.
template <class Interface> class VCOMImpl : public Interface {
public:
    VCOMImpl() = default;
    explicit VCOMImpl(IVWUnknown* parent) : fParent(parent) {}
    VCOMImpl(const VCOMImpl&) = delete;
    VCOMImpl& operator=(const VCOMImpl&) = delete;
    virtual ~VCOMImpl() = default;

    uint32_t AddRef() override { return ++fRefCount; }

    uint32_t Release() override {
        const uint32_t count = Decrement();
        if (count == 0)
            this->OnRefCountZero();
        return count;
    }

protected:
    virtual void OnRefCountZero() {}

    // One less, never below zero.
    uint32_t Decrement() {
        uint32_t current = fRefCount.load();
        while (current > 0 && !fRefCount.compare_exchange_weak(current, current - 1)) {
        }
        return current > 0 ? current - 1 : 0;
    }

    std::atomic<uint32_t> fRefCount{0};
    IVWUnknown* fParent = nullptr;
};

// Like VCOMImpl, and tells the host at once when the count falls to zero so that it hands the instance
// back for deletion.
template <class Interface> class VCOMImmediateImpl : public VCOMImpl<Interface> {
public:
    using VCOMImpl<Interface>::VCOMImpl;

    uint32_t Release() override {
        const uint32_t count = this->Decrement();
        if (count == 0) {
            this->OnRefCountZero();
            GS_VWNotifyDeleteInterface(this); // the host may delete this object now
        }
        return count;
    }
};

// Holds one counted reference to an interface object of the host's registry.
template <class Interface> class VCOMPtr {
public:
    VCOMPtr() = default;
    explicit VCOMPtr(const VWIID& iid) { Query(iid); }
    explicit VCOMPtr(Interface* adopted) : fPtr(adopted) {}
    VCOMPtr(const VCOMPtr& other) : fPtr(other.fPtr) {
        if (fPtr)
            fPtr->AddRef();
    }
    VCOMPtr(VCOMPtr&& other) noexcept : fPtr(std::exchange(other.fPtr, nullptr)) {}
    VCOMPtr& operator=(VCOMPtr other) noexcept {
        std::swap(fPtr, other.fPtr);
        return *this;
    }
    ~VCOMPtr() { Release(); }

    // Queries the registry; true when an instance of the wanted interface came back.
    bool Query(const VWIID& iid) {
        Release();
        IVWUnknown* found = nullptr;
        if (GS_VWQueryInterface(iid, &found) != kVCOMError_NoError || !found)
            return false;
        fPtr = dynamic_cast<Interface*>(found);
        if (!fPtr)
            found->Release();
        return fPtr != nullptr;
    }

    void Release() {
        if (Interface* ptr = std::exchange(fPtr, nullptr))
            ptr->Release();
    }

    // Releases what is held and hands out the place for an operation that makes an object with one
    // reference for its caller, which the holder then keeps.
    Interface** Put() {
        Release();
        return &fPtr;
    }

    Interface* Get() const { return fPtr; }
    Interface* operator->() const { return fPtr; }
    Interface& operator*() const { return *fPtr; }
    explicit operator bool() const { return fPtr != nullptr; }
    bool IsNull() const { return fPtr == nullptr; }

private:
    Interface* fPtr = nullptr;
};

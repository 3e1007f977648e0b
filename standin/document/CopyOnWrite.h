#pragma once
// A value that copies share until one of them is written: a copy takes the value by reference, and Write()
// gives the writer a value of its own first when another copy holds it. An undo snapshot of an object thus
// keeps, say, a record's values without a copy of them, and the object's next change copies them once.
// Whoever writes must go through Write(), and must not keep its reference across a copy of the holder.

#include <memory>
#include <utility>

namespace Standin {

template <typename T> class CopyOnWrite {
public:
    CopyOnWrite() = default;
    CopyOnWrite(T value) : fValue(std::make_shared<T>(std::move(value))) {}

    // The value; a default one until written.
    const T& operator*() const { return fValue ? *fValue : Default(); }
    const T* operator->() const { return &**this; }

    // The value to change, this copy's own.
    T& Write() {
        if (!fValue)
            fValue = std::make_shared<T>();
        else if (fValue.use_count() > 1)
            fValue = std::make_shared<T>(*fValue);
        return *fValue;
    }

    // Whether the other copy holds this very value (not one equal to it).
    bool Shares(const CopyOnWrite& other) const { return fValue == other.fValue; }

    friend bool operator==(const CopyOnWrite& a, const CopyOnWrite& b) {
        return a.fValue == b.fValue || *a == *b;
    }

private:
    static const T& Default() {
        static const T value{};
        return value;
    }

    std::shared_ptr<T> fValue;
};

} // namespace Standin

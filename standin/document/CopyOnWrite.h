#pragma once
// A value that copies share until one of them is written: a copy takes the value by reference, and Write()
// gives the writer a value of its own first when another copy holds it. An undo snapshot of an object thus
// keeps, say, a record's values without a copy of them, and the object's next change copies them once.
// Whoever writes must go through Write(), and must not keep its reference across a copy of the holder.

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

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

// A list that copies share until one of them changes it, read as a vector is: an object's points, say, which
// an undo snapshot then keeps without a copy of them. Its reading calls are a const vector's; those that
// change it give the writer a list of its own first, and Write() gives the vector itself to change. An
// iterator or a reference read from it may stand for the shared list: it must not be written through.
template <typename T> class CopyOnWriteList {
public:
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using const_reference = const T&;
    using reference = const T&;
    using const_iterator = typename std::vector<T>::const_iterator;
    using iterator = const_iterator;
    using const_reverse_iterator = typename std::vector<T>::const_reverse_iterator;

    CopyOnWriteList() = default;
    CopyOnWriteList(std::vector<T> values) { Assign(std::move(values)); }
    CopyOnWriteList(std::initializer_list<T> values) { Assign(std::vector<T>(values)); }
    CopyOnWriteList& operator=(std::vector<T> values) {
        Assign(std::move(values));
        return *this;
    }
    CopyOnWriteList& operator=(std::initializer_list<T> values) {
        Assign(std::vector<T>(values));
        return *this;
    }

    const std::vector<T>& operator*() const { return *fValues; }
    operator const std::vector<T>&() const { return *fValues; }

    size_type size() const { return fValues->size(); }
    bool empty() const { return fValues->empty(); }
    const_iterator begin() const { return fValues->begin(); }
    const_iterator end() const { return fValues->end(); }
    const_iterator cbegin() const { return fValues->cbegin(); }
    const_iterator cend() const { return fValues->cend(); }
    const_reverse_iterator rbegin() const { return fValues->rbegin(); }
    const_reverse_iterator rend() const { return fValues->rend(); }
    const T& operator[](size_type index) const { return (*fValues)[index]; }
    const T& at(size_type index) const { return fValues->at(index); }
    const T& front() const { return fValues->front(); }
    const T& back() const { return fValues->back(); }
    const T* data() const { return fValues->data(); }

    // The list to change, this copy's own.
    std::vector<T>& Write() { return fValues.Write(); }
    void push_back(T value) { Write().push_back(std::move(value)); }
    template <typename... Args> T& emplace_back(Args&&... args) {
        return Write().emplace_back(std::forward<Args>(args)...);
    }
    void pop_back() { Write().pop_back(); }
    void clear() { *this = std::vector<T>(); }
    void resize(size_type count) { Write().resize(count); }
    void reserve(size_type count) { Write().reserve(count); }
    template <typename... Args> const_iterator insert(const_iterator at, Args&&... args) {
        const difference_type index = at - begin(); // before the list may be copied
        std::vector<T>& values = Write();
        return values.insert(values.begin() + index, std::forward<Args>(args)...);
    }
    const_iterator erase(const_iterator from, const_iterator to) {
        const difference_type first = from - begin(), last = to - begin();
        std::vector<T>& values = Write();
        return values.erase(values.begin() + first, values.begin() + last);
    }
    const_iterator erase(const_iterator at) { return erase(at, at + 1); }

    bool Shares(const CopyOnWriteList& other) const { return fValues.Shares(other.fValues); }

    friend bool operator==(const CopyOnWriteList& a, const CopyOnWriteList& b) {
        return a.fValues == b.fValues;
    }
    friend bool operator==(const CopyOnWriteList& a, const std::vector<T>& b) { return *a == b; }

private:
    // An empty list holds nothing, as a new one does.
    void Assign(std::vector<T> values) {
        if (values.empty())
            fValues = CopyOnWrite<std::vector<T>>();
        else
            fValues = CopyOnWrite<std::vector<T>>(std::move(values));
    }

    CopyOnWrite<std::vector<T>> fValues;
};

} // namespace Standin

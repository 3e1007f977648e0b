#pragma once
// An ordered map that copies share chunk by chunk, read and written as a std::map is: a store of thousands of
// tagged values, say, which an undo snapshot then keeps for the price of a pointer. The entries lie in sorted
// chunks of at most 2 * kChunk, listed with the last key of each, so that a search runs over the keys of one
// array and then over the entries of one chunk, no longer than a walk down a tree. A copy takes the list of
// chunks by reference; a change gives the writer its own list and its own copy of the one chunk it changes,
// so that the first change after a snapshot copies a chunk and the list, not every value, and the snapshot
// and the map keep sharing the other chunks. A reference or iterator read from it may stand for a shared
// chunk: it must not be written through, and a reference to a value is good until the map is copied or
// changed elsewhere.

#include "standin/document/CopyOnWrite.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Standin {

// The keys as the map's searches compare them: themselves, or a pair of 32-bit numbers as one 64-bit number
// in the same order, which a search compares in one step rather than two.
template <typename Key> struct SearchKey {
    static const Key& Of(const Key& key) { return key; }
};
template <> struct SearchKey<std::pair<int32_t, int32_t>> {
    static uint64_t Of(const std::pair<int32_t, int32_t>& key) {
        constexpr uint32_t kSign = 0x80000000u;
        return uint64_t(uint32_t(key.first) ^ kSign) << 32 | (uint32_t(key.second) ^ kSign);
    }
};

template <typename Key, typename T> class CopyOnWriteMap {
public:
    using key_type = Key;
    using mapped_type = T;
    using value_type = std::pair<Key, T>;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = const value_type&;
    using const_reference = const value_type&;

    // A chunk splits in two when it passes twice this.
    static constexpr size_type kChunk = 8;

    class const_iterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = CopyOnWriteMap::value_type;
        using difference_type = std::ptrdiff_t;
        using pointer = const value_type*;
        using reference = const value_type&;

        const_iterator() = default;
        reference operator*() const { return fMap->Entries(fChunk)[fEntry]; }
        pointer operator->() const { return &**this; }
        const_iterator& operator++() {
            if (++fEntry == fMap->Entries(fChunk).size()) {
                ++fChunk;
                fEntry = 0;
            }
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        const_iterator& operator--() {
            if (fEntry == 0) {
                --fChunk;
                fEntry = fMap->Entries(fChunk).size();
            }
            --fEntry;
            return *this;
        }
        const_iterator operator--(int) {
            const_iterator before = *this;
            --*this;
            return before;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.fChunk == b.fChunk && a.fEntry == b.fEntry;
        }

    private:
        friend class CopyOnWriteMap;
        const_iterator(const CopyOnWriteMap* map, size_type chunk, size_type entry)
            : fMap(map), fChunk(chunk), fEntry(entry) {}

        const CopyOnWriteMap* fMap = nullptr;
        size_type fChunk = 0; // the chunk count for the end
        size_type fEntry = 0; // below the chunk's size
    };
    using iterator = const_iterator;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;
    using reverse_iterator = const_reverse_iterator;

    CopyOnWriteMap() = default;
    CopyOnWriteMap(std::initializer_list<value_type> values) { insert(values.begin(), values.end()); }

    size_type size() const { return fSize; }
    bool empty() const { return fSize == 0; }

    const_iterator begin() const { return {this, 0, 0}; }
    const_iterator end() const { return {this, fChunks->size(), 0}; }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

    // The value at the key, or null: the search that readers take, which builds not one iterator.
    const T* ValueAt(const Key& key) const {
        const std::vector<Chunk>& chunks = *fChunks;
        const Sought sought = SearchKey<Key>::Of(key);
        const Chunk* chunk = FirstNotBelow(chunks.data(), chunks.size(), sought, &Chunk::last);
        if (chunk == chunks.data() + chunks.size())
            return nullptr;
        const std::vector<value_type>& entries = *chunk->entries;
        const value_type* at = FirstNotBelow(entries.data(), entries.size(), sought, Searched);
        return Searched(*at) == sought ? &at->second : nullptr; // the chunk's last key is not below the key
    }

    // The first entry whose key is not below the key.
    const_iterator lower_bound(const Key& key) const {
        const std::vector<Chunk>& chunks = *fChunks;
        const Sought sought = SearchKey<Key>::Of(key);
        const Chunk* chunk = FirstNotBelow(chunks.data(), chunks.size(), sought, &Chunk::last);
        if (chunk == chunks.data() + chunks.size())
            return end();
        const std::vector<value_type>& entries = *chunk->entries;
        const value_type* at = FirstNotBelow(entries.data(), entries.size(), sought, Searched);
        return {this, size_type(chunk - chunks.data()), size_type(at - entries.data())};
    }
    const_iterator upper_bound(const Key& key) const {
        const_iterator at = lower_bound(key);
        return at != end() && !(key < at->first) ? std::next(at) : at;
    }
    const_iterator find(const Key& key) const {
        const const_iterator at = lower_bound(key);
        return at != end() && !(key < at->first) ? at : end();
    }
    size_type count(const Key& key) const { return ValueAt(key) ? 1 : 0; }
    bool contains(const Key& key) const { return ValueAt(key) != nullptr; }

    const T& at(const Key& key) const {
        if (const T* value = ValueAt(key))
            return *value;
        throw std::out_of_range("CopyOnWriteMap::at: no such key");
    }
    // The value to change, in a chunk of this map's own.
    T& at(const Key& key) {
        const const_iterator found = find(key);
        if (found == end())
            throw std::out_of_range("CopyOnWriteMap::at: no such key");
        return Own(found.fChunk)[found.fEntry].second;
    }
    T& operator[](const Key& key) {
        const const_iterator at = lower_bound(key);
        if (at != end() && !(key < at->first))
            return Own(at.fChunk)[at.fEntry].second;
        const const_iterator made = Insert(at, key, T());
        return Own(made.fChunk)[made.fEntry].second;
    }

    std::pair<const_iterator, bool> insert(const value_type& value) {
        const const_iterator at = lower_bound(value.first);
        if (at != end() && !(value.first < at->first))
            return {at, false};
        return {Insert(at, value.first, value.second), true};
    }
    template <typename Input> void insert(Input first, Input last) {
        for (; first != last; ++first)
            insert(value_type(*first));
    }
    template <typename M> std::pair<const_iterator, bool> insert_or_assign(const Key& key, M&& value) {
        const const_iterator at = lower_bound(key);
        if (at != end() && !(key < at->first)) {
            Own(at.fChunk)[at.fEntry].second = std::forward<M>(value);
            return {at, false};
        }
        return {Insert(at, key, T(std::forward<M>(value))), true};
    }
    // The hint is where the key is looked for first: right when the entries are written in order.
    template <typename M> const_iterator insert_or_assign(const_iterator hint, const Key& key, M&& value) {
        const bool right = (hint == end() || key < hint->first || !(hint->first < key)) &&
                           (hint == begin() || std::prev(hint)->first < key);
        if (!right)
            return insert_or_assign(key, std::forward<M>(value)).first;
        if (hint != end() && !(key < hint->first)) {
            Own(hint.fChunk)[hint.fEntry].second = std::forward<M>(value);
            return hint;
        }
        return Insert(hint, key, T(std::forward<M>(value)));
    }

    // The entry after the one erased.
    const_iterator erase(const_iterator at) {
        std::vector<value_type>& entries = Own(at.fChunk);
        entries.erase(entries.begin() + difference_type(at.fEntry));
        --fSize;
        std::vector<Chunk>& chunks = fChunks.Write();
        if (entries.empty()) {
            chunks.erase(chunks.begin() + difference_type(at.fChunk));
            return {this, at.fChunk, 0};
        }
        SetLast(at.fChunk);
        return at.fEntry == entries.size() ? const_iterator{this, at.fChunk + 1, 0} : at;
    }
    const_iterator erase(const_iterator first, const_iterator last) {
        for (difference_type count = std::distance(first, last); count > 0; --count)
            first = erase(first);
        return first;
    }
    size_type erase(const Key& key) {
        const const_iterator found = find(key);
        if (found == end())
            return 0;
        erase(found);
        return 1;
    }
    void clear() { *this = CopyOnWriteMap(); }

    // Whether the other map holds this very chunk list (not one equal to it).
    bool Shares(const CopyOnWriteMap& other) const { return fChunks.Shares(other.fChunks); }
    // What this map's list and chunks take that the other map (if any) does not hold as well: the bytes this
    // map adds to the other's.
    size_type BytesApartFrom(const CopyOnWriteMap* other) const {
        if (other && Shares(*other))
            return 0;
        std::vector<const void*> theirs;
        if (other)
            for (const Chunk& chunk : *other->fChunks)
                theirs.push_back(chunk.entries.get());
        std::ranges::sort(theirs);
        // A chunk's block holds the vector and the shared pointer's two counts; its entries lie apart.
        size_type bytes = fChunks->capacity() * sizeof(Chunk);
        for (const Chunk& chunk : *fChunks)
            if (!std::ranges::binary_search(theirs, static_cast<const void*>(chunk.entries.get())))
                bytes += sizeof(std::vector<value_type>) + 2 * sizeof(long) +
                         chunk.entries->capacity() * sizeof(value_type);
        return bytes;
    }

    friend bool operator==(const CopyOnWriteMap& a, const CopyOnWriteMap& b) {
        return a.Shares(b) || (a.fSize == b.fSize && std::equal(a.begin(), a.end(), b.begin()));
    }

private:
    // A chunk's entries, with its last key for the search.
    using Sought = std::remove_cvref_t<decltype(SearchKey<Key>::Of(std::declval<Key>()))>;

    struct Chunk {
        Sought last;
        std::shared_ptr<std::vector<value_type>> entries;
    };

    static Sought Searched(const value_type& entry) { return SearchKey<Key>::Of(entry.first); }

    // The first of the `count` items from `first` whose key is not below the key sought, or the end. Each
    // step halves the range by a choice, not a branch: a search is a dozen steps of a few instructions.
    template <typename Item, typename Project>
    static const Item* FirstNotBelow(const Item* first, size_type count, const Sought& sought,
                                     Project project) {
        if (count == 0)
            return first;
        while (count > 1) {
            const size_type half = count / 2;
            first = std::invoke(project, first[half]) < sought ? first + half : first;
            count -= half;
        }
        return std::invoke(project, *first) < sought ? first + 1 : first;
    }
    void SetLast(size_type chunk) {
        Chunk& held = fChunks.Write()[chunk];
        held.last = Searched(held.entries->back());
    }

    const std::vector<value_type>& Entries(size_type chunk) const { return *(*fChunks)[chunk].entries; }

    // The chunk to change, this map's own, the list of chunks too; its last key is the caller's to set.
    std::vector<value_type>& Own(size_type chunk) {
        std::shared_ptr<std::vector<value_type>>& entries = fChunks.Write()[chunk].entries;
        if (entries.use_count() > 1)
            entries = std::make_shared<std::vector<value_type>>(*entries);
        return *entries;
    }

    // Puts the new entry where `at` stands (at the end of the last chunk for the end), splitting a chunk that
    // grows past twice kChunk; where the entry ends up. An entry after the last of a full last chunk starts a
    // chunk of its own instead, made with room for twice kChunk: a map written in order (an object's points
    // made one after the other) fills its chunks, each allocated once, rather than splitting every chunk in
    // half and growing each half again.
    const_iterator Insert(const_iterator at, const Key& key, T value) {
        ++fSize;
        if (fChunks->empty()) {
            fChunks.Write().push_back({SearchKey<Key>::Of(key), std::make_shared<std::vector<value_type>>(
                                                                    1, value_type(key, std::move(value)))});
            return begin();
        }
        if (at == end() && Entries(fChunks->size() - 1).size() == 2 * kChunk) {
            auto entries = std::make_shared<std::vector<value_type>>();
            entries->reserve(2 * kChunk);
            entries->emplace_back(key, std::move(value));
            fChunks.Write().push_back({SearchKey<Key>::Of(key), std::move(entries)});
            return {this, fChunks->size() - 1, 0};
        }
        size_type chunk = at.fChunk, entry = at.fEntry;
        if (chunk == fChunks->size()) {
            --chunk;
            entry = Entries(chunk).size();
        }
        std::vector<value_type>& entries = Own(chunk);
        entries.insert(entries.begin() + difference_type(entry), value_type(key, std::move(value)));
        std::vector<Chunk>& chunks = fChunks.Write();
        if (entries.size() > 2 * kChunk) {
            auto second = std::make_shared<std::vector<value_type>>(
                std::make_move_iterator(entries.begin() + kChunk), std::make_move_iterator(entries.end()));
            entries.erase(entries.begin() + kChunk, entries.end());
            chunks.insert(chunks.begin() + difference_type(chunk) + 1, {Searched(second->back()), second});
            if (entry >= kChunk) {
                SetLast(chunk);
                ++chunk;
                entry -= kChunk;
            }
        }
        SetLast(chunk);
        return {this, chunk, entry};
    }

    CopyOnWrite<std::vector<Chunk>> fChunks;
    size_type fSize = 0;
};

} // namespace Standin

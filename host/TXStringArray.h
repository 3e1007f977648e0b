/*
 * Keeps strings in a vector in the order of adding, duplicates included, and hands them out by
 * index or iterator. Access by index throws past the end, while a search without a match gives
 * npos, so test a search result before using it as an index. This header and host/TXString.h
 * include each other; that works in either order because TXString names the array only as a return
 * type, for which its forward declaration is enough.
 */
#pragma once

#include "host/TXString.h"

#include <cstddef>
#include <initializer_list>
#include <vector>

// An ordered list of host strings.
class TXStringArray {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    using iterator = std::vector<TXString>::iterator;
    using const_iterator = std::vector<TXString>::const_iterator;

    TXStringArray() = default;
    TXStringArray(std::initializer_list<TXString> items) : m_items(items) {}

    void Append(const TXString& item) { m_items.push_back(item); }
    std::size_t GetSize() const { return m_items.size(); }
    bool IsEmpty() const { return m_items.empty(); }
    void Clear() { m_items.clear(); }

    // Element access is checked: an index past the end throws std::out_of_range.
    const TXString& GetAt(std::size_t index) const { return m_items.at(index); }
    TXString& GetAt(std::size_t index) { return m_items.at(index); }
    const TXString& operator[](std::size_t index) const { return m_items.at(index); }
    TXString& operator[](std::size_t index) { return m_items.at(index); }

    // Does nothing past the end.
    void Erase(std::size_t index) {
        // Erasing at or past the end of a vector is undefined behaviour, so such an index must
        // stop here.
        if (index < m_items.size())
            m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(index));
    }

    // Index of the first item equal to 'item', or npos.
    std::size_t Find(const TXString& item) const {
        for (std::size_t i = 0; i < m_items.size(); ++i)
            if (m_items[i] == item)
                return i;
        return npos;
    }
    // With the items "Wall" and "WALL", looking for "wall" gives 0 here and npos from Find.
    std::size_t FindNoCase(const TXString& item) const {
        for (std::size_t i = 0; i < m_items.size(); ++i)
            if (m_items[i].EqualNoCase(item))
                return i;
        return npos;
    }

    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

    // Equal means the same strings in the same order, letter case included.
    friend bool operator==(const TXStringArray& a, const TXStringArray& b) = default;

private:
    std::vector<TXString> m_items;
};

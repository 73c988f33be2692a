#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/errors.hpp"

namespace engine {

/// A small map that keeps insertion order; replacing a value keeps its place. Look-ups are linear, and adding or
/// erasing moves the values.
template <class Key, class Mapped>
class OrderedMap {
public:
    using Entry = std::pair<Key, Mapped>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : m_Entries(entries) {}

    /// Null when the key is absent.
    template <class K = Key>
    const Mapped* Find(const K& key) const {
        for (const Entry& entry : m_Entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    template <class K = Key>
    Mapped* Find(const K& key) {
        return const_cast<Mapped*>(std::as_const(*this).Find(key));
    }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }
    /// Throws when the key is absent.
    Mapped& At(const Key& key) { return Require(Find(key), "the map's entry"); }
    const Mapped& At(const Key& key) const { return Require(Find(key), "the map's entry"); }

    /// Adds a default value when the key is absent.
    Mapped& operator[](const Key& key) {
        Mapped* found = Find(key);
        return found ? *found : m_Entries.emplace_back(key, Mapped{}).second;
    }
    /// Throws when the key is present.
    Mapped& Add(Key key, Mapped value) {
        if (Contains(key)) throw Error("an entry with the same key has already been added");
        return m_Entries.emplace_back(std::move(key), std::move(value)).second;
    }
    bool Erase(const Key& key) {
        return std::erase_if(m_Entries, [key](const Entry& entry) { return entry.first == key; }) > 0;
    }

    auto begin() { return m_Entries.begin(); }
    auto end() { return m_Entries.end(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }
    std::size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    void clear() { m_Entries.clear(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> m_Entries;
};

} // namespace engine

#pragma once

#include "framework/prelude.hpp"

namespace qb {

/// A stack of resting items, for things that are not components. T is a pointer or a handle.
template <class T>
class ObjectPool {
public:
    virtual ~ObjectPool() = default;

    /// The item returned last, or else a new one.
    T Get() {
        if (m_Objects.empty()) m_Objects.push_back(Create());
        T item = std::move(m_Objects.back());
        m_Objects.pop_back();
        ActivateItem(item);
        return item;
    }
    void Return(T item) {
        if (!ValidateItem(item)) return Log::Error("Item isn't valid: item");
        DeactivateItem(item);
        m_Objects.push_back(std::move(item));
    }

protected:
    virtual T Create() = 0;
    virtual bool ValidateItem(const T& item) const { return static_cast<bool>(item); }
    virtual void ActivateItem(const T&) {}
    virtual void DeactivateItem(const T&) {}

private:
    std::vector<T> m_Objects;
};

/// An ObjectPool made of two functions.
template <class T>
class Pool : public ObjectPool<T> {
public:
    explicit Pool(std::function<T()> objectGenerator, Callback<T, bool> activateObject = {})
        : m_ObjectGenerator(std::move(objectGenerator)), m_ActivateObject(std::move(activateObject)) {
        if (!m_ObjectGenerator) throw Error("objectGenerator is missing");
    }

protected:
    T Create() override { return m_ObjectGenerator(); }
    void ActivateItem(const T& item) override { m_ActivateObject(item, true); }
    void DeactivateItem(const T& item) override { m_ActivateObject(item, false); }

private:
    std::function<T()> m_ObjectGenerator;
    Callback<T, bool> m_ActivateObject;
};

} // namespace qb

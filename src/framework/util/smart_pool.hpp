#pragma once

#include "framework/prelude.hpp"

namespace qb {

// The roles through which an item may take part in its pooling.

/// A template that makes each new item itself instead of being copied.
class IPoolCreationable {
public:
    virtual ~IPoolCreationable() = default;
    virtual Ref<Component> Create() = 0;
};

/// An item that can put itself back, by calling what its pool left here.
class IPoolReturner {
public:
    virtual ~IPoolReturner() = default;
    Callback<> ReturnInPool;
};

/// An item that shows and hides itself instead of having its node switched.
class IPoolActivatable {
public:
    virtual ~IPoolActivatable() = default;
    virtual void SetActiveForPool(bool active) = 0;
    virtual bool IsActiveForPool() const = 0;
};

class IPoolBeforePopListener {
public:
    virtual ~IPoolBeforePopListener() = default;
    /// Before activation, in SmartPool::Pop but not in PopNoting or PopMany.
    virtual void BeforePopFromPool() = 0;
};

class IPoolPopListener {
public:
    virtual ~IPoolPopListener() = default;
    /// After activation.
    virtual void OnPopFromPool() = 0;
};

class IPoolReturnListener {
public:
    virtual ~IPoolReturnListener() = default;
    /// Before deactivation.
    virtual void BeforeReturnInPool() = 0;
};

/// The part of a SmartPool that does not depend on its items' class, and stays in place when the pool is moved.
class PoolStock : public Object {
public:
    struct SmartPullNode {
        Ref<Component> value;
        bool in_pool = true;
    };

    /// Adds a resting item.
    Ref<Component> Extend();
    /// Marks the earliest-made resting item as out; empty when none rests.
    Ref<Component> TakeResting();
    void Return(Ref<Component> item);
    void Clear();

    static void SetItemActive(const Ref<Component>& item, bool active);
    static void Place(const Ref<Component>& item, const Ref<Node>& parent);

    Ref<Component> original;
    Ref<Node> default_parent;
    bool useDefaultTransformValidation = false;
    /// In the order of creation. Listeners may make it grow, so it is walked by index.
    std::vector<SmartPullNode> list;

private:
    Ref<Component> CreateDefault() const;
};

/// Reusable copies of one template component, made on demand with their injected fields filled. Items are handed out
/// active, earliest-made first, and rest inactive under the default parent. They die with their scene.
template <class T>
class SmartPool {
public:
    struct Popped {
        Ref<T> item;
        bool isNew = false;
    };

    /// Holds nothing until a pool with a template is assigned to it.
    SmartPool() = default;
    /// Any start size above 0 makes one item: the same one is taken and put back.
    explicit SmartPool(const Ref<T>& original, const Ref<Node>& parent = {}, int startSize = 0) {
        m_Stock->original = original;
        m_Stock->default_parent = parent;
        for (int i = 0; i < startSize; ++i) ReturnItemInPull(Pop());
    }
    /// New items keep the template's world scale, which under a canvas is far too large. After this call they start at
    /// local position 0 and scale 1 instead.
    SmartPool&& ActivateDefaultTransformValidation() {
        m_Stock->useDefaultTransformValidation = true;
        return std::move(*this);
    }

    // Taking items out. With a parent the item moves under it, keeps its world position and gets scale 1.
    Ref<T> Pop() { return Take(true).item; }
    Ref<T> Pop(const Ref<Node>& parent) { return Placed(Take(true), parent).item; }
    /// Also tells whether the item had to be made.
    Popped PopNoting() { return Take(false); }
    Popped PopNoting(const Ref<Node>& parent) { return Placed(Take(false), parent); }
    /// `initValidation` sees the newly made ones.
    std::vector<Ref<T>> PopMany(int count, const std::function<void(const Ref<T>&)>& initValidation = {}) {
        std::vector<Ref<T>> items;
        for (int i = 0; i < count; ++i) {
            const auto [item, isNew] = PopNoting();
            if (isNew && initValidation) initValidation(item);
            items.push_back(item);
        }
        return items;
    }

    /// Ignores an item that is not out of this pool.
    void ReturnItemInPull(const Ref<T>& item) { m_Stock->Return(item); }
    void ReturnAllItems() {
        for (const Ref<T>& item : ActiveElements()) ReturnItemInPull(item);
    }

    /// Makes resting items.
    void ExtendPull(int size = 1) {
        for (int i = 0; i < size; ++i) OnItemCreated(Typed(m_Stock->Extend()));
    }
    /// Destroys every item, resting or out.
    void ClearPool() { m_Stock->Clear(); }

    /// The items that are out, in the order of creation.
    std::vector<Ref<T>> ActiveElements() const {
        std::vector<Ref<T>> items;
        for (const auto& [value, in_pool] : m_Stock->list) {
            if (value && !in_pool) items.push_back(Typed(value));
        }
        return items;
    }
    /// The number of resting items, not of those that are out.
    int ActiveCount() const {
        return static_cast<int>(std::ranges::count(m_Stock->list, true, &PoolStock::SmartPullNode::in_pool));
    }
    int TotalCount() const { return static_cast<int>(m_Stock->list.size()); }
    Ref<Node> CurrentParent() const { return m_Stock->default_parent; }
    Ref<T> CurrentTemplate() const { return m_Stock->original.template As<T>(); }

    Event<Ref<T>> OnItemCreated;
    /// Only for items that are an IPoolPopListener.
    Event<Ref<T>> OnItemPop;

private:
    static Ref<T> Typed(const Ref<Component>& item) { return &Require(item.As<T>(), "an item of the pool's class"); }

    static Popped Placed(Popped popped, const Ref<Node>& parent) {
        PoolStock::Place(popped.item, parent);
        return popped;
    }

    Popped Take(bool warnsItem) {
        Ref<Component> item = m_Stock->TakeResting();
        const bool isNew = !item;
        for (; !item; item = m_Stock->TakeResting()) ExtendPull();

        if (const auto listener = item.As<IPoolBeforePopListener>(); listener && warnsItem) {
            listener->BeforePopFromPool();
        }
        PoolStock::SetItemActive(item, true);
        if (const auto listener = item.As<IPoolPopListener>()) {
            listener->OnPopFromPool();
            OnItemPop(Typed(item));
        }
        return {Typed(item), isNew};
    }

    std::unique_ptr<PoolStock> m_Stock = std::make_unique<PoolStock>();
};

} // namespace qb

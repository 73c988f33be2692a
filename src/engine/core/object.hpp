#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>
#include <utility>

namespace engine {

class Object;

namespace detail {

/// A counted pointer to the small block that says whether an object still lives, and outlasts it.
class Lifeline {
public:
    constexpr Lifeline() = default;
    explicit Lifeline(Object* object) : m_Block(new Block{object, 1}) {}
    Lifeline(const Lifeline& other) : m_Block(other.m_Block) {
        if (m_Block) ++m_Block->holders;
    }
    Lifeline(Lifeline&& other) noexcept : m_Block(std::exchange(other.m_Block, nullptr)) {}
    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(m_Block, other.m_Block);
        return *this;
    }
    ~Lifeline() {
        if (m_Block) Release();
    }

    bool IsTied() const { return m_Block != nullptr; }
    Object* Get() const { return m_Block ? m_Block->object : nullptr; }
    void Cut() { m_Block->object = nullptr; }

private:
    struct Block {
        Object* object;
        int holders;
    };

    void Release();

    Block* m_Block = nullptr;
};

[[noreturn]] void ThrowDeadRef(const std::type_info& type);

} // namespace detail

/// The base of all that can be pointed at by a Ref, own a callback, or be saved under its class name.
/// A copy is a new object: nothing that points at the original follows it.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) : std::enable_shared_from_this<Object>() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

protected:
    /// Empties every Ref to this object ahead of its destructor.
    void Expire();

private:
    template <class>
    friend class Ref;
    friend class Owner;

    const detail::Lifeline& GetLifeline() const;

    /// Tied on first use: most saved data is never pointed at.
    mutable detail::Lifeline m_Lifeline;
};

/// A weak handle to an Object, or to a role (an interface) that an Object plays. It tests false once the object is
/// gone, and throws when followed then. Handles are equal when they name the same living object, or both none.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* pointer) : m_Pointer(pointer) {
        if (pointer) m_Lifeline = AsObject(*pointer).GetLifeline();
    }
    template <std::derived_from<T> U>
    Ref(U& object) : Ref(&object) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const std::shared_ptr<U>& pointer) : Ref(pointer.get()) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : m_Pointer(other.Get()), m_Lifeline(other.m_Lifeline) {}

    explicit operator bool() const { return m_Lifeline.Get() != nullptr; }
    T* Get() const { return *this ? m_Pointer : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) detail::ThrowDeadRef(typeid(Ref));
        return *m_Pointer;
    }

    /// The same object as another class or role; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(m_Lifeline.Get());
    }
    Object* GetObject() const { return m_Lifeline.Get(); }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return GetObject() == other.GetObject();
    }
    bool operator==(const T* pointer) const { return Get() == pointer; }

private:
    template <class>
    friend class Ref;

    template <class U>
    static const Object& AsObject(const U& value) {
        if constexpr (std::derived_from<U, Object>) {
            return value;
        } else {
            return dynamic_cast<const Object&>(value);
        }
    }

    T* m_Pointer = nullptr;
    detail::Lifeline m_Lifeline;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

/// Stands in for the owner of a callback that captures only Refs and data, and so is always safe to call.
inline constexpr struct NoOwner {
} kNoOwner;

/// The object whose death ends a callback, a subscription or a tween.
class Owner {
public:
    constexpr Owner(NoOwner = {}) {}
    Owner(const Object* object);
    Owner(const Object& object) : Owner(&object) {}
    template <class T>
    Owner(const Ref<T>& object) : Owner(object.GetObject()) {}
    template <class T>
    Owner(const std::shared_ptr<T>& object) : Owner(object.get()) {}

    bool IsGone() const { return m_Lifeline.IsTied() && !m_Lifeline.Get(); }
    Object* Get() const { return m_Lifeline.Get(); }
    /// Holds a shared owner, so that it may drop itself while its callback runs.
    std::shared_ptr<Object> KeepAlive() const;

private:
    detail::Lifeline m_Lifeline;
};

} // namespace engine

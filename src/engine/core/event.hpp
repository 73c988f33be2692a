#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/object.hpp"

namespace engine {

/// A function to call later, tied to an owner: `{this, &Shop::AtLoaded}` or `{this, [this] { Refresh(); }}`.
/// Calling it does nothing when it is empty or its owner is gone. The function may ignore all of the arguments.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires(!std::is_member_function_pointer_v<Function>) Callback(Owner owner, Function function)
        : m_Owner(std::move(owner)) {
        if constexpr (std::is_invocable_v<Function&, const Args&...>) {
            m_Function = std::make_shared<Body>(std::move(function));
        } else {
            m_Function = std::make_shared<Body>([function](const Args&...) mutable { function(); });
        }
    }

    template <class Target, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(const Target& target, Method method)
        : Callback(Owner(target), [object = &*target, method](const Args&... args) {
              if constexpr (std::is_invocable_v<Method, decltype(&*target), const Args&...>) {
                  (object->*method)(args...);
              } else {
                  (object->*method)();
              }
          }) {}

    explicit operator bool() const { return m_Function && !m_Owner.IsGone(); }
    const Owner& GetOwner() const { return m_Owner; }

    /// The function may replace or destroy this very callback.
    void operator()(Args... args) const {
        if (!*this) return;
        const auto owner = m_Owner.KeepAlive();
        const auto function = m_Function;
        (*function)(args...);
    }

private:
    using Body = std::function<void(const Args&...)>;

    Owner m_Owner;
    std::shared_ptr<Body> m_Function;
};

/// A list of callbacks. Raising it calls those who were subscribed at that moment, in subscription order, with copies
/// of the arguments; handlers may subscribe, unsubscribe, raise it again or destroy it. A subscription ends with its
/// owner. Subscribing twice means being called twice.
template <class... Args>
class Event {
public:
    void Subscribe(Callback<Args...> callback) { Add({std::move(callback), {}}); }
    /// Takes a method of the owner, or a lambda.
    template <class Target, class Handler>
    void Subscribe(const Target& owner, Handler handler) {
        Add({{owner, handler}, IdOf(handler)});
    }

    /// Ends the latest subscription of this method, if there is one.
    template <class Method>
    void Unsubscribe(const Owner& owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>);
        List list = Living();
        for (auto entry = list.end(); entry != list.begin();) {
            if ((--entry)->callback.GetOwner().Get() != owner.Get() || entry->method != IdOf(method)) continue;
            list.erase(entry);
            break;
        }
        m_List = std::make_shared<List>(std::move(list));
    }
    void UnsubscribeAll(const Owner& owner) {
        List list = Living();
        std::erase_if(list, [&](const Entry& entry) { return entry.callback.GetOwner().Get() == owner.Get(); });
        m_List = std::make_shared<List>(std::move(list));
    }
    void Clear() { m_List.reset(); }
    bool HasSubscribers() const { return !Living().empty(); }

    void operator()(Args... args) const {
        if (const auto snapshot = m_List) {
            for (const Entry& entry : *snapshot) entry.callback(args...);
        }
    }

private:
    using MethodId = std::array<char, 2 * sizeof(void*)>;
    struct Entry {
        Callback<Args...> callback;
        MethodId method;
    };
    using List = std::vector<Entry>;

    template <class Handler>
    static MethodId IdOf(const Handler& handler) {
        MethodId id{};
        if constexpr (std::is_member_function_pointer_v<Handler>) std::memcpy(id.data(), &handler, sizeof handler);
        return id;
    }

    List Living() const {
        List list = m_List ? *m_List : List{};
        std::erase_if(list, [](const Entry& entry) { return !entry.callback; });
        return list;
    }
    void Add(Entry entry) {
        List list = Living();
        list.push_back(std::move(entry));
        m_List = std::make_shared<List>(std::move(list));
    }

    /// Replaced, never edited, so a raise needs no copy of its own.
    std::shared_ptr<const List> m_List;
};

} // namespace engine

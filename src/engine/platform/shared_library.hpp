#pragma once

#include <optional>

namespace engine {

/// A system library loaded at run time rather than linked: one that the start should not wait for, or that the system
/// may lack. It stays loaded for the rest of the process.
class SharedLibrary {
public:
    /// Empty where the system lacks the library.
    static std::optional<SharedLibrary> Open(const char* fileName);

    /// Points the function at the library's symbol of that name. Once one is missing, `HasAll` stays false.
    template <class Function>
    void Find(Function& function, const char* name) {
        function = reinterpret_cast<Function>(Symbol(name));
        m_HasAll = m_HasAll && function;
    }
    bool HasAll() const { return m_HasAll; }

private:
    explicit SharedLibrary(void* handle) : m_Handle(handle) {}
    void* Symbol(const char* name) const;

    void* m_Handle;
    bool m_HasAll = true;
};

} // namespace engine

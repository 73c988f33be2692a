/*
 * Loads a library with `dlopen` and looks up its symbols by name; the handle is never closed.
 */
#include "engine/platform/shared_library.hpp"

#include <dlfcn.h>

namespace engine {

std::optional<SharedLibrary> SharedLibrary::Open(const char* fileName) {
    // `RTLD_NOW` makes unresolved functions fail here, not at their first call.
    void* const handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (!handle) return std::nullopt;
    return SharedLibrary(handle);
}

void* SharedLibrary::Symbol(const char* name) const { return dlsym(m_Handle, name); }

} // namespace engine

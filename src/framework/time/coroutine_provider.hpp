#pragma once

#include "framework/prelude.hpp"

namespace qb {

/// Runs routines for objects that are not components.
class CoroutineProvider : public Component {
public:
    /// Makes a host of that name in the running scene.
    static Ref<CoroutineProvider> DoCoroutine(Routine routine, std::string name) {
        const auto provider = World::SceneRoot().AddChild(std::move(name))->AddComponent<CoroutineProvider>();
        provider->DoCoroutine(std::move(routine));
        return provider;
    }
    void DoCoroutine(Routine routine) { StartRoutine(std::move(routine)); }

    void Stop() { StopAllRoutines(); }
    void Destroy() { GetNode().Destroy(); }
};

} // namespace qb

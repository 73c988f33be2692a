/*
 * Brings a component's callbacks in line with its node's activity and its own enabled flag, and
 * keeps track of the routines it started. SyncLifecycle compares the wanted state with stored
 * flags, so calling it again without a change runs no callback.
 */
#include "engine/scene/component.hpp"

#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/scene_tree.hpp"

namespace engine {

void Component::SetEnabled(bool enabled) {
    // The new value is stored even without a node; only the callbacks are skipped.
    if (std::exchange(m_IsEnabled, enabled) == enabled || !m_Node) return;
    Node::NoteStructureChange();
    SyncLifecycle();
}

void Component::Remove() { SceneTree::Get().DestroyLater(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!m_Node->IsActive()) {
        Log::Error("A routine cannot start on the inactive node {}", m_Node->Path());
        return {};
    }
    const RoutineHandle handle = detail::LaunchRoutine(this, std::move(routine));
    // Finished routines are dropped at each start, so the list does not keep growing.
    std::erase_if(m_Routines, [](const RoutineHandle& other) { return !other.IsRunning(); });
    m_Routines.push_back(handle);
    // The routine's first steps may have switched its own node off.
    if (!m_Node->IsActive()) handle.Stop();
    return handle;
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : m_Routines) routine.Stop();
    m_Routines.clear();
}

// Any callback may switch nodes again, so each step looks afresh at how things stand.
void Component::SyncLifecycle() {
    const auto isLive = [this] { return m_Node->IsActive() && !m_IsDestroyed; };
    // The flag is set before Awake runs, so a nested call cannot run it twice.
    if (isLive() && !std::exchange(m_IsAwake, true)) RunIsolated([this] { Awake(); });
    if (!isLive()) StopAllRoutines();

    // Asked again because Awake may have switched the node off or disabled this component.
    const bool shouldRun = isLive() && m_IsEnabled;
    if (std::exchange(m_IsRunning, shouldRun) == shouldRun) return;
    if (shouldRun) SceneTree::Get().Enlist(*this);
    RunIsolated([&] { shouldRun ? OnEnable() : OnDisable(); });
}

} // namespace engine

/*
 * Runs delayed callbacks as routines of a component, and checks a node before looking up or adding
 * a child by name.
 */
#include "framework/util/component_ex.hpp"

namespace qb {
namespace {

// The callback is taken by value so that the suspended routine holds its own copy until the wait
// ends.
Routine CRT_DelayedCall(Callback<> callback, float seconds) {
    co_await Seconds{seconds};
    callback();
}

} // namespace

RoutineHandle ComponentObjectEx::DelayedCall(const Ref<Component>& component, Callback<> callback, float seconds) {
    return component->StartRoutine(CRT_DelayedCall(std::move(callback), seconds));
}

bool ComponentEx::CheckExists(const Ref<Node>& node) {
    if (!node) Log::Error("object is null");
    return static_cast<bool>(node);
}

Ref<Node> ComponentEx::AddMissingChildren(const Ref<Node>& node, const std::string& name) {
    if (!CheckExists(node)) return nullptr;
    const Ref<Node> found = node->Find(name);
    return found ? found : node->AddChild(name);
}

} // namespace qb

/*
 * Keeps a pool's items in one list, where a flag tells the resting ones from those handed out.
 * Extend appends a resting item, TakeResting clears its flag and Return sets it again, so an item
 * stays in the list while it is out. Clear empties the list and destroys the nodes.
 */
#include "framework/util/smart_pool.hpp"

#include "framework/injection/scene_beans.hpp"
#include "framework/util/transform_ex.hpp"

namespace qb {

Ref<Component> PoolStock::Extend() {
    const auto maker = original.As<IPoolCreationable>();
    const Ref<Component> item = maker ? maker->Create() : CreateDefault();
    SetItemActive(item, false);
    if (const auto returner = item.As<IPoolReturner>()) returner->ReturnInPool = {this, [this, item] { Return(item); }};
    list.push_back({item});
    return item;
}

Ref<Component> PoolStock::CreateDefault() const {
    const Node& source = Require(original, "the pool's template").GetNode();
    // The template's position among its node's components identifies its counterpart in the copy:
    // a template at index 2 yields the copy's component at index 2.
    const auto place = std::ranges::find(source.OwnedComponents(), original.Get(), &std::shared_ptr<Component>::get);
    const auto index = place - source.OwnedComponents().begin();

    const Ref<Node> node = Instantiate(Ref(original->GetNode()));
    const Ref<Component> item = node->OwnedComponents().at(index);
    CorvaneUtils::Configure(*item);
    node->SetPosition({});
    node->SetRotation(0);
    node->SetParent(default_parent);
    if (useDefaultTransformValidation) TransformEx::SetDefault(node);
    return item;
}

Ref<Component> PoolStock::TakeResting() {
    for (auto& [value, in_pool] : list) {
        // Entries whose component is gone stay in the list and are passed over.
        if (!in_pool || !value) continue;
        in_pool = false;
        return value;
    }
    return nullptr;
}

void PoolStock::Return(Ref<Component> item) {
    const auto findOut = [&] {
        return std::ranges::find_if(list,
                                    [&](const SmartPullNode& node) { return !node.in_pool && node.value == item; });
    };
    if (!item || findOut() == list.end()) return;
    if (const auto listener = item.As<IPoolReturnListener>()) listener->BeforeReturnInPool();

    // Looked up again because the listener may have returned this item itself or made the list
    // grow, which invalidates iterators.
    const auto node = findOut();
    if (node == list.end()) return;
    node->in_pool = true;
    SetItemActive(item, false);
    if (default_parent) item->GetNode().SetParent(default_parent);
}

void PoolStock::Clear() {
    // The list is emptied first, so a Return made while the nodes are being destroyed finds
    // nothing.
    for (const SmartPullNode& node : std::exchange(list, {})) {
        if (node.value) node.value->GetNode().Destroy();
    }
}

void PoolStock::SetItemActive(const Ref<Component>& item, bool active) {
    if (const auto activatable = item.As<IPoolActivatable>()) {
        activatable->SetActiveForPool(active);
    } else {
        item->SetActive(active);
    }
}

void PoolStock::Place(const Ref<Component>& item, const Ref<Node>& parent) {
    item->GetNode().SetParent(parent);
    item->GetNode().SetLocalScale(1);
}

} // namespace qb

// The shop in the state, and `store ask|confirm|fail|never`, which tells the local store how to answer.

#include "drive/command.hpp"
#include "drive/driver.hpp"
#include "services/outside_services.hpp"
#include "services/store/local_store.hpp"
#include "shop/hub/shop_controller.hpp"
#include "shop/window/shop_window.hpp"

namespace qb {
namespace {

/// Whether the shop shows and at which page, where it was opened from, and the purchases under way or pending.
const StateField kShop("shop", []() -> Value {
    const Ref<ShopController> shop = ShopController::Instance();
    if (!shop || !shop->Window()) return {};
    const ShopWindow& window = *shop->Window();
    const bool open = window.GetNode().IsActiveSelf();
    return Value::Members{
        {"open", open},
        {"page", open ? Value(EnumName(window.Blocks()->CurrentType())) : Value()},
        {"source", shop->InvokeWindowSource()},
        {"buying", shop->IsBuyingInapp()},
        {"pending", Outside().store->PendingPurchases().size()},
    };
});

const Command kStore("store", [](Driver&, Arguments& arguments) {
    const auto store = std::dynamic_pointer_cast<LocalStore>(Outside().store);
    if (!store) throw Error("the store is not the local one");
    const std::string answer = arguments.Word();
    using Answer = LocalStore::Script::Answer;
    const std::pair<std::string_view, Answer> answers[] = {
        {"ask", Answer::Ask}, {"confirm", Answer::Confirm}, {"fail", Answer::Fail}, {"never", Answer::Never}};
    const auto found = std::ranges::find(answers, answer, &std::pair<std::string_view, Answer>::first);
    if (found == std::end(answers)) throw Error("the store answers ask, confirm, fail or never, not {}", answer);
    store->script.answer = found->second;
});

} // namespace
} // namespace qb

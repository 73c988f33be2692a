// The shop in the state, and `store ask|confirm|fail|never`, which tells the local store how to answer.

#include "drive/command.hpp"
#include "drive/driver.hpp"
#include "services/outside_services.hpp"
#include "services/store/local_store.hpp"
#include "shop/hub/shop_controller.hpp"
#include "shop/window/container_shop_blocks.hpp"
#include "shop/window/shop_window.hpp"
#include "ui/widgets/scroll_helpers.hpp"

namespace qb {
namespace {

/// Whether the page on show says that it goes on below.
bool ShowsMore(const ShopWindow& window) {
    for (const Ref<ShopBlock>& page : window.Blocks()->ShopBlocks()) {
        if (page->GetShopBlockType() != window.Blocks()->CurrentType()) continue;
        const Ref<Node> hint = page->GetNode().Find("More");
        return hint && hint->GetComponent<ScrollMoreHint>()->MoreBelow();
    }
    return false;
}

/// Whether the shop shows and at which page, whether that page says that it goes on below, where it was opened from,
/// and the purchases under way or pending.
const StateField kShop("shop", []() -> Value {
    const Ref<ShopController> shop = ShopController::Instance();
    if (!shop || !shop->Window()) return {};
    const ShopWindow& window = *shop->Window();
    const bool open = window.GetNode().IsActiveSelf();
    return Value::Members{
        {"open", open},
        {"page", open ? Value(EnumName(window.Blocks()->CurrentType())) : Value()},
        {"more", open && ShowsMore(window)},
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

#pragma once

#include "shop/lots/item_lot_operator.hpp"
#include "shop/window/shop_window_unit.hpp"

namespace qb {

/// The section of a module that sells board items: a row of listing views, each an `ItemLotOperator`, and a countdown
/// where the module renews its offer. Its template names the module (`type`), the views and the countdown's label.
class ItemSection : public ShopWindowUnit {
public:
    ShopModuleType Type() const final { return type; }

    /// Listing view i shows listing i; a view without a listing hides, as do the views beyond the listings, and
    /// listings beyond the views are logged. The label follows the countdown, none for a section without one.
    template <class Listing>
    void Show(const std::vector<std::shared_ptr<Listing>>& listings,
              const std::shared_ptr<TweenTimer>& countdown = nullptr);
    /// Hides every view and the countdown: the module has nothing on sale.
    void ShowNothing();

    /// A view for each listing.
    std::optional<std::size_t> Room() const override { return lots.size(); }
    const std::vector<Ref<ItemLotOperator>>& Lots() const { return lots; }

protected:
    void Start() override;
    void OnDestroy() override { Follow(nullptr); }
    void Follow(const std::shared_ptr<TweenTimer>& countdown);

    std::vector<Ref<ItemLotOperator>> lots;
    /// May be absent.
    Ref<Text> timerLabel;

private:
    ShopModuleType type = ShopModuleType::Boxes;

    DESCRIBE(ItemSection, (ShopWindowUnit), type, lots, timerLabel)
};

template <class Listing>
void ItemSection::Show(const std::vector<std::shared_ptr<Listing>>& listings,
                       const std::shared_ptr<TweenTimer>& countdown) {
    BindViews<ItemLotOperator, std::shared_ptr<Listing>>(
        lots, listings, EnumName(type), [](const Ref<ItemLotOperator>& lot, const std::shared_ptr<Listing>& listing) {
            if (!listing) return lot->GetNode().SetActive(false);
            lot->SetListing(listing);
        });
    Follow(countdown);
}

} // namespace qb

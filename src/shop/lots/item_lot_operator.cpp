/*
 * Carries a listing from display to grant. SetListing fills the view; a tap then keeps the listing
 * in m_Tapped and leaves payment to the base operator, which calls BuyCallback once it is paid.
 * That moves the listing on to m_Granted, where the path that paid picks it up for its own
 * follow-up: AtBuyClick for a wallet, AtBoughtByAds for an advertisement.
 */
#include "shop/lots/item_lot_operator.hpp"

#include "board/field/gi_ghost.hpp"
#include "board/field/icon_provider.hpp"
#include "board/model/gi_config_provider.hpp"
#include "content/localization/localization.hpp"
#include "economy/collection/collection_controller.hpp"
#include "framework/startup/mini_game_master.hpp"
#include "mechanics/item_info/game_item_info_controller.hpp"
#include "mechanics/pocket/pocket.hpp"
#include "services/sound/sound_controller.hpp"

namespace qb {

REGISTER(ItemLotOperator, SceneBeanController{.nameBySceneObject = true});

namespace {

/// What tapping the chest gives, each item once, in the order of its list.
std::vector<std::shared_ptr<Sprite>> ContentsOf(const GIKey& chest) {
    std::vector<std::shared_ptr<Sprite>> sprites;
    const auto config = GIConfigProvider::GetConfig(chest);
    const auto producer = config ? config->GetModule<ModuleConfigs::ClickSpawn>() : nullptr;
    if (!producer) return sprites;
    std::vector<GIKey> seen;
    for (const auto& drop : producer->spawnPool) {
        // A pool of A, B, A gives two icons, A and B; searching a plain vector keeps the list's
        // order.
        if (std::ranges::find(seen, drop.value->key) != seen.end()) continue;
        seen.push_back(drop.value->key);
        sprites.push_back(IconProvider::GetGISprite(drop.value->key));
    }
    return sprites;
}

} // namespace

void ItemLotOperator::SetListing(std::shared_ptr<ItemListing> listing) {
    m_Listing = std::move(listing);
    if (!lot) return;
    if (const auto item = m_Listing->Item()) {
        lot->SetIcon(IconProvider::GetGISprite(item->key)).SetName(item->key.LocalizedName());
        if (level) lot->SetLevel(item->key.id);
        if (contents) lot->SetContents(ContentsOf(item->key));
    }
    lot->SetInfoCallback({this, &ItemLotOperator::ShowInfo});
    ValidateView();
}

void ItemLotOperator::ValidateView() {
    if (!lot || !m_Listing) return;
    const bool soldOut = m_Listing->SoldOut();
    const std::optional<int> left = m_Listing->Left();
    // `left` is tested for having a value, not for being above zero: a listing that shows no stock
    // has a title only once it is sold out.
    lot->SetBuyButtonActive(!soldOut).SetPrice(PurchaseCurrency(), Price()).SetTitleActive(soldOut || left);
    if (soldOut) {
        lot->SetTitle(Localize("shop/out_of_stock"));
    } else if (left) {
        lot->SetTitle(LocalizeFormat("shop/left", *left));
    }
}

void ItemLotOperator::ShowInfo() const {
    const auto item = m_Listing ? m_Listing->Item() : nullptr;
    if (!item) return;
    if (info == ListingInfo::Collection) return CollectionMaster::ShowWindow(item->key);
    if (const auto window = GameItemInfoController::Instance())
        window->ShowInfoWindow(InfoRequestSource::Shop, item->key);
}

void ItemLotOperator::AtBuyClick() {
    if (!m_Listing || m_Listing->SoldOut()) return;
    m_Tapped = m_Listing;
    // Cleared first, so that nothing is reported below when the wallet refuses or an advertisement
    // has yet to end.
    m_Granted = nullptr;
    ShopLotOperator::AtBuyClick();
    // A wallet pays at once; an advertisement pays when it ends, and is counted then.
    if (const auto granted = std::exchange(m_Granted, nullptr)) granted->ReportBuy();
}

void ItemLotOperator::BuyCallback() {
    const auto listing = std::exchange(m_Tapped, nullptr);
    m_Granted = nullptr;
    // Checked again because the offer or the stock may have changed while an advertisement played.
    // m_Granted stays null then, so CountAdsPurchase is skipped too.
    if (!listing || !listing->OnSale() || listing->SoldOut()) return;
    m_Granted = listing;
    listing->CountPurchase();
    if (listing == m_Listing) ValidateView();
    if (const auto item = listing->Item()) Pocket::AddItemToQueue(item, pocket);
    if (lot && lot->IconRenderer()) GIGhost::FlyCopyOf(lot->IconRenderer()->GetNode(), Pocket::AnchorPosition(), false);
    // Comes last, so that the save holds both the counted purchase and the queued item.
    MiniGameMaster::ForceSave();
}

void ItemLotOperator::AtBoughtByAds() {
    if (const auto granted = std::exchange(m_Granted, nullptr)) granted->CountAdsPurchase();
}

} // namespace qb

/*
 * Sells a rotating set of timed bundles: the controller picks the active bundle from the saved
 * record and the config table, the section draws it, and the button relays the click. A click
 * travels from the button through the section's OnBuyClick to AtBuyClick, which asks
 * ShopController to buy. GrantPurchase then hands out the contents, marks the bundle sold out and,
 * through the section's OnBuy or directly, reaches AtBuy, which moves to the next bundle. The
 * controller and its boxes share the saved record, so AtDataLoaded has to build the boxes before a
 * bundle can be chosen, drawn or granted.
 */
#include "shop/special/shop_special_controller.hpp"

#include "board/field/icon_provider.hpp"
#include "content/localization/localization.hpp"
#include "content/localization/time_text.hpp"
#include "economy/currency/currency_icons_provider.hpp"
#include "framework/startup/mini_game_master.hpp"
#include "framework/time/time_master.hpp"
#include "mechanics/pocket/pocket.hpp"
#include "shop/lots/price.hpp"
#include "shop/lots/shop_utils.hpp"
#include "shop/purchase_result/inapp_purchase_window.hpp"
#include "ui/tweens/tween_helper.hpp"

namespace qb {

REGISTER(ShopSpecial::ModuleData);
REGISTER(SpecialPurchaseButton);
REGISTER(SpecialOfferItem);
REGISTER(ShopWindowUnitSpecial);
REGISTER(ShopSpecialController, Stage{PhaseM2, 180}, Stage{PhaseC2, 350}, SceneBeanController{});

namespace {

// Seconds for one half of the swap: 0.4 to shrink and 0.4 to grow again, so 0.8 in all.
constexpr float kSwapTime = 0.4f;

void Write(const Ref<Text>& label, std::string text) {
    if (label && label->text != text) label->text = std::move(text);
}

} // namespace

// The button.

void SpecialPurchaseButton::Start() {
    if (!button) return;
    button->OnClick.Subscribe(this, [this] { OnClick(); });
}

// Also shows both labels and unlocks the button, so a caller that wants the old price hidden or
// the button locked must say so after this call, as SetValues does.
void SpecialPurchaseButton::SetPrice(std::string_view price, std::string_view oldPrice) {
    for (const auto& [label, text] : {std::pair{priceLabel, price}, std::pair{oldPriceLabel, oldPrice}}) {
        if (!label) continue;
        Write(label, std::string(text));
        label->GetNode().SetActive(true);
    }
    if (button) button->interactable = true;
}

void SpecialPurchaseButton::SetInteractable(bool interactable) {
    if (button) button->interactable = interactable;
}

void SpecialPurchaseButton::SetOldPriceActive(bool active) {
    if (oldPriceLabel) oldPriceLabel->GetNode().SetActive(active);
}

// Three pieces of an item read "x3", while 500 of a currency read "500".
void SpecialOfferItem::SetValues(std::shared_ptr<Sprite> sprite, int amount, bool isItem) {
    if (icon) icon->sprite = std::move(sprite);
    Write(amountLabel, isItem ? fmt::format("x{}", amount) : std::to_string(amount));
}

// The section.

void ShopWindowUnitSpecial::Start() {
    if (button) button->OnClick.Subscribe(this, [this] { OnBuyClick(); });
}

void ShopWindowUnitSpecial::OnDestroy() {
    Follow(nullptr);
    m_Swap.Kill();
}

// A null marker is stored all the same; the other methods test for it, so the section goes on
// working without its indicator.
void ShopWindowUnitSpecial::Init(std::shared_ptr<IManagerIndicator> marker) {
    m_Marker = std::move(marker);
    if (!m_Marker) return Log::Warning("При попыткке проинициализировать ManagerIndicator он оказался пуст");
    m_Marker->Init(m_Indicator, "battlepass/eventmarker_description");
}

// Gives null for an item entry that has no GameItem; SetValues passes that on, which leaves the
// cell's icon without a sprite.
std::shared_ptr<Sprite> ShopWindowUnitSpecial::SpriteOf(const OfferItem& item) const {
    switch (item.Contains) {
        case OfferItemType::Soft: return softInfo.sprite;
        case OfferItemType::Hard: return hardInfo.sprite;
        case OfferItemType::energy: return energyInfo.sprite;
        case OfferItemType::Item: return item.GameItem ? IconProvider::GetGISprite(item.GameItem->key) : nullptr;
    }
    return nullptr;
}

// A null box or countdown returns before anything is touched, so the old contents stay on show. A
// sold-out bundle hides the whole section, yet its fields are still filled in.
void ShopWindowUnitSpecial::SetValues(const std::shared_ptr<ShopSpecial::NodeBox>& box,
                                      const std::shared_ptr<TweenTimer>& countdown) {
    if (!box) return Log::Error("box is null");
    if (!countdown) return Log::Error("timer is null");
    GetNode().SetActive(!box->Data().SoldOut);
    const auto& row = box->Config();
    if (icon) icon->sprite = Resources().Load<Sprite>(fmt::format("Images/Shop/OfferIcon/OfferIcon_{}", row.OfferID));
    if (m_Marker) {
        m_Marker->InitInappKey(box->InappKey());
    } else {
        Log::Warning(
            "При попыткке проинициализировать InappKey [{}] в ShopWindowUnitSpecial ManagerIndicator оказался "
            "пуст",
            box->InappKey().ToString());
    }
    const Price price = PriceGenerator::GeneratePrice(box->InappKey(), row.Price, row.Sale);
    if (button) {
        button->SetPrice(price.GetPrice(), price.GetOldPrice());
        // A sale of nothing, or of everything, has no earlier price to cross out.
        button->SetOldPriceActive(row.Sale > 0 && row.Sale < 100);
        // A refill can come while a purchase is still running, for instance at the end of a
        // period. SetPrice has just unlocked the button, so it is locked again here until the
        // store answers.
        button->SetInteractable(!ShopController::Instance() || !ShopController::Instance()->IsBuyingInapp());
    }
    // All cells are hidden first, so a bundle of two items after one of four leaves no old cells
    // behind. Items beyond the number of cells are not drawn, though GrantPurchase still hands
    // them out.
    for (const auto& view : items)
        if (view) view->GetNode().SetActive(false);
    for (std::size_t i = 0; i < row.Items.size() && i < items.size(); ++i) {
        if (!items[i]) continue;
        const OfferItem& item = row.Items[i];
        items[i]->SetValues(SpriteOf(item), item.Amount, item.ContainsItem());
        items[i]->GetNode().SetActive(true);
    }
    Follow(countdown);
    // The badge has no upper bound, unlike the old price: a sale of 100 shows the badge but no
    // crossed-out price.
    if (saleRoot) saleRoot->SetActive(row.Sale > 0);
    Write(saleLabel, fmt::format("{}%\n{}", TextLib::ToFullNumber(row.Sale), Localize("shop/off")));
}

// Changes the contents while the offer is scaled down to nothing, so the switch itself isn't seen.
// The callback holds its own copies of the box and countdown pointers, which keeps both alive
// until the fill. A section that is not active is filled at once, without the animation.
void ShopWindowUnitSpecial::SwapValue(const std::shared_ptr<ShopSpecial::NodeBox>& box,
                                      const std::shared_ptr<TweenTimer>& countdown) {
    if (!offerRoot || !GetNode().IsActive()) return SetValues(box, countdown);
    // Ends a swap still in progress, whose callback could otherwise put its older bundle over the
    // new one.
    m_Swap.Kill();
    m_Swap = Tweens::NewSequence()
                 .Append(TweenHelper::TweenDoScale(offerRoot, 0.0f, kSwapTime))
                 .AppendCallback({this, [this, box, countdown] { SetValues(box, countdown); }})
                 .Append(TweenHelper::TweenDoScale(offerRoot, 1.0f, kSwapTime))
                 .SetLink(this);
}

void ShopWindowUnitSpecial::ShowNothing() {
    Follow(nullptr);
    GetNode().SetActive(false);
}

// OnBuy leads to the controller's AtBuy, so the next bundle is already chosen when this returns.
// The argument is null because that listener ignores it.
void ShopWindowUnitSpecial::PurchaseSuccess() {
    OnBuy(nullptr);
    if (!m_Marker)
        return Log::Warning(
            "При попыткке обработать уданый инап в ShopWindowUnitSpecial ManagerIndicator оказался пуст");
    m_Marker->AtPurchase();
}

void ShopWindowUnitSpecial::SetBuying(bool buying) {
    if (button) button->SetInteractable(!buying);
}

void ShopWindowUnitSpecial::Follow(const std::shared_ptr<TweenTimer>& countdown) {
    FollowCountdown(countdown, timerLabel);
}

// The module.

void ShopSpecialController::Preload() {
    TimedShopModule::Preload();
    m_Configurator = std::make_unique<PurchaseLotViewSettingsConfigurator>(std::make_shared<CurrencyIconsProvider>());
}

// Without the table the record stays empty and has no period; AtDataLoaded adds the nodes and the
// timer once the table is there.
std::shared_ptr<BaseData> ShopSpecialController::CreateNewData() {
    auto record = std::make_shared<ModuleData>();
    const auto rows = ShopController::GetConfig<ModuleConfig>(ShopModuleType::Special);
    if (!rows) return record;
    record->PeriodTimer = TodaysPeriod(rows->Period);
    for (const auto& row : rows->Nodes) record->Nodes.push_back({row.OfferID});
    if (!record->Nodes.empty()) record->ActiveNodeData = record->Nodes.front();
    return record;
}

void ShopSpecialController::AtDataLoaded() {
    config = ShopController::GetConfig<ModuleConfig>(ShopModuleType::Special);
    nodeBoxes.clear();
    activeBox = nullptr;
    StopCountdown();
    // Without the table the record is kept as it is, for a sheet that has it again.
    if (!config) return;
    ModuleData& record = Data();
    // Bundles new to the table go to the end of the record, and before any box is made, because
    // each box is given its entry's index in that list.
    for (const auto& row : config->Nodes) {
        if (std::ranges::none_of(record.Nodes,
                                 [&](const ShopSpecial::NodeData& node) { return node.OfferID == row.OfferID; }))
            record.Nodes.push_back({row.OfferID});
    }
    // In the record's order, which decides what follows what; an entry without a row gets no box.
    for (std::size_t i = 0; i < record.Nodes.size(); ++i) {
        const auto row = std::ranges::find(config->Nodes, record.Nodes[i].OfferID, &ShopSpecial::NodeConfig::OfferID);
        if (row != config->Nodes.end()) nodeBoxes.push_back(std::make_shared<NodeBox>(*row, record, i));
    }
    // A saved period is kept, so loading the game does not start a new one.
    if (!record.PeriodTimer) record.PeriodTimer = TodaysPeriod(config->Period);
    // If the saved bundle has lost its row, the choice moves on from its id rather than starting
    // over.
    activeBox = BoxOf(record.ActiveNodeData.OfferID);
    if (!activeBox) SelectNextNode();
    ValidateDay();
    StartCountdown();
}

std::shared_ptr<ShopSpecial::NodeBox> ShopSpecialController::BoxOf(int offerId) const {
    const auto found = std::ranges::find(nodeBoxes, offerId, [](const auto& box) { return box->Data().OfferID; });
    return found == nodeBoxes.end() ? nullptr : *found;
}

std::shared_ptr<ShopSpecial::NodeBox> ShopSpecialController::Find(const InappKey& key) const {
    const auto found = std::ranges::find(nodeBoxes, key, &NodeBox::InappKey);
    return found == nodeBoxes.end() ? nullptr : *found;
}

// ActiveNodeData is a copy of the node, used on loading and in SelectNextNode for its OfferID.
// With a null box it is left as it was, so the place in the rotation survives a time without
// bundles.
void ShopSpecialController::SetActive(const std::shared_ptr<NodeBox>& box) {
    activeBox = box;
    if (box) Data().ActiveNodeData = box->Data();
}

// Takes the first box in list order whose id is above the current one, or the front box if there
// is none: with 1, 2 and 3, bundle 2 is followed by 3, and 3 by 1. Sold-out bundles are not
// skipped; SetValues hides the section for them.
void ShopSpecialController::SelectNextNode() {
    if (nodeBoxes.empty()) return SetActive(nullptr);
    const int current = Data().ActiveNodeData.OfferID;
    const auto next = std::ranges::find_if(nodeBoxes, [&](const auto& box) { return box->Data().OfferID > current; });
    SetActive(next == nodeBoxes.end() ? nodeBoxes.front() : *next);
}

// The marks are cleared before the choice, because SetActive copies the chosen node into
// ActiveNodeData and would otherwise take an old SoldOut with it. TotalPurchases is kept.
void ShopSpecialController::Restock() {
    for (auto& node : Data().Nodes) node.SoldOut = false;
    SelectNextNode();
}

void ShopSpecialController::AtPeriodEnd() {
    if (!AdvancePeriod()) return;
    // A section that hid a sold-out bundle comes back at once; one on show shrinks to the next.
    if (windowUnit && windowUnit->GetNode().IsActive() && activeBox) {
        windowUnit->SwapValue(activeBox, Countdown());
    } else {
        AtWindowOpen();
    }
    OnGotNotify();
}

OperationStatus ShopSpecialController::PostInit() {
    if (windowUnit) {
        windowUnit->Init(ManagerIndicatorCreator().Create());
        windowUnit->OnBuyClick.Subscribe(this, &ShopSpecialController::AtBuyClick);
        windowUnit->OnBuy.Subscribe(this, [this](const Ref<ShopLotOperator>&) { AtBuy(); });
    }
    return {};
}

void ShopSpecialController::FillWindow() {
    if (!windowUnit) return;
    // SetValues would refuse a missing box or countdown and leave the old bundle visible, so the
    // section is hidden instead.
    if (!activeBox || !Countdown()) return windowUnit->ShowNothing();
    windowUnit->SetValues(activeBox, Countdown());
}

// Restock does not reset TotalPurchases, so a purchase from an earlier period still counts.
bool ShopSpecialController::WasAnyPurchase() const {
    return HasData() &&
           std::ranges::any_of(Data().Nodes, [](const ShopSpecial::NodeData& node) { return node.TotalPurchases > 0; });
}

void ShopSpecialController::AtBuyClick() {
    const auto shop = ShopController::Instance();
    if (!activeBox || !shop) return;
    const auto& row = activeBox->Config();
    const InappLotView view{Resources().Load<Sprite>(fmt::format("Images/Shop/OfferIcon/OfferIcon_{}", row.OfferID)),
                            Localize("shop/special"), PriceGenerator::PriceText(activeBox->InappKey(), row.Price)};
    const Vec2 at = windowUnit ? windowUnit->PurchaseButton()->GetNode().Position() : Vec2{};
    // The button is locked only if BuyInapp returns true; otherwise no lock is set that would need
    // an answer to lift it.
    if (shop->BuyInapp(activeBox->InappKey(), view, at, {this, &ShopSpecialController::AtStoreAnswer}) && windowUnit)
        windowUnit->SetBuying(true);
}

void ShopSpecialController::AtStoreAnswer(bool /*granted*/) {
    // What was granted is already shown; a failure changes nothing but gives the button back.
    if (windowUnit) windowUnit->SetBuying(false);
}

// Sold-out bundles are listed too, since every box counts; record entries without a table row have
// no box and are left out.
std::vector<InappKey> ShopSpecialController::Listings() const {
    std::vector<InappKey> keys;
    for (const auto& box : nodeBoxes) keys.push_back(box->InappKey());
    return keys;
}

// Returns false before handing out anything if the key has no box or the contents can't be paid in
// full, so a refusal never leaves a bundle half granted.
bool ShopSpecialController::GrantPurchase(const InappKey& key, bool isRestored) {
    const auto box = Find(key);
    if (!box || !PaysInFull(box->Config().Items)) return false;
    const auto& row = box->Config();
    for (const OfferItem& item : row.Items) {
        if (item.IsCurrency()) {
            Require(m_CurrencyResolver->Resolve(item.GetCurrency()), "the bundle's wallet").AddValue(item.Amount);
            continue;
        }
        // Items enter the queue one at a time, so an amount of 3 makes three entries. The save
        // follows each item entry, while currencies wait for the save after the marks.
        for (int i = 0; i < item.Amount; ++i) Pocket::AddItemToQueue(item.GameItem, item.Type);
        MiniGameMaster::ForceSave(true, true);
    }
    // Marked before the section is told: if this is the only bundle, SelectNextNode picks it
    // again, and the refill has to find it sold out to hide the section.
    box->Data().SoldOut = true;
    ++box->Data().TotalPurchases;
    // AtBuy is reached through the section's OnBuy when there is one, and called directly when
    // there is none, so a second call beside PurchaseSuccess would skip a bundle.
    if (windowUnit) {
        windowUnit->PurchaseSuccess();
    } else {
        AtBuy();
    }
    // The marks and the first-purchase bonus's count reach the disk with the contents.
    MiniGameMaster::ForceSave(true, true);

    // A restored purchase is granted like a new one but without the animation.
    if (isRestored || !purchaseAnimator) return true;
    if (m_Configurator) {
        purchaseAnimator->AnimatePurchase(m_Configurator->Configurate(&row.Items), {});
    } else {
        Log::Error("IPurchaseLotViewSettingsConfigurator is null at ShopSpecialController.PurchaseComplete");
    }
    return true;
}

// The rotation moves on and the callback runs even with no section; only the swap needs a section,
// a box and a countdown.
void ShopSpecialController::AtBuy() {
    SelectNextNode();
    if (windowUnit && activeBox && Countdown()) windowUnit->SwapValue(activeBox, Countdown());
    if (m_PurchaseCallback) m_PurchaseCallback();
}

} // namespace qb

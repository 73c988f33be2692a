/*
 * Builds the packs of one currency from the sheet and the saved record, offers them on a shortage
 * and grants them once bought. AtDataLoaded makes the packs, so it has to come before PostInit,
 * which gives each its marker, and before FillWindow. A granted purchase runs from GrantPurchase
 * through the pack's SuccessPurchase to AddPurchase and the callback of the bonus controller,
 * which calls SetUseBonus back on these packs. The amount of a pack can therefore change in the
 * middle of a grant.
 */
#include "shop/currency_packs/shop_solid_currency_controller.hpp"

#include "content/resources/balance_master.hpp"
#include "framework/startup/mini_game_master.hpp"
#include "shop/purchase_result/inapp_purchase_window.hpp"

namespace qb {

REGISTER(SolidCurrency::ModuleData);
REGISTER(ShopSoftController, Stage{PhaseM2, 260}, Stage{PhaseC2, 530}, SceneBeanController{});
REGISTER(ShopHardController, Stage{PhaseM2, 390}, Stage{PhaseC2, 200}, SceneBeanController{});

namespace {

SolidCurrency::NodeData NewEntry(const SolidCurrency::NodeConfig& /*row*/, int index) { return {index, 0}; }

} // namespace

// Without the table the new record starts with no entries; AtDataLoaded adds them once the rows
// are there.
template <class Self, ShopModuleType kType>
std::shared_ptr<BaseData> ShopSolidCurrencyController<Self, kType>::CreateNewData() {
    auto record = std::make_shared<ModuleData>();
    if (const auto rows = ShopController::GetConfig<ModuleConfig>(kType))
        AddEntriesForNewRows(rows->Nodes, record->Nodes, NewEntry);
    return record;
}

// Entries are matched by position and not by LotID, so a row inserted in the middle of the sheet
// takes over the count of the row that stood there.
template <class Self, ShopModuleType kType>
void ShopSolidCurrencyController<Self, kType>::AtDataLoaded() {
    config = ShopController::GetConfig<ModuleConfig>(kType);
    m_Boxes.clear();
    if (config) {
        m_Boxes = PairByPosition<NodeBox>(config->Nodes, Data(), NewEntry, KeyType(),
                                          Callback<>{this, &ShopSolidCurrencyController::AddPurchase});
    }
    const auto flags = BalanceMaster::GetFlagsConfig();
    // Without the flags, or without this flag, the number is 0 and not the member's initial 2, and
    // GetActualNodes then offers nothing.
    m_CountBoxes = flags ? flags->GetInt(m_FlagKey, 0) : 0;
    m_AnimationViewGenerator =
        std::make_unique<SolidPurchaseLotViewSettingsConfigurator>(std::make_shared<SolidCurrencyIconProvider>());
}

template <class Self, ShopModuleType kType>
OperationStatus ShopSolidCurrencyController<Self, kType>::PostInit() {
    for (const auto& box : m_Boxes) {
        // Without a feature that marks listings there is no marker, and the pack keeps none.
        auto marker = ManagerIndicatorCreator().Create();
        if (marker) marker->InitInappKey(box->InappKey());
        box->SetManagerIndicator(std::move(marker));
    }
    return {};
}

// Looks only at packs that have a row now. With the table absent it answers false even if the
// record holds purchases; the bonus controller's own saved flag still remembers them.
template <class Self, ShopModuleType kType>
bool ShopSolidCurrencyController<Self, kType>::WasAnyPurchase() const {
    return std::ranges::any_of(m_Boxes, [](const auto& box) { return box->Data().Purchases > 0; });
}

template <class Self, ShopModuleType kType>
void ShopSolidCurrencyController<Self, kType>::SetUseBonus(bool useBonus) {
    for (const auto& box : m_Boxes) box->SetUseBonus(useBonus);
}

template <class Self, ShopModuleType kType>
void ShopSolidCurrencyController<Self, kType>::NotEnoughCurrency(const ShortageInfo& info, CurrencyType currencyType) {
    if (const auto shortages = NotEnoughCurrencyController::Instance()) {
        shortages->NotEnoughValue(info, GetActualNodes(info), currencyType);
    }
}

// With a flag of 2 and bonus packs of 100, 300, 700 and 1500, a shortage of 200 gets 300 and 700.
// A shortage of 800 gets 700 and 1500, because fewer than two packs cover it.
template <class Self, ShopModuleType kType>
NodeBoxes ShopSolidCurrencyController<Self, kType>::GetActualNodes(const ShortageInfo& info) const {
    NodeBoxes bonus;
    std::ranges::copy_if(m_Boxes, std::back_inserter(bonus), [](const auto& box) { return box->UseBonus(); });
    std::ranges::stable_sort(bonus, {}, [](const auto& box) { return box->GetValue(); });
    const auto count = static_cast<int>(bonus.size());
    if (count <= m_CountBoxes) return bonus;
    // Has to precede the index below: with 0 it would be bonus[count], one past the end.
    if (m_CountBoxes <= 0) return {};

    const int missing = info.NotEnoughValue();
    // The smallest of the largest m_CountBoxes packs does not exceed the shortage, so no better
    // choice exists than that tail. Otherwise the whole tail covers it, and the loop below is sure
    // to fill its number.
    if (bonus[count - m_CountBoxes]->GetValue() <= missing) return {bonus.end() - m_CountBoxes, bonus.end()};
    NodeBoxes covering;
    for (const auto& box : bonus) {
        if (static_cast<int>(covering.size()) == m_CountBoxes) break;
        if (box->GetValue() >= missing) covering.push_back(box);
    }
    return covering;
}

template <class Self, ShopModuleType kType>
std::vector<InappKey> ShopSolidCurrencyController<Self, kType>::Listings() const {
    std::vector<InappKey> keys;
    for (const auto& box : m_Boxes) keys.push_back(box->InappKey());
    return keys;
}

// A false return comes before any change, so an unknown key, an amount of zero or less or an
// absent wallet leaves the count and the balance as they were.
template <class Self, ShopModuleType kType>
bool ShopSolidCurrencyController<Self, kType>::GrantPurchase(const InappKey& key, bool isRestored) {
    const auto box = Find(key);
    if (!box) return false;
    // Read before SuccessPurchase, which may end the bonus: a pack of 500 with a bonus of 2 grants
    // 1000 here, but GetValue would give 500 afterwards.
    const int amount = box->GetValue();
    const auto wallet = m_CurrencyResolver->Resolve(box->RewardCurrencyType());
    if (amount <= 0 || !wallet) return false;
    box->SuccessPurchase();
    wallet->AddValue(amount);
    // Comes after both the count and the balance have changed, so that one save holds the two
    // together.
    MiniGameMaster::ForceSave(true, true);
    if (box->ManagerIndicator()) box->ManagerIndicator()->AtPurchase();

    // Reset before the early return, or a restored purchase would leave the answer of the previous
    // one standing.
    m_ShowedResult = false;
    if (isRestored || !m_PurchaseAnimator) return true;
    if (const auto card = m_AnimationViewGenerator->Generate(*box)) {
        // The card shows what was granted: the pack's amount is plain again once the bonus has ended.
        m_PurchaseAnimator->AnimatePurchase({std::make_shared<PurchaseLotViewSettings>(card->GetIcon(), amount)}, {});
        m_ShowedResult = true;
    }
    return true;
}

// Each pack calls this after counting its purchase. Until a callback is added there is nobody to
// tell.
template <class Self, ShopModuleType kType>
void ShopSolidCurrencyController<Self, kType>::AddPurchase() {
    if (m_BuyCallback) m_BuyCallback();
}

template <class Self, ShopModuleType kType>
std::shared_ptr<SolidCurrency::NodeBox> ShopSolidCurrencyController<Self, kType>::Find(const InappKey& key) const {
    const auto found = std::ranges::find(m_Boxes, key, &NodeBox::InappKey);
    return found == m_Boxes.end() ? nullptr : *found;
}

template <class Self, ShopModuleType kType>
void ShopSolidCurrencyController<Self, kType>::FillWindow() {
    if (WindowUnit) WindowUnit->SetValues(m_Boxes);
}

// The member bodies live in this source file, so other files can link to them only through these
// instantiations. A further currency needs its own line.
template class ShopSolidCurrencyController<ShopSoftController, ShopModuleType::Soft>;
template class ShopSolidCurrencyController<ShopHardController, ShopModuleType::Hard>;

} // namespace qb

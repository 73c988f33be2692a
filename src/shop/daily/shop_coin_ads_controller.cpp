/*
 * Pays a player for watched advertisements, one step of a ladder at a time. Init turns the rows of
 * the daily table from the third on into steps, so the daily module must hold its table by then.
 * The saved count adsWatches is both the number of steps paid today and the index of the next one.
 * A press of the button only asks for an advertisement; AtWatched pays the step, raises the count,
 * saves and redraws. The day is checked before the count is read on each of these paths, because a
 * new day may set it back to 0.
 */
#include "shop/daily/shop_coin_ads_controller.hpp"

#include <charconv>

#include "board/field/icon_provider.hpp"
#include "content/resources/balance_master.hpp"
#include "framework/startup/mini_game_master.hpp"
#include "framework/time/time_master.hpp"
#include "mechanics/pocket/pocket.hpp"
#include "services/ads/ads_controller.hpp"
#include "services/analytics/analytic_events.hpp"
#include "services/sound/sound_controller.hpp"
#include "shop/daily/shop_daily_controller.hpp"
#include "shop/hub/shop_controller.hpp"

namespace qb {

REGISTER(ShopCoinAdsData);
REGISTER(DailyAdsRewardItem);
REGISTER(UpperDailyAdsItem);
REGISTER(ShopCoinAdsController, Stage{PhaseM2, 200}, Stage{PhaseC2, 240}, SceneBeanController{});

namespace {

/// The daily listings take the first two rows; the ladder is the rest.
constexpr std::size_t kFirstStepRow = 2;

// The parameter is an unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes outside ASCII.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

/// "x3" for a few, the plain number from six on.
std::string AmountText(int amount) { return amount < 6 ? fmt::format("x{}", amount) : std::to_string(amount); }

} // namespace

// A step.

bool ShopCoinItemAdsConfig::PaysCoins() const { return Lower(itemReward).find("soft") != std::string::npos; }

// Splits at the first underscore and wants a whole number after it: "Bread_3" gives level 3 of
// "Bread". "Bread", "Bread_", "Bread_3x" and "My_Bread_3" all give nothing, the last because its
// tail is "Bread_3". A number too large for an int fails as well.
std::optional<GIKey> ShopCoinItemAdsConfig::TryGetKey() const {
    const auto split = itemReward.find('_');
    const std::string_view text = itemReward;
    int level = 0;
    const std::string_view digits = split == std::string::npos ? std::string_view() : text.substr(split + 1);
    const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    if (digits.empty() || failure != std::errc() || end != digits.data() + digits.size()) {
        Log::Error("Что то пошло не так, не смог конвертировать стринг в int  для {}", itemReward);
        return std::nullopt;
    }
    return GIKey{level, std::string(text.substr(0, split))};
}

// The count is cleared only when the call reports a day not had before; a return to a day already
// had keeps the count as it is.
void ShopCoinAdsData::EnterToday() {
    if (daysHad.EnterToday(dayToday)) adsWatches = 0;
}

// A step's view.

void DailyAdsRewardItem::Show(int amount, std::shared_ptr<Sprite> reward, bool highlighted,
                              const std::shared_ptr<Sprite>& mark) {
    // Each reference may be unset, and then only that part of the view is left out.
    if (back) back->SetActive(highlighted);
    if (adsIcon) adsIcon->sprite = mark;
    // A null sprite stands for coins, which is how RewardSprite reports a step that pays them.
    if (rewardIcon) rewardIcon->sprite = reward ? std::move(reward) : coin;
    if (rewardAmountText) {
        std::string text = AmountText(amount);
        if (rewardAmountText->text != text) rewardAmountText->text = std::move(text);
    }
}

void DailyAdsRewardItem::SetAlreadyGet(int amount, std::shared_ptr<Sprite> reward) {
    Show(amount, std::move(reward), false, checkSprite);
}

void DailyAdsRewardItem::SetCanGet(int amount, std::shared_ptr<Sprite> reward) {
    Show(amount, std::move(reward), true, adsSprite);
}

void DailyAdsRewardItem::SetNotEnoughtToGet(int amount, std::shared_ptr<Sprite> reward) {
    Show(amount, std::move(reward), false, adsSprite);
}

void UpperDailyAdsItem::OnEnable() {
    // Without a constants sheet, or without the key in it, the item stays visible; only a value
    // other than 1 hides it.
    const ConstantsSheet constants = BalanceMaster::GetConstantsConfig();
    GetNode().SetActive(!constants || constants->GetInt("status_coin_ads", 1) == 1);
}

// The ladder.

void ShopCoinAdsController::Preload() {
    Controller::Preload();
    m_Redraw.Reset();
}

std::shared_ptr<BaseData> ShopCoinAdsController::CreateNewData() {
    auto record = std::make_shared<ShopCoinAdsData>();
    record->dayToday = RefDateTime(TimeMaster::StartOfDay());
    return record;
}

void ShopCoinAdsController::Init() {
    // Emptied first, so that a second Init does not append the same steps again.
    shopCoinItemAdsConfigs.clear();
    const auto daily = ShopDailyController::Instance();
    if (const auto rows = daily ? daily->Config() : nullptr) {
        // A table of seven rows gives five steps, from row indexes 2 to 6; one with two rows or
        // fewer gives none.
        for (std::size_t i = kFirstStepRow; i < rows->Nodes.size(); ++i) {
            const auto& row = rows->Nodes[i];
            shopCoinItemAdsConfigs.emplace_back(row.id, row.price, row.amount,
                                                row.item ? row.item->key.ToString() : std::string());
        }
    }
    if (adsButton) {
        // The old subscription goes first: two of them would ask for two advertisements at one
        // press.
        adsButton->OnClick.UnsubscribeAll(this);
        adsButton->OnClick.Subscribe(this, &ShopCoinAdsController::OnButtonClick);
    }
    // The day is settled before Start, which lets through the redraws asked for earlier.
    ValidateDay();
    m_Redraw.Start();
}

void ShopCoinAdsController::ValidateDay() { Data().EnterToday(); }

// The shorter list decides: five steps with four views give 4, so the fifth is never offered. The
// result is an int to compare with the signed count.
int ShopCoinAdsController::StepsToPay() const {
    return static_cast<int>(std::min(dailyAdsRewardItems.size(), shopCoinItemAdsConfigs.size()));
}

std::optional<IRenewsWithTime::Renewal> ShopCoinAdsController::CurrentRenewal() const {
    // Until the record exists there is neither a day nor a count to report.
    if (!HasData()) return std::nullopt;
    return Renewal{Data().DayToday(), Value::Members{{"watched", Data().adsWatches}}};
}

// The daily section may ask for this before Init has built the steps, so the request goes through
// m_Redraw instead of straight to Redraw.
void ShopCoinAdsController::SetDailyItems() { m_Redraw.Run({this, &ShopCoinAdsController::Redraw}); }

std::shared_ptr<Sprite> ShopCoinAdsController::RewardSprite(std::size_t step) const {
    if (step >= shopCoinItemAdsConfigs.size()) return nullptr;
    const auto& config = shopCoinItemAdsConfigs[step];
    if (config.PaysCoins()) return nullptr;
    const auto key = config.TryGetKey();
    return key ? IconProvider::GetGISprite(*key) : nullptr;
}

void ShopCoinAdsController::Redraw() {
    // A standard exception is logged and goes no further, so AtWatched is not cut short by it.
    // Views set before the throw keep their new state.
    try {
        ValidateDay();
        const int watched = Data().adsWatches;
        // Beyond the last step a watch would pay nothing: the button rests once every step with a view is paid.
        if (adsButton) adsButton->interactable = watched < StepsToPay();
        // The count splits the views in three. With two watched of five, steps 0 and 1 show the
        // check mark, step 2 is highlighted, and steps 3 and 4 wait without a highlight.
        for (int i = 0; i < StepsToPay(); ++i) {
            const auto& view = dailyAdsRewardItems[i];
            if (!view) continue;
            const int amount = shopCoinItemAdsConfigs[i].AmountReward();
            auto sprite = RewardSprite(i);
            if (i < watched) {
                view->SetAlreadyGet(amount, std::move(sprite));
            } else if (i == watched) {
                view->SetCanGet(amount, std::move(sprite));
            } else {
                view->SetNotEnoughtToGet(amount, std::move(sprite));
            }
        }
        // These views have no step behind them: with four steps and six views, views 4 and 5 are
        // hidden.
        for (std::size_t i = StepsToPay(); i < dailyAdsRewardItems.size(); ++i)
            if (dailyAdsRewardItems[i]) dailyAdsRewardItems[i]->GetNode().SetActive(false);
        if (currentCountWatchingAds) {
            int total = 0;
            // The total is the highest price, not the number of steps, and counts steps without a
            // view too. Prices 1, 2 and 5 with two watched read "2/5".
            for (const auto& step : shopCoinItemAdsConfigs) total = std::max(total, step.Price());
            std::string text = fmt::format("{}/{}", HasData() ? watched : 0, total);
            if (currentCountWatchingAds->text != text) currentCountWatchingAds->text = std::move(text);
        }
    } catch (const std::exception& failure) {
        Log::Error("Fast fix bug: {}", failure.what());
    }
}

void ShopCoinAdsController::OnButtonClick() {
    ValidateDay();
    // Checked again here because the button keeps the state of the last redraw, which may be from
    // before midnight.
    if (Data().adsWatches >= StepsToPay()) return;
    if (const auto ads = AdsController::Instance())
        ads->ShowRewardedInstance({this, &ShopCoinAdsController::AtWatched});
}

void ShopCoinAdsController::AtWatched(bool success) {
    if (!success) return;
    // A watch counts on the day it ends: the first after midnight pays the new day's first step.
    ValidateDay();
    ShopCoinAdsData& record = Data();
    // Guards the index, since the count is also the index of the step to pay: 0 pays the first.
    if (record.adsWatches < static_cast<int>(shopCoinItemAdsConfigs.size())) {
        const auto& step = shopCoinItemAdsConfigs[record.adsWatches];
        if (step.PaysCoins()) {
            Require(m_CurrencyResolver->Resolve(CurrencyType::Soft), "the coins").AddValue(step.AmountReward());
        } else if (const auto key = step.TryGetKey()) {
            // An item step queues a single item; its amount is only the number shown.
            Pocket::AddItemToQueue(GIData::Create(*key), PlayType::story);
        }
    }
    // Raised after the payment, because the old count picked the step. The event below reports the
    // new one, 1 for the first advertisement.
    record.IncreaseAds();
    // The count and an item in the pocket are kept together, so that a kill neither pays twice nor forgets.
    MiniGameMaster::ForceSave();
    if (const auto shop = ShopController::Instance()) shop->RefreshWindow();
    AnalyticEvents::SendEventGetCoinByAds(record.adsWatches);
    Redraw();
}

} // namespace qb

#pragma once

#include "board/model/gi_key.hpp"
#include "economy/currency/currency_resolver.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/save/data_controller.hpp"
#include "framework/startup/controller.hpp"
#include "framework/time/had_periods.hpp"
#include "framework/time/ref_date_time.hpp"
#include "shop/hub/shop_module.hpp"

namespace qb {

/// One step of the ladder: what the next watched advertisement pays.
class ShopCoinItemAdsConfig {
public:
    ShopCoinItemAdsConfig(int id, int price, int amountReward, std::string itemReward)
        : Id(id), price(price), amountReward(amountReward), itemReward(std::move(itemReward)) {}

    /// The largest of all steps is the day's number of advertisements.
    int Price() const { return price; }
    /// Coins paid, and the number the step shows.
    int AmountReward() const { return amountReward; }
    /// "soft" for coins, or an item written "Chain_Level".
    const std::string& ItemReward() const { return itemReward; }
    bool PaysCoins() const;
    /// The item of the text; empty, with an error, when it reads as none.
    std::optional<GIKey> TryGetKey() const;

    int Id = 0;

private:
    int price = 0;
    int amountReward = 0;
    std::string itemReward;
};

struct ShopCoinAdsData : BaseData {
    /// The game clock's midnight of the day that the count belongs to.
    RefDateTime dayToday;
    int adsWatches = 0;
    /// The days had, so that a moved clock gives no ladder twice and withholds none.
    HadPeriods daysHad;

    DateTime DayToday() const { return dayToday.Value(); }
    int AdsWatches() const { return adsWatches; }
    void IncreaseAds() { ++adsWatches; }
    /// Today becomes the record's day, with a whole ladder when the player has not had that day.
    void EnterToday();

    DESCRIBE(ShopCoinAdsData, (BaseData), dayToday, adsWatches, daysHad)
};

/// One step's view: what it pays, and whether it is paid, next or still to come.
class DailyAdsRewardItem : public Component {
public:
    void SetAlreadyGet(int amount, std::shared_ptr<Sprite> reward);
    void SetCanGet(int amount, std::shared_ptr<Sprite> reward);
    void SetNotEnoughtToGet(int amount, std::shared_ptr<Sprite> reward);

private:
    void Show(int amount, std::shared_ptr<Sprite> reward, bool highlighted, const std::shared_ptr<Sprite>& mark);

    Ref<Text> rewardAmountText;
    Ref<Image> adsIcon;
    Ref<Image> rewardIcon;
    Ref<Node> back;
    std::shared_ptr<Sprite> adsSprite;
    std::shared_ptr<Sprite> checkSprite;
    std::shared_ptr<Sprite> coin;

    DESCRIBE(DailyAdsRewardItem, (Component), rewardAmountText, adsIcon, rewardIcon, back, adsSprite, checkSprite, coin)
};

/// Shows itself only while the ladder is switched on in the constants.
class UpperDailyAdsItem : public Component {
private:
    void OnEnable() override;

    DESCRIBE(UpperDailyAdsItem, (Component))
};

/// A daily ladder of rewards for watched advertisements, under the daily listings: each advertisement pays the next
/// step, coins or an item, until the day's steps are paid. The count starts again on every new day of the game clock.
class ShopCoinAdsController : public Controller<ShopCoinAdsController>,
                              public DataController<ShopCoinAdsData>,
                              public IRenewsWithTime {
public:
    /// Redraws the ladder; before the module has started, once it has.
    void SetDailyItems();
    /// Shows an advertisement and pays the next step for it.
    void OnButtonClick();

    std::shared_ptr<BaseData> CreateNewData() override;
    int LoadOrder() const override { return 10; }
    void Preload() override;
    void Init() override;

    const std::vector<ShopCoinItemAdsConfig>& Steps() const { return shopCoinItemAdsConfigs; }
    /// How many steps a day can pay: those that have a view.
    int StepsToPay() const;
    std::optional<Renewal> CurrentRenewal() const override;

private:
    void ValidateDay();
    void Redraw();
    void AtWatched(bool success);
    std::shared_ptr<Sprite> RewardSprite(std::size_t step) const;

    std::vector<Ref<DailyAdsRewardItem>> dailyAdsRewardItems;
    Ref<Text> currentCountWatchingAds;
    Ref<Button> adsButton;
    Inject<ICurrencyResolver> m_CurrencyResolver;
    std::vector<ShopCoinItemAdsConfig> shopCoinItemAdsConfigs;
    HeldUntilStart m_Redraw;

    DESCRIBE(ShopCoinAdsController, (DataController<ShopCoinAdsData>), dailyAdsRewardItems, currentCountWatchingAds,
             adsButton, m_CurrencyResolver)
};

} // namespace qb

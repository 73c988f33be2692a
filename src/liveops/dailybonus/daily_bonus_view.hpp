#pragma once

#include "board/model/gi_key.hpp"
#include "liveops/dailybonus/daily_bonus_animation.hpp"
#include "shop/purchase_result/inapp_purchase_window.hpp"

namespace qb {

class DailyBonusButton;

namespace DailyBonus {

class DailyRewardConfig;

// What the window shows of a cohort's rows.
namespace DailyBonusRewardViewConfigurator {

/// One for each of days 1 to 6.
std::vector<RewardView> GetRewardViews(const std::vector<DailyRewardConfig>& rows);
RewardView GetRewardView(const DailyRewardConfig& row);
/// The seventh day's item, which the info button explains; empty for a currency.
GIKey GetLastDayRewardKey(const DailyRewardConfig& lastRow);

} // namespace DailyBonusRewardViewConfigurator

namespace DailyBonusIconsProvider {

std::shared_ptr<Sprite> GetInventoryIcon();
std::shared_ptr<Sprite> GetShineSprite();

} // namespace DailyBonusIconsProvider

/// The title of the seventh day's presentation in the shop's purchase-result window.
namespace LastDayWindowSettingsConfigurator {

inline constexpr std::string_view kTitleKey = "7day_head", kDescriptionKey = "7day_info";

SettingsInappPurchaseWindow Configurate();

} // namespace LastDayWindowSettingsConfigurator

/// Its cards: a storage slot, and the day's reward.
namespace DailyBonusPurchaseLotViewSettingsConfigurator {

inline constexpr std::string_view kInventoryLotKey = "inventory_icon", kInventoryAmountSymbol = "+",
                                  kRewardAmountSymbol = "x", kItemPredicateKey = "item/";

PurchaseLotViewSettingsList Configurate(const DailyRewardConfig& lastRow, int inventorySlots);

} // namespace DailyBonusPurchaseLotViewSettingsConfigurator

/// What the controller talks to: the window, the heads-up button and the animations that follow a payment. It
/// changes nothing outside itself.
class DailyBonusView : public Component {
public:
    /// Once, when the bonus opens in the scene. Without the purchase-result window the seventh day's gifts are not
    /// presented, and the week ends at once.
    void Init(Ref<InappPurchaseAnimator> lastDayAnimator);
    /// The week's content, again whenever the cohort changes.
    void Set(const std::vector<RewardView>& rewardViews, const RewardView& lastDayView,
             SettingsInappPurchaseWindow windowSettings, PurchaseLotViewSettingsList lotViewSettings,
             Callback<> infoAction, Callback<> openAction);
    /// `needCollectAnimation` when the day was just paid: the window then shows it arriving once it has opened.
    void UpdateView(int currentDay, bool needCollectAnimation, const std::shared_ptr<TweenTimer>& timer,
                    std::shared_ptr<const DailyBonusAnimationSettings> animationSettings);

    void ShowWindow();
    /// Shows the day just paid arriving, once the story lets the window open; not if it has been shown meanwhile.
    void OpenByItself();
    void CloseWindow();
    bool IsWindowOpened() const;
    bool NeedCollectAnimation() const { return m_NeedCollectAnimation; }
    int CurrentDay() const { return m_CurrentDay; }
    /// Plays the owed animation of the day.
    void ShowAnimation(int day);
    Ref<Node> GetCurrencyPosition(CurrencyType type) const;
    const Ref<DailyBonusWindow>& Window() const { return m_DailyBonusWindow; }
    const Ref<DailyBonusButton>& Button() const { return m_DailyBonusButton; }

private:
    void AtWindowShown();
    void AtWindowGone();
    void AtLastDayClosed();

    Ref<DailyBonusWindow> m_DailyBonusWindow;
    Ref<DailyBonusButton> m_DailyBonusButton;
    std::shared_ptr<DailyBonusWindowAnimation> m_DailyBonusWindowAnimation;
    Ref<InappPurchaseAnimator> m_LastDayAnimator;
    std::optional<SettingsInappPurchaseWindow> m_SettingsAnimationWindow;
    PurchaseLotViewSettingsList m_LotViewSettings;
    std::shared_ptr<const DailyBonusAnimationSettings> m_AnimationSettings;
    bool m_NeedCollectAnimation = false;
    bool m_NeedShowAnimation = false;
    int m_CurrentDay = 0;
    int m_StickersCount = 0;
    std::shared_ptr<TweenTimer> m_Timer;

    DESCRIBE(DailyBonusView, (Component), m_DailyBonusWindow, m_DailyBonusButton)
};

} // namespace DailyBonus
} // namespace qb

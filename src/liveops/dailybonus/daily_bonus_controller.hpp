#pragma once

#include "framework/injection/markers.hpp"
#include "framework/startup/controller.hpp"
#include "liveops/dailybonus/daily_bonus_manager.hpp"

namespace qb {

class DailyBonusDataController;
class ICurrencyResolver;
class InappPurchaseAnimator;
class TweenTimer;
struct DailyBonusBaseData;
struct DialogConfig;

namespace DailyBonus {
class DailyBonusView;
struct DailyBonusAnimationSettings;
} // namespace DailyBonus

/// Tells analytics of each day paid, and counts the weeks completed.
class DailyBonusAnalyticsSender {
public:
    DailyBonusAnalyticsSender(std::shared_ptr<const DailyBonus::DailyBonusConfig> config,
                              std::shared_ptr<DailyBonusBaseData> data)
        : m_DailyBonusConfig(std::move(config)), m_Data(std::move(data)) {}

    void SendDailyRewardCompletedAnalyticsEvent();

private:
    std::shared_ptr<const DailyBonus::DailyBonusConfig> m_DailyBonusConfig;
    std::shared_ptr<DailyBonusBaseData> m_Data;
};

/// The login bonus in the room: it opens once enough of the first room's orders are done, and from then on settles
/// the week at every room start, after the first room's dialogs, at a tap of its button, when its countdown ends and
/// when the game comes back into focus. A day paid opens the window, which shows it arriving.
class DailyBonusController : public Controller<DailyBonusController> {
public:
    static constexpr std::string_view kOrdersToOpen = "GetDailyReward";
    /// Slots that the seventh day adds to the storage.
    static constexpr int kCountInventorySlots = 1;

    /// The bonus is unlocked and shown in this scene.
    bool IsOpened() const { return m_IsDailyBonusOpened; }
    /// Until the next day opens; null while the bonus is closed.
    const std::shared_ptr<TweenTimer>& Timer() const { return m_Timer; }
    const Ref<DailyBonus::DailyBonusView>& View() const { return m_DailyBonusView; }

    // The button and the clock.
    void OpenWindow();
    void UpdateDailyBonus();
    void CheckDailyBonus(DialogConfig dialog);

    // For the developer. Before the bonus has opened they do nothing.
    void NextDay();
    void ResetDailyBonus();

    void Init() override;

private:
    void OnApplicationFocus(bool hasFocus) override;
    bool IsDailyBonusAvailable() const;
    void EvaluateAvailability();
    void OpenDailyBonus();
    void SetDailyBonus();
    /// Settles the week; hands the view its content again when a new week brought another cohort.
    bool TryCollectReward();
    void InitView(bool rewardCollected);
    void UpdateView(bool granted);
    void SetViewContent();
    const std::shared_ptr<TweenTimer>& CreateTimer();
    void KillTimer();
    std::shared_ptr<const DailyBonus::DailyBonusAnimationSettings> ConfigurateAnimationSettings() const;
    DailyBonusBaseData& Record() const;

    Ref<DailyBonus::DailyBonusView> m_DailyBonusView;
    Ref<DailyBonusDataController> m_DailyBonusDataController;
    /// The shop's purchase-result window, which presents the seventh day's gifts; a scene may lack it.
    Ref<InappPurchaseAnimator> m_LastDayAnimator;
    Inject<ICurrencyResolver> m_CurrencyResolver;

    bool m_IsDailyBonusOpened = false;
    std::shared_ptr<DailyBonus::IDailyBonusManager> m_DailyBonusManager;
    std::shared_ptr<TweenTimer> m_Timer;
    std::optional<DailyBonusAnalyticsSender> m_AnalyticsSender;

    DESCRIBE(DailyBonusController, (Component), m_DailyBonusView, m_DailyBonusDataController, m_LastDayAnimator,
             m_CurrencyResolver)
};

} // namespace qb

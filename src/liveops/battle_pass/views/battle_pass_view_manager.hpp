#pragma once

#include "economy/currency/currency_icons_provider.hpp"
#include "liveops/battle_pass/battle_pass_animations.hpp"
#include "liveops/battle_pass/battle_pass_view_data.hpp"
#include "liveops/battle_pass/battle_pass_window_roles.hpp"
#include "liveops/battle_pass/views/special_reward.hpp"

namespace qb {

class BattlePassLevelConfig;
struct EventPropertyConfig;

/// Makes the runs of the special panel, with a ghost for each reward.
class SpecialRewardAnimationSettingsGenerator {
public:
    SpecialRewardAnimationSettingsGenerator(Ref<SpecialRewardPanel> panel,
                                            std::shared_ptr<const IRewardGhostProvider> ghostProvider,
                                            std::shared_ptr<const EventResourceProvider> eventResourcesProvider,
                                            Ref<ICurrencyResolver> currencyResolver);

    /// For an important level: its rewards, which are in the wallets already.
    std::shared_ptr<SpecialRewardAnimationSettings> Generate(const BattlePassLevelConfig& config,
                                                             Callback<> completeCallback) const;
    /// For a level past the last: the event's regular reward, one item.
    std::shared_ptr<SpecialRewardAnimationSettings> Generate(const EventPropertyConfig& config, int nextLevel,
                                                             Callback<> completeCallback) const;

private:
    std::shared_ptr<SpecialRewardAnimationSettings> Settings(std::vector<CurrencyPreset> presets,
                                                             std::vector<Ref<RewardGhost>> ghosts, int level,
                                                             Callback<> completeCallback) const;

    Ref<SpecialRewardPanel> m_SpecialPanel;
    std::shared_ptr<const IRewardGhostProvider> m_GhostProvider;
    CurrencyIconsProvider m_CurrencyIconProvider;
    std::shared_ptr<const EventResourceProvider> m_EventResourcesProvider;
    Ref<ICurrencyResolver> m_CurrencyResolver;
};

/// Between the pass's controller and its windows: fills a window from the pass's data, hands on the buy button and
/// plays the level changes.
class BattlePassViewWindiowManager : public Component, public IBattlePassViewManager {
public:
    void Init(std::shared_ptr<IBattlePassDataManager> dataManager,
              std::shared_ptr<const EventResourceProvider> eventResourcesProvider,
              Ref<ICurrencyResolver> currencyResolver, BuyLevelCallback clickBuy) override;
    void GenerateWindow(Ref<IBattlePassWindow> window) override;
    void UpdateCurrencyView(Ref<IBattlePassWindow> window) override;
    void UpdateWindowStatus(Ref<IBattlePassWindow> window) override;
    void ChangeCompletedLevel(Ref<IBattlePassWindow> window, Callback<> completeCallback) override;
    void ShowStartScroll(Ref<IBattlePassWindow> window, Callback<> callback) override;
    void StopAnimations() override;

    /// Plays the level just completed: the sweep of an ordinary one, the special panel for the others.
    void ShowChange(Ref<IBattlePassWindow> window, Callback<> completeCallback);
    void PurchaseClickCallback(Ref<IBattlePassButtonToBuyLevel> button);

private:
    Ref<SpecialRewardPanel> m_SpecialPanel;
    Ref<BattlePassAnimationsManager> m_AnimationsManager;

    std::shared_ptr<IBattlePassDataManager> m_DataManager;
    std::shared_ptr<const EventResourceProvider> m_EventResourcesProvider;
    std::optional<LevelsLotsViewGenerator> m_LevelLotViewGenerator;
    std::optional<SpecialRewardAnimationSettingsGenerator> m_SpecialSettingsGenerator;
    Ref<ICurrencyResolver> m_CurrencyResolver;
    BuyLevelCallback m_ClickBuy;

    DESCRIBE(BattlePassViewWindiowManager, (Component), m_SpecialPanel, m_AnimationsManager)
};

} // namespace qb

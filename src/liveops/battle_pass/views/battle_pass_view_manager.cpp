/*
 * Connects the pass's data with its windows and animations. GenerateWindow builds a window's
 * contents from the data manager, the update methods push later changes into it, and ShowChange
 * picks the animation for the level just reached. SpecialRewardAnimationSettingsGenerator gathers
 * what the special reward animation needs, either from a level or from the regular reward. Init
 * has to come first, because it supplies the data manager and creates both generators; each new
 * animation stops the one before it.
 */
#include "liveops/battle_pass/views/battle_pass_view_manager.hpp"

#include "board/field/icon_provider.hpp"
#include "economy/currency/currency_icons_provider.hpp"
#include "economy/currency/currency_resolver.hpp"
#include "liveops/battle_pass/battle_pass_data_manager.hpp"
#include "liveops/battle_pass/views/reward_animations.hpp"
#include "liveops/events/event_resource_provider.hpp"

namespace qb {

REGISTER(BattlePassViewWindiowManager);

SpecialRewardAnimationSettingsGenerator::SpecialRewardAnimationSettingsGenerator(
    Ref<SpecialRewardPanel> panel, std::shared_ptr<const IRewardGhostProvider> ghostProvider,
    std::shared_ptr<const EventResourceProvider> eventResourcesProvider, Ref<ICurrencyResolver> currencyResolver)
    : m_SpecialPanel(std::move(panel)),
      m_GhostProvider(std::move(ghostProvider)),
      m_EventResourcesProvider(std::move(eventResourcesProvider)),
      m_CurrencyResolver(std::move(currencyResolver)) {}

std::shared_ptr<SpecialRewardAnimationSettings> SpecialRewardAnimationSettingsGenerator::Generate(
    const BattlePassLevelConfig& config, Callback<> completeCallback) const {
    std::vector<CurrencyPreset> presets;
    // Without a resolver there are no presets, yet the ghosts below are still made, so the rewards
    // can be shown.
    if (m_CurrencyResolver) {
        for (const RewardCurrencyConfig& currency : config.GetRewardCurrencies()) {
            presets.emplace_back(*m_CurrencyResolver, currency.GetCurrencyType(), currency.GetValue());
        }
    }
    std::vector<Ref<RewardGhost>> ghosts;
    // Item first, then currencies: the same order as the rewards on the level's lot.
    if (const auto& item = config.GetRewardItem()) {
        ghosts.push_back(m_GhostProvider->GetRewardGhost());
        ghosts.back()->Init(IconProvider::GetGISprite(item->GetItem()->key), item->GetAmountItems(), {}, true);
    }
    for (const RewardCurrencyConfig& currency : config.GetRewardCurrencies()) {
        ghosts.push_back(m_GhostProvider->GetRewardGhost());
        ghosts.back()->Init(m_CurrencyIconProvider.GetIcon(currency.GetCurrencyType()), currency.GetValue(),
                            currency.GetCurrencyType(), false);
    }
    // Turns the milestone into an index, as the windows count completed levels: milestone 5 gives
    // 4, milestone 1 gives 0.
    return Settings(std::move(presets), std::move(ghosts), config.GetMilestone() - 1, std::move(completeCallback));
}

std::shared_ptr<SpecialRewardAnimationSettings> SpecialRewardAnimationSettingsGenerator::Generate(
    const EventPropertyConfig& config, int nextLevel, Callback<> completeCallback) const {
    std::vector<Ref<RewardGhost>> ghosts;
    // An empty regular reward gives settings with no ghosts and not null, so the animation is
    // still asked for and can carry the callback.
    if (config.regularReward && config.regularReward->key.id != 0) {
        ghosts.push_back(m_GhostProvider->GetRewardGhost());
        ghosts.back()->Init(IconProvider::GetGISprite(config.regularReward->key), 1, {}, true);
    }
    return Settings({}, std::move(ghosts), nextLevel, std::move(completeCallback));
}

// Both Generate overloads end here, so what they share is set in one place: panel, resolver and
// event art. Without an event provider the two sprites keep their default values.
std::shared_ptr<SpecialRewardAnimationSettings> SpecialRewardAnimationSettingsGenerator::Settings(
    std::vector<CurrencyPreset> presets, std::vector<Ref<RewardGhost>> ghosts, int level,
    Callback<> completeCallback) const {
    auto settings = std::make_shared<SpecialRewardAnimationSettings>();
    settings->m_CurrencyPresets = std::move(presets);
    settings->m_SpecialRewardPanel = m_SpecialPanel;
    settings->m_Ghosts = std::move(ghosts);
    settings->m_CompleteCallback = std::move(completeCallback);
    settings->m_CurrentLevel = level;
    settings->m_CurrencyResolver = m_CurrencyResolver;
    if (m_EventResourcesProvider) {
        settings->m_EventPattern = m_EventResourcesProvider->GetData<Sprite>("Pattern");
        settings->m_EventIcon = m_EventResourcesProvider->GetData<Sprite>("BPButton");
    }
    return settings;
}

void BattlePassViewWindiowManager::Init(std::shared_ptr<IBattlePassDataManager> dataManager,
                                        std::shared_ptr<const EventResourceProvider> eventResourcesProvider,
                                        Ref<ICurrencyResolver> currencyResolver, BuyLevelCallback clickBuy) {
    m_DataManager = std::move(dataManager);
    m_EventResourcesProvider = std::move(eventResourcesProvider);
    m_CurrencyResolver = std::move(currencyResolver);
    m_ClickBuy = std::move(clickBuy);
    // The generators hold their own provider and resolver, so both are rebuilt whenever Init
    // brings new ones. GenerateWindow uses the first without a check and relies on this.
    m_LevelLotViewGenerator.emplace(m_EventResourcesProvider);
    m_SpecialSettingsGenerator.emplace(m_SpecialPanel, std::make_shared<RewardGhostProvider>(),
                                       m_EventResourcesProvider, m_CurrencyResolver);
}

void BattlePassViewWindiowManager::GenerateWindow(Ref<IBattlePassWindow> window) {
    if (!window || !m_DataManager) return;
    const Ref<IEventDataController> events = m_DataManager->GetEventData();
    // Without event data the window keeps its countdown and is set up as event0.
    if (events) window->UpdateTimer(events->GetTimer());
    // A drag of the strip stops the running animations, so they don't pull against the player's
    // finger.
    window->Init(events ? events->GetEventNumber() : EventNumber::event0, m_EventResourcesProvider,
                 {this, &BattlePassViewWindiowManager::StopAnimations});
    const auto config = m_DataManager->GetBattlePassConfig();
    // No config gives an empty list of lots, so the window still gets its settings, only without
    // levels.
    auto settings = std::make_shared<const BattlePassWindowSettings>(
        config ? m_LevelLotViewGenerator->Generate(config->GetLevelConfigs()) : std::vector<LevelLotSettings>{},
        PropertyViewGenerator::Generate(m_DataManager->GetEventPropertyConfig()));
    window->SetData(std::move(settings), m_DataManager->GetLastCompletedLevel(),
                    {this, &BattlePassViewWindiowManager::PurchaseClickCallback});
    UpdateCurrencyView(window);
}

void BattlePassViewWindiowManager::UpdateCurrencyView(Ref<IBattlePassWindow> window) {
    // The data manager writes the numbers into the window itself, so the sums stay out of this
    // class.
    if (window && m_DataManager) m_DataManager->UpdateCurrency(*window);
}

void BattlePassViewWindiowManager::UpdateWindowStatus(Ref<IBattlePassWindow> window) {
    if (!window || !m_DataManager) return;
    window->UpdateStatusesLots(m_DataManager->GetLastCompletedLevel());
    UpdateCurrencyView(window);
}

void BattlePassViewWindiowManager::ChangeCompletedLevel(Ref<IBattlePassWindow> window, Callback<> completeCallback) {
    if (!window) return;
    // An open window plays the change at once; a closed one is only opened here, and
    // completeCallback isn't called on that path.
    if (window->IsOpen()) return ShowChange(window, std::move(completeCallback));
    window->ShowWindow();
}

void BattlePassViewWindiowManager::ShowChange(Ref<IBattlePassWindow> window, Callback<> completeCallback) {
    if (!window) {
        Log::Error("IBattlePassWindow is null at BattlePassViewWindiowManager.ShowChange");
        if (completeCallback) completeCallback();
        return;
    }
    StopAnimations();
    const int last = m_DataManager->GetLastCompletedLevel();
    // A count above 0 means that levels past the last one have been reached; their reward comes
    // from the event's row and not from a level's config.
    if (m_DataManager->GetCountAdditionalReards() <= 0) {
        const auto config = m_DataManager->GetLastCompletedConfig();
        if (!config) return;
        if (config->IsImportant()) {
            return m_AnimationsManager->ShowSpecialRewardAnimation(
                m_SpecialSettingsGenerator->Generate(*config, std::move(completeCallback)));
        }
        return m_AnimationsManager->ShowRewardAnimation(
            RewardAnimationSettingsGenerator::Generate(*window, last, std::move(completeCallback)));
    }
    // Continues the index past the last level: with last at 29 and 2 extra levels, next is 31.
    const int next = last + m_DataManager->GetCountAdditionalReards();
    m_AnimationsManager->ShowSpecialRewardAnimation(m_SpecialSettingsGenerator->Generate(
        m_DataManager->GetEventPropertyConfig(), next, std::move(completeCallback)));
}

void BattlePassViewWindiowManager::ShowStartScroll(Ref<IBattlePassWindow> window, Callback<> callback) {
    if (!window) {
        Log::Error("IBattlePassWindow is null at BattlePassViewWindiowManager.ShowChange");
        // The callback still runs, so a sequence that waits for the scroll goes on without a
        // window.
        if (callback) callback();
        return;
    }
    StopAnimations();
    m_AnimationsManager->ShowStartScroll(
        StartScrollSettingsConfigurator::Configurate(window.Get(), std::move(callback)));
}

void BattlePassViewWindiowManager::StopAnimations() {
    if (m_AnimationsManager) m_AnimationsManager->StopAnimatons();
}

// Windows hold this method and not the buy callback, so a callback replaced by a later Init takes
// effect without filling the windows again.
void BattlePassViewWindiowManager::PurchaseClickCallback(Ref<IBattlePassButtonToBuyLevel> button) {
    if (m_ClickBuy) m_ClickBuy(std::move(button));
}

} // namespace qb

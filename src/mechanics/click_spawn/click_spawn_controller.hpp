#pragma once

#include "board/field/field_roles.hpp"
#include "board/model/time_boost_listener.hpp"
#include "framework/save/data_controller.hpp"
#include "mechanics/click_spawn/click_spawn_restore.hpp"
#include "mechanics/timers/time_skip_shake.hpp"

namespace qb {

class DestructionTweenBuilder;
class InterstitialController;
class SoundController;

class ClickSpawnData : public DailyAdsData {
    DESCRIBE(ClickSpawnData, (DailyAdsData))
};

/// The producers that are tapped: a tap on the selected one spends energy and a charge, and throws an item onto the
/// nearest free tile. An empty one is refilled by time, for crystals or for an advertisement.
class ClickSpawnController : public Controller<ClickSpawnController>,
                             public DataController<ClickSpawnData>,
                             public ICreateItemListener,
                             public IClickInteractionController,
                             public IActionModuleController,
                             public ITimeBoostListener,
                             public IHaveAdsLogic {
public:
    /// With the producer and the item that it has given.
    Event<Ref<GameItem>, Ref<GameItem>> OnClickSpawn;

    void Preload() override;
    void Init() override;
    int LoadOrder() const override { return 10; }
    GIModuleType ModuleType() const override { return GIModuleType::ClickSpawn; }

    void AtItemCreated(Ref<GameItem> item) override;
    int Priority() const override { return Priority::Normal; }

    ClickResult Interact(Ref<GameItem> producer) override;
    void ExecuteAction(const std::shared_ptr<GIBox::Base>& box) override;

    void AtPlayAnim() override;
    void AtTimeBoost(float seconds) override;

    GIModuleType m_TypeModule() const override { return ModuleType(); }
    std::string GetLabelText() const override;
    void SetItemInfo() const override;
    void WatchAds(const Ref<GameItem>& item) override { GetRestore().Restore(item); }
    void AddViewedAds() { ++Data().currentValueAdsViewed; }
    int GetViewdAds() const { return Data().currentValueAdsViewed; }

private:
    IClickSpawnRestore& GetRestore();
    void AfterItemCreated(const Ref<GameItem>& item);

    // The tap.
    /// The tap that finds no free tile.
    static ClickResult RefuseForFullField(GameItem& producer);
    ClickResult AtChargeSpent(GIBox::ClickSpawn& box);
    ClickResult RemoveSpentProducer(const GIBox::ClickSpawn& box);

    Ref<LightningTweenBuilder> lightningPrefab;
    Ref<DestructionTweenBuilder> destructionTweenBuilder;
    TimeSkipShake shake;
    Ref<ClickSpawnRestoreService> m_RestoreService;
    Inject<SoundController> m_SoundController;
    Inject<InterstitialController> m_InterstitialController;

    StandardClickSpawnRestore m_StandardRestore;
    /// From the flags: 1 picks the service.
    int m_RestoreIndex = 0;

    DESCRIBE(ClickSpawnController, (), lightningPrefab, destructionTweenBuilder, shake, m_RestoreService,
             m_SoundController, m_InterstitialController)
};

} // namespace qb

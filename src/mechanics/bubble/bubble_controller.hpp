#pragma once

#include "board/merge/merge_roles.hpp"
#include "framework/save/data_controller.hpp"
#include "framework/startup/controller.hpp"
#include "mechanics/ads/holding_module_controller.hpp"
#include "mechanics/bubble/bubble_box.hpp"

namespace qb {

class BubbleTweenCreator;
class SoundController;

class BubbleData : public BaseData {
public:
    int m_CurrentValueAdsViewed = 0;
    /// The day that this count belongs to.
    DateTime m_TodayDate;
    /// How many bubbles advertisements have opened in the whole game.
    int m_AdsWatches = 0;
    /// The period in which an item that has left its bubble is likelier to give the next one.
    std::shared_ptr<RefTimer> m_BubbleIncreaseChanceTimer = TimeMaster::DefaultTimer();

    DESCRIBE(BubbleData, (BaseData), m_CurrentValueAdsViewed, m_TodayDate, m_AdsWatches, m_BubbleIncreaseChanceTimer)
};

/// Now and then a merge gives a bonus item in a bubble. Crystals or an advertisement free it; left alone, the bubble
/// bursts and leaves something cheaper.
class BubbleController : public Controller<BubbleController>,
                         public DataController<BubbleData>,
                         public HoldingModuleController<GIModuleType::Bubble>,
                         public IBubbleSource {
public:
    BubbleController() : HoldingModuleController("status_bubble_ads") {}

    Event<Ref<GameItem>> OnBubbleUnlock;
    /// With the item that was in the bubble, and the one left in its place.
    Event<Ref<GameItem>, Ref<GameItem>> OnBubbleMiss;

    void Init() override;
    int LoadOrder() const override { return 10; }

    bool NeedIncreaceChanceToBubble(const Ref<GameItem>& to, const Ref<GameItem>& from) override;
    void CreateBubble(const ModuleConfigs::Merge& config, bool needIncreasedChance, Vec2 position,
                      Point coordinates) override;

    void AtItemCreated(Ref<GameItem> item) override;
    void ExecuteAction(const std::shared_ptr<GIBox::Base>& box) override;
    void SetItemInfo() const override;
    void WatchAds(const Ref<GameItem>& item) override;

private:
    // The two ends of a bubble.
    void UnlockBubble(const GIBox::Bubble& bubble);
    void MissBubble(const std::shared_ptr<GIBox::Base>& box);

    // The raised chance.
    void IncreaseBubbleChange(const Ref<GameItem>& item);
    void SetTimerBubbleIncrease(const Ref<GameItem>& item);
    void AtTimerEnd();

    Ref<BubbleTweenCreator> m_TweenCreator;
    Inject<SoundController> m_SoundController;

    /// The item for which the period of the raised chance runs.
    Ref<GameItem> m_BubbleIncreaseTempItem;

    DESCRIBE(BubbleController, (), m_TweenCreator, m_SoundController)
};

} // namespace qb

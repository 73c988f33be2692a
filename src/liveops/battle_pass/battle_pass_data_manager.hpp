#pragma once

#include "liveops/battle_pass/battle_pass_config.hpp"
#include "liveops/battle_pass/battle_pass_core.hpp"
#include "liveops/battle_pass/battle_pass_data.hpp"
#include "liveops/events/event_properties.hpp"

namespace qb {

class BattlePassController;
class IBattlePassWindow;
class ICurrencyResolver;
class IEventDataController;

/// Where the points stand within the level to be reached next, as the pass's window shows them.
struct BattlePassProgress {
    int progress = 0, needed = 0;
    /// The number of the level that the points go to.
    int shownLevel = 0;
    /// Crystals for what is missing; 0 past the last row.
    int price = 0;
};

/// The pass on the game's side: the running event's level sheet and properties row, the saved progress, and from
/// these the core track, what the window shows and what a level costs. The event's currency is the pass's points.
class IBattlePassDataManager {
public:
    virtual ~IBattlePassDataManager() = default;

    /// A level reached past the last row.
    Event<> OnAddAdditionalLevel;

    virtual void SetCurrencyResolver(Ref<ICurrencyResolver> resolver) = 0;
    virtual void SetEventDataControll(Ref<IEventDataController> eventData) = 0;
    /// Kept only when it is the pass's record.
    virtual void SetData(std::shared_ptr<BaseData> data) = 0;
    virtual std::shared_ptr<BattlePassData> GetData() const = 0;
    virtual Ref<IEventDataController> GetEventData() const = 0;

    // Building and recording.
    /// Reads the sheets anew and builds the core track from the currency and the saved statuses.
    virtual std::shared_ptr<BattlePassCore::IBattlePass> GenerateBattlePass() = 0;
    /// After a collection, with the core's level.
    virtual void UpdateDataStatuses(int levelRewarded) = 0;
    virtual bool IsMaxLevel() const = 0;
    virtual bool IsOldData() const = 0;
    virtual bool IsEmptyData() const = 0;
    virtual void ClearData() = 0;

    // What the views read.
    /// Null before the first build, or without a sheet.
    virtual std::shared_ptr<const EventBattlePassConfigs> GetBattlePassConfig() const = 0;
    virtual const EventPropertyConfig& GetEventPropertyConfig() const = 0;
    virtual const std::vector<BattlePassLevelData>& GetLevelsData() const = 0;
    /// The index of the last of the leading taken levels, -1 for none.
    virtual int GetLastCompletedLevel() const = 0;
    virtual std::shared_ptr<const BattlePassLevelConfig> GetLastCompletedConfig() const = 0;
    /// The row of the next level to buy; none past the last.
    virtual std::shared_ptr<const BattlePassLevelConfig> TrySelectLevelConfig() const = 0;
    virtual bool GetWasMaxLevel() const = 0;
    virtual int GetCountAdditionalReards() const = 0;
    virtual bool GetWasCompleteBattlePass() const = 0;
    virtual void SetCompletedBattlePass(bool paid) = 0;
    virtual bool IsFirstEntry() const = 0;
    virtual void SetIsFirstEntry(bool firstEntry) = 0;
    virtual BattlePassProgress CurrentProgress() const = 0;
    /// Pushes the progress, the level and the price into the window, and shows its buy button for a price.
    virtual void UpdateCurrency(IBattlePassWindow& window) const = 0;

    // Buying.
    /// Crystals for the points still missing from the current level.
    virtual int GetLevelPrice() const = 0;
    virtual int GetRequiredXP() const = 0;
    virtual std::vector<BattlePassPurchase>* GetAllSuccesPurchases() = 0;
    virtual void RemoveNullsFromPurchases() = 0;
};

class BattlePassDataManager : public IBattlePassDataManager {
public:
    explicit BattlePassDataManager(Ref<BattlePassController> controller);

    void SetCurrencyResolver(Ref<ICurrencyResolver> resolver) override { m_CurrencyResolver = std::move(resolver); }
    void SetEventDataControll(Ref<IEventDataController> eventData) override { m_EventData = std::move(eventData); }
    void SetData(std::shared_ptr<BaseData> data) override;
    std::shared_ptr<BattlePassData> GetData() const override { return m_Data; }
    Ref<IEventDataController> GetEventData() const override { return m_EventData; }

    std::shared_ptr<BattlePassCore::IBattlePass> GenerateBattlePass() override;
    void UpdateDataStatuses(int levelRewarded) override;
    bool IsMaxLevel() const override;
    bool IsOldData() const override;
    bool IsEmptyData() const override { return m_IsEmptyData; }
    void ClearData() override;

    std::shared_ptr<const EventBattlePassConfigs> GetBattlePassConfig() const override { return m_BattlePassConfig; }
    const EventPropertyConfig& GetEventPropertyConfig() const override { return m_PropertyConfig; }
    const std::vector<BattlePassLevelData>& GetLevelsData() const override;
    int GetLastCompletedLevel() const override;
    std::shared_ptr<const BattlePassLevelConfig> GetLastCompletedConfig() const override;
    std::shared_ptr<const BattlePassLevelConfig> TrySelectLevelConfig() const override;
    bool GetWasMaxLevel() const override { return m_Data && m_Data->m_WasMaxLevel; }
    int GetCountAdditionalReards() const override { return m_Data ? m_Data->m_CountAdditionalRewards : 0; }
    bool GetWasCompleteBattlePass() const override { return m_Data && m_Data->m_WasCompletedBattlePass; }
    void SetCompletedBattlePass(bool paid) override;
    bool IsFirstEntry() const override { return m_Data && m_Data->m_IsFirstEntry; }
    void SetIsFirstEntry(bool firstEntry) override;
    BattlePassProgress CurrentProgress() const override;
    void UpdateCurrency(IBattlePassWindow& window) const override;

    int GetLevelPrice() const override;
    int GetRequiredXP() const override;
    std::vector<BattlePassPurchase>* GetAllSuccesPurchases() override;
    void RemoveNullsFromPurchases() override;

    /// Levels past the last pay only while each is worth some points.
    bool HasAdditionalLevels() const { return m_PropertyConfig.rewardDelta > 0; }

private:
    void UpdateData();
    int LevelCount() const;
    int Currency() const;
    /// The last row's total, and past it the additional levels reached so far and the next.
    int GetMaxPoints() const;
    int CurrentLevel() const;
    int RewardedLevels() const;
    BattlePassCore::Containers CreateContainers() const;
    void UpdateSaveEventTimer();

    Ref<BattlePassController> m_BattlePassController;
    std::shared_ptr<BattlePassData> m_Data;
    Ref<IEventDataController> m_EventData;
    Ref<ICurrencyResolver> m_CurrencyResolver;
    std::shared_ptr<const EventBattlePassConfigs> m_BattlePassConfig;
    EventPropertyConfig m_PropertyConfig;
    bool m_IsEmptyData = true;
    /// The index of the level being filled.
    int m_CurrentLevel = 0;
    float m_PriceMultiplier = 1;
    /// The additional levels are switched off for want of points, and that has been said.
    bool m_ToldNoDelta = false;
};

} // namespace qb

#pragma once

#include "engine/render/sprite.hpp"
#include "liveops/battle_pass/battle_pass_config.hpp"

namespace qb {

class EventResourceProvider;
struct EventPropertyConfig;

/// One reward cell: a picture and how many.
struct ViewReward {
    std::shared_ptr<Sprite> m_Icon;
    int m_Amount = 1;
};

/// What one level lot shows, in sheet order.
class LevelLotSettings {
public:
    LevelLotSettings(int level, std::vector<ViewReward> rewards, bool needShowIndicator,
                     std::shared_ptr<Sprite> indicatorSprite, bool isImportant, bool hasGIInRewards)
        : m_Level(level),
          m_Rewards(std::move(rewards)),
          m_NeedShowIndicator(needShowIndicator),
          m_IndicatorSprite(std::move(indicatorSprite)),
          m_IsImportant(isImportant),
          m_HasGIInRewards(hasGIInRewards) {}

    /// The number shown on the lot.
    int GetLevel() const { return m_Level; }
    /// The item first, when there is one, then the currencies.
    const std::vector<ViewReward>& GetRewards() const { return m_Rewards; }
    /// The item is for the event's board.
    bool IsNeedShowIndicator() const { return m_NeedShowIndicator; }
    /// Null without the marker, or when the event has no such art.
    const std::shared_ptr<Sprite>& GetIndicatorSprite() const { return m_IndicatorSprite; }
    bool IsImportant() const { return m_IsImportant; }
    bool HasGIInRewards() const { return m_HasGIInRewards; }

private:
    int m_Level;
    std::vector<ViewReward> m_Rewards;
    bool m_NeedShowIndicator;
    std::shared_ptr<Sprite> m_IndicatorSprite;
    bool m_IsImportant;
    bool m_HasGIInRewards;
};

/// The lot after the last level: what every level past it gives.
struct PropertyLotView {
    ViewReward m_ViewReward;
    /// Chain then level, as the items sheet writes it: "Pie3".
    std::string m_ItemKey;
};

/// All that a pass window's strip is built from.
class BattlePassWindowSettings {
public:
    BattlePassWindowSettings(std::vector<LevelLotSettings> lots, std::optional<PropertyLotView> viewReward)
        : m_LotsSettings(std::move(lots)), m_PropertyViewReward(std::move(viewReward)) {}

    const std::vector<LevelLotSettings>& GetLotsSettings() const { return m_LotsSettings; }
    /// None when the event names no regular reward.
    const std::optional<PropertyLotView>& GetViewReward() const { return m_PropertyViewReward; }

private:
    std::vector<LevelLotSettings> m_LotsSettings;
    std::optional<PropertyLotView> m_PropertyViewReward;
};

/// Turns level rows into lots, with the event's marker on those whose item is for the event's board.
class LevelsLotsViewGenerator {
public:
    explicit LevelsLotsViewGenerator(std::shared_ptr<const EventResourceProvider> eventResourcesProvider)
        : m_EventResourcesProvider(std::move(eventResourcesProvider)) {}

    std::vector<LevelLotSettings> Generate(const BattlePassLevels& levels) const;

private:
    std::shared_ptr<const EventResourceProvider> m_EventResourcesProvider;
};

namespace PropertyViewGenerator {
/// None, logged, when the row gives the empty item.
std::optional<PropertyLotView> Generate(const EventPropertyConfig& propertyRow);
} // namespace PropertyViewGenerator

} // namespace qb

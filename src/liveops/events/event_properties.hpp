#pragma once

#include "board/model/module_configs.hpp"
#include "liveops/events/event_config.hpp"

namespace qb {

/// One event's row of the properties sheet.
struct EventPropertyConfig {
    EventNumber number = EventNumber::event0;
    /// The player's level, and the number of completed orders, that it asks for.
    int requiredLevel = 0, requiredTask = 0;
    /// What each battle-pass level past the last gives; it may be the empty item.
    ItemPattern regularReward;
    /// The points of such a level.
    int rewardDelta = 0;
};

namespace EventPropertiesParser {
/// In the sheet's order. A row with a malformed reward is logged and skipped.
std::vector<EventPropertyConfig> ParseConfig(std::string_view csv);
/// Always from the "balance" bundle; null without the sheet.
std::shared_ptr<std::vector<EventPropertyConfig>> GetEventPropertiesConfigs();
} // namespace EventPropertiesParser

/// An event's definition, and whether the player has come far enough for it.
class EventBox {
public:
    EventBox(EventPropertyConfig properties, std::shared_ptr<const EventConfigAsset> config)
        : m_Properties(std::move(properties)), m_Config(std::move(config)) {}

    void UpdateAvaliable(int countTasks, int level) {
        m_IsAvailable = level >= m_Properties.requiredLevel && countTasks >= m_Properties.requiredTask;
    }
    bool GetIsAvailable() const { return m_IsAvailable; }
    const std::shared_ptr<const EventConfigAsset>& GetConfig() const { return m_Config; }

private:
    EventPropertyConfig m_Properties;
    std::shared_ptr<const EventConfigAsset> m_Config;
    bool m_IsAvailable = false;
};

} // namespace qb

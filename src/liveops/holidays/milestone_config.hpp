#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "board/model/currency_type.hpp"
#include "content/resources/holidays.hpp"

namespace qb {

struct MilestoneItem {
    CurrencyType type = CurrencyType::Soft;
    int amount = 0;

    bool operator==(const MilestoneItem&) const = default;
};

/// What a holiday gives for a number of completed tasks.
struct MilestoneConfig {
    int amountTask = 0;
    /// A reward that the sheet leaves blank keeps its place.
    std::array<std::optional<MilestoneItem>, 2> milestoneItems;
};

/// One milestone for each row. A reward that is neither "SOFT" nor "HARD" is energy.
std::vector<MilestoneConfig> ParseMilestoneConfig(std::string_view sheet);
/// From the holiday's bundle; null without the sheet.
std::shared_ptr<std::vector<MilestoneConfig>> GetHolidayMileStone(Holidays holiday);

} // namespace qb

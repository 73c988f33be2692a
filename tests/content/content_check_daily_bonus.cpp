#include "content/content_check.hpp"
#include "liveops/dailybonus/daily_bonus_config.hpp"

namespace qb {

namespace {

// The line of each table's layout cell, counted from 1.
std::vector<std::size_t> TableStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t line = 1, at = 0; at < text.size(); ++line) {
        const std::string_view row = text.substr(at, text.find('\n', at) - at);
        if (row.starts_with("##Header") || row.starts_with("\"##Header")) starts.push_back(line);
        at += row.size() + 1;
    }
    return starts;
}

} // namespace

// Every cohort is a week whose seventh day is an item; the days before pay coins, crystals, energy or items.
void ContentCheck::CheckDailyBonus(const File& sheet) {
    constexpr int kWeek = 7;
    const auto config = DailyBonus::DailyBonusParser().Parse(sheet.text);
    const std::vector<std::size_t> starts = TableStarts(sheet.text);
    Expect(config->GetCohortsCount() >= 2, sheet.name, "a new week needs another cohort to pay");
    for (int cohort = 0; cohort < config->GetCohortsCount(); ++cohort) {
        const auto& days = config->GetCohortConfig(cohort)->Rewards();
        // Its layout cell and the row of column names come first.
        const auto dayPlace = [&](std::size_t day) { return sheet.Line(starts.at(cohort) + 2 + day); };
        Expect(days.size() == kWeek, dayPlace(0), "a cohort must have 7 days");
        for (std::size_t index = 0; index < days.size(); ++index) {
            const DailyBonus::DailyRewardConfig& day = days[index];
            const Place place = dayPlace(index);
            Expect(day.GetAmount() > 0, place, "a day must pay something");
            if (day.IsCurrency()) {
                const CurrencyType type = day.GetCurrencyType();
                Expect(type == CurrencyType::Soft || type == CurrencyType::Hard || type == CurrencyType::Energy, place,
                       "a day pays Soft, Hard or Energy");
            } else {
                ExpectItem(day.GetGIData()->key, place);
            }
        }
        if (!days.empty())
            Expect(!days.back().IsCurrency(), dayPlace(days.size() - 1), "the seventh day must be an item");
    }
}

} // namespace qb

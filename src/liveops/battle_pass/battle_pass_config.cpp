/*
 * Turns an event's level sheet into an ordered list of levels, one row to one level. The two
 * getters differ in the sheet they name: LoadLevels finds that sheet by event and file name, logs
 * its text, and the Sheet object reads it through ParseConfig. Nothing is cached here, and a
 * missing sheet comes back as a null pointer that callers must test.
 */
#include "liveops/battle_pass/battle_pass_config.hpp"

#include "board/sheets/item_text.hpp"
#include "content/csv/csv_master.hpp"
#include "content/resources/balance_master.hpp"

namespace qb {
namespace {

std::shared_ptr<const BattlePassLevelConfig> ParseLevel(const TableRow& row) {
    auto level = std::make_shared<BattlePassLevelConfig>();
    const ItemPattern item = TableRowExtentions::ParseGIData(row, "Item");
    // Id 0 means that the row gives no item. The optional then stays empty, whatever Amount and
    // Get hold.
    if (item->key.id != 0) {
        const PlayType playType = row.GetValue<bool>("Get", false) ? PlayType::events : PlayType::story;
        level->m_RewardItem.emplace(item, row.Number<int>("Amount", Ranges::kAtLeast0, 0), playType);
    }
    // Each column pair is judged alone. With Amount1 at 0 and a known Type2 with Amount2 at 50,
    // the list holds one entry, the second pair's.
    for (const int column : {1, 2}) {
        const auto type = EnumFromName<CurrencyType>(row.GetValue<std::string>(fmt::format("Type{}", column)));
        const int amount = row.Number<int>(fmt::format("Amount{}", column), Ranges::kAtLeast0, 0);
        if (type && amount > 0) level->m_RewardCurrency.push_back({*type, amount});
    }
    level->m_Milestone = row.Number<int>("Milestone", Ranges::kAtLeast0, 0);
    level->m_IsImportant = row.GetValue<bool>("Important", false);
    level->m_XpDelta = row.Number<int>("XpDelta", Ranges::kAtLeast0, 0);
    level->m_XpTotal = row.Number<int>("XpTotal", Ranges::kAtLeast0, 0);
    level->m_Price = row.Number<int>("Price", Ranges::kAtLeast0, 0);
    return level;
}

} // namespace

int EventBattlePassConfigs::GetMaxPoints() const {
    if (m_Levels.empty()) {
        Log::Warning("Количество конфигов уровней батрлпаса равно нулю");
        return 0;
    }
    // Reads the last row, not the largest total, so the sheet must list its totals in rising
    // order: 100, 250, 450 gives 450.
    return m_Levels.back()->m_XpTotal;
}

EventBattlePassConfigs BattlePassParser::ParseConfig(std::string_view csv) {
    const CSVTable table = CSVMaster::ParseCSV(csv);
    BattlePassLevels levels;
    // The track's levels are its rows in order, and the record counts them so; a number shown twice is named.
    FirstRows milestones;
    for (const TableRow& row : table.Rows()) {
        levels.push_back(ParseLevel(row));
        // Must follow the push, because back() is the level just parsed from this row.
        milestones.Name(row, std::to_string(levels.back()->m_Milestone));
    }
    return EventBattlePassConfigs(std::move(levels));
}

namespace {

const Sheet<EventBattlePassConfigs> kPassSheet("BattlePass", OnItsOwn(BattlePassParser::ParseConfig));
const Sheet<EventBattlePassConfigs> kShortPassSheet("BattlePassShort", OnItsOwn(BattlePassParser::ParseConfig));

/// The sheet read is logged whole.
std::shared_ptr<EventBattlePassConfigs> LoadLevels(const Sheet<EventBattlePassConfigs>& levels, EventNumber number) {
    const auto sheet = BalanceMaster::EventSheet(EnumName(number), levels.FileName());
    if (!sheet) {
        Log::Error("Buttle pass text config is null");
        return nullptr;
    }
    Log::Info("Buttle pass config >>> {}", sheet->text);
    return levels.Read(sheet, BalanceMaster::ActiveSheets());
}

} // namespace

std::shared_ptr<EventBattlePassConfigs> BattlePassParser::GetBattlePassConfig(EventNumber number) {
    Log::Info("Event >> Тяну BattlePass config");
    return LoadLevels(kPassSheet, number);
}

std::shared_ptr<EventBattlePassConfigs> BattlePassParser::GetBattlePassShortConfig(EventNumber number) {
    Log::Info("Event >> Тяну BattlePassShort config");
    return LoadLevels(kShortPassSheet, number);
}

} // namespace qb

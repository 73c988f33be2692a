#include "board/sheets/game_items_table_parser.hpp"

#include <algorithm>

#include "board/field/icon_provider.hpp"
#include "board/model/module_datas.hpp"
#include "board/sheets/item_modules.hpp"
#include "content/csv/csv_master.hpp"
#include "content/resources/balance_master.hpp"

namespace qb::GameItemsTableParser {
namespace {

using Ranges::kAtLeast0;

WeightedItems BubblesOf(const GIKey& key, const BubbleListConfig& bubbleList) {
    WeightedItems bubbles;
    for (const BubbleContainer& entry : bubbleList.GetBubbleContainers(key)) {
        const auto item = GIData::Create(entry.key);
        item->modules.push_back(ModuleDatas::Bubble::Create(entry.time, entry.price, entry.keyAfterBubble));
        bubbles.push_back({item, static_cast<float>(entry.weight)});
    }
    return bubbles;
}

bool HasGroup(const TableRow& row, std::string_view group) {
    return std::ranges::any_of(row.HeaderValues().Groups(), [&](const auto& info) { return info.title == group; });
}

/// One module for each kind whose group the sheet has and whose reader finds it in the row.
std::vector<ModulePtr> BuildModules(const TableRow& row, const WeightedItems& bubbles) {
    std::vector<ModulePtr> modules;
    for (const ItemModuleKind& kind : ItemModules::All()) {
        if (!HasGroup(row, kind.group)) continue;
        if (ModulePtr module = kind.read({row, kind.group, bubbles})) modules.push_back(std::move(module));
    }
    return modules;
}

/// Null for a row that names no item.
GIConfigPtr BuildConfig(const TableRow& row, const BubbleListConfig& bubbleList) {
    const WeightedItems none;
    const ModuleCells key{row, "Key", none}, value{row, "Value", none}, base{row, "Base", none};
    const auto config = std::make_shared<GIConfig>();
    // A row without a level names no item, and is passed over; a level that is no whole number of at least 0 is a
    // fault of the sheet, which would otherwise lose the item without a word.
    config->key = {row.Number<int>("Key", "ID", Ranges::kAtLeast0, 0), key.Text("Collection")};
    if (config->key.id == 0 || config->key.collection.empty()) return nullptr;

    config->valueGIConfig = {value.Number("Soft", kAtLeast0, 0), value.Number("Hard", kAtLeast0, 0),
                             value.Number("ViewingAds", kAtLeast0, 0)};
    config->gameItemName = base.Text("Name");
    config->gameItemDescription = base.Text("Description");
    config->isImportant = base.Flag("IsImportant");
    config->isSimple = base.Flag("CommonItem");
    config->group = base.Text("Group");
    if (config->group.empty()) config->group = "Other";
    config->modules = BuildModules(row, BubblesOf(config->key, bubbleList));
    return config;
}

} // namespace

GIBigConfig ParseCSV(std::string_view csv, const BubbleListConfig& bubbleList) {
    GIBigConfig all;
    FirstRows keys;
    for (const TableRow& row : CSVMaster::ParseCSV(csv, TableLayout::WithColumnGroups()).Rows()) {
        const GIConfigPtr config = BuildConfig(row, bubbleList);
        if (!config || !keys.Take(row, config->key.ToString())) continue;
        all.allConfigs[config->key.collection].push_back(config);
        // A missing icon is reported now, not when a player first makes the item.
        IconProvider::GetGISprite(config->key);
    }
    for (auto& [name, chain] : all.allConfigs) {
        std::ranges::stable_sort(chain, {}, &GIConfig::Level);
        all.groupItems[chain.front()->group].push_back(name);
    }
    return all;
}

namespace {

const Sheet<GIBigConfig> kItemsSheet("Items", [](std::string_view text, const SheetOf& sheetOf) {
    const auto bubbles = [&] {
        const SheetNotes::Scope notes(fmt::format("{}BubbleList", SheetReaders::kPrefix));
        return BubbleListConfig::ParceBubbleList(sheetOf("BubbleList"));
    }();
    return ParseCSV(text, bubbles);
});

} // namespace

std::vector<std::string> UnreadGroups(std::string_view csv) {
    std::vector<std::string> unread;
    const auto table = CSVMaster::ParseCSV(csv, TableLayout::WithColumnGroups());
    for (const TableColumnGroupInfo& group : table.HeaderValues().Groups()) {
        const auto named = [&](std::string_view name) { return name == group.title; };
        const bool read = std::ranges::any_of(ItemModules::kItemGroups, named) ||
                          std::ranges::any_of(ItemModules::All(), named, &ItemModuleKind::group);
        if (!read) unread.push_back(group.title);
    }
    return unread;
}

std::shared_ptr<GIBigConfig> GetGameItemsConfig() { return BalanceMaster::Read(kItemsSheet); }

} // namespace qb::GameItemsTableParser

#include "board/sheets/game_items_table_parser.hpp"

#include <algorithm>

#include "board/field/icon_provider.hpp"
#include "board/model/module_datas.hpp"
#include "board/sheets/item_text.hpp"
#include "content/csv/csv_master.hpp"
#include "content/resources/balance_master.hpp"

namespace qb::GameItemsTableParser {
namespace {

using ModulePtr = std::shared_ptr<const ModuleConfigs::Base>;
using Ranges::kAtLeast0;
using Ranges::kPercent;

constexpr float kDefaultSecPrice = 0.015f;
constexpr int kHour = 3600;

/// A row's cells under one group name.
struct Cells {
    const TableRow& row;
    std::string_view group;

    template <class T>
    T Get(std::string_view column, T fallback = {}) const {
        return row.GetValue<T>(group, column, fallback);
    }
    template <class T>
    T Number(std::string_view column, Range range, T fallback) const {
        return row.Number<T>(group, column, range, fallback);
    }
    bool Flag(std::string_view column) const { return Get<bool>(column); }
    std::string Text(std::string_view column) const { return Get<std::string>(column); }
    ItemPattern Item(std::string_view column) const { return TableRowExtentions::ParseGIData(row, group, column); }
    WeightedItems Pool(std::string_view column) const {
        return TableRowExtentions::ParseGIDataWeightList(row, group, column);
    }
};

void ReadProducer(const Cells& cells, ModuleConfigs::Producer& producer) {
    producer.maxAmount = cells.Number("MaxAmount", kAtLeast0, 1);
    producer.spawnPool = cells.Pool("SpawnList");
    producer.restoreAmount = cells.Number("RestoreAmount", kAtLeast0, 1);
    producer.restoreTime = cells.Number("RestoreTime", Ranges::kAbove0, 60.0f);
    producer.destroyType = cells.Get("DestroyType", GIDestroyType::None);
    producer.ignoreRewindMerge = cells.Flag("IgnoreRewindMerge");
}

/// The module of a group whose column "In" is switched on; its other columns are read only then.
template <class Module>
ModulePtr TryBuild(const Cells& cells, void (*read)(const Cells&, Module&) = nullptr) {
    if (!cells.Flag("In")) return nullptr;
    const auto module = std::make_shared<Module>();
    if (read) read(cells, *module);
    return module;
}

ModulePtr TryBuildCollectModule(const TableRow& row) {
    return TryBuild<ModuleConfigs::Collect>({row, "Collect"}, [](const Cells& cells, auto& collect) {
        using Collect = ModuleConfigs::Collect;
        if (cells.Text("Currency") == "SpeedUp") {
            collect.parametres = Collect::SpeedUpParams{cells.Number("Count", kAtLeast0, float{kHour})};
        } else {
            collect.parametres =
                Collect::CurrencyParams{cells.Get("Currency", CurrencyType::Soft), cells.Number("Count", kAtLeast0, 1)};
        }
    });
}

ModulePtr TryBuildSellModule(const TableRow& row) {
    return TryBuild<ModuleConfigs::Sell>({row, "Sell"}, [](const Cells& cells, auto& sell) {
        sell.price = cells.Number("Price", kAtLeast0, 1);
        sell.cantBeSoldAtHighLevel = cells.Flag("CantBeSoldAtHighLevel");
    });
}

ModulePtr TryBuildClickSpawnModule(const TableRow& row) {
    return TryBuild<ModuleConfigs::ClickSpawn>({row, "ClickSpawn"}, [](const Cells& cells, auto& producer) {
        ReadProducer(cells, producer);
        producer.startAmount = cells.Number("StartAmount", kAtLeast0, producer.maxAmount);
        producer.energyPrice = cells.Number("Energy", kAtLeast0, 1);
        producer.canRestore = cells.Flag("Restores");
        producer.speedUpMul = cells.Number("SecPrice", kAtLeast0, kDefaultSecPrice);
        producer.destroyResult = cells.Pool("DestroyResult");
        producer.spawnOrder = cells.Flag("SpawnOrder");
        producer.resetPrice = cells.Number("RestPrice", kAtLeast0, 0);
        producer.resetCount = cells.Number("RestCount", kAtLeast0, 0);
        producer.resetAmountAds = cells.Number("RestAmAds", kAtLeast0, 0);
        producer.resetAdsCharge = cells.Number("RestAdsCharge", kAtLeast0, 0);
    });
}

ModulePtr TryBuildAutoSpawnModule(const TableRow& row) {
    return TryBuild<ModuleConfigs::AutoSpawn>({row, "AutoSpawn"}, [](const Cells& cells, auto& producer) {
        ReadProducer(cells, producer);
        producer.startAmount = cells.Number("StartAmount", kAtLeast0, 0);
        producer.secPrice = cells.Number("SecPrice", kAtLeast0, kDefaultSecPrice);
        producer.destroyResult = cells.Item("DestroyResult");
    });
}

ModulePtr TryBuildChestModule(const TableRow& row) {
    return TryBuild<ModuleConfigs::Chest>({row, "Chest"}, [](const Cells& cells, auto& chest) {
        chest.openable = cells.Flag("Openable");
        chest.timeToOpen = cells.Number("Time", kAtLeast0, 0.0f);
        chest.priceMul = cells.Number("SecPrice", kAtLeast0, kDefaultSecPrice);
        chest.ignoreRewind = cells.Flag("IgnoreRewindMerge");
    });
}

ModulePtr TryBuildTeslaModule(const TableRow& row) {
    return TryBuild<ModuleConfigs::Tesla>({row, "Tesla"}, [](const Cells& cells, auto& tesla) {
        tesla.multiplier = cells.Number("Multiplier", kAtLeast0, 1.0f);
        tesla.lifeTime = cells.Number("Time", kAtLeast0, 0.0f);
        tesla.destroyType = cells.Get("DestroyType", GIDestroyType::None);
        tesla.destroyResult = cells.Item("DestroyResult");
    });
}

ModulePtr TryBuildJokerModule(const TableRow& row) { return TryBuild<ModuleConfigs::Joker>({row, "Joker"}); }

ModulePtr TryBuildRewindModule(const TableRow& row) {
    return TryBuild<ModuleConfigs::Rewind>({row, "Rewind"}, [](const Cells& cells, auto& rewind) {
        rewind.maxTimeRewind = cells.Number("ValueRewind", kAtLeast0, 0.0f);
    });
}

ModulePtr TryBuildTakeOverModule(const TableRow& row) {
    return TryBuild<ModuleConfigs::TakeOver>({row, "TakeOver"}, [](const Cells& cells, auto& building) {
        building.type = cells.Get("Color", TypeTask::Blue);
    });
}

ModulePtr TryBuildSplitterModule(const TableRow& row) { return TryBuild<ModuleConfigs::Splitter>({row, "Splitter"}); }

ModulePtr TryBuildDoublerModule(const TableRow& row) { return TryBuild<ModuleConfigs::Doubler>({row, "Doubler"}); }

ModulePtr TryBuildTransformModule(const TableRow& row) {
    return TryBuild<ModuleConfigs::Transformation>(
        {row, "Transformation"}, [](const Cells& cells, auto& transformation) {
            transformation.secPrice = cells.Number("PriceSec", kAtLeast0, 0.04f);
            transformation.typeTransformation = cells.Get("Type", TypeTransformation::None);
            transformation.transformationTime = cells.Number("TransformTime", kAtLeast0, 0);
            transformation.destroyResult = cells.Item("DestroyResult");
        });
}

ModulePtr TryBuildSpeedUpBiisterModule(const TableRow& row) {
    return TryBuild<ModuleConfigs::WatchSpeedUp>({row, "WatchSpeedUp"}, [](const Cells& cells, auto& watch) {
        watch.timeSpeedUp = cells.Number("Value", kAtLeast0, kHour);
    });
}

WeightedItems BubblesOf(const GIKey& key, const BubbleListConfig& bubbleList) {
    WeightedItems bubbles;
    for (const BubbleContainer& entry : bubbleList.GetBubbleContainers(key)) {
        const auto item = GIData::Create(entry.key);
        item->modules.push_back(ModuleDatas::Bubble::Create(entry.time, entry.price, entry.keyAfterBubble));
        bubbles.push_back({item, static_cast<float>(entry.weight)});
    }
    return bubbles;
}

/// Boosters need this module even on a type that does not merge.
ModulePtr TryBuildMergeModule(const TableRow& row, WeightedItems bubbles) {
    const Cells cells{row, "Merge"};
    const auto merge = std::make_shared<ModuleConfigs::Merge>();
    merge->mergeResult = cells.Item("MergeResult");
    const GIDataList bonus = TableRowExtentions::ParseGIDataList(cells.row, cells.group, "Bonus");
    merge->bonus.assign(bonus.begin(), bonus.end());
    merge->bonusChance = cells.Number("BubbleChance", kPercent, 0.0f) / 100;
    merge->bonusMergeResult = std::move(bubbles);
    merge->allowJokerMerge = cells.Flag("AllowJokerMerge");
    merge->allowSplitterMerge = cells.Flag("AllowSplitterMerge");
    merge->allowDoublerMerge = cells.Flag("AllowDoublerMerge");
    merge->canMerge = cells.Flag("In");
    const bool takesBoosters = merge->allowJokerMerge || merge->allowSplitterMerge || merge->allowDoublerMerge;
    return merge->canMerge || takesBoosters ? merge : nullptr;
}

std::vector<ModulePtr> BuildModules(const TableRow& row, WeightedItems bubbles) {
    std::vector<ModulePtr> modules{TryBuildMergeModule(row, std::move(bubbles)),
                                   TryBuildCollectModule(row),
                                   TryBuildSellModule(row),
                                   TryBuildClickSpawnModule(row),
                                   TryBuildAutoSpawnModule(row),
                                   TryBuildChestModule(row),
                                   TryBuildTeslaModule(row),
                                   TryBuildJokerModule(row),
                                   TryBuildRewindModule(row),
                                   TryBuildTakeOverModule(row),
                                   TryBuildSplitterModule(row),
                                   TryBuildDoublerModule(row),
                                   TryBuildTransformModule(row),
                                   TryBuildSpeedUpBiisterModule(row)};
    std::erase(modules, nullptr);
    return modules;
}

/// Null for a row that names no item.
GIConfigPtr BuildConfig(const TableRow& row, const BubbleListConfig& bubbleList) {
    const Cells key{row, "Key"}, value{row, "Value"}, base{row, "Base"};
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

std::shared_ptr<GIBigConfig> GetGameItemsConfig() { return BalanceMaster::Read(kItemsSheet); }

} // namespace qb::GameItemsTableParser

/*
 * Parses the balance sheets with the game's parsers and tests rules between rows and sheets that
 * parsing alone does not enforce. The Items sheet is read first and fills m_Items, against which
 * ExpectItem looks up the keys of the later sheets. CheckField then puts the first board's free
 * items into m_Owned, which the check of the flash sale reads after the rooms have added to it.
 * Faults are placed by searching the sheet's raw text for the beginning of a row, so the search
 * strings must follow the sheets' column order. Each sheet runs inside Open, whose catch ends only
 * that sheet's check.
 */
#include "board/sheets/default_field_parser.hpp"
#include "board/sheets/game_items_table_parser.hpp"
#include "board/sheets/item_modules.hpp"
#include "board/sheets/item_text.hpp"
#include "content/content_check.hpp"
#include "content/csv/csv_master.hpp"
#include "content/csv/smart_formatter.hpp"
#include "content/resources/constant_ranges.hpp"
#include "content/resources/game_constants_config.hpp"
#include "economy/levels/levels_config.hpp"
#include "engine/scene/templates.hpp"
#include "liveops/daily/daily_chest_config.hpp"
#include "liveops/daily/daily_data.hpp"
#include "liveops/events/event_properties.hpp"
#include "mechanics/boosters/joker_module.hpp"
#include "mechanics/chest/chest_module.hpp"
#include "mechanics/collect/collect_module.hpp"
#include "mechanics/sell/sell_module.hpp"
#include "mechanics/take_over/take_over_module.hpp"
#include "mechanics/take_over/take_over_recipe_config.hpp"
#include "mechanics/transformation/transformation_module.hpp"
#include "meta/clients/client_task.hpp"
#include "meta/orders/task_config.hpp"
#include "shop/daily/shop_coin_ads_controller.hpp"
#include "shop/sheet/shop_parser.hpp"
#include "shop/smart/smart_inapp_box.hpp"
#include "shop/window/shop_window_unit.hpp"

namespace qb {
namespace {

using namespace ModuleConfigs;

// Coordinates count from 0, so x runs to 9 and y to 5.
constexpr Point kBoardSize{10, 6};
constexpr int kFindMeSteps = 12;

// The comma after the level keeps level 1 from matching the row of level 10: Tea1 gives
// "\nTea,1,", which "\nTea,10," does not contain.
std::string RowOf(const GIKey& key) { return fmt::format("\n{},{},", key.collection, key.id); }

/// Every holiday that the game knows, each with its own bundle.
std::vector<Holidays> KnownHolidays() {
    std::vector<Holidays> holidays = EnumValues<Holidays>();
    // Callers open a bundle under each name in the list, and None has none.
    std::erase(holidays, Holidays::None);
    return holidays;
}

} // namespace

void ContentCheck::OpenBalance(std::string_view sheet, const std::function<void(const File&)>& check) {
    Open("balance", fmt::format("QB Balance - {}", sheet), check);
}

void ContentCheck::CheckBalance() {
    // The array is run in order, and Items must stay first: the other checks look their keys up in
    // m_Items, which CheckItems fills.
    const std::pair<const char*, void (ContentCheck::*)(const File&)> sheets[] = {
        {"Items", &ContentCheck::CheckItems},        {"Const", &ContentCheck::CheckConstants},
        {"BubbleList", &ContentCheck::CheckBubbles}, {"DefaultField", &ContentCheck::CheckField},
        {"Levels", &ContentCheck::CheckLevels},      {"FindMe", &ContentCheck::CheckFindMe}};
    for (const auto& [name, check] : sheets) OpenBalance(name, std::bind_front(check, this));
    // CheckRecipes needs both sheets at once, so the second is opened inside the first, and
    // bind_front keeps a copy of the first. An exception in CheckRecipes is caught by the inner
    // Open, and is reported under TakeOverID even if the recipe sheet caused it.
    OpenBalance("TakeOverRecipe", [this](const File& recipes) {
        OpenBalance("TakeOverID", std::bind_front(&ContentCheck::CheckRecipes, this, recipes));
    });
    // Nested like the recipes: an exception from either parser is reported under
    // CohortComposition.
    OpenBalance("DailyChestCahort", [this](const File& draws) {
        OpenBalance("CohortComposition", std::bind_front(&ContentCheck::CheckDailyChests, this, draws));
    });
    OpenBalance("DailyReward", std::bind_front(&ContentCheck::CheckDailyBonus, this));
    OpenBalance("Shop", std::bind_front(&ContentCheck::CheckShop, this));
    OpenBalance("DailyTasks", std::bind_front(&ContentCheck::CheckDailyTasks, this));
    OpenBalance("Tasks", std::bind_front(&ContentCheck::CheckGuestOrders, this));
    // Only parsed, and the result is dropped: a sheet that the parser refuses becomes a fault
    // through Open.
    OpenBalance("EventProperties", [](const File& sheet) { EventPropertiesParser::ParseConfig(sheet.text); });
    Open("flags", "QB Balance - Flags", [this](const File& sheet) { CheckKeysDeclared(sheet); });
}

void ContentCheck::CheckItems(const File& sheet) {
    // If the parser throws, m_Items stays empty, and the later sheets then report their items as
    // unknown. Such a crowd of faults goes back to the one in this sheet.
    m_Items = GameItemsTableParser::ParseCSV(sheet.text, {});
    for (const std::string& group : GameItemsTableParser::UnreadGroups(sheet.text))
        Expect(false, sheet.Line(1), fmt::format("no module reads the column group {}", group));
    // The place is the sheet without a line, since no row asks for these keys. That also makes
    // CheckLevelsAreWritten pass them over.
    for (const char* namedInCode : {"Tree1", "Coin3", "XpStar1", "Pots1"})
        ExpectItem(GIKey::Parse(namedInCode), sheet.name);
    for (const auto& [name, chain] : m_Items.allConfigs) {
        int level = 0;
        for (const GIConfigPtr& item : chain) {
            const Place place = sheet.At(RowOf(item->key));
            // The counter goes up for each item whatever its level. In a chain of 1, 2, 4, 5 the
            // third item is compared with 3 and the fourth with 4, so one gap marks each level
            // after it.
            Expect(item->Level() == ++level, place, "levels must run from 1 without gaps or repeats");
            // A key is the chain's name with the level right behind it, so a chain "Tea2" at level
            // 1 would be written "Tea21", the same as level 21 of "Tea". The mask keeps the
            // argument of isdigit from being negative when the name ends in a byte above 127.
            Expect(name != "Empty" && !std::isdigit(name.back() & 0xFF), place, "a chain cannot be called " + name);
            // Icons lie in a folder for each chain: level 3 of Tea is "GIIcons/Tea/Tea3".
            ExpectAsset(Resources(), fmt::format("GIIcons/{}/{}", name, item->key), place);
            CheckItemTexts(*item, place);
            CheckMerge(*item, item == chain.back(), place);
            CheckProducers(*item, place);
            CheckTimedModules(*item, place);
        }
    }
}

void ContentCheck::CheckSaleItems() {
    // Gathers the chains of the given items and of all that EndlessSupply can make from them.
    // Levels are dropped here: one level of a chain brings in the whole chain.
    const auto chainsOf = [this](const std::set<GIKey>& owned) {
        std::set<std::string> chains;
        for (const std::set<GIKey>& keys : {owned, EndlessSupply(owned)})
            for (const GIKey& key : keys) chains.insert(key.collection);
        return chains;
    };
    std::set<GIKey> elsewhere;
    // Takes the items of a holiday's or festival's first board. Locked ones count here, unlike in
    // CheckField, because the question is which chains are used there and not what the player
    // owns.
    const auto board = [&](const File& sheet) {
        for (const auto& item : DefaultFieldParser::ParseCSV(sheet.text)) elsewhere.insert(item->key);
    };
    for (const Holidays holiday : KnownHolidays()) {
        const std::string bundle(EnumName(holiday));
        // The name has no space before the bracket, while the festivals' sheets below have one.
        // Both must match the names in the bundles exactly, or Open reports a missing file.
        Open(bundle, fmt::format("QB Balance - DefaultField({})", bundle), board);
        Open(bundle, fmt::format("QB Balance - TasksHoliday({})", bundle), [&](const File& sheet) {
            for (const auto& order : TasksParser::ParseCSVHoliday(sheet.text, holiday).Tasks) {
                // An item that a holiday's order asks for marks its chain as used by the holiday,
                // even if the board does not hold it.
                for (const ObjectiveInfo& objective : order->ObjectivesInfo) elsewhere.insert(objective.item);
            }
        });
    }
    // CheckEvents fills m_Events, so it must have run before; with an empty list the festivals'
    // chains would not be looked at.
    for (const EventNumber event : m_Events) {
        const std::string bundle(EnumName(event));
        Open(bundle, fmt::format("QB Balance - DefaultField ({})", bundle), board);
    }
    // Both sides go through chainsOf, so a chain that a producer makes counts like one that lies
    // on the board.
    const std::set<std::string> story = chainsOf(m_Owned), others = chainsOf(elsewhere);
    OpenBalance("Items", [&](const File& sheet) {
        for (const auto& [chain, items] : m_Items.allConfigs) {
            // Skips a chain that the story has, even if a festival uses it too, and a chain that
            // neither side uses. What is left belongs to holidays or festivals alone.
            if (story.contains(chain) || !others.contains(chain)) continue;
            for (const GIConfigPtr& item : items) {
                const ValueGIConfig& value = item->valueGIConfig;
                // One price other than 0 is enough for a fault, and each level of the chain is
                // tested and reported at its own row.
                Expect(value.soft == 0 && value.hard == 0 && value.advertisement == 0, sheet.At(RowOf(item->key)),
                       fmt::format("the story's flash sale would sell {}, of a chain that only a holiday or a "
                                   "festival uses",
                                   item->key));
            }
        }
    });
}

// Tests the item's name and the texts that its modules show. Text keys are compared in lower case,
// so the capitals of the item's key do not matter.
void ContentCheck::CheckItemTexts(const GIConfig& item, const Place& place) {
    Expect(item.gameItemDescription.empty(), place, "a Description would be shown untranslated");
    ExpectText(fmt::format("item/{}", item.key), place);
    for (const ItemModuleKind& kind : ItemModules::All()) {
        if (!item.HasModule(kind.type)) continue;
        // A pattern gets the item's key as its first argument and the chain as its second, and may
        // leave either out, as fmt ignores arguments that are not used. The pattern is known only
        // at run time, hence fmt::runtime; a malformed one throws and ends the check of the sheet.
        for (const std::string_view pattern : kind.texts)
            ExpectText(fmt::format(fmt::runtime(pattern), item.key, item.key.collection), place);
    }
}

// An item without the Merge module passes. The rules below have the form "not A, or B", so they
// fail only when the setting is on and its condition is missing.
void ContentCheck::CheckMerge(const GIConfig& item, bool isTop, const Place& place) {
    const auto merge = item.GetModule<Merge>();
    if (!merge) return;
    const bool hasResult = !merge->mergeResult->Empty();
    // Looked up even if canMerge is off, so a result that is filled in must name an item that
    // exists in any case.
    if (hasResult) ExpectItem(merge->mergeResult->key, place);
    for (const ItemPattern& bonus : merge->bonus) ExpectItem(bonus->key, place);
    Expect(!merge->canMerge || hasResult, place, "a mergeable item needs a MergeResult");
    // Taken with the rule above, this means that the top level must leave canMerge off even if its
    // row names a result.
    Expect(!merge->canMerge || !isTop, place, "a chain's top level cannot merge");
    Expect(!merge->allowSplitterMerge || item.Level() > 1, place, "level 1 cannot be split");
    // A joker turns the item into its MergeResult, so there must be one; an item that is a joker
    // itself cannot take another.
    Expect(!merge->allowJokerMerge || (hasResult && !item.HasModule<Joker>()), place,
           "a joker has nothing to make of it");
    Expect(!merge->allowDoublerMerge || !item.HasModule<TakeOver>(), place, "a building cannot be doubled");
}

void ContentCheck::CheckProducers(const GIConfig& item, const Place& place) {
    // Holds the rules shared by tapped and automatic producers. The one keeps its destroy results
    // in a list and the other as a single item, so each caller works out for itself whether there
    // is one.
    const auto checkCommon = [&](const Producer& producer, bool hasDestroyResult) {
        // Only the Dailychest chain may have an empty SpawnList.
        Expect(!producer.spawnPool.empty() || item.key.collection == "Dailychest", place, "the SpawnList is empty");
        for (const auto& drop : producer.spawnPool) {
            ExpectItem(drop.value->key, place);
            Expect(drop.weight > 0, place, drop.value->key.ToString() + " has no weight");
        }
        Expect(producer.destroyType != GIDestroyType::Transform || hasDestroyResult, place,
               "Transform needs a DestroyResult");
    };
    if (const auto tapped = item.GetModule<ClickSpawn>()) {
        checkCommon(*tapped, !tapped->destroyResult.empty());
        for (const auto& result : tapped->destroyResult) ExpectItem(result.value->key, place);
        // A restoring producer needs all three values. The time must be above 1 here, while the
        // auto-spawner below accepts 1 as well.
        Expect(!tapped->canRestore || (tapped->restoreTime > 1 && tapped->restoreAmount > 0 && tapped->resetCount > 0),
               place, "a restoring producer needs a RestoreTime above 1, a RestoreAmount and a RestCount");
        // The story hands each producer out a few times only: one that goes with its last charge leaves its chain
        // short for good, however it refills.
        const bool makesStory = std::ranges::any_of(tapped->spawnPool, [&](const auto& drop) {
            // An unknown drop has no config and is left out here; checkCommon has already reported
            // it.
            const GIConfigPtr made = m_Items.GetConfig(drop.value->key);
            return made && made->group == "Story";
        });
        // Fails only when all three meet: the producer restores, it can drop something of the
        // group "Story", and its DestroyType is not None. A producer that does not restore may
        // vanish with its last charge.
        Expect(!tapped->canRestore || !makesStory || tapped->destroyType == GIDestroyType::None, place,
               "a restoring story producer keeps its DestroyType None");
    }
    if (const auto automatic = item.GetModule<AutoSpawn>()) {
        checkCommon(*automatic, !automatic->destroyResult->Empty());
        if (!automatic->destroyResult->Empty()) ExpectItem(automatic->destroyResult->key, place);
        Expect(automatic->restoreTime > 0, place, "an auto-spawner needs a RestoreTime");
    }
}

void ContentCheck::CheckTimedModules(const GIConfig& item, const Place& place) {
    const auto producer = item.GetModule<ClickSpawn>();
    // False for an item without a ClickSpawn, so a chest or a building that lacks one fails its
    // rule below and nothing is read through a null pointer.
    const auto producerIs = [&](bool restoring, GIDestroyType end) {
        return producer && producer->canRestore == restoring && producer->destroyType == end;
    };
    if (const auto chest = item.GetModule<Chest>()) {
        // A chest is emptied once and goes: it must not restore, and must end in Destroy. A
        // building is the opposite case, restoring and ending in None.
        Expect(chest->openable && producerIs(false, GIDestroyType::Destroy), place,
               "a chest must be Openable, with a ClickSpawn that does not restore and ends in Destroy");
    }
    Expect(!item.HasModule<TakeOver>() || (producerIs(true, GIDestroyType::None) && item.HasModule<Sell>()), place,
           "a building needs Sell, and a restoring ClickSpawn with DestroyType None");
    if (const auto tesla = item.GetModule<Tesla>()) {
        const bool transforms = tesla->destroyType == GIDestroyType::Transform;
        Expect(transforms || tesla->destroyType == GIDestroyType::Destroy, place,
               "a Tesla must end in Destroy or Transform");
        // The destroy result is read only for Transform; with Destroy it is not looked up.
        if (transforms) ExpectItem(tesla->destroyResult->key, place);
    }
    if (const auto change = item.GetModule<Transformation>()) ExpectItem(change->destroyResult->key, place);
    if (const auto collect = item.GetModule<Collect>()) {
        Expect(collect->TryGetCurrencyParams() != nullptr, place, "collecting a SpeedUp does nothing");
    }
    // Each HasModule adds 0 or 1, so an item with none of the four passes with 0, and one that is
    // both a Chest and a Tesla fails with 2.
    Expect(item.HasModule<Chest>() + item.HasModule<Tesla>() + item.HasModule<TakeOver>() +
                   item.HasModule<Transformation>() <=
               1,
           place, "an item can be only one of Chest, Tesla, TakeOver and Transformation");
}

// A key that the game reads has its range declared, so that a served value out of it is refused; one that it does not
// read is a slip of its name.
void ContentCheck::CheckKeysDeclared(const File& sheet) {
    const GameConstantsConfig constants(sheet.text);
    for (const TableRow& row : CSVMaster::ParseCSV(sheet.text, TableLayout::Empty(), SkipInfo::NoEmpty(3)).Rows()) {
        const std::string key = row[0].value_or("");
        // The line comes from the row itself and not from a search, so each unknown key is placed
        // exactly, even where a key is repeated.
        Expect(ConstantRanges::Find(key) != nullptr, sheet.Line(row.Line()),
               key + " is read by no part of the game: declare its range in ConstantRanges");
    }
}

void ContentCheck::CheckConstants(const File& sheet) {
    CheckKeysDeclared(sheet);
    const GameConstantsConfig constants(sheet.text);
    // A stricter rule than the declared ranges: for these keys 0 is a fault as well as a negative
    // number.
    for (const std::string key :
         {"MaxEnergy", "EnergyRechargeTime", "EnergyRechargeAmount", "CountAdsPerDay", "EnergyForHardPriceBase",
          "EnergyForHardPriceMul", "EnergyForHardAddValue", "max_value_ads_bubble"}) {
        Expect(constants.GetInt(key) > 0, sheet.At('\n' + key + ','), key + " must be a whole number above 0");
    }
}

void ContentCheck::CheckBubbles(const File& sheet) {
    // The Const and Items sheets are read beside the BubbleList, one for the setting
    // status_bubble_ads and the other to place faults. If reading them throws, the fault stands
    // under the BubbleList.
    const GameConstantsConfig constants(m_Content.Read("balance", "QB Balance - Const"));
    const auto list = BubbleListConfig::ParceBubbleList(sheet.text).bubbles;
    // Without its row, a merge that draws a bubble has nothing to draw it from.
    const File items{"balance/QB Balance - Items", m_Content.Read("balance", "QB Balance - Items")};
    for (const auto& [name, chain] : m_Items.allConfigs) {
        for (const GIConfigPtr& item : chain) {
            const auto merge = item->GetModule<Merge>();
            // An item whose bonusChance is 0 or less draws no bubble and needs no row. The fault
            // is placed in the Items sheet, because the BubbleList has no line for a row that is
            // missing.
            Expect(!merge || merge->bonusChance <= 0 || list.contains(item->key), items.At(RowOf(item->key)),
                   fmt::format("{} has a BubbleChance and no row in the BubbleList", item->key));
        }
    }
    for (const auto& [merged, bubbles] : list) {
        const Place place = sheet.At(fmt::format("\n{},", merged));
        ExpectItem(merged, place);
        for (const BubbleContainer& bubble : bubbles) {
            ExpectItem(bubble.key, place);
            // The item that stays after the bubble is looked up on its own, since it need not be
            // the one inside.
            ExpectItem(bubble.keyAfterBubble, place);
            // A bubble with a price passes whatever the setting is. With price 0 it passes only
            // while status_bubble_ads is 1, so turning that setting off makes such rows faults.
            Expect(bubble.price > 0 || constants.GetInt("status_bubble_ads") == 1, place,
                   "a bubble without a price needs status_bubble_ads");
        }
    }
}

void ContentCheck::CheckField(const File& sheet) {
    const auto rows = SplitTrimmed(sheet.text, '\n').size();
    for (const auto& item : DefaultFieldParser::ParseCSV(sheet.text)) {
        const Place place = sheet.Line(rows - item->coordinates.y);
        ExpectItem(item->key, place);
        Expect(item->coordinates.x < kBoardSize.x && item->coordinates.y < kBoardSize.y, place,
               item->key.ToString() + " lies outside the board");
        // A locked item is not yet the player's, so it is kept out of m_Owned. This set is the
        // start of what the story is taken to own.
        if (!item->HasModule(GIModuleType::Locked)) m_Owned.insert(item->key);
    }
}

void ContentCheck::CheckGuestOrders(const File& sheet) {
    // The result is not used. The call is there so that a sheet which the game's parser refuses
    // becomes a fault, before the rows are read again to find their lines.
    ClientTasks::Parse(sheet.text);
    // The parser leaves the rows' items in their orders without saying where.
    for (const TableRow& row : CSVMaster::ParseCSV(sheet.text, TableLayout::WithColumnGroups()).Rows()) {
        // The room and the task together find the row, so tasks of the same number in different
        // rooms are told apart.
        const Place place = sheet.At(fmt::format("\n{},{},", row.GetValue<std::string>("Main", "Room"),
                                                 row.GetValue<std::string>("Main", "Task")));
        // The first element spells out std::pair, and the bare braces after it take their type
        // from it. Without it the list would have no type to deduce.
        for (const auto& [group, column] : {std::pair{"Rewards", "1"},
                                            {"Rewards", "2"},
                                            {"Rewards", "3"},
                                            {"Objective1", "Item"},
                                            {"Objective2", "Item"},
                                            {"Objective3", "Item"}}) {
            const auto item = TableRowExtentions::ParseGIData(row, group, column);
            // Rewards and objectives that a row leaves empty are allowed, so an order may have
            // fewer than three of each.
            if (!item->Empty()) ExpectItem(item->key, place);
        }
    }
}

void ContentCheck::CheckLevels(const File& sheet) {
    int number = 0;
    for (const LevelConfig& level : LevelsBigConfig::ParseCSV(sheet.text).LevelConfigs) {
        const Place place = sheet.At(fmt::format("\n{},", level.Level));
        // The counter is in the first half of the condition, which is evaluated for each row, so a
        // bad XpDelta does not shift the numbers after it. A missing level 4 makes row 4 fail as 5
        // against 4, and the rows behind it as well.
        Expect(level.Level == ++number && level.Xp > 0, place, "row n must be level n, with an XpDelta above 0");
        for (const auto& reward : level.Rewards) ExpectItem(reward->key, place);
    }
    // This counts rows and does not look at the level written in them, so it holds even if some
    // numbers are wrong.
    Expect(number >= 15, sheet.name, "the analytics' milestones need at least 15 levels");
}

void ContentCheck::CheckFindMe(const File& sheet) {
    // Actions are compared exactly, capitals included: "Reward" is known and "reward" is not.
    const std::set<std::string> actions{"spawn", "merge", "Reward", "market", "autospawn", "transform", "takeover"};
    std::set<GIKey> routed;
    for (const TableRow& row : CSVMaster::ParseCSV(sheet.text, TableLayout::WithColumnGroups()).Rows()) {
        const GIKey key = GIKey::Parse(row.GetValue<std::string>("General", "Key"));
        const Place place = sheet.At(fmt::format("\n{},", key));
        ExpectItem(key, place);
        // A row counts as the item's route even if all its steps are empty; the last loop asks
        // only for the row.
        routed.insert(key);
        // Steps are the column groups Step1 to Step12, each with an item and an act. A step
        // without an item is passed over together with its action, and the steps after it are
        // still read.
        for (int step = 1; step <= kFindMeSteps; ++step) {
            const auto item = row.GetValue<std::string>(fmt::format("Step{}", step), "item");
            const auto action = row.GetValue<std::string>(fmt::format("Step{}", step), "act");
            if (item.empty()) continue;
            ExpectItem(GIKey::Parse(item), place);
            Expect(actions.contains(action), place, "unknown action " + action);
        }
    }
    // The other direction: each item of the Items sheet needs a row here. A missing row has no
    // line, so the fault names the sheet alone.
    for (const auto& [name, chain] : m_Items.allConfigs) {
        for (const GIConfigPtr& item : chain)
            Expect(routed.contains(item->key), sheet.name, "no route to " + item->key.ToString());
    }
}

// Goes over the two sheets three ways: the ingredients of each recipe exist, each id given to a
// building names a recipe, and each building has a recipe of each type.
void ContentCheck::CheckRecipes(const File& recipeSheet, const File& idSheet) {
    const auto recipes =
        TakeOverRecipeConfig::ParseCSVRecipe(recipeSheet.text, TakeOverIDConfig::ParceCSVID(idSheet.text));
    for (const auto& [id, recipe] : recipes.itemConfig) {
        const Place place = recipeSheet.At('\n' + id + ',');
        // The set is new for each recipe, so an ingredient may occur in several recipes but only
        // once in each.
        std::set<GIKey> seen;
        for (const ItemRecipeData& ingredient : recipe.itemsRecipe) {
            ExpectItem(ingredient.key, place);
            Expect(seen.insert(ingredient.key).second, place, id + " names an ingredient twice");
        }
    }
    for (const auto& [building, ids] : recipes.takeOverIDConfig.idDictionary) {
        for (const std::string& id : ids) {
            // The building and the recipe id together make the search text, since a building may
            // have several ids.
            const Place place = idSheet.At(fmt::format("\n{},{}", building, id));
            ExpectItem(building, place);
            Expect(recipes.itemConfig.contains(id), place, "unknown recipe " + id);
        }
    }
    for (const auto& [name, chain] : m_Items.allConfigs) {
        for (const GIConfigPtr& item : chain) {
            // A building is any item with the TakeOver module, taken level by level and not by
            // chain. One with Soft and Hard recipes but no Medium gets one fault, for Medium.
            if (!item->HasModule<TakeOver>()) continue;
            for (const TypeRecipe type : {TypeRecipe::Soft, TypeRecipe::Medium, TypeRecipe::Hard}) {
                Expect(!recipes.GetRecipesByKeyAndType(item->key, type).empty(), idSheet.name,
                       fmt::format("{} has no {} recipe", item->key, EnumName(type)));
            }
        }
    }
}

void ContentCheck::CheckDailyChests(const File& drawSheet, const File& cohortSheet) {
    const auto cohorts = DailyChestCSVParser::ParseCSVCohort(cohortSheet.text).CohortComposition;
    for (const auto& [id, cohort] : cohorts) {
        for (const ItemCohort& entry : cohort) {
            ExpectItem(entry.item->key, cohortSheet.At(fmt::format("\n{},{}", id, entry.item->key)));
        }
    }
    for (const auto& [chest, draws] : DailyChestCSVParser::ParceCSVID(drawSheet.text).DailyChestCahort) {
        const Place place = drawSheet.At(fmt::format("\n{},", chest));
        int total = 0;
        for (const AmountIDCohort& draw : draws) {
            Expect(cohorts.Find(draw.CohorID) != nullptr, place, "unknown cohort " + draw.CohorID);
            // Amounts are added up even when the cohort is unknown, so a wrong id does not hide a
            // chest that is too small.
            total += draw.Amount;
        }
        const GIConfigPtr item = m_Items.GetConfig(chest);
        const auto producer = item ? item->GetModule<ClickSpawn>() : nullptr;
        // The chest's ClickSpawn must hold all that is drawn for it: draws of 3, 2 and 4 need a
        // maxAmount of at least 9. A chest that is no item, or has no ClickSpawn, fails here too,
        // as there is no capacity to compare.
        Expect(producer && producer->maxAmount >= total, place, fmt::format("{} cannot hold {} items", chest, total));
    }
}

void ContentCheck::CheckShop(const File& sheet) {
    CheckListedItems(sheet, [&](const ListingItems::Exists& exists) {
        // Works on a parse of its own, because it takes the listings with unknown items out. The
        // shop parsed below still has them all, so the other rules are applied to them too.
        return ShopParser::LeaveOutUnknownItems(*ShopParser::ParseCSV(sheet.text), exists);
    });
    CheckListingViews(sheet);
    const auto shop = ShopParser::ParseCSV(sheet.text);
    // A table with mapping rows is read by field: each field of its row type needs its column.
    for (const CSVTable& table : CSVMaster::ParseMultiCSV(sheet.text)) {
        // A table without mapping rows is passed over, since it has no named fields to look for.
        if (table.HeaderValues().Mapping().empty()) continue;
        for (const std::string_view field : ShopParser::RowFields(table.Name())) {
            Expect(table.HeaderValues().GetColumnIndexByMapping({std::string(field)}) >= 0, sheet.At(table.Name()),
                   fmt::format("no mapping names the field {}", field));
        }
    }
    // The set is new for each call, so ids must be unique within a table and may repeat between
    // tables. idOf picks the field, as the tables name it differently.
    const auto ids = [&](std::string_view table, const auto& nodes, auto idOf) {
        std::set<int> seen;
        for (const auto& node : nodes) Expect(seen.insert(idOf(node)).second, sheet.At(table), "a repeated id");
    };
    // Gives a table's config as the asked type, or null. A missing table is reported here, so
    // callers just skip a null one. The type cannot be deduced from the arguments, which is why
    // the calls spell out operator().
    const auto config = [&]<class T>(ShopModuleType type) {
        const auto found = shop->configs.find(type);
        Expect(found != shop->configs.end(), sheet.Line(1), fmt::format("no table {}", EnumName(type)));
        return found == shop->configs.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second);
    };
    if (const auto boxes = config.operator()<ShopBoxes::ModuleConfig>(ShopModuleType::Boxes)) {
        ids("Boxes", boxes->Nodes, [](const auto& node) { return node.id; });
        for (const auto& node : boxes->Nodes) {
            const Place place = sheet.At(fmt::format("\n{},", node.id));
            Expect(node.currency == PurchaseCurrency::Soft || node.currency == PurchaseCurrency::Hard, place,
                   "a chest costs coins or crystals");
            // A priceDelta of 0 passes: the chest then keeps its first price.
            Expect(node.startPrice > 0 && node.priceDelta >= 0, place, "a chest's price starts above 0 and grows");
        }
    }
    if (const auto boosters = config.operator()<ShopBoosters::ModuleConfig>(ShopModuleType::Boosters)) {
        Expect(!boosters->Nodes.empty(), sheet.At("Boosters"), "no boosters on sale");
        for (const auto& node : boosters->Nodes) {
            Expect(node.Price > 0, sheet.At(node.Item->key.ToString()), "a booster costs crystals");
        }
    }
    for (const ShopModuleType type : {ShopModuleType::Hard, ShopModuleType::Soft}) {
        const auto packs = config.operator()<SolidCurrency::ModuleConfig>(type);
        if (!packs) continue;
        ids(EnumName(type), packs->Nodes, [](const auto& node) { return node.id; });
        int bestSellers = 0;
        for (const auto& node : packs->Nodes) {
            // The place is found by the table's name, so the same fault in several packs of a
            // table is reported once.
            const Place place = sheet.At(EnumName(type));
            Expect(node.currency == PurchaseCurrency::Real, place, "a pack is sold for money");
            Expect(node.price > 0 && node.value > 0, place, "a pack has a price and an amount");
            bestSellers += node.isBestSeller;
        }
        // A table without a best seller passes; only a second one is a fault.
        Expect(bestSellers <= 1, sheet.At(EnumName(type)), "more than one best seller");
    }
    // Every offer of the levels, the cycle and the holidays has its look, a sale, and contents that exist. A holiday's
    // look names its holiday, whose bundle has its tab pictures; each holiday has two or three offers.
    std::map<Holidays, int> holidayOffers;
    for (const ShopModuleType type : {ShopModuleType::SmartInapp, ShopModuleType::Holiday}) {
        const auto offers = config.operator()<ShopSmartIapps::ModuleConfig>(type);
        if (!offers) continue;
        // Repeats are looked for within one table, by type and id together, so offers of different
        // types may share an id.
        std::set<std::pair<SmartIappType, int>> keys;
        for (const auto& node : offers->Nodes) {
            const std::string key = fmt::format("{}{}", EnumName(node->Type), node->Id);
            const Place place = sheet.At(fmt::format("\n{},{},", EnumName(node->Type), node->Id));
            Expect(keys.emplace(node->Type, node->Id).second, place, "a repeated offer " + key);
            // PriceOriginal must be strictly higher, since with equal prices there would be no
            // sale to show.
            Expect(node->PriceOriginal > node->PriceFact && node->PriceFact >= 0.5f, place,
                   "an offer costs at least 0.5 and less than its PriceOriginal");
            Expect(node->TimeActive > 0, place, "an offer needs a TimeActive");
            const std::string lookPath = "Shop/SmartInapp/Looks/" + key;
            ExpectAsset(Resources(), lookPath, place);
            // A missing look has been reported one line above, and there is nothing to load, so
            // the offer goes no further and does not count for its holiday.
            if (type != ShopModuleType::Holiday || !Resources().Read(lookPath)) continue;
            const auto look = Resources().Load<SmartInappHolidayConfig>(lookPath);
            if (!Expect(look && look->GetId() == node->Id && look->CurrentHoliday() != Holidays::None, place,
                        "a holiday offer needs a holiday look of its id that names its holiday")) {
                continue;
            }
            ++holidayOffers[look->CurrentHoliday()];
            const std::string bundle(EnumName(look->CurrentHoliday()));
            // The look's XML is read as plain attributes, so pictures can be picked by the ending
            // of the attribute's name. They are looked up in the holiday's bundle, not in the
            // resources.
            for (const auto& [attribute, value] : XmlElement::Parse(SourceOf(lookPath)).attributes) {
                if (attribute.ends_with("SpriteName")) ExpectAsset(BundleOf(bundle), value, place);
            }
        }
    }
    for (const Holidays holiday : KnownHolidays()) {
        // A holiday that no offer named gets the count 0 from the map and fails like one with a
        // single offer. Offers whose look was refused above are not counted, so one bad look can
        // cause this fault as well.
        Expect(holidayOffers[holiday] >= 2 && holidayOffers[holiday] <= 3, sheet.At("\nHoliday,"),
               fmt::format("{} needs two or three offers", EnumName(holiday)));
    }
    if (const auto daily = config.operator()<ShopDaily::ModuleConfig>(ShopModuleType::Daily)) {
        // The first two rows are sold; the rest are the ladder of rewards for advertisements.
        Expect(daily->Nodes.size() >= 2, sheet.At("Daily"), "the daily listings need two rows");
        int ladderTotal = 0;
        for (std::size_t i = 0; i < daily->Nodes.size(); ++i) {
            const auto& node = daily->Nodes[i];
            const Place place = sheet.At(fmt::format("\n{},", node.id));
            // The rows before this index follow the listing rules and leave the loop body at the
            // continue; the rows from it on are ladder steps. The order of the rows in the sheet
            // therefore decides their meaning.
            if (i < ShopDaily::kListings) {
                Expect(node.currency != PurchaseCurrency::Free || node.price == 0, place, "a free listing costs 0");
                Expect(node.currency != PurchaseCurrency::Ads && node.currency != PurchaseCurrency::Real, place,
                       "daily listings are paid in the game");
                Expect(node.amount >= 1, place, "a daily listing that is always sold out");
                continue;
            }
            const ShopCoinItemAdsConfig step(node.id, node.price, node.amount, node.item->key.ToString());
            // A step's price is a running total and not an increase, so 5, 10, 20 passes and 5,
            // 10, 10 fails at the third. The highest value so far is kept: in 5, 20, 10, 15 both
            // 10 and 15 are faults.
            Expect(step.Price() > ladderTotal, place, "the ladder's steps count up to the day's total");
            ladderTotal = std::max(ladderTotal, step.Price());
            // Tried in this order: a step that pays coins needs an amount, any other must give a
            // key that exists. Text that is neither ends in the last branch.
            if (step.PaysCoins()) {
                Expect(step.AmountReward() > 0, place, "a step that pays no coins");
            } else if (const auto key = step.TryGetKey()) {
                ExpectItem(*key, place);
            } else {
                Expect(false, place, "a step pays \"soft\" or an item written Chain_Level");
            }
        }
    }
    if (const auto special = config.operator()<ShopSpecial::ModuleConfig>(ShopModuleType::Special)) {
        ids("Special", special->Nodes, [](const auto& node) { return node.OfferID; });
        Expect(special->Period > 0, sheet.At("Special"), "the bundles' period has no length");
        for (const auto& node : special->Nodes) {
            const Place place = sheet.At(fmt::format("\n{},", node.OfferID));
            Expect(node.Price > 0, place, "a bundle has a price");
            // The sale is a percentage from 0, which is no sale, up to but not including 100,
            // which would make the bundle free.
            Expect(node.Sale >= 0 && node.Sale < 100, place, "a bundle's sale is under 100%");
            Expect(!node.Items.empty(), place, "an empty bundle");
            for (const OfferItem& item : node.Items) Expect(item.Amount > 0, place, "a bundle gives none of something");
            // The picture is found by the id alone, so a bundle with OfferID 7 needs "OfferIcon_7"
            // in that folder.
            const std::string picture = fmt::format("Images/Shop/OfferIcon/OfferIcon_{}", node.OfferID);
            Expect(Resources().Load<Sprite>(picture) != nullptr, place, "no picture " + picture);
        }
    }
}

void ContentCheck::CheckListedItems(const File& sheet, const LeaveOut& leaveOut) {
    std::set<std::string> chains;
    // Answers whether an item exists and also notes its chain. The second half of the method needs
    // those chains, so leaveOut must run before it.
    const auto known = [&](const GIKey& key) {
        chains.insert(key.collection);
        return m_Items.GetConfig(key) != nullptr;
    };
    // Only unknown items come back and go through ExpectItem. Items that exist do not reach
    // m_FirstLevels from here, so a missing level in a listing is looked for below.
    for (const UnknownItem& row : leaveOut(known)) ExpectItem(row.key, sheet.InTable(row.table, row.key.ToString()));
    // A key without a level reads as level 1, silently: a cell names the chain alone.
    std::size_t line = 0;
    for (const auto text : std::views::split(std::string_view(sheet.text), '\n')) {
        ++line;
        for (const std::string_view cell : SplitTrimmed(std::string_view(text.begin(), text.end()), ',')) {
            // The script after the name is cut off, so "Tea{#Locked}" is compared as "Tea" and is
            // a fault, while "Tea1" is not the name of a chain. This relies on the rule in
            // CheckItems that no chain's name ends in a digit.
            const std::string_view key = cell.substr(0, cell.find('{'));
            Expect(!chains.contains(std::string(key)), sheet.Line(line),
                   fmt::format("the item {} has no level: {}1 is its first", key, key));
        }
    }
}

namespace {

/// The room of each section that the shop's scene nodes place from a template: how many rows of its table it shows.
void GatherRooms(const XmlElement& node, std::map<ShopModuleType, std::size_t>& rooms) {
    // A node with a "from" attribute stands for a template, which is loaded to ask its sections. A
    // section without a room adds nothing, so its table is not limited later. If two sections have
    // the same type, the one met last counts.
    if (const std::string_view from = node.Attribute("from"); !from.empty()) {
        for (const Ref<ShopWindowUnit>& section :
             LoadTemplate(from)->GetComponentsInChildren<ShopWindowUnit>(Search::All)) {
            if (const auto room = section->Room()) rooms[section->Type()] = *room;
        }
    }
    for (const XmlElement& child : node.children) GatherRooms(child, rooms);
}

} // namespace

void ContentCheck::CheckListingViews(const File& sheet) {
    std::map<ShopModuleType, std::size_t> rooms;
    // A scene file that cannot be read is replaced by an empty node and adds no rooms. The rooms
    // of both files go into one map.
    for (const char* nodes : {"Scenes/Shared/ShopModules", "Scenes/Shared/EventShop"})
        GatherRooms(XmlElement::Parse(Resources().Read(nodes).value_or("<Node/>")), rooms);
    for (const CSVTable& table : CSVMaster::ParseMultiCSV(sheet.text)) {
        const auto type = ShopParser::TypeOf(table.Name());
        const auto room = type ? rooms.find(*type) : rooms.end();
        if (room == rooms.end()) continue;
        const std::size_t shown = room->second;
        const auto rows = static_cast<std::size_t>(table.RowsCount());
        // Rows count from 0, so the row numbered like the views is the first without one: with 8
        // rows and 6 views the fault is placed at row 6, the seventh. Fewer rows than views are
        // allowed.
        Expect(rows <= shown, sheet.DataRow(table, shown),
               fmt::format("{} has {} rows and its section {} listing views: the rest are never shown", table.Name(),
                           rows, shown));
    }
}

// The generator draws from these columns, and avoids a few recent chains at each draw.
void ContentCheck::CheckDailyTasks(const File& sheet) {
    // The least number of different chains that each drawn column must offer.
    constexpr std::size_t kChains = 7;
    const DailyDefaults defaults = DailyTasksParser::Parse(sheet.text);
    // How many columns each difficulty draws from. Both halves below use it, so a new column has
    // to be counted here to be checked.
    const std::pair<DailyTaskDifficulty, int> drawn[] = {
        {DailyTaskDifficulty::easy, 2}, {DailyTaskDifficulty::medium, 2}, {DailyTaskDifficulty::hard, 3}};
    // Every row fills each column that its difficulty draws from.
    const auto pieces = [](std::string_view text, char separator) {
        std::vector<std::string_view> parts;
        for (const auto part : std::views::split(text, separator)) parts.emplace_back(part.begin(), part.end());
        return parts;
    };
    const auto lines = pieces(sheet.text, '\n');
    // The first two lines are skipped. The index counts from 0 and the faults count from 1, hence
    // line + 1 below.
    for (std::size_t line = 2; line < lines.size(); ++line) {
        const auto cells = pieces(lines[line], ',');
        if (cells.empty()) continue;
        const auto of =
            std::ranges::find(drawn, Trimmed(cells[0]), [](const auto& pair) { return EnumName(pair.first); });
        // A row whose first cell is not the name of a listed difficulty is passed over.
        if (of == std::end(drawn)) continue;
        const auto filled = std::ranges::count_if(std::views::iota(0, of->second), [&](int column) {
            // Objectives stand in every second cell after the difficulty: columns 0, 1 and 2 are
            // cells 1, 3 and 5. A hard row needs all three, an easy one only cells 1 and 3. A row
            // too short to have the cell counts as not filled.
            const std::size_t cell = 1 + 2 * static_cast<std::size_t>(column);
            return cell < cells.size() && !DailyObjective::FromCell(Trimmed(cells[cell]), 0).Name.empty();
        });
        Expect(filled == of->second, sheet.Line(line + 1),
               fmt::format("a {} row has {} of its {} objectives", Trimmed(cells[0]), filled, of->second));
    }
    for (const auto& [difficulty, columns] : drawn) {
        const Place place = sheet.At(fmt::format("\n{},", EnumName(difficulty)));
        const auto rows = defaults.find(difficulty);
        Expect(rows != defaults.end(), place, "no rows for a difficulty");
        if (rows == defaults.end()) continue;
        for (int column = 0; column < columns; ++column) {
            std::set<std::string> chains;
            for (const DailyObjective& item : rows->second.at(column)) {
                // The level comes first in the key and the chain second, the other way round from
                // how a key is written.
                const GIConfigPtr config = m_Items.GetConfig({item.Tier, item.Name});
                Expect(config && config->isSimple, sheet.At(fmt::format(",{}{},", item.Name, item.Tier)),
                       fmt::format("{}{} is no common item", item.Name, item.Tier));
                chains.insert(item.Name);
            }
            // Chains are counted and not items, because the generator avoids chains: Tea1, Tea2
            // and Coin1 make two. Columns are numbered from 1 in the message.
            Expect(chains.size() >= kChains, place,
                   fmt::format("column {} has {} chains, fewer than {}", column + 1, chains.size(), kChains));
        }
    }
}

} // namespace qb

/*
 * Settles which festivals to check, then checks the content of each. CheckEvents fills m_Events
 * from the schedule first, and both the EventProperties pass and the loop over CheckEvent and
 * CheckEventShop run over that list. Inside CheckEvent the sheets depend on one another: Config
 * decides how the special tiles are checked, the board's chains decide which play type a battle
 * pass item must have, and the long pass sets the length the short one is measured against. Those
 * blocks must therefore keep their order.
 */
#include "board/sheets/default_field_parser.hpp"
#include "content/content_check.hpp"
#include "content/csv/csv_master.hpp"
#include "content/resources/game_constants_config.hpp"
#include "liveops/battle_pass/battle_pass_config.hpp"
#include "liveops/events/event_config.hpp"
#include "liveops/events/event_properties.hpp"
#include "liveops/events/events_managers.hpp"
#include "mechanics/special_tiles/tile_special_mechanics_controller.hpp"
#include "shop/sheet/smart_inapps_config_parser.hpp"

namespace qb {
namespace {

constexpr std::array kRewardCurrencies{CurrencyType::Soft, CurrencyType::Hard, CurrencyType::Energy, CurrencyType::XP};

} // namespace

void ContentCheck::CheckEvents() {
    // The festivals that take turns, as the schedule counts them.
    OpenBalance("Const", [this](const File& constants) {
        // The schedule is worked out from the same Const text, so raising CountEvents there brings
        // new festivals into these checks.
        for (const EventNumber event : ScheduledEvents(GameConstantsConfig(constants.text))) {
            const std::string name(EnumName(event));
            const bool exists = std::filesystem::exists(m_Content.BundlesFolder() / "Android" / name);
            if (Expect(exists, constants.At("\nCountEvents,"),
                       "CountEvents takes in " + name + ", which has no bundle")) {
                // Only a festival with a bundle folder goes on, so a missing bundle gives one
                // failure here and not one for each thing it should hold.
                m_Events.push_back(event);
            }
        }
    });
    OpenBalance("EventProperties", [this](const File& sheet) {
        const std::vector<EventPropertyConfig> rows = EventPropertiesParser::ParseConfig(sheet.text);
        for (const EventNumber event : m_Events) {
            const std::string name(EnumName(event));
            // Rows are matched by event number, so their order in the sheet does not matter.
            const auto row = std::ranges::find(rows, event, &EventPropertyConfig::number);
            const Place place = sheet.At('\n' + name + ',');
            if (!Expect(row != rows.end(), sheet.name, "no row for " + name)) continue;
            Expect(row->rewardDelta > 0, place, "RewardDelta must be above 0");
            Expect(row->regularReward->key.id != 0, place, "the RegularReward is empty");
            // An empty reward has been reported just above, so it is not looked up as an item as
            // well.
            if (row->regularReward->key.id != 0) ExpectItem(row->regularReward->key, place);
        }
    });
    for (const EventNumber event : m_Events) {
        CheckEvent(event);
        CheckEventShop(event);
    }
}

void ContentCheck::CheckEvent(EventNumber event) {
    const std::string bundle(EnumName(event));
    for (const char* art : {"IconButton", "BPButton", "Indicator"}) {
        ExpectAsset(Resources(), fmt::format("Events/{}/{}", bundle, art), bundle);
    }
    for (const char* art : {"Back", "TabBack", "TabStar", "Tab_0", "Tab_1", "Tab_2"}) {
        ExpectAsset(Resources(), fmt::format("Events/{}/{}", bundle, art), bundle);
    }
    // The event's offers: of its own kind, the first one present, and prices apart for the chain to choose by.
    Open(bundle, "QB Balance - EventSmartInapp", [&](const File& sheet) {
        CheckListedItems(sheet, [&](const ListingItems::Exists& exists) {
            auto all = SmartInappsConfigParser().ParseNodes(sheet.text);
            return ListingItems::LeaveOutUnknown(all, "EventSmartInapp", exists);
        });
        const auto offers = SmartInappsConfigParser().ParseNodes(sheet.text);
        // The kinds are numbered in step with the events: event number 2 takes the value two after
        // Event0Smart. A new event needs its SmartIappType at the same distance.
        const auto kind =
            static_cast<SmartIappType>(static_cast<int>(SmartIappType::Event0Smart) + static_cast<int>(event));
        std::set<float> prices;
        for (const auto& node : offers) {
            const Place place = sheet.At(fmt::format("\n{},{},", EnumName(node->Type), node->Id));
            Expect(node->Type == kind, place, fmt::format("an offer of {} is of the kind {}", bundle, EnumName(kind)));
            // The insert fails on a price already seen, so it is the later of two equal offers
            // that is reported.
            Expect(prices.insert(node->PriceFact).second, place, "two offers of one price");
            // A PriceFact of exactly 0.5 passes, but one equal to its PriceOriginal does not.
            Expect(node->PriceOriginal > node->PriceFact && node->PriceFact >= 0.5f, place,
                   "an offer costs at least 0.5 and less than its PriceOriginal");
        }
        // With no offers at all any_of is false, so an empty sheet fails here too.
        Expect(std::ranges::any_of(offers, [](const auto& node) { return node->Id == 0; }), sheet.name,
               "the first offer, Id 0, is missing");
    });
    ExpectText(bundle + "/start/title", bundle);
    // Set while Config is read and used at the end of the method to decide about the tiles file.
    bool specialTiles = false;
    Open(bundle, "Config", [&](const File& file) {
        // The values come from the loaded asset; the file's text serves only to find the place to
        // report.
        const auto definition = BundleOf(bundle).Load<EventConfigAsset>("Config");
        Expect(definition->keyEvent == event, file.Line(1), "keyEvent must name its own bundle");
        specialTiles = definition->needSpecialTiles;
        for (const EventConfig* page : {&definition->Start, &definition->Progress, &definition->Complete}) {
            ExpectText(page->title, file.At(page->title));
            ExpectText(page->description, file.At(page->description));
            ExpectAsset(BundleOf(bundle), page->previewName, file.At(page->previewName));
        }
    });

    // What the board holds and makes is what a level may send to it.
    std::set<std::string> boardChains;
    Open(bundle, fmt::format("QB Balance - DefaultField ({})", bundle), [&](const File& sheet) {
        for (const auto& item : DefaultFieldParser::ParseCSV(sheet.text)) {
            ExpectItem(item->key, sheet.name);
            const auto config = m_Items.GetConfig(item->key);
            // A locked item adds no chains, even if it is a producer, because the board cannot
            // make anything from it at the start.
            if (!config || item->HasModule(GIModuleType::Locked)) continue;
            if (const auto producer = config->GetModule<ModuleConfigs::ClickSpawn>()) {
                // Both the producer's own chain and the chains it drops count as the board's.
                boardChains.insert(item->key.collection);
                for (const auto& drop : producer->spawnPool) boardChains.insert(drop.value->key.collection);
            }
        }
        Expect(!boardChains.empty(), sheet.name, "the board has no open producer");
    });

    // Zero means that no length has been taken yet, so the long pass must stay first in the list
    // below.
    std::size_t longLength = 0;
    for (const char* sheetName : {"QB Balance - BattlePass", "QB Balance - BattlePassShort"}) {
        Open(bundle, sheetName, [&](const File& sheet) {
            const BattlePassLevels levels = BattlePassParser::ParseConfig(sheet.text).GetLevelConfigs();
            int total = 0;
            for (std::size_t index = 0; index < levels.size(); ++index) {
                const BattlePassLevelConfig& level = *levels[index];
                const Place place = sheet.Line(index + 3);
                total += level.GetXpDelta();
                Expect(level.GetMilestone() == static_cast<int>(index) + 1, place, "Milestones run from 1");
                // With XpDelta 10, 15 and 20 the XpTotal must read 10, 25 and 45. The sum is built
                // from the deltas alone, so one wrong XpTotal fails its own row and not the rows
                // after it.
                Expect(level.GetXpDelta() > 0 && level.GetXpTotal() == total, place,
                       "XpTotal must be the running sum of XpDelta, each above 0");
                Expect(level.GetPrice() > 0, place, "the Price must be above 0");
                const auto& item = level.GetRewardItem();
                // The item counts as one more reward, so two currencies and an item make the full
                // three.
                const std::size_t rewards = level.GetRewardCurrencies().size() + item.has_value();
                Expect(rewards >= 1 && rewards <= 3, place, "a level gives one to three rewards");
                for (const RewardCurrencyConfig& currency : level.GetRewardCurrencies()) {
                    Expect(std::ranges::count(kRewardCurrencies, currency.type) == 1, place,
                           "a level pays Soft, Hard, Energy or XP, never tokens");
                }
                // A level that pays only currencies is done here; the checks below read the item.
                if (!item) continue;
                ExpectItem(item->GetItem()->key, place);
                Expect(item->GetAmountItems() >= 1, place, "an item needs an Amount");
                // The two sides must agree, so it fails both ways: an events item from a chain the
                // board lacks, and a board chain's item with another play type.
                Expect(
                    (item->GetPlayType() == PlayType::events) == boardChains.contains(item->GetItem()->key.collection),
                    place, "Get is TRUE exactly for the event board's own items");
            }
            // The empty test comes first because back() on an empty list is undefined.
            Expect(!levels.empty() && levels.back()->IsImportant(), sheet.name, "the last level must be Important");
            // The last level is one of the two, so at least one more must be Important before it.
            Expect(std::ranges::count_if(levels, &BattlePassLevelConfig::IsImportant) >= 2, sheet.name,
                   "a few levels are Important");
            if (longLength == 0) {
                longLength = levels.size();
            } else {
                // The bounds are a half and five sixths, multiplied out so that no division
                // rounds: for a long pass of 30 levels, 15 to 25 pass, while 14 and 26 fail.
                Expect(levels.size() * 2 >= longLength && levels.size() * 6 <= longLength * 5, sheet.name,
                       "the short pass is about two thirds of the long one");
            }
        });
    }

    // The board's special tiles are read where its Config asks for them, and only there.
    const std::string tilesFile(SpecialTiles::kFile);
    if (!specialTiles) {
        // A tiles file without the flag is reported, and the return skips the checks of its
        // content.
        Expect(!BundleOf(bundle).Contains(tilesFile), bundle + '/' + tilesFile,
               "the Config has no needSpecialTiles, so the board's special tiles are never read");
        return;
    }
    Open(bundle, tilesFile, [&](const File& sheet) {
        const SpecialTiles tiles = SpecialTiles::ParseCSV(sheet.text);
        Expect(tiles.tiles.size() == 60, sheet.name, "every cell of the board needs a tile");
        for (const SpecialTileLogic logic : {SpecialTileLogic::Freezer, SpecialTileLogic::Trashcan}) {
            // The map's values are counted without their keys, so one tile of each kind anywhere
            // on the board is enough.
            Expect(std::ranges::count(tiles.tiles | std::views::values, logic) > 0, sheet.name,
                   fmt::format("the board needs a {} tile", EnumName(logic)));
        }
    });
}

} // namespace qb

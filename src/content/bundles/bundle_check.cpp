#include "content/bundles/bundle_check.hpp"

#include "board/sheets/bubble_list_config.hpp"
#include "board/sheets/default_field_parser.hpp"
#include "board/sheets/game_items_table_parser.hpp"
#include "content/csv/csv_master.hpp"
#include "content/resources/game_constants_config.hpp"
#include "economy/find_me/find_me_config.hpp"
#include "economy/levels/levels_config.hpp"
#include "engine/core/unicode.hpp"
#include "liveops/battle_pass/battle_pass_config.hpp"
#include "liveops/daily/daily_chest_config.hpp"
#include "liveops/dailybonus/daily_bonus_config.hpp"
#include "liveops/events/event_properties.hpp"
#include "liveops/holidays/milestone_config.hpp"
#include "mechanics/special_tiles/tile_special_mechanics_controller.hpp"
#include "mechanics/take_over/take_over_recipe_config.hpp"
#include "shop/sheet/smart_inapps_config_parser.hpp"

namespace qb::BundleCheck {
namespace {

constexpr std::string_view kPrefix = "QB Balance - ";

/// Reads a sheet of the bundle; another sheet that it needs is read through `sheetOf`.
using Reader = std::function<void(std::string_view text, const std::function<std::string(std::string_view)>& sheetOf)>;

template <class Parse>
Reader Plain(Parse parse) {
    return [parse](std::string_view text, const auto&) { parse(text); };
}

/// The reader takes a quote that opens a cell and is never closed to run to the end of the sheet, which leaves rows
/// out unseen.
void ExpectQuotesClosed(std::string_view text) {
    constexpr std::string_view kSeparators = ",\n\r";
    for (std::size_t cell = 0; cell < text.size();) {
        if (text[cell] != '"') {
            cell = std::min(text.find_first_of(kSeparators, cell), text.size()) + 1;
            continue;
        }
        // As the reader does: a quote before a separator or the end closes the cell, and a doubled one is text.
        std::size_t close = text.find('"', cell + 1);
        while (close != text.npos && close + 1 < text.size() && kSeparators.find(text[close + 1]) == text.npos) {
            close = text.find('"', close + (text[close + 1] == '"' ? 2 : 1));
        }
        if (close == text.npos) {
            throw Error("CSV line {}: the quote is never closed", std::ranges::count(text.substr(0, cell), '\n') + 1);
        }
        cell = close + 2;
    }
}

/// The game refuses a key that repeats, but without saying where: this names the line.
void ReadConstants(std::string_view text) {
    std::set<std::string_view> keys;
    std::size_t line = 1;
    for (std::size_t start = 0; start < text.size(); ++line) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view row = text.substr(start, end - start);
        const std::string_view key = row.substr(0, row.find(','));
        if (!key.empty() && key != "\r" && !keys.insert(key).second) {
            throw Error("CSV line {}: the key {} is that of an earlier row", line, key);
        }
        start = end + 1;
    }
    GameConstantsConfig{text};
}

/// The sheets that the game reads with a parser of their own, by their name after the prefix. A name that ends in
/// "*" also covers longer ones, such as a festival's or a holiday's board. The shop's parser is left out: it reads the
/// constants, which the game keeps for the run from their first reading, and this must not be it.
const std::vector<std::pair<std::string_view, Reader>>& Readers() {
    static const std::vector<std::pair<std::string_view, Reader>> readers{
        {"Const", Plain(ReadConstants)},
        {"Flags", Plain(ReadConstants)},
        {"BubbleList", Plain(BubbleListConfig::ParceBubbleList)},
        {"Items",
         [](std::string_view text, const auto& sheetOf) {
             GameItemsTableParser::ParseCSV(text, BubbleListConfig::ParceBubbleList(sheetOf("BubbleList")));
         }},
        {"DefaultField*", Plain(DefaultFieldParser::ParseCSV)},
        {"FindMe", Plain(FindMeParser::ParseFindMeBigConfig)},
        {"Levels", Plain(LevelsBigConfig::ParseCSV)},
        {"TakeOverID", Plain(TakeOverIDConfig::ParceCSVID)},
        {"TakeOverRecipe",
         [](std::string_view text, const auto& sheetOf) {
             TakeOverRecipeConfig::ParseCSVRecipe(text, TakeOverIDConfig::ParceCSVID(sheetOf("TakeOverID")));
         }},
        {"FieldSpecialTilesEvent*", Plain(SpecialTiles::ParseCSV)},
        {"DailyChestCahort", Plain(DailyChestCSVParser::ParceCSVID)},
        {"CohortComposition", Plain(DailyChestCSVParser::ParseCSVCohort)},
        {"DailyReward", Plain([](std::string_view text) { DailyBonus::DailyBonusParser().Parse(text); })},
        {"EventProperties", Plain(EventPropertiesParser::ParseConfig)},
        {"BattlePass", Plain(BattlePassParser::ParseConfig)},
        {"BattlePassShort", Plain(BattlePassParser::ParseConfig)},
        {"EventSmartInapp", Plain([](std::string_view text) { SmartInappsConfigParser().ParseNodes(text); })},
        {"MileStone*", Plain(ParseMilestoneConfig)},
    };
    return readers;
}

const Reader* ReaderOf(std::string_view sheet) {
    if (!sheet.starts_with(kPrefix)) return nullptr;
    sheet.remove_prefix(kPrefix.size());
    for (const auto& [name, reader] : Readers()) {
        const bool matches = name.ends_with('*') ? sheet.starts_with(name.substr(0, name.size() - 1)) : sheet == name;
        if (matches) return &reader;
    }
    return nullptr;
}

std::string_view Stem(std::string_view path) {
    const std::string_view file = path.substr(path.rfind('/') + 1);
    return file.substr(0, file.rfind('.'));
}

/// The game asks for a sheet by its name alone, whatever the file's extension.
bool IsSheet(std::string_view path) { return ToLower(path).ends_with(".csv") || Stem(path).starts_with(kPrefix); }

} // namespace

std::optional<std::string> FirstFault(const Bundle& bundle) {
    const auto sheetOf = [&bundle](std::string_view name) {
        const std::string whole = fmt::format("{}{}", kPrefix, name);
        auto text = bundle.Read(whole);
        if (!text) throw Error("{} is missing", whole);
        if (text->size() > kLargestSheet) throw Error("{} is larger than {} bytes", whole, kLargestSheet);
        return std::move(*text);
    };
    for (const std::string& path : bundle.Names()) {
        if (!IsSheet(path)) continue;
        const std::string_view sheet = Stem(path);
        try {
            const auto text = bundle.Read(path);
            if (!text) throw Error("it cannot be unpacked");
            if (text->size() > kLargestSheet) throw Error("it is larger than {} bytes", kLargestSheet);
            ExpectQuotesClosed(*text);
            if (const Reader* reader = ReaderOf(sheet)) {
                (*reader)(*text, sheetOf);
            } else {
                CSVMaster::ParseMultiCSV(*text);
            }
        } catch (const std::exception& exception) {
            return fmt::format("{}: {}", sheet, exception.what());
        }
    }
    return std::nullopt;
}

} // namespace qb::BundleCheck

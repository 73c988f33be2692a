/*
 * Keeps one table of item types and picks types from it, by price or at random. Look-ups go
 * through BigConfig, which reads the sheet when no table is held, so callers need not load it
 * first. The random pickers stop after a fixed number of draws, so a list with nothing suitable
 * ends in a fallback and not in an endless loop.
 */
#include "board/model/gi_config_provider.hpp"

#include <algorithm>

#include "board/sheets/game_items_table_parser.hpp"

namespace qb::GIConfigProvider {
namespace {

constexpr int kSpawnDraws = 5;
constexpr int kOfferDraws = 100;

RunState<std::shared_ptr<const GIBigConfig>> g_Config;

template <class List>
const auto& Draw(const List& list) {
    // The list must have at least one element, as there is nothing to refer to in an empty one.
    return *std::next(list.begin(), Random::Range(0, static_cast<int>(list.size())));
}

void LogNothingFits() { Log::Error("Не найден Подходящий конфиг"); }

} // namespace

const GIBigConfig& BigConfig() {
    // A first read that fails leaves the table null, so Require throws and the next call tries the
    // sheet again.
    if (!*g_Config) Reload();
    return Require(*g_Config, "the items sheet");
}

void Reload() {
    // A sheet that cannot be read, or that holds no items, leaves the types in use.
    auto config = GameItemsTableParser::GetGameItemsConfig();
    // Replacing the table ends references into it, but a GIConfigPtr handed out earlier keeps its
    // type alive.
    if (config && !config->allConfigs.empty()) {
        *g_Config = std::move(config);
    } else if (*g_Config) {
        Log::Warning("The items sheet cannot be read; the types in use stay");
    }
}

GIConfigPtr GetConfig(const GIKey& key) { return BigConfig().GetConfig(key); }

GIConfigPtr GetConfig(int level, std::string collection) { return GetConfig({level, std::move(collection)}); }

GIConfigPtr RequireConfig(const GIKey& key) {
    GIConfigPtr config = GetConfig(key);
    if (!config) throw Error("there is no item {}", key);
    return config;
}

const OrderedMap<std::string, GICollection>& AllConfigs() { return BigConfig().allConfigs; }

const GICollection& GetCollection(const std::string& collection) { return BigConfig().GetCollection(collection); }

const std::vector<std::string>& GetCollectionsGroup(const std::string& group) {
    return BigConfig().GetCollectionsByGroup(group);
}

std::vector<std::string> KeysGroup() {
    std::vector<std::string> groups;
    for (const auto& entry : BigConfig().groupItems) groups.push_back(entry.first);
    return groups;
}

GIConfigPtr GetSpawnConfig(const std::vector<GIKey>& keys) {
    // Draws can repeat a key, so a list that does hold a priced key may still end with the tree.
    for (int draw = 0; draw < kSpawnDraws && !keys.empty(); ++draw) {
        GIConfigPtr config = RequireConfig(Draw(keys));
        if (config->valueGIConfig.hard != 0) return config;
    }
    return RequireConfig({1, "Tree"});
}

GIConfigPtr GetMostExpensiveTask(const std::vector<GIKey>& keys) {
    const auto price = [](const GIKey& key) { return RequireConfig(key)->valueGIConfig.hard; };
    return keys.empty() ? nullptr : RequireConfig(*std::ranges::max_element(keys, {}, price));
}

GIConfigPtr GetRandomTastConfigs(std::vector<GIKey>& keys) {
    GIKey key;
    for (int draw = 0; draw < kOfferDraws; ++draw) {
        if (keys.empty()) return nullptr;
        key = Draw(keys);
        if (key.id >= 3) {
            // For level 5 this draws from levels 1 to 3. Level 3 is the lowest key that leaves a
            // choice, namely level 1.
            GIConfigPtr lower = RequireConfig({Random::Range(1, key.id - 1), key.collection});
            if (lower->valueGIConfig.hard > 0 || lower->valueGIConfig.soft > 0) return lower;
        }
        // One vain draw removes the key from the caller's own list, even if another of its lower
        // levels has a price.
        keys.erase(std::ranges::find(keys, key));
    }
    LogNothingFits();
    return GetConfig(key.id - 1, key.collection);
}

GIConfigPtr GetRandomConfig(const std::vector<GIKey>& busyKeys) {
    for (int draw = 0; draw < kOfferDraws && !AllConfigs().empty(); ++draw) {
        // The chain is drawn before the level, so a type in a chain of 2 comes up more often than
        // one in a chain of 10.
        GIConfigPtr config = Draw(Draw(AllConfigs()).second);
        const bool isWorthless = config->valueGIConfig.hard == 0 && config->valueGIConfig.soft == 0;
        if (!isWorthless && std::ranges::find(busyKeys, config->key) == busyKeys.end()) return config;
    }
    LogNothingFits();
    // The blank type is not null; its key has level 0 and no chain.
    return std::make_shared<GIConfig>();
}

} // namespace qb::GIConfigProvider

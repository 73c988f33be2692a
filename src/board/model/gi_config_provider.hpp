#pragma once

#include "board/model/gi_config.hpp"

/// The one entry to the types of items. The items sheet is read on first use and kept for the run.
namespace qb::GIConfigProvider {

/// Throws while there is no items sheet. The reference lasts until the next Reload.
const GIBigConfig& BigConfig();
/// Reads the sheet again; one that cannot be read leaves the types as they were. Live items keep the types that they
/// have.
void Reload();

// Look-ups: see GIBigConfig.
GIConfigPtr GetConfig(const GIKey& key);
GIConfigPtr GetConfig(int level, std::string collection);
/// Throws for an unknown type.
GIConfigPtr RequireConfig(const GIKey& key);
const OrderedMap<std::string, GICollection>& AllConfigs();
const GICollection& GetCollection(const std::string& collection);
const std::vector<std::string>& GetCollectionsGroup(const std::string& group);
std::vector<std::string> KeysGroup();

// Picking types for offers. Unknown keys throw.
/// One of the keys that has a price in crystals; the first tree when a few draws find none.
GIConfigPtr GetSpawnConfig(const std::vector<GIKey>& keys);
/// The first with the highest price in crystals; null for no keys.
GIConfigPtr GetMostExpensiveTask(const std::vector<GIKey>& keys);
/// A type that is worth something, at least two levels below one of the keys, or null. Keys that it draws in vain are
/// taken out of the list.
GIConfigPtr GetRandomTastConfigs(std::vector<GIKey>& keys);
/// Any type that is worth something and is not among the busy keys; a blank one when none turns up.
GIConfigPtr GetRandomConfig(const std::vector<GIKey>& busyKeys);

} // namespace qb::GIConfigProvider

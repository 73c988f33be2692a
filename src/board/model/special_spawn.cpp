/*
 * Keeps the logics in one table under the name that each gives for itself, and answers lookups by
 * chain. The list query goes through the same lookup, so a chain without a logic is reported in
 * one place.
 */
#include "board/model/special_spawn.hpp"

namespace qb {
namespace {

RunState<OrderedMap<std::string, std::shared_ptr<const ISpeshialClickSpawnLogic>>> g_Dictionary;

} // namespace

void SpecialLogicManager::Clear() { g_Dictionary->clear(); }

void SpecialLogicManager::Register(const std::shared_ptr<const ISpeshialClickSpawnLogic>& logic) {
    g_Dictionary->Add(logic->GetKey(), logic);
}

std::shared_ptr<const ISpeshialClickSpawnLogic> SpecialLogicManager::GetLogicByKey(const std::string& collection) {
    if (const auto* logic = g_Dictionary->Find(collection)) return *logic;
    Log::Error("Не найдена особая логика спавна объекта по коллекции:{}", collection);
    return nullptr;
}

std::vector<ItemPattern> SpecialLogicManager::GetListToSpawn(const ModuleConfigs::ClickSpawn& config,
                                                             const GIKey& key) {
    const auto logic = GetLogicByKey(key.collection);
    // The lookup has already logged a missing logic, so here it only becomes an empty list.
    return logic ? logic->ItemsToSpawn(config, key) : std::vector<ItemPattern>{};
}

} // namespace qb

/*
 * Decides what the daily chests drop. SetMainConfig joins two sheets into one table, from chest to
 * its cohorts and the number of items to draw from each, and has to run before the other methods
 * read that table. TmpToSpawn draws a chest's whole queue at once and then serves from it, while
 * ItemsToSpawn lists the possible drops without drawing.
 */
#include "liveops/daily/daily_reward_speshial_logic.hpp"

#include "liveops/daily/daily_chest_config.hpp"
#include "mechanics/click_spawn/click_spawn_box.hpp"

namespace qb {
namespace {

struct AmountCohort {
    int Amount = 0;
    Cohort cohort;
};

using DailyRewardBigConfig = OrderedMap<GIKey, std::vector<AmountCohort>>;

RunState<DailyRewardBigConfig> g_MainConfig;

const std::vector<AmountCohort>& DrawsOf(const GIKey& chest) {
    return Require(g_MainConfig->Find(chest), fmt::format("the list of cohorts of {}", chest));
}

// Draws by weight: the random value is used up entry by entry until nothing is left. With weights
// 1 and 3 and a draw of 2.5, the first leaves 1.5 and the second goes below 0, so it wins. An
// empty cohort falls through to the empty item.
std::shared_ptr<GIData> Draw(const Cohort& cohort) {
    float total = 0;
    for (const ItemCohort& entry : cohort) total += static_cast<float>(entry.Waight);
    float rest = Random::Range(0.0f, total);
    for (const ItemCohort& entry : cohort) {
        rest -= static_cast<float>(entry.Waight);
        if (rest <= 0) return entry.item->Copy();
    }
    Log::Error("Что то явно пошло не так с кагортами, расскажите о своих шагах программисту");
    return GIData::GetEmpty();
}

GIDataList DrawDropList(const GIKey& chest) {
    GIDataList drops;
    for (const auto& [amount, cohort] : DrawsOf(chest)) {
        for (int i = 0; i < amount; ++i) drops.push_back(Draw(cohort));
    }
    if (drops.empty()) throw Error("the cohorts of {} give nothing", chest);
    // Without the shuffle the items would drop cohort by cohort, in the order of the sheet.
    Random::Shuffle(drops);
    return drops;
}

} // namespace

void DailyRewardSpeshialLogic::SetMainConfig() {
    SpecialLogicManager::Register(std::make_shared<DailyRewardSpeshialLogic>());
    const auto chests = DailyChestCSVParser::GetDailyCohortIDConfig();
    const auto cohorts = DailyChestCSVParser::GetDailyCohortCompositionConfig();
    // Built aside and moved in at the end, so a throw midway leaves no half-filled table.
    DailyRewardBigConfig config;
    for (const auto& [chest, rows] : Require(chests, "the daily chests' sheet").DailyChestCahort) {
        for (const auto& [amount, id] : rows) {
            const Cohort* cohort = Require(cohorts, "the cohorts' sheet").CohortComposition.Find(id);
            config[chest].push_back({amount, Require(cohort, fmt::format("the cohort \"{}\" of {}", id, chest))});
        }
    }
    *g_MainConfig = std::move(config);
}

ItemPattern DailyRewardSpeshialLogic::TmpToSpawn(const Ref<GameItem>& producer) const {
    const auto box = producer->GetBox<GIBox::ClickSpawn>();
    if (!box) {
        Log::Error("Не найден модуль ClickSpawn у объекта");
        return nullptr;
    }
    // Tests whether a queue exists, not whether it holds items. Amounts of 3 and 2 give a queue of
    // five and set contains to 5.
    if (ModuleDatas::ClickSpawn& chest = box->Data(); !chest.dropQueue) {
        chest.dropQueue = DrawDropList(producer->Key());
        chest.contains = static_cast<int>(chest.dropQueue->size());
    }
    return box->GetFromDropQueue();
}

std::vector<ItemPattern> DailyRewardSpeshialLogic::ItemsToSpawn(const ModuleConfigs::ClickSpawn&,
                                                                const GIKey& key) const {
    std::vector<ItemPattern> items;
    for (const AmountCohort& draw : DrawsOf(key)) {
        for (const ItemCohort& entry : draw.cohort) items.push_back(entry.item);
    }
    std::ranges::stable_sort(items, std::ranges::greater{}, &GIData::key);
    // Drops neighbours of the same chain and keeps the first, which the descending sort has made
    // the highest. Chains must therefore stand together after the sort: B2, A3, A1 becomes B2, A3.
    const auto lower = std::ranges::unique(items, {}, [](const ItemPattern& item) { return item->key.collection; });
    items.erase(lower.begin(), lower.end());
    return items;
}

} // namespace qb

/*
 * Turns the running event's sheets and the saved record into the core track of a pass, and writes
 * collected levels back. GenerateBattlePass comes first: it reloads the sheets, fits the record to
 * them and sets m_CurrentLevel, on which the progress and price methods depend. UpdateDataStatuses
 * then marks levels as taken and, at the last row, sets m_WasMaxLevel. From there the pass works
 * in a second mode, where a single container stands for the next additional level and a new track
 * is generated to move on to the one after it.
 */
#include "liveops/battle_pass/battle_pass_data_manager.hpp"

#include "content/resources/balance_master.hpp"
#include "framework/time/time_master.hpp"
#include "liveops/battle_pass/battle_pass_config.hpp"
#include "liveops/battle_pass/battle_pass_rewards.hpp"
#include "liveops/battle_pass/battle_pass_window_roles.hpp"
#include "liveops/events/event_modules.hpp"
#include "liveops/events/event_properties.hpp"
#include "services/analytics/analytic_events.hpp"

namespace qb {
namespace {

using namespace BattlePassCore;
using namespace BattlePassModule;

// Lets GetLevelsData return a reference even without a record or a level list.
const std::vector<BattlePassLevelData> g_NoLevels;

std::shared_ptr<const BattlePassReward> LevelRewards(const BattlePassLevelConfig& level) {
    Rewards rewards;
    if (const auto& item = level.GetRewardItem()) {
        // An amount of 3 becomes three separate rewards of the same item; an amount of 0 adds
        // none.
        for (int copy = 0; copy < item->GetAmountItems(); ++copy) {
            rewards.push_back(std::make_shared<GameItemReward>(item->GetItem(), item->GetPlayType()));
        }
    }
    for (const RewardCurrencyConfig& currency : level.GetRewardCurrencies()) {
        rewards.push_back(std::make_shared<CurrencyReward>(currency.type, currency.value));
    }
    return std::make_shared<BattlePassReward>(std::move(rewards));
}

std::shared_ptr<const BattlePassReward> RegularRewards(const EventPropertyConfig& properties) {
    Rewards rewards;
    // A missing item or an id of 0 still yields a reward object, with an empty list inside.
    if (properties.regularReward && properties.regularReward->key.id != 0) {
        rewards.push_back(std::make_shared<GameItemReward>(properties.regularReward, PlayType::story));
    }
    return std::make_shared<BattlePassReward>(std::move(rewards));
}

} // namespace

BattlePassDataManager::BattlePassDataManager(Ref<BattlePassController> controller)
    : m_BattlePassController(std::move(controller)) {
    // Without the constants the multiplier keeps its default of 1, so a missing point costs one
    // crystal.
    if (const auto constants = BalanceMaster::GetConstantsConfig()) {
        m_PriceMultiplier = constants->GetFloat("BattlePassXpMultiplier", 1.0F);
    }
}

void BattlePassDataManager::SetData(std::shared_ptr<BaseData> data) {
    // Null or a record of another type leaves the present record in place.
    if (auto record = std::dynamic_pointer_cast<BattlePassData>(data)) m_Data = std::move(record);
}

std::shared_ptr<IBattlePass> BattlePassDataManager::GenerateBattlePass() {
    // Has to precede the rest: the levels and containers below are worked out from the sheet and
    // the resized record.
    UpdateData();
    m_IsEmptyData = false;
    const int rewarded = RewardedLevels();
    // Taken levels stay taken even when the points have fallen below them since.
    m_CurrentLevel = GetWasMaxLevel() ? 0 : std::max(CurrentLevel(), rewarded);
    // Past the last row both levels are 0, because the track then holds at most one container and
    // counts from its own start.
    auto core = std::make_shared<BattlePass>(Currency(), m_CurrentLevel, rewarded, CreateContainers());
    // The end time is fixed once per record; later builds keep it until Clear drops it.
    if (m_Data && !m_Data->m_EventTimer) UpdateSaveEventTimer();
    core->Register(GameItemsRewardHandler::GetRewardType(), std::make_shared<GameItemsRewardHandler>());
    core->Register(CurrencyRewardHandler::GetRewardType(), std::make_shared<CurrencyRewardHandler>(m_CurrencyResolver));
    return core;
}

void BattlePassDataManager::UpdateData() {
    const EventNumber number = m_EventData ? m_EventData->GetEventNumber() : EventNumber::event0;
    const bool isShort = m_EventData && m_EventData->GetEventType() == EventContentType::BattlePassShort;
    m_BattlePassConfig =
        isShort ? BattlePassParser::GetBattlePassShortConfig(number) : BattlePassParser::GetBattlePassConfig(number);
    if (!m_BattlePassConfig) Log::Warning("Battle Pass config is null");

    const auto properties = EventPropertiesParser::GetEventPropertiesConfigs();
    const auto row = properties ? std::ranges::find(*properties, number, &EventPropertyConfig::number)
                                : std::vector<EventPropertyConfig>::iterator{};
    // Without properties the row is a blank iterator, so the pointer is tested first and the
    // comparison skipped.
    if (properties && row != properties->end()) {
        m_PropertyConfig = *row;
    } else {
        Log::Warning("Не смог найти EventPropertyConfig по EventNumber [{}]", EnumName(number));
        m_PropertyConfig = {.number = number, .regularReward = GIData::GetEmpty()};
    }
    // The exchange is reached only when additional levels are off, so the warning comes once per
    // manager although this runs on every build.
    if (!HasAdditionalLevels() && !std::exchange(m_ToldNoDelta, true)) {
        Log::Warning("Event {} has no points per level past the last: the pass stops there", EnumName(number));
    }

    if (!m_Data) return;
    // A newer bundle may bring a sheet of another length: the record follows the sheet.
    m_Data->GetLevels().resize(LevelCount());
    if (!m_Data->m_AllSuccessPurchases) m_Data->m_AllSuccessPurchases.emplace();
}

int BattlePassDataManager::LevelCount() const {
    return m_BattlePassConfig ? static_cast<int>(m_BattlePassConfig->GetLevelConfigs().size()) : 0;
}

int BattlePassDataManager::Currency() const { return m_EventData ? m_EventData->GetCurrency() : 0; }

int BattlePassDataManager::CurrentLevel() const {
    if (!m_Data) {
        Log::Warning("Дата батлпаса при проверке на текущий уровень оказалась пуста");
        return 0;
    }
    if (!m_BattlePassConfig) return 0;
    const BattlePassLevels& levels = m_BattlePassConfig->GetLevelConfigs();
    // Relies on totals that rise from row to row. With totals 100, 250 and 450 and a currency of
    // 250, the first larger total is 450, which gives 2: a total reached exactly counts as
    // completed. When no total is larger the result is LevelCount.
    const auto next = std::ranges::find_if(levels, [&](const auto& level) { return level->m_XpTotal > Currency(); });
    return static_cast<int>(next - levels.begin());
}

int BattlePassDataManager::RewardedLevels() const {
    if (!m_Data) {
        Log::Warning("Дата батлпаса при проверке на текущий наградный уровень оказалась пуста");
        return 0;
    }
    if (m_Data->m_WasMaxLevel) return 0;
    // Turns the last taken index into a count: -1 becomes 0, and index 1 becomes 2.
    return GetLastCompletedLevel() + 1;
}

Containers BattlePassDataManager::CreateContainers() const {
    Containers containers;
    if (GetWasMaxLevel()) {
        // The one container is priced at the next additional level's total. Without points per
        // level the track stays empty.
        if (HasAdditionalLevels()) {
            containers.push_back(
                std::make_shared<BattlePassContainer>(GetMaxPoints(), RegularRewards(m_PropertyConfig)));
        }
        return containers;
    }
    if (!m_BattlePassConfig) return containers;
    for (const auto& level : m_BattlePassConfig->GetLevelConfigs()) {
        containers.push_back(std::make_shared<BattlePassContainer>(level->m_XpTotal, LevelRewards(*level)));
    }
    return containers;
}

void BattlePassDataManager::UpdateSaveEventTimer() {
    const std::shared_ptr<RefTimer> timer = m_EventData ? m_EventData->GetTimer() : nullptr;
    // The record's timer stays null here, so the next GenerateBattlePass tries again.
    if (!timer) return;
    // During the event the saved timer keeps the same start but is lengthened by the results
    // period, so IsOldData does not turn true as soon as play ends. In any other status the
    // event's own timer object is shared.
    if (m_EventData->GetEventStatus() == EventStatus::inProgress) {
        m_Data->m_EventTimer =
            std::make_shared<RefTimer>(timer->TotalTime() + m_EventData->GetCompletePeriodTime(), timer->StartTime());
    } else {
        m_Data->m_EventTimer = timer;
    }
}

int BattlePassDataManager::GetMaxPoints() const {
    if (!m_BattlePassConfig) {
        Log::Warning("Containers is null");
        return 0;
    }
    if (m_BattlePassConfig->GetLevelConfigs().empty()) {
        Log::Warning("Count containers is zero");
        return 0;
    }
    int points = m_BattlePassConfig->GetMaxPoints();
    if (!m_Data) {
        Log::Warning("Дата батлпаса пуста");
        return points;
    }
    // With a last total of 1000, a delta of 200 and 3 additional levels recorded, the next
    // threshold is 1000 + 200 * 4 = 1800. The product is taken in double because it could overflow
    // an int.
    if (m_Data->m_WasMaxLevel && HasAdditionalLevels()) {
        points =
            ToInt(points + static_cast<double>(m_PropertyConfig.rewardDelta) * (m_Data->m_CountAdditionalRewards + 1));
    }
    return points;
}

// The threshold moves up with each additional level recorded, so the answer can change from true
// to false after UpdateDataStatuses.
bool BattlePassDataManager::IsMaxLevel() const { return m_EventData && Currency() >= GetMaxPoints(); }

bool BattlePassDataManager::IsOldData() const {
    return m_Data && m_Data->m_EventTimer && m_Data->m_EventTimer->IsCompleted();
}

void BattlePassDataManager::UpdateDataStatuses(int levelRewarded) {
    // Past the last row the core starts from level 0, so a level still at 0 must not count as an
    // additional one.
    if (levelRewarded <= 0 || !m_Data) return;
    const int eventId = static_cast<int>(m_EventData ? m_EventData->GetEventNumber() : EventNumber::event0);
    if (m_Data->m_WasMaxLevel) {
        if (!HasAdditionalLevels()) return;
        // Counted before the event is raised, so listeners read the new number. With 30 rows, the
        // first additional level is reported as 31.
        m_Data->AddAdditions(1);
        OnAddAdditionalLevel();
        AnalyticEvents::SendEventEventProcess(LevelCount() + m_Data->m_CountAdditionalRewards, eventId);
        return;
    }
    if (levelRewarded > LevelCount()) {
        Log::Warning("Получена награда батлпаса за несуществующий уровень (уровни) в дате");
        return;
    }
    std::vector<BattlePassLevelData>& levels = m_Data->GetLevels();
    // Taken before the loop, which raises this count itself; otherwise no level would ever look
    // new to the analytics below.
    const int before = RewardedLevels();
    // Marks from the first row up, so the taken levels form an unbroken run, as
    // GetLastCompletedLevel expects.
    for (int index = 0; index < levelRewarded; ++index)
        levels[index].m_Status = static_cast<int>(BattlePassLevelStatus::Taken);
    if (levelRewarded > before) AnalyticEvents::SendEventEventProcess(levelRewarded, eventId);
    m_CurrentLevel = levelRewarded;
    // Switches the record to the additional levels; the current track stays as it is until the
    // next GenerateBattlePass.
    if (levelRewarded == LevelCount()) m_Data->m_WasMaxLevel = true;
}

// The record object is kept and reset in place, so others holding it see the cleared state.
// IsEmptyData stays true until the next build.
void BattlePassDataManager::ClearData() {
    if (m_Data) m_Data->Clear();
    m_IsEmptyData = true;
}

const std::vector<BattlePassLevelData>& BattlePassDataManager::GetLevelsData() const {
    return m_Data && m_Data->m_Levels ? *m_Data->m_Levels : g_NoLevels;
}

int BattlePassDataManager::GetLastCompletedLevel() const {
    const std::vector<BattlePassLevelData>& levels = GetLevelsData();
    // Taken, Taken, NotTaken gives 2 - 1 = 1. An empty list or an open first level gives -1.
    const auto firstOpen =
        std::ranges::find_if(levels, [](const auto& level) { return level.Status() != BattlePassLevelStatus::Taken; });
    return static_cast<int>(firstOpen - levels.begin()) - 1;
}

std::shared_ptr<const BattlePassLevelConfig> BattlePassDataManager::GetLastCompletedConfig() const {
    if (!m_BattlePassConfig) {
        Log::Warning(
            "Configs from BattlePassConfig.GetLevelConfigs is null in method "
            "BattlePassDataManager.GetLastCompletedConfigs");
        return nullptr;
    }
    const int index = GetLastCompletedLevel();
    // A pass with no level taken yet has index -1 and ends here with null.
    if (index < 0 || index >= LevelCount()) {
        Log::Warning(
            "Index [{}] out of range from level configs in method BattlePassDataManager.GetLastCompletedConfigs",
            index);
        return nullptr;
    }
    return m_BattlePassConfig->GetLevelConfigs()[index];
}

std::shared_ptr<const BattlePassLevelConfig> BattlePassDataManager::TrySelectLevelConfig() const {
    if (GetWasMaxLevel() || !m_BattlePassConfig) return nullptr;
    const int index = GetLastCompletedLevel() + 1;
    return index < LevelCount() ? m_BattlePassConfig->GetLevelConfigs()[index] : nullptr;
}

void BattlePassDataManager::SetCompletedBattlePass(bool paid) {
    if (m_Data) m_Data->m_WasCompletedBattlePass = paid;
}

void BattlePassDataManager::SetIsFirstEntry(bool firstEntry) {
    if (m_Data) m_Data->m_IsFirstEntry = firstEntry;
}

BattlePassProgress BattlePassDataManager::CurrentProgress() const {
    BattlePassProgress now;
    if (GetWasMaxLevel()) {
        // Kept from going negative because std::clamp below needs an upper bound no less than its
        // lower one.
        now.needed = std::max(m_PropertyConfig.rewardDelta, 0);
        // With a delta of 200, a threshold of 1800 and a currency of 1750, this gives 200 + 1750 -
        // 1800 = 150.
        now.progress = std::clamp(now.needed + Currency() - GetMaxPoints(), 0, now.needed);
        now.shownLevel = LevelCount() + GetCountAdditionalReards() + 1;
    } else if (m_CurrentLevel >= LevelCount()) {
        // The points reached the last row before its collection: that row shows full, and has no price.
        if (LevelCount() > 0) now.needed = now.progress = m_BattlePassConfig->GetLevelConfigs().back()->m_XpDelta;
        now.shownLevel = LevelCount();
    } else {
        // LevelCount is 0 without a sheet, so getting here means that the sheet exists.
        const BattlePassLevelConfig& level = *m_BattlePassConfig->GetLevelConfigs()[m_CurrentLevel];
        now.needed = level.m_XpDelta;
        // The row's start is its total less its delta. For a total of 450, a delta of 200 and a
        // currency of 300, the progress is 50.
        now.progress = Currency() + level.m_XpDelta - level.m_XpTotal;
        // Happens, for instance, when points have dropped below a taken level: a currency of 200
        // in that row gives -50, shown as 0.
        if (now.progress < 0 || now.progress >= now.needed) {
            Log::Warning("Current [{}] event currency is outside of range [0 ; {}), at {}.{}", now.progress, now.needed,
                         "BattlePassDataManager", "UpdateCurrency");
            now.progress = 0;
        }
        now.shownLevel = m_CurrentLevel + 1;
        now.price = GetLevelPrice();
    }
    return now;
}

void BattlePassDataManager::UpdateCurrency(IBattlePassWindow& window) const {
    const auto [progress, needed, shownLevel, price] = CurrentProgress();
    // The window gets its numbers before the checks, so a missing controller or button affects
    // just the button's state.
    window.UpdateCurrency(progress, needed, shownLevel, price);

    if (!m_BattlePassController) {
        Log::Warning("BattlePassController is null at BattlePassDataManager.UpdateCurrency");
        return;
    }
    const Ref<IBattlePassButtonToBuyLevel> button = window.GetBuyLevelButton();
    if (!button) {
        Log::Warning("button is null at BattlePassDataManager.UpdateCurrency");
        return;
    }
    if (price > 0) {
        button->SetActivate();
    } else {
        button->SetDeactivate();
    }
}

int BattlePassDataManager::GetLevelPrice() const {
    if (m_CurrentLevel >= LevelCount()) {
        Log::Warning("Current level is outside of bounds configs list at BattlePassDataManager.GetLevelPrice");
        return 0;
    }
    const BattlePassLevelConfig& level = *m_BattlePassConfig->GetLevelConfigs()[m_CurrentLevel];
    const float missing = static_cast<float>(level.m_XpTotal) - static_cast<float>(Currency());
    // The clamp keeps the value within int, since casting a larger float is undefined. The cast
    // drops the fraction: 150 missing points at 0.5 cost 75, but 1 missing point gives 0 and falls
    // through to the row's own price.
    const int price = static_cast<int>(std::clamp(m_PriceMultiplier * missing, -2e9F, 2e9F));
    if (price > 0) return price;
    Log::Info("Price [{}] equal or less zero, at {}.{}", price, "BattlePassDataManager", "UpdateCurrency");
    return level.m_Price;
}

int BattlePassDataManager::GetRequiredXP() const {
    if (m_CurrentLevel >= LevelCount()) {
        Log::Warning("Current level is outside of bounds configs list at BattlePassDataManager.GetLevelPrice");
        return 0;
    }
    // Subtracted in double to avoid int overflow. The result is negative when the points already
    // exceed the row's total.
    return ToInt(static_cast<double>(m_BattlePassConfig->GetLevelConfigs()[m_CurrentLevel]->m_XpTotal) - Currency());
}

// Points into the record itself, so changes made through it are changes to the saved progress.
std::vector<BattlePassPurchase>* BattlePassDataManager::GetAllSuccesPurchases() {
    return m_Data ? m_Data->GetAllSuccessPurchases() : nullptr;
}

void BattlePassDataManager::RemoveNullsFromPurchases() {
    if (m_Data) m_Data->RemoveNullsFromPurchases();
}

} // namespace qb

/*
 * Decides when offers get their show windows and which of them are on show. Level changes and
 * holiday starts reach the modules through the hub, and the handlers arm boxes, which stores a
 * timer in each saved entry. GetNeededInapps later reads those timers and the purchase flags,
 * testing hideAll first, then showAll, and only then the holiday state and the clock. For the
 * repeating cycle that call also moves the windows on, so gathering changes saved state there.
 */
#include "shop/smart/smart_inapp_modules.hpp"

#include "board/field/play_type_master.hpp"
#include "framework/time/time_master.hpp"
#include "shop/smart/shop_smart_iapps_controller.hpp"

namespace qb {

REGISTER(ShopModuleLevel);
REGISTER(ShopTaskModule);
REGISTER(ShopModuleHoliday);

namespace {

using ShopSmartIapps::BoxSmartInapp;

/// Armed, not bought, and inside its show window.
bool IsShowing(const BoxSmartInapp& box, DateTime now) {
    // The start must lie strictly before now: a staggered box holds a timer that is not completed
    // long before its window opens, and would otherwise show too early.
    return box.GetRefTimer() && !box.smartIappItem->wasBuy && !box.GetRefTimer()->IsCompleted() &&
           box.GetRefTimer()->StartTime() < now;
}

/// The boxes in ascending id, the stable order of arming.
SmartInapModule::Boxes ById(SmartInapModule::Boxes boxes) {
    // The sort works on a list taken by value, so the module's own order, in which offers are
    // shown, stays as it was.
    std::ranges::stable_sort(boxes, {}, &BoxSmartInapp::ID);
    return boxes;
}

/// The k-th box starts its show window `step` seconds after the one before it.
void ArmStaggered(const SmartInapModule::Boxes& boxes, float step) {
    const DateTime now = TimeMaster::Now();
    // With a step of 21600 the boxes start 0, 21600 and 43200 seconds from now. Reading the clock
    // once, before the loop, keeps the gaps exact.
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        boxes[k]->Arm(now.AddSeconds(static_cast<double>(step) * static_cast<double>(k)));
    }
}

} // namespace

// The looks, and the level.

template <class Look>
std::shared_ptr<const ISmartInappConfig> SmartInappLookModule<Look>::GetSmartInappConfig(int id) const {
    if (m_Configs.empty()) {
        Log::Error("Список конфигов {} пуст", EnumName(type));
        return nullptr;
    }
    const auto found = std::ranges::find_if(m_Configs, [id](const auto& look) { return look && look->GetId() == id; });
    if (found != m_Configs.end()) return *found;
    Log::Error("Не  смог найти подходящий по ID [{}] конфиг {}", id, EnumName(type));
    // An unknown id still gets a look, so a result that is not null does not prove that the id was
    // found. IsOfHoliday searches the list itself and has no such fallback.
    return m_Configs.front();
}

// The template's body stands in this source, so each look class needs its instantiation here, or
// other sources that use it fail to link.
template class SmartInappLookModule<SmartInappConfig>;
template class SmartInappLookModule<SmartInappHolidayConfig>;

void LevelArmedModule::Init() {
    if (const auto hub = ShopSmartIappsController::Instance()) {
        // Dropping the earlier subscription first lets Init run again without arming twice per
        // level.
        hub->OnlevelChange.UnsubscribeAll(this);
        hub->OnlevelChange.Subscribe(this, &LevelArmedModule::AtLevelChange);
    }
}

// Levels.

void ShopModuleLevel::AtLevelChange(int level) {
    const bool anyBought =
        std::ranges::any_of(allBoxSmartInapps, [](const auto& box) { return box->smartIappItem->wasBuy; });
    for (int i = 0; i < static_cast<int>(levelsToOnSmartIapps.size()); ++i) {
        if (levelsToOnSmartIapps[i] != level) continue;
        Log::Info("{} == {}", level, levelsToOnSmartIapps[i]);
        // The index is the id: with levels {5, 9}, reaching level 9 arms the box whose id is 1,
        // wherever it stands in the list.
        const auto found =
            std::ranges::find_if(allBoxSmartInapps, [i](const auto& box) { return box->smartIappItem->id == i; });
        if (found == allBoxSmartInapps.end()) {
            Log::Error("Не найден нужный smartIappItem по ID={}", i);
            continue;
        }
        if (!anyBought) (*found)->Arm(TimeMaster::Now());
    }
}

std::optional<SmartInapModule::Boxes> ShopModuleLevel::GetNeededInapps(bool showAll, bool hideAll) {
    if (hideAll) return std::nullopt;
    if (showAll) return ShowAll();
    if (PlayTypeMaster::IsHolidaysType()) return std::nullopt;
    Boxes shown;
    std::ranges::copy_if(allBoxSmartInapps, std::back_inserter(shown),
                         [](const auto& box) { return !box->smartIappItem->wasBuy && box->IsRunning(); });
    return shown;
}

// The repeating cycle.

void ShopTaskModule::AtLevelChange(int level) {
    if (level == targetlevel) ArmStaggered(ById(allBoxSmartInapps), timeDiff);
}

void ShopTaskModule::SetRepeateTimer() {
    const DateTime now = TimeMaster::Now();
    for (const auto& box : allBoxSmartInapps) {
        ShopSmartIapps::SmartIappItem& item = *box->smartIappItem;
        const auto timer = box->GetRefTimer();
        if (!timer) continue;
        // A clock set back before the present window finds the run before it, which a jump ahead ended, as the
        // player had it: the run that the clock ahead only glimpsed does not take its place.
        if (item.earlierTimer && now < timer->StartTime() && item.earlierTimer->StartTime() <= now) {
            // The exchange empties the earlier slot, so a stored run is restored only once. If the
            // restored window is already completed, the next call arms it again, not this pass.
            item.refTimer = std::exchange(item.earlierTimer, nullptr);
            item.wasBuy = item.earlierWasBuy;
            continue;
        }
        if (!timer->IsCompleted()) continue;
        item.earlierTimer = timer;
        item.earlierWasBuy = item.wasBuy;
        // The first window of the cycle that has not ended by now, a cooldown after the one before.
        const double cycle = box->nodeConfig->TimeCooldown + box->nodeConfig->TimeActive;
        DateTime start = timer->EndTime().AddSeconds(box->nodeConfig->TimeCooldown);
        // Take TimeActive 100, TimeCooldown 50 and a window that ended at 100: the next runs from
        // 150 to 250. At 120 behind is negative and that start stays. At 400 behind is 150, one
        // whole cycle, so two cycles are added and the window is 450 to 550, as the one from 300
        // to 400 has just ended. The test of cycle prevents a division by zero.
        if (const double behind = (now - start).TotalSeconds() - box->nodeConfig->TimeActive; behind >= 0 && cycle > 0)
            start = start.AddSeconds((std::floor(behind / cycle) + 1) * cycle);
        box->Arm(start);
        item.wasBuy = false;
    }
}

std::optional<SmartInapModule::Boxes> ShopTaskModule::GetNeededInapps(bool showAll, bool hideAll) {
    if (hideAll) {
        Log::Info("Smart Inapps >> NO Task");
        return std::nullopt;
    }
    if (showAll) {
        Log::Info("Smart Inapps >> All Task");
        return ShowAll();
    }
    if (PlayTypeMaster::IsHolidaysType()) return std::nullopt;
    // Must come before the filter, which would otherwise judge windows that are over and miss a
    // run that has begun since.
    SetRepeateTimer();
    const DateTime now = TimeMaster::Now();
    Boxes shown;
    std::ranges::copy_if(allBoxSmartInapps, std::back_inserter(shown),
                         [now](const auto& box) { return IsShowing(*box, now); });
    return shown;
}

// Holidays.

void ShopModuleHoliday::Init() {
    const auto hub = ShopSmartIappsController::Instance();
    if (!hub) return;
    for (const Ref<IHolidayStarts>& holidays : hub->HolidayStarts()) {
        if (!holidays) continue;
        holidays->OnStartHoliday().UnsubscribeAll(this);
        holidays->OnStartHoliday().Subscribe(this, &ShopModuleHoliday::AddSmartOffer);
    }
}

void ShopModuleHoliday::AddSmartOffer() {
    // Another holiday's offers would take places in the stagger, and this one's would start days late.
    for (const PlayType board : {PlayType::holiday, PlayType::story}) {
        Boxes group;
        std::ranges::copy_if(allBoxSmartInapps, std::back_inserter(group), [this, board](const auto& box) {
            return box->PurchaseResult() == board && IsOfCurrentHoliday(*box);
        });
        // Each group is staggered from its own start, so the first offer of either board begins at
        // once and the second of each timeDiff later.
        ArmStaggered(ById(std::move(group)), timeDiff);
    }
}

bool ShopModuleHoliday::IsOfHoliday(int id, Holidays holiday) const {
    return std::ranges::any_of(
        m_Configs, [&](const auto& look) { return look && look->GetId() == id && look->CurrentHoliday() == holiday; });
}

bool ShopModuleHoliday::IsOfCurrentHoliday(const BoxSmartInapp& box) const {
    // The lookup falls back to the first look, so an offer without a look of its own is judged by
    // that look's holiday.
    const auto look = std::dynamic_pointer_cast<const SmartInappHolidayConfig>(GetSmartInappConfig(box.ID()));
    return look && look->CurrentHoliday() == PlayTypeMaster::CurrentHoliday();
}

std::optional<SmartInapModule::Boxes> ShopModuleHoliday::GetNeededInapps(bool showAll, bool hideAll) {
    if (hideAll) return std::nullopt;
    // The other holiday's offers would get no tab, and a window without one cannot stand.
    const auto ofThisHoliday = [this](const Boxes& boxes) {
        Boxes kept;
        std::ranges::copy_if(boxes, std::back_inserter(kept),
                             [this](const auto& box) { return IsOfCurrentHoliday(*box); });
        return kept;
    };
    if (showAll) return ofThisHoliday(ShowAll());
    if (PlayTypeMaster::CurrentHolidayStatus() != HolidayStatus::InProgress) return std::nullopt;
    const DateTime now = TimeMaster::Now();
    const PlayType board = PlayTypeMaster::CurrentPlayType();
    Boxes shown;
    for (const auto& box : allBoxSmartInapps) {
        if (box->smartIappItem->wasBuy || box->smartIappItem->smartIappType != SmartIappType::Holiday) continue;
        if (box->PurchaseResult() == board && IsShowing(*box, now)) shown.push_back(box);
    }
    return ofThisHoliday(shown);
}

} // namespace qb

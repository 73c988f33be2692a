// The running event and its pass in the state: `event` {number, status, type, tokens, seconds_left, start, offers} and
// `pass` {level, taken, additional, price}.

#include "drive/driver.hpp"
#include "framework/time/time_master.hpp"
#include "liveops/battle_pass/battle_pass_controller.hpp"
#include "liveops/battle_pass/battle_pass_data_manager.hpp"
#include "liveops/events/events_controller.hpp"
#include "liveops/events/smart_inapp_event_module.hpp"

namespace qb {
namespace {

/// The festival's offers that count down: each with its seconds left and whether the run bought it.
Value FestivalOffers() {
    // May be null or hold no data yet; an offer then still appears in the list, with `bought`
    // false.
    const Ref<SmartInappEventModuleController> chain = SmartInappEventModuleController::Instance();
    Value::List offers;
    for (const auto& offer : SmartInappEventModuleController::FestivalOffers()) {
        // An offer without a timer has nothing to count down and is left out, so the list can be
        // shorter than the festival's own.
        if (!offer->refTimer) continue;
        // Rounding up keeps an offer with 0.2 seconds left at 1, so 0 means that its time is up.
        offers.push_back(Value::Members{{"key", fmt::format("{}{}", EnumName(offer->smartIappType), offer->id)},
                                        {"seconds", std::max(0, CeilToInt(offer->refTimer->TimeLeft()))},
                                        {"bought", chain && chain->HasData() && chain->WasBuy(offer->id)}});
    }
    return offers;
}

const StateField kEvent("event", []() -> Value {
    const Ref<EventsController> events = EventsController::Instance();
    if (!events || !events->HasData()) return {};
    Value state = Value::Members{};
    state.Set("number", EnumName(events->CurrentEvent()));
    state.Set("status", EnumName(events->GetEventStatus()));
    state.Set("type", EnumName(events->GetEventType()));
    state.Set("tokens", events->Value());
    // Rounded down, unlike the offers: 59.7 seconds left reads 59 here and 60 there.
    state.Set("seconds_left", std::max(0, FloorToInt(events->GetEventTimeLeft())));
    const auto run = events->CurrentRun();
    state.Set("start", run ? Value(TimeMaster::FormatDateTime(run->start)) : Value());
    state.Set("offers", FestivalOffers());
    return state;
});

const StateField kPass("pass", []() -> Value {
    const Ref<BattlePassController> pass = BattlePassController::Instance();
    // Each step passes a null on to the next, so the one test below covers every way for the pass
    // to be absent.
    const auto data = pass && pass->HasBattlePass() ? pass->GetDataManager() : nullptr;
    const auto sheet = data ? data->GetBattlePassConfig() : nullptr;
    const auto event = data ? data->GetEventData() : nullptr;
    if (!sheet || !event) return {};
    const int tokens = event->GetCurrency();
    // Counts the levels whose total the tokens cover: with totals of 10, 30 and 60, 35 tokens
    // reach 2.
    const auto reached = std::ranges::count_if(sheet->GetLevelConfigs(),
                                               [&](const auto& level) { return level->GetXpTotal() <= tokens; });
    Value state = Value::Members{};
    // Additional rewards count as levels beyond the sheet: 30 reached and 2 additional make 32.
    state.Set("level", static_cast<int>(reached) + data->GetCountAdditionalReards());
    // Past the last level the sheet's size stands in for the record; before that, a last completed
    // level of 4 gives 5.
    state.Set("taken", data->GetWasMaxLevel() ? static_cast<int>(sheet->GetLevelConfigs().size())
                                              : data->GetLastCompletedLevel() + 1);
    state.Set("additional", data->GetCountAdditionalReards());
    // The price is asked for only once a level config has been selected; without one it reads 0.
    state.Set("price", data->TrySelectLevelConfig() ? data->GetLevelPrice() : 0);
    return state;
});

} // namespace
} // namespace qb

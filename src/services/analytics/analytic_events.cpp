/*
 * Turns what the game reports into events for one or more analytics services. Most functions start
 * an event, add keys and submit it, which leads to Amplitude, since no function here picks another
 * network. Those that also report to Firebase hand the facts to FireBaseSender, sometimes under
 * other keys, while AppsFlyer calls pass through that service's gate. The helpers at the top hold
 * what several events share; the ones that return an event leave it unsubmitted, so the caller
 * must finish with Submit.
 */
#include "services/analytics/analytic_events.hpp"

#include "services/analytics/analytic_gate.hpp"
#include "services/analytics/analytic_master.hpp"
#include "services/analytics/firebase_sender.hpp"
#include "services/outside_services.hpp"
#include "services/store/purchase_currency.hpp"

namespace qb::AnalyticEvents {
namespace {

using AnalyticMaster::Event;
using AnalyticMaster::EventNode;
using std::string;

// Returns the event unsubmitted, so that each caller can add the key that names what was bought.
// "value" and "type" are taken already, and Where throws on a repeated key.
EventNode Payment(string name, int value, const string& type) {
    return Event(std::move(name)).Where("value", value).Where("type", type);
}

// All rewarded views share one event name and differ by `type`; callers add their own keys, if
// they have any, and submit.
EventNode ViewingAds(std::string_view type) { return Event("viewing_ads").Where("type", type); }

void SendItemByAds(std::string_view type, const string& itemId, int amount) {
    ViewingAds(type).Where("amount", amount).Where("item_id", itemId).Submit();
}

// Goes past EventNode, so these events don't appear in AnalyticMaster::Logs(). The name and values
// are captured by copy because the gate may hold the call until long after the caller's references
// have ended.
void SendToAppsFlyer(const string& name, const AnalyticParams& values = {}) {
    AnalyticGate::Send(AnalyticType::AppsFlyer, [name, values] { Outside().appsFlyer->SendEvent(name, values); });
}

void SendProgress(const string& name, const ProgressSummary& progress) {
    // One list feeds both services, so a key added here reaches both. "coin" has to stay, as
    // SendChoseProgress looks it up by that name.
    const AnalyticParams params{
        {"coin", progress.coin},          {"crystal", progress.crystal}, {"lvl", progress.lvl},
        {"id_room", progress.id_room},    {"inv", progress.inv},         {"eventAmount", progress.eventAmount},
        {"payPerson", progress.payPerson}};
    EventNode event = Event(name);
    // Where changes the event in place and returns a reference to it, so the result can be
    // ignored.
    for (const auto& [key, value] : params) event.Where(key, value);
    event.Submit();
    // Takes its own copy of the list and makes the coins a text there; Amplitude still gets them
    // as a number.
    FireBaseSender::SendChoseProgress(name, params);
}

} // namespace

// Reaches Firebase alone, and by the path that doesn't send the player's properties first. A step
// called "Shop" is reported as "Load_Shop".
void SendInitMessage(const string& controller, const string& userId) {
    FireBaseSender::SendInitMessage("Load_" + controller, userId);
}

void SendEventFirstLaunch(DateTime time) { Event("first_launch").Where("time", time.ToString()).Submit(); }

void SendEventTutorial(const string& eventStatus) { Event("tutorial").Where("status", eventStatus).Submit(); }

// Reports to three services: AppsFlyer and Amplitude get the level, Firebase only the fact that
// one was gained.
void SendEventLevelUp(int level) {
    SendApfLvlUp(level);
    Event("lvl_up").Where("lvl_now", level).Submit();
    FireBaseSender::SendSimpleEventWithOnlyKey(FireBaseAnalyticKey::LevelUp);
}

void SendEventRecovery(const ProgressSummary& progress) { SendProgress("Recovery", progress); }

void SendEventRestart(const ProgressSummary& progress) { SendProgress("Restart", progress); }

// Firebase gets the same payment as a shop event, where `type` becomes the source and the status
// tells that crystals were spent.
void SendEventCrystalSpend(int gems, const string& type, const string& itemId) {
    Payment("crystal_spent", gems, type).Where("item_id", itemId).Submit();
    FireBaseSender::SendShopEvent(FireBaseAnalyticKey::Crystal, CurrencyStatus::spent, gems, type, itemId);
}

// Shares the "crystal_spent" name with the other crystal payments but carries "furniture_id" in
// place of "item_id", and goes to Amplitude alone.
void SendEventCrystalSpendHolidayFurniture(int gems, const string& type, const string& furnitureId) {
    Payment("crystal_spent", gems, type).Where("furniture_id", furnitureId).Submit();
}

void SendEventCrystalSpentBattlePassBuyLevel(int gems, const string& type, int buyLevel) {
    Payment("crystal_spent", gems, type).Where("event_lvlup", buyLevel).Submit();
}

void SendEventCoinSpends(int value, const string& type, const string& itemId) {
    Payment("coin_spent", value, type).Where("item_id", itemId).Submit();
    FireBaseSender::SendShopEvent(FireBaseAnalyticKey::Gold, CurrencyStatus::spent, value, type, itemId);
}

// Unlike coins and crystals, the event currency has no Firebase shop event.
void SendEventEventCurrencySpends(int value, const string& type, const string& itemId) {
    Payment("event_purchase", value, type).Where("item_id", itemId).Submit();
}

// At most one test can match, so one payment is reported once. With Hard and 50 it sends
// "crystal_spent" with value 50 to Amplitude and a Crystal shop event with cost 50 to Firebase;
// with Event only Amplitude hears of it.
void SendEventShopPurchase(PurchaseCurrency currency, int value, const string& type, const string& itemId) {
    if (currency == PurchaseCurrency::Soft) SendEventCoinSpends(value, type, itemId);
    if (currency == PurchaseCurrency::Hard) SendEventCrystalSpend(value, type, itemId);
    if (currency == PurchaseCurrency::Event) SendEventEventCurrencySpends(value, type, itemId);
}

// The two services name the same purchase differently: Amplitude has type "booster" and
// "product_id", Firebase has source "BoostersShop" and "item_id".
void SendEventGetBooster(const string& itemId, int price) {
    Payment("crystal_spent", price, "booster").Where("product_id", itemId).Submit();
    FireBaseSender::SendShopEvent(FireBaseAnalyticKey::Crystal, CurrencyStatus::spent, price, "BoostersShop", itemId);
}

void SendEventDailyReward() {
    Event("daily_reward").Submit();
    FireBaseSender::SendSimpleEventWithOnlyKey(FireBaseAnalyticKey::DailyReward);
}

void SendEventBoostActivated(const string& type, const string& itemId) {
    Log::Info("Boost, type [{}], item_id [{}]", type, itemId);
    Event("boost").Where("type", type).Where("item_id", itemId).Submit();
}

void SendEventItemSold(const string& itemId, int price) {
    Event("item_sale").Where("item_id", itemId).Where("cost_item", price).Submit();
}

void SendEventFailMerge(const string& itemFrom, const string& itemIn) {
    Event("Merge_fail").Where("item1 ", itemFrom).Where("item2", itemIn).Submit();
}

// Chain "Toolbox" and level 2 give "Toolbox2". Firebase gets the two halves and joins them the
// same way, but its "type_id" is the chain, while here it is the collection.
void SendEventNewItemInCollection(const string& chain, int level, const string& collection) {
    Event("new_item").Where("item_id", fmt::format("{}{}", chain, level)).Where("type_id", collection).Submit();
    FireBaseSender::SendBrunchUpEvent(chain, level);
}

void SendEventRoomStart(int roomId) {
    Event("story_room_start").Where("room_id", roomId).Submit();
    FireBaseSender::SendRoomEvent(RoomStatus::open, "story", roomId);
}

void SendEventRoomComplete(int roomId) {
    Event("story_room_end").Where("room_id", roomId).Submit();
    FireBaseSender::SendRoomEvent(RoomStatus::end, "story", roomId);
}

// Amplitude's "skin_id" carries the name of the look; its number goes to Firebase alone. There the
// task type and difficulty are fixed as "story" and "medium", so only `roomType` tells a holiday
// task apart.
void SendEventTaskComplete(int roomId, int furnitureId, int skinId, const string& skinName, const string& roomType) {
    Event("task")
        .Where("room_id", roomId)
        .Where("furniture_id", furnitureId)
        .Where("skin_id", skinName)
        .Where("room_type", roomType)
        .Submit();
    FireBaseSender::SendTaskEvent("story", "medium", furnitureId, skinId, roomId, roomType);
}

// Uses the same Firebase task event as the rooms, so the furniture, look and room numbers it
// doesn't have are filled with zeros.
void SendEventDailyComplite(const string& difficulty) {
    Event("dailytask/complete").Where("type", difficulty).Submit();
    FireBaseSender::SendTaskEvent("daily", difficulty, 0, 0, 0, "");
}

// A separate event from the "daily_reward" of SendEventDailyReward, and sent to Amplitude only.
void SendEventDailyRewardCompleted(int dayN, const string& item, int total7days) {
    Event("dailyreward/complete").Where("dayN", dayN).Where("item", item).Where("total7days", total7days).Submit();
}

void SendEventEventStart(const string& eventId) { Event("event_start").Where("event_id", eventId).Submit(); }

void SendEventEventProcess(int currency, int eventId) {
    // Where returns a reference into the temporary event, so this has to be a copy: a reference
    // would outlive what it points to. Keeping the event also lets it be logged before it is
    // submitted.
    const EventNode event = Event("event_process").Where("value", currency).Where("event_id", eventId);
    Log::Info("EventAnalytic >> {}", event.ToString());
    event.Submit();
}

// The id is sent as a text here, 12 becoming "event12", whereas SendEventEventProcess sends the
// plain number.
void SendEventEventEnd(int entrances, int totalCurrency, int eventId) {
    Event("event_end")
        .Where("count", entrances)
        .Where("even_sum", totalCurrency)
        .Where("event_id", fmt::format("event{}", eventId))
        .Submit();
}

void SendEventStartHoliday(int currentHoliday) {
    Event("holiday_event_start").Where("event_id", currentHoliday).Submit();
}

void SendEventStartRoomHoliday(int currentHoliday) {
    Event("holiday_room_start").Where("holiday_room_id", currentHoliday).Submit();
}

void SendEventEndRoomHoliday(int currentHoliday) {
    Event("holiday_room_end").Where("holiday_room_id", currentHoliday).Submit();
}

// The holiday's number goes under "holiday_event_id" here and under "event_id" in
// SendEventStartHoliday.
void SendEventEndHoliday(int currentHoliday, int count) {
    Event("holiday_event_end").Where("holiday_event_id", currentHoliday).Where("count", count).Submit();
}

void SendAdsVeiwed() { SendToAppsFlyer("af_ad_view"); }

void SendFirstInterstitialEvent() {
    Event("First_inter").Submit();
    Log::Info("Analytic >> SendFirstInterstitialEvent");
}

void SendInterstitialWatchedEvent(int amount) {
    Event("Inter").Where("amount", amount).Submit();
    Log::Info("Analytic >> SendInterstitialEvent amount = {}", amount);
}

// Revenue goes to Firebase as it is, and even before the dependency check has answered.
void SendReportRevenue(const AdImpression& impression) {
    // Called directly, so neither the gate nor FireBaseSender takes part: the names go out as
    // written here, without the player's properties or a log line.
    Outside().firebase->LogEvent("ReportRevenue", {{"ad_format", impression.format},
                                                   {"ad_placement", impression.placement},
                                                   {"ad_unit_id", impression.adUnitId},
                                                   {"country", impression.country},
                                                   {"network", impression.network},
                                                   {"currency", impression.currency},
                                                   {"value", impression.revenue}});
    // The revenue record is built now and owned by the call, so a call held at the gate doesn't
    // depend on `impression` still existing.
    AnalyticGate::Send(AnalyticType::AppsFlyer,
                       [revenue = AdRevenue{impression.network, "AppLovin MAX", impression.revenue,
                                            impression.currency}] { Outside().appsFlyer->LogAdRevenue(revenue); });
}

void SendEventViewAdsHoliday(const string& furnitureId) {
    ViewingAds("holiday_Ads_view").Where("furniture_id", furnitureId).Submit();
}

void SendEventViewAdsReplaceDaily(const string& difficulty) {
    ViewingAds("replacedaily").Where("difficulty", difficulty).Submit();
}

void SendEventGetCoinByAds(int amount) { ViewingAds("coin_ads").Where("amount", amount).Submit(); }

void SendEventrefrashFlashShop(int amount) { ViewingAds("reset_market_ads").Where("amount", amount).Submit(); }

void SendEventRefrashEventShop() { ViewingAds("reset_market_Event_ads").Submit(); }

// Has the same type as SendEventGetItemByAds and the same two keys, only added in the other order.
void SendEventBuyItemByAds(int amount, const string& itemId) {
    ViewingAds("buying_item_ads").Where("item_id", itemId).Where("amount", amount).Submit();
}

void SendEventGetItemByAds(const string& itemId, int amount) { SendItemByAds("buying_item_ads", itemId, amount); }

// Takes the amount first, unlike the other item functions below, and swaps the two for the helper.
void SendEventRechargingBooster(int amount, const string& itemId) {
    SendItemByAds("recharging_booster_ads", itemId, amount);
}

void SendEventGetUnlockBubbleByAds(const string& itemId, int amount) { SendItemByAds("bubble_ads", itemId, amount); }

void SendEventGetUnlockLockedByAds(const string& itemId, int amount) { SendItemByAds("locked_ads", itemId, amount); }

void SendEventGetOpenChestByAds(const string& itemId, int amount) { SendItemByAds("open_chest_ads", itemId, amount); }

void SendEventGetRechargingSpawnerByAds(const string& itemId, int amount) {
    SendItemByAds("recharging_spawner_ads", itemId, amount);
}

void SendViewingAdsEnergy(int amountViewAds) { ViewingAds("energy_ads").Where("amount", amountViewAds).Submit(); }

// AppsFlyer's values are texts, so level 12 is sent as "12".
void SendApfLvlUp(int level) { SendToAppsFlyer("af_level_achieved", {{"af_level ", std::to_string(level)}}); }

void SendEventDay2() { SendToAppsFlyer("day_2"); }

void SendEventDay5() { SendToAppsFlyer("day_5"); }

void SendEventDay7() { SendToAppsFlyer("day_7"); }

void SendTutorComplite() { SendToAppsFlyer("af_tutorial_completion"); }

// The caller's text becomes the event name unchanged, with no values.
void SendAppsflyerdRetention(const string& keyEvent) { SendToAppsFlyer(keyEvent); }

} // namespace qb::AnalyticEvents

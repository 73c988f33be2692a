#pragma once

#include <string>

#include "framework/prelude.hpp"

namespace qb {

enum class PurchaseCurrency;

/// The player's standing, as reported when they choose between the server's save and a new game.
struct ProgressSummary {
    int coin = 0;
    int crystal = 0;
    int lvl = 0;
    int id_room = 0;
    int inv = 0;
    int eventAmount = 0;
    bool payPerson = false;
};

/// One paid showing of an advertisement.
struct AdImpression {
    std::string format, placement, adUnitId, country, network;
    double revenue = 0;
    std::string currency;
};

/// All that the game reports, one function to an event. Names and keys, odd ones included, are the contract with the
/// dashboards. An `itemId` is the text form of an item's key ("Toolbox2").
namespace AnalyticEvents {

// Start-up and the player's progress.
/// "Load_" and the name of the start-up step.
void SendInitMessage(const std::string& controller, const std::string& userId);
void SendEventFirstLaunch(DateTime time);
void SendEventTutorial(const std::string& eventStatus);
void SendEventLevelUp(int level);
void SendEventRecovery(const ProgressSummary& progress);
void SendEventRestart(const ProgressSummary& progress);

// Spending.
void SendEventCrystalSpend(int gems, const std::string& type, const std::string& itemId);
void SendEventCrystalSpendHolidayFurniture(int gems, const std::string& type, const std::string& furnitureId);
void SendEventCrystalSpentBattlePassBuyLevel(int gems, const std::string& type, int buyLevel);
void SendEventCoinSpends(int value, const std::string& type, const std::string& itemId);
void SendEventEventCurrencySpends(int value, const std::string& type, const std::string& itemId);
/// Reports a payment in coins, crystals or the event currency; any other is not reported.
void SendEventShopPurchase(PurchaseCurrency currency, int value, const std::string& type, const std::string& itemId);
void SendEventGetBooster(const std::string& itemId, int price);
void SendEventDailyReward();

// The board.
void SendEventBoostActivated(const std::string& type, const std::string& itemId);
void SendEventItemSold(const std::string& itemId, int price);
void SendEventFailMerge(const std::string& itemFrom, const std::string& itemIn);
/// The first item of that level in the chain (`GIKey`'s two halves).
void SendEventNewItemInCollection(const std::string& chain, int level, const std::string& collection);

// Orders and rooms.
void SendEventRoomStart(int roomId);
void SendEventRoomComplete(int roomId);
/// `skinId` is the number of the chosen look and `skinName` its name; `roomType` is "story" or "Holiday".
void SendEventTaskComplete(int roomId, int furnitureId, int skinId, const std::string& skinName,
                           const std::string& roomType);
/// `difficulty` is "easy", "medium" or "hard".
void SendEventDailyComplite(const std::string& difficulty);
void SendEventDailyRewardCompleted(int dayN, const std::string& item, int total7days);

// Events and holidays.
void SendEventEventStart(const std::string& eventId);
void SendEventEventProcess(int currency, int eventId);
void SendEventEventEnd(int entrances, int totalCurrency, int eventId);
void SendEventStartHoliday(int currentHoliday);
void SendEventStartRoomHoliday(int currentHoliday);
void SendEventEndRoomHoliday(int currentHoliday);
void SendEventEndHoliday(int currentHoliday, int count);

// Advertisements.
void SendAdsVeiwed();
void SendFirstInterstitialEvent();
void SendInterstitialWatchedEvent(int amount);
void SendReportRevenue(const AdImpression& impression);

// What a rewarded advertisement was watched for.
void SendEventViewAdsHoliday(const std::string& furnitureId);
void SendEventViewAdsReplaceDaily(const std::string& difficulty);
void SendEventGetCoinByAds(int amount);
void SendEventrefrashFlashShop(int amount);
void SendEventRefrashEventShop();
void SendEventBuyItemByAds(int amount, const std::string& itemId);
void SendEventGetItemByAds(const std::string& itemId, int amount);
void SendEventRechargingBooster(int amount, const std::string& itemId);
void SendEventGetUnlockBubbleByAds(const std::string& itemId, int amount);
void SendEventGetUnlockLockedByAds(const std::string& itemId, int amount);
void SendEventGetOpenChestByAds(const std::string& itemId, int amount);
void SendEventGetRechargingSpawnerByAds(const std::string& itemId, int amount);
void SendViewingAdsEnergy(int amountViewAds);

// Attribution.
void SendApfLvlUp(int level);
void SendEventDay2();
void SendEventDay5();
void SendEventDay7();
void SendTutorComplite();
void SendAppsflyerdRetention(const std::string& keyEvent);

} // namespace AnalyticEvents
} // namespace qb

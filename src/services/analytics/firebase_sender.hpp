#pragma once

#include <string>

#include "services/analytics/analytic_sinks.hpp"

// The path of an event to Firebase, which is stricter about names and values than the other services.
namespace qb {

struct AnalyticsArgs {
    std::string Key;
    AnalyticParams Params = {};
};

namespace FirebaseUtils {

/// Trims the text, turns blanks into underscores, drops colons and spells the numero sign as "N".
std::string NormalizeParam(std::string_view text);
/// A normalised name with a number or a text.
AnalyticParams::Entry Parse(std::string_view key, const Value& value);

} // namespace FirebaseUtils

namespace FirebaseAnalyticHelper {

/// Holds the event until Firebase is ready. Never throws.
void LogEvent(const AnalyticsArgs& args);

} // namespace FirebaseAnalyticHelper

/// The names of events.
namespace FireBaseAnalyticKey {
constexpr const char* Crystal = "crystal";
constexpr const char* Gold = "gold";
constexpr const char* Room = "room";
constexpr const char* Task = "task";
constexpr const char* LevelUp = "level_up";
constexpr const char* DailyReward = "daily_reward";
constexpr const char* BranchLevel = "branch_lvl";
} // namespace FireBaseAnalyticKey

// Sent by their names.
enum class CurrencyStatus { spent, buy };
DESCRIBE_ENUM(CurrencyStatus, spent, buy)
enum class RoomStatus { open, end };
DESCRIBE_ENUM(RoomStatus, open, end)

/// The Firebase half of the vocabulary. Each event brings the player's properties up to date, is logged, and is sent.
namespace FireBaseSender {

/// `roomType` names the board: "story", "events" or "holiday".
void SendRoomEvent(RoomStatus status, const std::string& roomType, int roomId);
void SendTaskEvent(const std::string& taskType, const std::string& taskDifficulty, int furnitureId, int skinId,
                   int roomId, const std::string& roomType);
/// `key` names the currency.
void SendShopEvent(std::string key, CurrencyStatus status, int cost, const std::string& sourceType,
                   const std::string& item, float costInUsd = 0);
void SendChoseProgress(std::string nameEvent, AnalyticParams progress);
/// An item of the chain reached the level for the first time.
void SendBrunchUpEvent(const std::string& chain, int level);
void SendSimpleEventWithOnlyKey(std::string key);
/// Without the properties: there is no player yet.
void SendInitMessage(const std::string& controller, const std::string& userId);

} // namespace FireBaseSender
} // namespace qb

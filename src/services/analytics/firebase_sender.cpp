/*
 * Sends events to Firebase in the form it accepts. The public senders build a key with parameters;
 * Send then queues the player's properties, logs the event and passes it to
 * FirebaseAnalyticHelper, which normalises the names and hands the call to the Firebase gate.
 * SendInitMessage skips the properties.
 */
#include "services/analytics/firebase_sender.hpp"

#include "services/analytics/analytic_gate.hpp"
#include "services/outside_services.hpp"

namespace qb {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement is never searched again.
    // `from` must not be empty, or the loop would not end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Reads the properties anew for each event. Without a profile or its data it logs an error and
// returns, and the event is still sent.
void FillUserProperties() {
    const auto profile = World::Find<IAnalyticProfile>();
    if (!profile)
        return Log::Error("не могу добавить user properties в аналитику из-за PlayerController.Instance == null");
    const auto properties = profile->FirebaseProperties();
    if (!properties) {
        return Log::Error("не могу добавить user properties в аналитику из-за PlayerController.data == null");
    }
    for (const auto& [name, value] : *properties) {
        // The value is fixed as a text now, even if the gate delivers it later.
        AnalyticGate::Send(AnalyticType::Firebase, [name = name, value = std::to_string(value)] {
            Outside().firebase->SetUserProperty(name, value);
        });
    }
}

void ShowFirebaseAnalyticLog(const AnalyticsArgs& args) {
    std::string params;
    for (const auto& [key, value] : args.Params) params += fmt::format("[{}: {}]", key, AnalyticText(value));
    Log::Info("Analytics >>> Firebase {}: {}", args.Key, params);
}

void LogAndSend(const AnalyticsArgs& args) {
    ShowFirebaseAnalyticLog(args);
    FirebaseAnalyticHelper::LogEvent(args);
}

void Send(const AnalyticsArgs& args) {
    // Has to come first: the gate keeps the order, so the properties reach Firebase ahead of the
    // event.
    FillUserProperties();
    LogAndSend(args);
}

} // namespace

std::string FirebaseUtils::NormalizeParam(std::string_view text) {
    // Trimming comes first so that outer spaces don't become underscores: " Room №5: big " ends as
    // "Room_N5_big".
    std::string normal(Trimmed(text));
    ReplaceAll(normal, " ", "_");
    ReplaceAll(normal, ":", "");
    ReplaceAll(normal, "№", "N");
    return normal;
}

AnalyticParams::Entry FirebaseUtils::Parse(std::string_view key, const Value& value) {
    // Numbers and texts pass unchanged, so a text keeps its spaces. Other values become normalised
    // text, a boolean true giving "True".
    const bool isNative = value.IsInteger() || value.IsReal() || value.IsText();
    return {NormalizeParam(key), isNative ? value : Value(NormalizeParam(AnalyticText(value)))};
}

void FirebaseAnalyticHelper::LogEvent(const AnalyticsArgs& args) {
    AnalyticParams params;
    for (const auto& [key, value] : args.Params) {
        auto [name, converted] = FirebaseUtils::Parse(key, value);
        // When two keys normalise to the same name, the later value replaces the earlier.
        params[name] = std::move(converted);
    }
    AnalyticGate::Send(AnalyticType::Firebase, [name = FirebaseUtils::NormalizeParam(args.Key), params] {
        // An open gate runs the call directly, without the isolation that held calls get from
        // Open, so it is added here.
        RunIsolated([&] { Outside().firebase->LogEvent(name, params); });
    });
}

void FireBaseSender::SendRoomEvent(RoomStatus status, const std::string& roomType, int roomId) {
    Send({FireBaseAnalyticKey::Room, {{"status", EnumName(status)}, {"room_type", roomType}, {"room_id", roomId}}});
}

void FireBaseSender::SendTaskEvent(const std::string& taskType, const std::string& taskDifficulty, int furnitureId,
                                   int skinId, int roomId, const std::string& roomType) {
    Send({FireBaseAnalyticKey::Task,
          {{"task_type", taskType},
           {"task_difficulty", taskDifficulty},
           {"furniture_id", furnitureId},
           {"slin_id", skinId},
           {"room_id", roomId},
           {"room_type", roomType}}});
}

void FireBaseSender::SendShopEvent(std::string key, CurrencyStatus status, int cost, const std::string& sourceType,
                                   const std::string& item, float costInUsd) {
    Send({std::move(key),
          {{"status", EnumName(status)},
           {"source_type", sourceType},
           {"item_id", item},
           {"cost", cost},
           {"costInUsd", static_cast<double>(costInUsd)}}});
}

// The dashboard has the coins as a text.
void FireBaseSender::SendChoseProgress(std::string nameEvent, AnalyticParams progress) {
    // 250 coins become "250". The parameters must contain "coin".
    progress["coin"] = AnalyticText(progress.At("coin"));
    Send({std::move(nameEvent), std::move(progress)});
}

void FireBaseSender::SendBrunchUpEvent(const std::string& chain, int level) {
    Send({FireBaseAnalyticKey::BranchLevel,
          {{"item_id", fmt::format("{}{}", chain, level)}, {"level", level}, {"type_id", chain}}});
}

void FireBaseSender::SendSimpleEventWithOnlyKey(std::string key) { Send({std::move(key)}); }

void FireBaseSender::SendInitMessage(const std::string& controller, const std::string& userId) {
    LogAndSend({controller, {{"player_id", userId}}});
}

} // namespace qb

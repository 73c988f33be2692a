#include "services/analytics/firebase_sender.hpp"

#include "economy/profile/player_controller.hpp"
#include "services/analytics/analytic_init.hpp"
#include "services/outside_services.hpp"

namespace qb {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

void FillUserProperties() {
    const auto player = PlayerController::Instance();
    if (!player || !player->HasData()) {
        Log::Warning("не могу добавить user properties в аналитику из-за PlayerController.{} == null",
                     player ? "data" : "Instance");
        return;
    }
    const PlayerGeneralData& profile = player->Data();
    for (const auto& [name, value] : {std::pair{"coin", profile.coins},
                                      {"crystal", profile.gems},
                                      {"lvl", profile.level},
                                      {"room_id", profile.activeRoom},
                                      {"inventory_level", profile.inventorySlots},
                                      {"event", profile.eventRuns}}) {
        Outside().firebase->SetUserProperty(name, std::to_string(value));
    }
}

void LogAndSend(const AnalyticsArgs& args) {
    std::string params;
    for (const auto& [key, value] : args.Params) params += fmt::format("[{}: {}]", key, AnalyticText(value));
    Log::Info("Analytics >>> Firebase {}: {}", args.Key, params);
    FirebaseAnalyticHelper::LogEvent(args);
}

} // namespace

std::string FirebaseUtils::NormalizeParam(std::string_view text) {
    std::string normal(Trimmed(text));
    ReplaceAll(normal, " ", "_");
    ReplaceAll(normal, ":", "");
    ReplaceAll(normal, "№", "N");
    return normal;
}

AnalyticParams::Entry FirebaseUtils::Parse(std::string_view key, const Value& value) {
    const bool isNative = value.IsInteger() || value.IsReal() || value.IsText();
    return {NormalizeParam(key), isNative ? value : Value(NormalizeParam(AnalyticText(value)))};
}

void FirebaseAnalyticHelper::LogEvent(const AnalyticsArgs& args) {
    const auto init = AnalyticInit::Instance();
    if (!init || !init->IsFirebaseReady()) return;

    AnalyticParams params;
    for (const auto& [key, value] : args.Params) {
        auto [name, converted] = FirebaseUtils::Parse(key, value);
        params[name] = std::move(converted);
    }
    RunIsolated([&] { Outside().firebase->LogEvent(FirebaseUtils::NormalizeParam(args.Key), params); });
}

void FireBaseSender::Send(const AnalyticsArgs& args) {
    FillUserProperties();
    LogAndSend(args);
}

void FireBaseSender::SendInitMessage(const std::string& controller, const std::string& userId) {
    LogAndSend({controller, {{"player_id", userId}}});
}

} // namespace qb

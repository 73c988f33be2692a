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

/// Drops the event while Firebase is not ready. Never throws.
void LogEvent(const AnalyticsArgs& args);

} // namespace FirebaseAnalyticHelper

namespace FireBaseSender {

/// Brings the player's properties up to date, then logs and sends the event.
void Send(const AnalyticsArgs& args);
/// Without the properties: there is no player yet.
void SendInitMessage(const std::string& controller, const std::string& userId);

} // namespace FireBaseSender
} // namespace qb

#pragma once

#include <string>
#include <vector>

#include "services/analytics/analytic_sinks.hpp"

namespace qb {

enum class AnalyticType { Amplitude, Firebase, Facebook, AppsFlyer };
DESCRIBE_ENUM(AnalyticType, Amplitude, Firebase, Facebook, AppsFlyer)

/// Builds and sends events: `AnalyticMaster::Event("boost").Where("type", type).Submit();`
namespace AnalyticMaster {

/// One event. Nothing happens until it is submitted.
class EventNode {
public:
    explicit EventNode(std::string id) : m_EventID(std::move(id)) {}

    /// Throws when the event already has this key.
    EventNode& Where(std::string key, Value value);
    /// Amplitude unless set. Events for Firebase and AppsFlyer are only logged: those two have paths of their own.
    EventNode& SetNetwork(AnalyticType network);
    void Submit() const;

    const std::string& EventID() const { return m_EventID; }
    const AnalyticParams& Parametres() const { return m_Parametres; }
    AnalyticType AnalyticsNetwork() const { return m_AnalyticNetwork; }
    bool IsAmplitude() const { return m_AnalyticNetwork == AnalyticType::Amplitude; }
    bool IsFacebook() const { return m_AnalyticNetwork == AnalyticType::Facebook; }
    std::string ToString() const;

private:
    std::string m_EventID;
    AnalyticParams m_Parametres;
    AnalyticType m_AnalyticNetwork = AnalyticType::Amplitude;
};

[[nodiscard]] EventNode Event(std::string id);
/// Sets the player's properties, in Amplitude alone.
void UpdatePlayerProps(const AnalyticParams& props);

/// Every event submitted in this run, oldest first.
const std::vector<EventNode>& Logs();
void LogLast();

} // namespace AnalyticMaster
} // namespace qb

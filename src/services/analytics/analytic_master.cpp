/*
 * Builds events key by key, records the submitted ones and passes them to the gate of their
 * network, which runs the sending call now or later. The record is what Logs and LogLast read.
 */
#include "services/analytics/analytic_master.hpp"

#include "services/analytics/analytic_gate.hpp"
#include "services/outside_services.hpp"

namespace qb::AnalyticMaster {
namespace {

RunState<std::vector<EventNode>> g_Logs;

} // namespace

EventNode& EventNode::Where(std::string key, Value value) {
    m_Parametres.Add(std::move(key), std::move(value));
    return *this;
}

EventNode& EventNode::SetNetwork(AnalyticType network) {
    m_AnalyticNetwork = network;
    return *this;
}

void EventNode::Submit() const {
    // Recorded before the network is looked at, so events for Firebase and AppsFlyer, which
    // neither branch below sends, are still in the log.
    g_Logs->push_back(*this);
    if (IsAmplitude()) {
        // The name and parameters are copied into the call, since it may run after this event is
        // gone.
        AnalyticGate::Send(AnalyticType::Amplitude,
                           [name = m_EventID, params = m_Parametres] { Outside().amplitude->LogEvent(name, params); });
    } else if (IsFacebook()) {
        AnalyticGate::Send(AnalyticType::Facebook, [name = m_EventID, params = m_Parametres] {
            Outside().facebook->LogAppEvent(name, params);
        });
    }
}

std::string EventNode::ToString() const {
    std::string text = fmt::format("Key: {} In {}", m_EventID, EnumName(m_AnalyticNetwork));
    for (const auto& [key, value] : m_Parametres) text += fmt::format(", [{}: {}]", key, AnalyticText(value));
    return text;
}

EventNode Event(std::string id) { return EventNode(std::move(id)); }

void UpdatePlayerProps(const AnalyticParams& props) {
    AnalyticGate::Send(AnalyticType::Amplitude, [props] { Outside().amplitude->SetUserProperties(props); });
}

const std::vector<EventNode>& Logs() { return *g_Logs; }

void LogLast() {
    if (!g_Logs->empty()) Log::Info("{}", g_Logs->back().ToString());
}

} // namespace qb::AnalyticMaster

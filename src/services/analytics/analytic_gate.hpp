#pragma once

#include <functional>

#include "services/analytics/analytic_master.hpp"

namespace qb {

/// Holds what the game tells an analytics service before the service has started, and tells it in the same order
/// once it has. So the events of the start reach each service, and reach it first. A service that cannot start in
/// this run loses what was held for it and what comes later, and a service that takes long keeps the first
/// `kMaxHeld` of them.
namespace AnalyticGate {

constexpr std::size_t kMaxHeld = 1000;

/// At once when the service has started, else once it does.
void Send(AnalyticType service, std::function<void()> send);
/// Tells the service what was held for it.
void Open(AnalyticType service);
/// Drops what was held for the service, and all that comes for it later.
void Close(AnalyticType service);
bool IsOpen(AnalyticType service);

} // namespace AnalyticGate
} // namespace qb

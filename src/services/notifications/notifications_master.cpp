/*
 * Passes the reminders of the scene's sources to the sender. InitNotifications has to come first,
 * as SetupNotifications stops without a sender. Everything is cancelled before the sources are
 * asked, so repeated calls do not pile up duplicates.
 */
#include "services/notifications/notifications_master.hpp"

namespace qb {

void NotificationsMaster::InitNotifications() {
    const bool isInitialized = m_NotificationSender.emplace().Initialize();
    Log::Info("Notifications: {}", isInitialized ? "Initialized successfully" : "Initialization failed!");
}

void NotificationsMaster::SetupNotifications() const {
    if (!m_NotificationSender) return Log::Info("NotificationSender was not Initialized");
    Log::Info("Start Setup notifications!");
    m_NotificationSender->CancelAllNotifications();
    if (m_NotificationsControllers.empty()) return Log::Info("Notifications: IpushNotificationsController not found");

    std::size_t count = 0;
    for (const auto& source : m_NotificationsControllers) {
        // The count grows only after SendAll returns, so a source that throws in GetPushes adds
        // nothing and the loop goes on to the next.
        if (source) RunIsolated([&] { count += SendAll(source->GetPushes()); });
    }
    Log::Info("Sheduled {} notifications!", count);
}

std::size_t NotificationsMaster::SendAll(const std::vector<PushInfo>& pushes) const {
    if (pushes.empty()) Log::Info("Notifications: pushes in controller not found");
    for (const PushInfo& push : pushes) {
        Log::Info(" Notifications date - {}, Notifications Text - {}", push.Date.ToString(), push.Text);
        m_NotificationSender->SendNotification(push);
    }
    return pushes.size();
}

} // namespace qb

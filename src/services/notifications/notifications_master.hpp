#pragma once

#include <optional>

#include "services/notifications/android_notification_sender.hpp"

namespace qb {

/// Hands the reminders of one scene's sources to the device.
class NotificationsMaster {
public:
    /// Collects the sources that the scene holds now.
    NotificationsMaster() : m_NotificationsControllers(World::FindAll<IPushNotificationsController>()) {}

    void InitNotifications();
    /// Replaces all that is scheduled. A source that fails loses only its own reminders.
    void SetupNotifications() const;

private:
    std::size_t SendAll(const std::vector<PushInfo>& pushes) const;

    std::vector<Ref<IPushNotificationsController>> m_NotificationsControllers;
    /// None until the player has agreed.
    std::optional<AndroidNotificationSender> m_NotificationSender;
};

} // namespace qb

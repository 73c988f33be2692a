#pragma once

#include "services/notifications/push_info.hpp"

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
    std::vector<Ref<IPushNotificationsController>> m_NotificationsControllers;
    bool m_IsInitialized = false;
};

} // namespace qb

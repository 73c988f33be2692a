#pragma once

#include "services/notifications/push_info.hpp"

namespace qb {

/// Puts reminders on the game's one channel of the device's notification service. Until it has been initialised with
/// success, every operation only logs.
class AndroidNotificationSender {
public:
    bool Initialize();
    bool IsInitialized() const { return m_IsInitialized; }

    /// Gives the notification's id, or -1.
    int SendNotification(const PushInfo& push) const;
    void CancelAllScheduledNotifications() const;
    /// Also those that are on show.
    void CancelAllNotifications() const;

private:
    bool CheckInitialized() const;

    bool m_IsInitialized = false;
};

} // namespace qb

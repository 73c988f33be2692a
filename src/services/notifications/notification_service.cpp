/*
 * Rewrites the whole pending list after each change, so that the file follows the list in memory.
 */
#include "services/notifications/notification_service.hpp"

namespace qb {

int LocalNotificationService::Schedule(const Notification& notification) {
    m_Pending.push_back(notification);
    Store();
    // Ids start at 1, and a cancel does not reset the count.
    return ++m_LastId;
}

void LocalNotificationService::CancelAllScheduled() {
    m_Pending.clear();
    Store();
}

void LocalNotificationService::Store() const {
    try {
        if (m_Folder) m_Folder->Write(kFile, WriteJson(ToValue(m_Pending), JsonStyle::Indented));
    } catch (const std::exception& failure) {
        Log::Warning("The notifications could not be stored: {}", failure.what());
    }
}

} // namespace qb

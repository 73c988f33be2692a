/*
 * Stands between the reminders and the device's notification service, which it fetches through
 * Outside() for each call instead of keeping it. Initialize has to succeed first, since it
 * registers the channel that the reminders name. Sending and cancelling pass through
 * CheckInitialized before they touch the service.
 */
#include "services/notifications/android_notification_sender.hpp"

#include "services/notifications/notification_service.hpp"
#include "services/outside_services.hpp"

namespace qb {
namespace {

constexpr const char* kChanelID = "AndroidChanel_id";
constexpr const char* kChanelName = "Main_Channel";
constexpr const char* kChanelDescription = "Generic_Notifications";
constexpr int kDefaultImportance = 3;

INotificationService& Service() { return *Outside().notifications; }

} // namespace

bool AndroidNotificationSender::Initialize() {
    // The result is stored each time, so a repeated call that fails closes the sender again.
    m_IsInitialized = Service().Initialize();
    if (m_IsInitialized) Service().RegisterChannel({kChanelID, kChanelName, kChanelDescription, kDefaultImportance});
    return m_IsInitialized;
}

int AndroidNotificationSender::SendNotification(const PushInfo& push) const {
    return CheckInitialized() ? Service().Schedule({push.Title, push.Text, push.Date, kChanelID}) : -1;
}

void AndroidNotificationSender::CancelAllScheduledNotifications() const {
    if (CheckInitialized()) Service().CancelAllScheduled();
}

void AndroidNotificationSender::CancelAllNotifications() const {
    if (CheckInitialized()) Service().CancelAll();
}

bool AndroidNotificationSender::CheckInitialized() const {
    if (!IsInitialized()) Log::Info("AndroidNotificationSender was not Initialized");
    return IsInitialized();
}

} // namespace qb

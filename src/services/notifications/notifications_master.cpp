#include "services/notifications/notifications_master.hpp"

#include "services/notifications/notification_service.hpp"
#include "services/outside_services.hpp"

namespace qb {
namespace {

constexpr const char* kChannelId = "AndroidChanel_id";
constexpr int kDefaultImportance = 3;

std::size_t ScheduleAll(const std::vector<PushInfo>& pushes) {
    if (pushes.empty()) Log::Info("Notifications: pushes in controller not found");
    for (const PushInfo& push : pushes) {
        Log::Info(" Notifications date - {}, Notifications Text - {}", push.Date.ToString(), push.Message.text);
        Outside().notifications->Schedule({push.Message.title, push.Message.text, push.Date, kChannelId});
    }
    return pushes.size();
}

} // namespace

void NotificationsMaster::InitNotifications() {
    INotificationService& service = *Outside().notifications;
    m_IsInitialized = service.Initialize();
    if (m_IsInitialized) {
        service.RegisterChannel({kChannelId, "Main_Channel", "Generic_Notifications", kDefaultImportance});
    }
    Log::Info("Notifications: {}", m_IsInitialized ? "Initialized successfully" : "Initialization failed!");
}

void NotificationsMaster::SetupNotifications() const {
    if (!m_IsInitialized) {
        Log::Info("NotificationSender was not Initialized");
        return;
    }
    Log::Info("Start Setup notifications!");
    Outside().notifications->CancelAll();
    std::size_t count = 0;
    for (const auto& source : m_NotificationsControllers) {
        if (source) RunIsolated([&] { count += ScheduleAll(source->GetPushes()); });
    }
    Log::Info("Sheduled {} notifications!", count);
}

} // namespace qb

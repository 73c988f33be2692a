#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/folder.hpp"
#include "framework/prelude.hpp"

namespace qb {

struct NotificationChannel {
    std::string id, name, description;
    int importance = 0;
};

struct Notification {
    std::string title, text;
    /// The device's local time.
    DateTime fireTime;
    std::string channel;

    DESCRIBE(Notification, (), title, text, fireTime, channel)
};

/// The device's service for local notifications.
class INotificationService {
public:
    virtual ~INotificationService() = default;

    virtual bool Initialize() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Gives the notification's id.
    virtual int Schedule(const Notification& notification) = 0;
    virtual void CancelAllScheduled() = 0;
    /// Also removes those that are already on show.
    virtual void CancelAll() = 0;
};

/// Keeps the schedule in a file and delivers nothing.
class LocalNotificationService : public INotificationService {
public:
    static constexpr std::string_view kFile = "notifications.json";

    explicit LocalNotificationService(std::optional<Folder> folder) : m_Folder(std::move(folder)) {}

    bool Initialize() override { return true; }
    void RegisterChannel(const NotificationChannel&) override {}
    int Schedule(const Notification& notification) override;
    void CancelAllScheduled() override;
    void CancelAll() override { CancelAllScheduled(); }

private:
    void Store() const;

    std::optional<Folder> m_Folder;
    std::vector<Notification> m_Pending;
    int m_LastId = 0;
};

} // namespace qb

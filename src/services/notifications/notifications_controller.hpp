#pragma once

#include <optional>

#include "framework/save/data_controller.hpp"
#include "framework/startup/controller.hpp"
#include "services/notifications/notifications_master.hpp"

namespace qb {

class Window;

/// An order that the player has delivered: its story room, or holiday, and its number there.
struct DeliveredOrder {
    int room = 0;
    int id = 0;
};

struct NotificationData : BaseData {
    /// The player has agreed to be reminded.
    bool NeedToSendNotification = false;

    DESCRIBE(NotificationData, (BaseData), NeedToSendNotification)
};

/// Asks for the player's consent to reminders, once in each room until it is given, and schedules them afresh whenever
/// the game loses the focus.
class NotificationsController : public Controller<NotificationsController>, public DataController<NotificationData> {
public:
    bool IsNotificationsEnabled() const { return HasData() && Data().NeedToSendNotification; }
    /// Stores the player's answer.
    void SetNotification(bool isAccepted);

    // The room scene's orders tell it of each delivery and of the end of the dialog that follows, to ask at the right
    // moment.
    void AtTaskCompleted(DeliveredOrder task) { m_TaskKey = task; }
    void AtDialogComplete();
    /// Asks in half a second.
    void ShowWindow();

    int LoadOrder() const override { return 10; }

private:
    void Init() override;
    void OnApplicationFocus(bool hasFocus) override;

    /// Only the room scene has one.
    Ref<Window> window;
    /// None in the start scene.
    std::optional<NotificationsMaster> m_NotificationsMaster;
    // The order completed last, and the orders after which to ask: in the first room, and in each later one.
    DeliveredOrder m_TaskKey;
    int m_FirstNotificationAfterTask = 12;
    int m_RepeatNotificationAfterTask = 5;

    DESCRIBE(NotificationsController, (DataController<NotificationData>), window)
};

} // namespace qb

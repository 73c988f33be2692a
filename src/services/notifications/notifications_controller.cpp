/*
 * Decides when to ask for consent and when to schedule. Init reads the asking points and builds
 * the master. The end of a dialog compares the last delivered order with those points and may open
 * the window, and a loss of focus hands over to the master once consent is stored. Later uses test
 * the master first, because Init returns before building it in the start scene.
 */
#include "services/notifications/notifications_controller.hpp"

#include "content/resources/balance_master.hpp"
#include "framework/startup/scene_controller.hpp"
#include "ui/windows/windows_controller.hpp"

namespace qb {
namespace {

constexpr double kAskingDelay = 0.5;

} // namespace

REGISTER(NotificationData);
REGISTER(NotificationsController, Stage{Phase3, 60, kAnalyticProxy}, Stage{PhaseM2, 350}, Stage{PhaseC3, 20});

void NotificationsController::Init() {
    if (SceneController::IsStartNow()) return;
    if (const ConstantsSheet constants = BalanceMaster::GetConstantsConfig()) {
        m_RepeatNotificationAfterTask = constants->GetInt("RepeatNotificationAfterTask", m_RepeatNotificationAfterTask);
        m_FirstNotificationAfterTask = constants->GetInt("FirstNotificationAfterTask", m_FirstNotificationAfterTask);
    } else {
        Log::Info("Ошибка с нотификациями не ожидаемая так-то, но пофикшенная зато");
    }
    m_NotificationsMaster.emplace();
    // Consent that is already stored starts the sender here; otherwise SetNotification does so
    // when the player accepts.
    if (IsNotificationsEnabled()) m_NotificationsMaster->InitNotifications();
}

void NotificationsController::SetNotification(bool isAccepted) {
    Data().NeedToSendNotification = isAccepted;
    if (isAccepted && m_NotificationsMaster) m_NotificationsMaster->InitNotifications();
}

void NotificationsController::AtDialogComplete() {
    // With the built-in values and no consent yet, order 12 in room 0 brings up the window, and so
    // does order 5 in room 3.
    const int askingTask = m_TaskKey.room == 0 ? m_FirstNotificationAfterTask : m_RepeatNotificationAfterTask;
    if (!IsNotificationsEnabled() && m_TaskKey.id == askingTask) ShowWindow();
}

void NotificationsController::ShowWindow() {
    Log::Info("Show Notification Window");
    if (window) {
        Tweens::DelayedCall(kAskingDelay, {this, [this] { WindowsController::OpenByItself(window); }});
    } else {
        Log::Info("Core scene does not contain Notification Window");
    }
}

void NotificationsController::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus && IsNotificationsEnabled() && m_NotificationsMaster) m_NotificationsMaster->SetupNotifications();
}

} // namespace qb

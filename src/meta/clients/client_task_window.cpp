/*
 * Shows each client order in a pooled popup and passes the tap on its button to the controller.
 * The window fills popups through Set and refreshes them whenever the controller has recounted;
 * the popup only reads the order's readiness, which the controller works out.
 */
#include "meta/clients/client_task_window.hpp"

#include "meta/clients/client_task_controller.hpp"

namespace qb {

REGISTER(ClientTaskPopup);
REGISTER(ClientTaskWindow);

void ClientTaskPopup::Set(Ref<ClientTaskController> controller, Ref<ClientTaskWindow> window,
                          std::shared_ptr<ClientTasks::ClientTask> task) {
    // The exchange gives the old flag, so only the first Set subscribes. A popup reused from the
    // pool would otherwise deliver once for each time it had been set.
    if (!std::exchange(m_IsInitialized, true)) {
        m_Complete->OnClick.Clear();
        m_Complete->OnClick.Subscribe(this, &ClientTaskPopup::AtComplete);
    }
    m_ClientTaskController = std::move(controller);
    m_ClientTaskWindow = std::move(window);
    m_ClientTask = std::move(task);
    Refresh();
}

// Rewritten only when it changes.
void ClientTaskPopup::Refresh() {
    if (!m_ClientTask) return Log::Warning("task deleted but you have active popup with this task");
    std::string text;
    // Each key is followed by a space: keys printed as cup and jar give "cup jar ".
    for (const auto& objective : m_ClientTask->m_Objectives) text += objective->m_Key.ToString() + " ";
    if (m_Task->text != text) m_Task->text = std::move(text);
    GetNode().SetActive(true);
    m_Complete->SetActive(m_ClientTask->m_IsReady);
}

void ClientTaskPopup::AtComplete() {
    if (!m_ClientTask) return;
    // Leaves the list before delivery, because CompleteTask refreshes every listed popup and this
    // one has just given up its order. The exchanged pointer keeps the order alive until the call
    // ends.
    m_ClientTaskWindow->Remove(this);
    m_ClientTaskController->CompleteTask(std::exchange(m_ClientTask, nullptr));
    ReturnInPool();
}

void ClientTaskWindow::AddClientTasks(const std::vector<std::shared_ptr<ClientTasks::ClientTask>>& tasks,
                                      Ref<ClientTaskController> controller) {
    if (tasks.empty()) return;
    m_ClientTaskController = std::move(controller);
    GetNode().SetActive(true);
    // One pool for the window's life: a second would leave the first one's popups behind.
    if (!m_Pool) m_Pool.emplace(popupPrefab, parent);
    for (const auto& task : tasks) {
        const Ref<ClientTaskPopup> popup = m_Pool->Pop(parent);
        popup->Set(m_ClientTaskController, this, task);
        m_ClientTaskPopups.push_back(popup);
    }
}

void ClientTaskWindow::UpdateWindow() {
    // Walks a copy, so a change to the list during a refresh cannot invalidate the loop.
    for (const Ref<ClientTaskPopup>& popup : std::vector(m_ClientTaskPopups)) popup->Refresh();
}

} // namespace qb

/*
 * Declares the window of client orders and its popups, which refer to each other and to the
 * controller. The window lists the popups on show, while its pool makes and reuses them.
 */
#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/util/smart_pool.hpp"
#include "meta/clients/client_task.hpp"

namespace qb {

class ClientTaskController;
class ClientTaskWindow;

/// One client order: the client, what they want, and a button once the board has it all.
class ClientTaskPopup : public Component, public IPoolReturner {
public:
    void Set(Ref<ClientTaskController> controller, Ref<ClientTaskWindow> window,
             std::shared_ptr<ClientTasks::ClientTask> task);
    void Refresh();

private:
    void AtComplete();

    Ref<Image> m_Character;
    Ref<Text> m_Task;
    Ref<Button> m_Complete;

    Ref<ClientTaskController> m_ClientTaskController;
    Ref<ClientTaskWindow> m_ClientTaskWindow;
    // Shared with the controller's record. Null before the first Set and again after delivery.
    std::shared_ptr<ClientTasks::ClientTask> m_ClientTask;
    // Stays true while the popup rests in the pool, as its button keeps the subscription.
    bool m_IsInitialized = false;

    DESCRIBE(ClientTaskPopup, (Component), m_Character, m_Task, m_Complete)
};

/// The client orders of the board, one popup each.
class ClientTaskWindow : public Component {
public:
    void AddClientTasks(const std::vector<std::shared_ptr<ClientTasks::ClientTask>>& tasks,
                        Ref<ClientTaskController> controller);
    void UpdateWindow();
    // Only takes the popup off the refresh list; the popup returns itself to the pool. One that is
    // not listed changes nothing.
    void Remove(const Ref<ClientTaskPopup>& popup) { std::erase(m_ClientTaskPopups, popup); }

private:
    Ref<ClientTaskPopup> popupPrefab;
    Ref<Node> parent;

    Ref<ClientTaskController> m_ClientTaskController;
    std::vector<Ref<ClientTaskPopup>> m_ClientTaskPopups;
    // Empty until the first list of orders that is not empty.
    std::optional<SmartPool<ClientTaskPopup>> m_Pool;

    DESCRIBE(ClientTaskWindow, (Component), popupPrefab, parent)
};

} // namespace qb

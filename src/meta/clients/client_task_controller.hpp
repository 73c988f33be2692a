#pragma once

#include "framework/save/data_controller.hpp"
#include "framework/startup/controller.hpp"
#include "meta/clients/client_task.hpp"

namespace qb {

class ClientTaskWindow;
class GameItem;

/// Client orders on the board: shows those of the record, counts them from the board like the story's, marks their
/// items orange and pays their rewards on delivery. The game makes none of its own.
class ClientTaskController : public Controller<ClientTaskController>, public DataController<ClientTaskData> {
public:
    int LoadOrder() const override { return 10; }
    /// An unreadable record gives way to an empty one.
    std::shared_ptr<BaseData> ParseData(const std::string& json) override;

    void AddClientTasks(const std::vector<std::shared_ptr<ClientTasks::ClientTask>>& tasks);
    /// One order of a random configuration of the room.
    void CreateRandomClientTask(int room);
    /// Takes the items, pays the rewards and forgets the order.
    void CompleteTask(const std::shared_ptr<ClientTasks::ClientTask>& task);

    /// Counts every order anew from the items on the board.
    void ValidateAllItems();

    void Init() override;

private:
    void ValidateTasksProgress(const Ref<GameItem>& item);
    void Collect(const ClientTasks::IReward& reward) const;

    Ref<ClientTaskWindow> m_ClientTaskWindow;

    std::optional<ClientTasks::ClientTaskConfigCollector> m_ClientTaskConfigCollector;

    DESCRIBE(ClientTaskController, (Component, DataController<ClientTaskData>), m_ClientTaskWindow)
};

} // namespace qb

#pragma once

#include "board/model/currency_type.hpp"
#include "board/model/gi_data.hpp"
#include "framework/save/base_data.hpp"
#include "framework/time/ref_timer.hpp"

namespace qb {

/// The orders of a client, apart from the story's: their model, record and sheet.
namespace ClientTasks {

/// An item demand, and how many the board holds.
struct Objective {
    GIKey m_Key;
    int m_Count = 0;
    int m_Progress = 0;

    bool IsCompleted() const { return m_Progress >= m_Count; }

    DESCRIBE(Objective, (), m_Key, m_Count, m_Progress)
};

/// A reward, paid by the collector of its class.
struct IReward : Object {
    DESCRIBE(IReward, ())
};

struct ItemReward : IReward {
    std::shared_ptr<GIData> m_Data = GIData::GetEmpty();
    int m_Count = 1;

    DESCRIBE(ItemReward, (IReward), m_Data, m_Count)
};

struct CurrencyReward : IReward {
    CurrencyType m_CurrencyType = CurrencyType::Soft;
    int m_Value = 0;

    DESCRIBE(CurrencyReward, (IReward), m_CurrencyType, m_Value)
};

/// No collector takes it.
struct SoftCurrencyReward : IReward {
    int m_Value = 0;

    DESCRIBE(SoftCurrencyReward, (IReward), m_Value)
};

struct RewardBlock {
    std::vector<std::shared_ptr<IReward>> m_Rewards;

    DESCRIBE(RewardBlock, (), m_Rewards)
};

/// One client order, as the record keeps it.
struct ClientTask : Object {
    std::vector<std::shared_ptr<Objective>> m_Objectives;
    int m_ClientId = 0;
    RewardBlock m_RewardBlock;
    bool m_IsWaiting = false;
    RefTimer m_WaitingTimer;
    bool m_IsCompleted = false;
    /// Every objective was met at the last count.
    bool m_IsReady = false;

    DESCRIBE(ClientTask, (), m_Objectives, m_ClientId, m_RewardBlock, m_IsWaiting, m_WaitingTimer, m_IsCompleted,
             m_IsReady)
};

/// A client order as the sheet gives it.
struct ClientTaskConfig {
    int m_Room = 0;
    int m_Id = 0;
    std::string m_Name;
    std::string m_RoomObject;
    std::string m_TaskIconName = "Box";
    std::vector<int> m_RequiredTasks;
    std::vector<std::shared_ptr<Objective>> m_Objectives;
    RewardBlock m_RewardBlock;
    bool m_IsWaiting = false;
    float m_WaitingTime = 0;
};

/// The sheet's orders by room, in sheet order.
class ClientTaskConfigCollector {
public:
    void Add(int room, ClientTaskConfig config) { m_Configs[room].push_back(std::move(config)); }
    /// By position in the room's list; null, with an error, for none there.
    const ClientTaskConfig* GetConfig(int room, int position) const;
    const ClientTaskConfig* GetRandomRoomConfig(int room);

private:
    std::map<int, std::vector<ClientTaskConfig>> m_Configs;
    RandomStream m_Random{Random::Stream().Next()};
};

/// An order has a room and an id; a second of both is named.
ClientTaskConfigCollector Parse(std::string_view sheet);
/// "QB Balance - Tasks" of the balance bundle; nothing where it is missing.
std::optional<ClientTaskConfigCollector> Load();

/// A new order of a configuration: it shares the configuration's objectives.
std::shared_ptr<ClientTask> CreateTask(const ClientTaskConfig& config);

} // namespace ClientTasks

struct ClientTaskData : BaseData {
    /// In the order in which they were added.
    std::vector<std::shared_ptr<ClientTasks::ClientTask>> m_ClientTasks;

    DESCRIBE(ClientTaskData, (BaseData), m_ClientTasks)
};

} // namespace qb

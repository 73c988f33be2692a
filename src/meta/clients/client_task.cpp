/*
 * Turns the sheet of client orders into configurations grouped by room, and configurations into
 * tasks that can be saved. Load fetches the sheet's text and has it read by Parse, which fills a
 * collector row by row. An order is then looked up there by position or drawn at random, and
 * CreateTask makes a task of it.
 */
#include "meta/clients/client_task.hpp"

#include "board/sheets/item_text.hpp"
#include "content/csv/csv_master.hpp"
#include "content/resources/balance_master.hpp"

namespace qb {

REGISTER(ClientTasks::IReward);
REGISTER(ClientTasks::ItemReward);
REGISTER(ClientTasks::CurrencyReward);
REGISTER(ClientTasks::SoftCurrencyReward);
REGISTER(ClientTasks::ClientTask);
REGISTER(ClientTaskData);

namespace ClientTasks {

// The position is an index into the room's list and not the order's m_Id. The pointer leads into
// that list, so adding another order to the room may invalidate it.
const ClientTaskConfig* ClientTaskConfigCollector::GetConfig(int room, int position) const {
    const auto found = m_Configs.find(room);
    if (found == m_Configs.end()) {
        Log::Error("ClientTaskConfigCollector has not key: {}", room);
        return nullptr;
    }
    // Position 0 is valid: a room with three orders accepts 0 to 2.
    if (position < 0 || position >= static_cast<int>(found->second.size())) {
        Log::Error("ClientTaskConfigCollector key: {} id task not in 0 < id < task.count", room);
        return nullptr;
    }
    return &found->second[static_cast<std::size_t>(position)];
}

const ClientTaskConfig* ClientTaskConfigCollector::GetRandomRoomConfig(int room) {
    const auto found = m_Configs.find(room);
    // A room with an empty list is turned away as well, because the draw below needs at least one
    // order to choose from.
    if (found == m_Configs.end() || found->second.empty()) {
        Log::Error("ClientTaskConfigCollector has not key: {}", room);
        return nullptr;
    }
    return GetConfig(room, m_Random.Range(0, static_cast<int>(found->second.size())));
}

ClientTaskConfigCollector Parse(std::string_view sheet) {
    using TableRowExtentions::ParseGIData;
    ClientTaskConfigCollector collector;
    FirstRows orders;
    for (const TableRow& row : CSVMaster::ParseCSV(sheet, TableLayout::WithColumnGroups()).Rows()) {
        ClientTaskConfig config{.m_Room = row.Number<int>("Main", "Room", Ranges::kAtLeast0, 0),
                                .m_Id = row.Number<int>("Main", "Task", Ranges::kAtLeast0, 0),
                                .m_Name = row.GetValue<std::string>("Main", "Name"),
                                .m_RoomObject = row.GetValue<std::string>("Main", "RoomObj"),
                                .m_TaskIconName = row.GetValue<std::string>("Main", "TaskIcon")};
        // The initializer above has overwritten the member's default with the cell's text, so a
        // blank cell needs the default again.
        if (config.m_TaskIconName.empty()) config.m_TaskIconName = "Box";
        for (const char* column : {"1", "2", "3", "4"}) {
            // -1: none.
            const int required = row.Number<int>("RequeredTasks", column, Range::AtLeast(-1), -1);
            // Zero is a task id like others, which is why a blank cell is read as -1.
            if (required >= 0) config.m_RequiredTasks.push_back(required);
        }
        for (const char* column : {"1", "2", "3"}) {
            const auto item = ParseGIData(row, "Rewards", column);
            // Blank columns leave no gap: with 1 and 3 filled, the order gets two rewards. Each
            // keeps the default count of 1.
            if (item->Empty()) continue;
            auto reward = std::make_shared<ItemReward>();
            reward->m_Data = item;
            config.m_RewardBlock.m_Rewards.push_back(std::move(reward));
        }
        for (const char* group : {"Objective1", "Objective2", "Objective3"}) {
            const auto item = ParseGIData(row, group, "Item");
            const int count = row.Number<int>(group, "Cnt", Ranges::kAtLeast0, 0);
            // An objective needs both an item and a count; with either missing the group is
            // skipped, and the order may end up with fewer than three.
            if (count != 0 && !item->Empty()) {
                config.m_Objectives.push_back(std::make_shared<Objective>(Objective{item->key, count}));
            }
        }
        // An order is drawn by its place in its room's list, so one of an id already met is named and kept.
        const int room = config.m_Room;
        // The space keeps the pairs apart: room 1 with task 12 and room 11 with task 2 would
        // otherwise both read 112.
        orders.Name(row, fmt::format("{} {}", room, config.m_Id));
        collector.Add(room, std::move(config));
    }
    return collector;
}

namespace {

const Sheet<ClientTaskConfigCollector> kOrdersSheet("Tasks", OnItsOwn(Parse));

} // namespace

std::optional<ClientTaskConfigCollector> Load() {
    const auto read = kOrdersSheet.Read(BalanceMaster::GetCSV(kOrdersSheet.FileName()), BalanceMaster::ActiveSheets());
    return read ? std::optional(std::move(*read)) : std::nullopt;
}

std::shared_ptr<ClientTask> CreateTask(const ClientTaskConfig& config) {
    auto task = std::make_shared<ClientTask>();
    task->m_Objectives = config.m_Objectives;
    task->m_RewardBlock = config.m_RewardBlock;
    // Parse leaves both waiting fields at their defaults, so a task made from a sheet order does
    // not wait and its timer has zero length. The configuration has no client id either, and the
    // task's stays 0 here.
    task->m_IsWaiting = config.m_IsWaiting;
    task->m_WaitingTimer = RefTimer(config.m_WaitingTime);
    return task;
}

} // namespace ClientTasks
} // namespace qb

/*
 * Turns the open dailies of one difficulty into objectives on board items, with the daily chest as
 * the reward. Names are parsed into item keys once, in the constructor, while questions about a
 * swap go to the controller each time they are asked.
 */
#include "meta/orders/daily_task_box.hpp"

#include <charconv>

#include "framework/time/tween_timer.hpp"
#include "meta/orders/tasks_controller.hpp"

namespace qb {

DailyTaskBox::DailyTaskBox(const DailyInfoList& dailies, DailyTaskDifficulty difficulty,
                           std::shared_ptr<TweenTimer> timer, Ref<TasksController> controller)
    : m_PriodTimer(std::move(timer)), m_Controller(std::move(controller)), m_DailyTaskDifficulty(difficulty) {
    for (const auto& daily : dailies) {
        const std::optional<GIKey> key = ParseName(daily->Name());
        if (!key) {
            Log::Warning("Для {} не получилось взять int", daily->Name());
            continue;
        }
        // Progress is what the daily has collected so far, not a count of items on the board.
        Objectives.push_back({{*key, daily->Max()}, daily->Collect()});
    }
    if (const auto reward = GetRewardByDifficult(difficulty)) m_Rewards.push_back(GIData::Create(*reward));
}

std::optional<GIKey> DailyTaskBox::GetRewardByDifficult(DailyTaskDifficulty difficulty) {
    if (difficulty == DailyTaskDifficulty::None) return std::nullopt;
    // The difficulty's own number is the chest's level, so renumbering the enum would change the
    // rewards.
    return GIKey{static_cast<int>(difficulty), "Dailychest"};
}

// "Cup_1a2" gives the chain "Cupa" and level 12, since other characters are skipped. A name
// without digits, or with a number too big for the id, gives nothing.
std::optional<GIKey> DailyTaskBox::ParseName(std::string_view name) {
    GIKey key;
    std::string digits;
    for (const char c : name) {
        if (c >= '0' && c <= '9') {
            digits += c;
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            key.collection += c;
        }
    }
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), key.id);
    if (digits.empty() || error != std::errc()) return std::nullopt;
    return key;
}

bool DailyTaskBox::IsAvailableRefresh() const {
    return m_Controller && m_Controller->IsAvailableRefreshDaily(m_DailyTaskDifficulty);
}

void DailyTaskBox::Refresh() const {
    // Asked again here because the offer may have lapsed since the button was shown.
    if (IsAvailableRefresh()) m_Controller->RefreshDaily(m_DailyTaskDifficulty);
}

} // namespace qb

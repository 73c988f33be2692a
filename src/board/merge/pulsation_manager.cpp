/*
 * Picks two items that could merge and makes them pulse as a hint. A delayed call runs Search,
 * which stops the old pair, looks for a new one and, if there is none, asks for another search. At
 * most one search waits at a time. Dragging a hinted item stops the pulse, and removing one or
 * opening a hinted chest also asks for a new pair.
 */
#include "board/merge/pulsation_manager.hpp"

#include <algorithm>

#include "board/field/gi_master.hpp"
#include "board/field/lesson_progress.hpp"
#include "board/input/motion_controller.hpp"
#include "board/merge/merge_controller.hpp"
#include "ui/effects/selection_effects.hpp"
#include "ui/tweens/tween_helper.hpp"

namespace qb {
namespace {

constexpr float kDelayAfterChange = 3;
constexpr float kDelayAfterNothingFound = 1;
constexpr float kDelayForBeginners = 0.5f;
constexpr float kSettleTime = 0.4f;

bool CanBeHinted(const Ref<GameItem>& item) {
    return MergeController::IsMergable(item) && !item->HasTaskMark() && !item->IsAnimatingMotion();
}

// A locked item with an unlocked one of the same key is preferred and returned as soon as it is
// met. Only then are two unlocked items considered. Two locked ones are never offered: given two
// locked items of one key and two unlocked of another, the first group is emptied and the second
// is the answer.
GameItemList FindRecomendationForMerge() {
    OrderedMap<GIKey, GameItemList> groups;
    for (const Ref<GameItem>& item : GIMaster::Field()->AllItems()) {
        if (!CanBeHinted(item)) continue;
        GameItemList& group = groups[item->Key()];
        for (const Ref<GameItem>& other : group) {
            const bool canMeet = item->AllowMotion() || other->AllowMotion();
            if (canMeet && item->IsLocked() != other->IsLocked()) return {item, other};
        }
        group.push_back(item);
    }
    for (auto& [key, group] : groups) {
        std::erase_if(group, [](const Ref<GameItem>& item) { return item->IsLocked(); });
        if (group.size() > 1) return {group[0], group[1]};
    }
    return {};
}

} // namespace

PulsationManager::PulsationManager(Ref<PulsationTweenBuilder> tweener)
    : m_Tweener(std::move(tweener)), m_Lessons(World::Find<ILessonProgress>(Search::All)) {
    GIMaster::Field()->OnItemCreated.Subscribe(this, &PulsationManager::AtItemCreated);
    MotionController::OnItemBecomesDrag.Subscribe(this, &PulsationManager::AtBecomesDrag);
    MotionController::OnItemDragReleased.Subscribe(this, &PulsationManager::AtItemPlaced);
    SerchPairRequest(kDelayAfterChange);
}

GameItemList PulsationManager::HintedItems() const {
    GameItemList items;
    for (const PulsationNode& node : m_RecomendatedForMerge) items.push_back(node.gameItem);
    return items;
}

void PulsationManager::AtItemCreated() {
    if (m_RecomendatedForMerge.empty()) SerchPairRequest(kDelayAfterChange);
}

void PulsationManager::AtBecomeOpening(const Ref<GameItem>& chest) {
    if (IsHinted(chest)) ClearPulsation();
}

void PulsationManager::AtBecomesDrag(Ref<GameItem> item) {
    // No search is asked for here, because the release of the item finds the list empty and asks
    // for it.
    if (IsHinted(item)) StopPulsation();
}

void PulsationManager::AtItemPlaced(Ref<GameItem> item) {
    if (m_RecomendatedForMerge.empty() || IsHinted(item)) SerchPairRequest(kDelayAfterChange);
}

bool PulsationManager::IsHinted(const Ref<GameItem>& item) const {
    return std::ranges::find(m_RecomendatedForMerge, item, &PulsationNode::gameItem) != m_RecomendatedForMerge.end();
}

void PulsationManager::SerchPairRequest(float delay) {
    // A request made while another waits is dropped, so a run of new items does not keep putting
    // the search off.
    if (m_SerchRequest.IsPlaying()) return;
    // Until the second task is completed, or if no lesson progress was found, the short delay
    // replaces whatever was asked for.
    const float wait = m_Lessons && m_Lessons->IsSecondTaskCompleted() ? delay : kDelayForBeginners;
    m_SerchRequest = Tweens::DelayedCall(wait, {this, &PulsationManager::Search});
}

void PulsationManager::Search() {
    // This runs from that very call, so the handle is cleared first. If it still counted as
    // playing, the request below would be dropped.
    m_SerchRequest = {};
    StopPulsation();
    CreateTweenForMergePair(FindRecomendationForMerge());
    if (m_RecomendatedForMerge.empty()) SerchPairRequest(kDelayAfterNothingFound);
}

void PulsationManager::CreateTweenForMergePair(const GameItemList& pair) {
    for (const Ref<GameItem>& item : pair) {
        const Tween pulse = m_Tweener->BuildTween(item->IconRenderer()->GetNode());
        item->AppendOuterTween(pulse);
        // The pulse makes sense only for a pair, so the removal of either item stops both.
        item->OnRemoving.Subscribe(this, &PulsationManager::ClearPulsation);
        m_RecomendatedForMerge.push_back({item, pulse});
    }
}

void PulsationManager::StopPulsation() {
    for (const auto& [item, pulse] : std::exchange(m_RecomendatedForMerge, {})) {
        pulse.Kill();
        // Without this, the later removal of an item that no longer pulses would stop the hint on
        // another pair.
        item->OnRemoving.UnsubscribeAll(this);
        Node& icon = item->IconRenderer()->GetNode();
        // The pulse can be cut off at any point, so the icon is eased back to full size and to its
        // centre.
        item->AppendOuterTween(Tweens::NewSequence()
                                   .Append(TweenHelper::TweenDoScale(icon, 1.0f, kSettleTime))
                                   .Join(TweenHelper::TweenDOLocalMove(icon, Vec2{}, kSettleTime)));
    }
}

void PulsationManager::ClearPulsation() {
    StopPulsation();
    SerchPairRequest(kDelayAfterChange);
}

} // namespace qb

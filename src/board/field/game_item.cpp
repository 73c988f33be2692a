/*
 * Runs one board item: its saved data, its attached boxes, its clock and its motion. Init comes
 * first, since the key is read from the config; boxes are then attached one by one and wired by
 * the interfaces they implement. Whether the item may move or be used is worked out from the boxes
 * at each call, not cached. Several tweens change the node's scale, so starting one may first
 * finish or kill another.
 */
#include "board/field/game_item.hpp"

#include <algorithm>

#include "board/effects/tweener_gi_fly.hpp"
#include "board/effects/tweener_master.hpp"
#include "board/field/item_clock.hpp"
#include "board/marks/task_marks.hpp"
#include "board/marks/tile_frame.hpp"
#include "engine/ui/canvas.hpp"
#include "ui/tweens/flights.hpp"
#include "ui/tweens/tween_helper.hpp"

namespace qb {

REGISTER(GameItem);

using namespace TweenHelper;

void GameItem::Init(std::shared_ptr<GIData> data, GIConfigPtr config) {
    m_Data = std::move(data);
    m_Config = std::move(config);
    m_DefaultMaterial = icon->material;
    GetNode().SetName(Key().ToString());
}

void GameItem::Save() {
    for (const auto& box : Boxes()) box->Save();
}

// The flag goes up first, so that code run by the kills and the event already sees the item as
// leaving. The boxes are killed but stay in the list, so OnRemoving handlers can still look them
// up.
void GameItem::BeginRemoved() {
    m_IsRemovingNow = true;
    for (const Tween& tween : std::exchange(m_OuterTweens, {})) tween.Kill();
    for (const auto& box : Boxes()) box->Kill();
    clock->SetSpedUp(false);
    OnRemoving(this);
}

void GameItem::OnDestroy() {
    for (const Tween& tween : std::exchange(m_OuterTweens, {})) tween.Kill();
    m_MoveTween.Kill();
    m_CreateTween.Kill();
    Tweens::Kill(GetNode());
    Tweens::Kill(icon);
    Tweens::Kill(icon->GetNode());
}

bool GameItem::IsHardLocked() const {
    const auto locked = m_Data->GetModule<ModuleDatas::Locked>();
    return locked && locked->blocksWisible;
}

// Boxes.

std::shared_ptr<GIBox::Base> GameItem::GetBox(GIModuleType type) const {
    const auto found = std::ranges::find(m_Boxes, type, &GIBox::Base::ModuleType);
    return found == m_Boxes.end() ? nullptr : *found;
}

// The box is wired before it joins the list, because OfferClock compares it with the boxes already
// there. Inside the list it could meet itself as the holder, and its equal priority would turn it
// away.
void GameItem::AddBox(std::shared_ptr<GIBox::Base> box) {
    box->Attach(this);
    ListenTo(*box);
    m_Boxes.push_back(std::move(box));
}

// Box, saved module and event go in this order, so OnModuleRemoved handlers find neither of the
// first two. The local pointer keeps the box alive past its erasure for StopListeningTo. The event
// is raised even if there was no such box.
void GameItem::RemoveModule(GIModuleType type) {
    if (const auto box = GetBox(type)) {
        box->Kill();
        std::erase(m_Boxes, box);
        StopListeningTo(*box);
    }
    std::erase(m_Data->modules, m_Data->GetModule(type));
    OnModuleRemoved(type);
}

void GameItem::ListenTo(GIBox::Base& box) {
    if (auto* timed = dynamic_cast<IControlClocks*>(&box)) OfferClock(*timed);
    if (auto* receiver = dynamic_cast<ISpeedUpReciver*>(&box)) {
        receiver->OnSpeedUpChange.Subscribe(clock, &ItemClock::SetSpedUp);
        // A box may be attached with its speed-up already running, which the event alone would not
        // report.
        if (receiver->SpeedUpMultiplyer() > 1) clock->SetSpedUp(true);
    }
    if (auto* blocker = dynamic_cast<IBlockModulesAction*>(&box)) {
        blocker->OnBlockActionChange.Subscribe(this, [this] { OnBlockActionChange(this); });
    }
    if (auto* blocker = dynamic_cast<IBlockModulesInteraction*>(&box)) {
        blocker->OnBlockInteractionChange.Subscribe(this, [this] { OnBlockInteractionChange(this); });
    }
}

void GameItem::StopListeningTo(GIBox::Base& box) {
    if (auto* timed = dynamic_cast<IControlClocks*>(&box)) ReleaseClock(*timed);
    if (auto* receiver = dynamic_cast<ISpeedUpReciver*>(&box)) {
        receiver->OnSpeedUpChange.UnsubscribeAll(clock);
        clock->SetSpedUp(false);
    }
    if (auto* blocker = dynamic_cast<IBlockModulesAction*>(&box)) blocker->OnBlockActionChange.UnsubscribeAll(this);
    if (auto* blocker = dynamic_cast<IBlockModulesInteraction*>(&box)) {
        blocker->OnBlockInteractionChange.UnsubscribeAll(this);
    }
}

// The highest priority holds the clock, and a tie leaves it with the earlier box. If the holder
// has 5, a box with 5 is turned away, while one with 7 first releases the holder and then
// subscribes.
void GameItem::OfferClock(IControlClocks& box) {
    const auto rivals = GetBoxes<IControlClocks>();
    const auto holder = std::ranges::max_element(rivals, {}, &IControlClocks::ClockControlPriority);
    if (holder != rivals.end()) {
        if ((*holder)->ClockControlPriority() >= box.ClockControlPriority()) return;
        ReleaseClock(**holder);
    }
    box.OnTimerTick.Subscribe(clock, &ItemClock::SetTimerInfo);
    box.OnTimerActiveChange.Subscribe(this, &GameItem::AtTimerActiveChange);
    // A box attached after the lock leaves the clock's visibility as it is; later changes come
    // through AtTimerActiveChange.
    if (!HasBox(GIModuleType::Locked)) clock->SetActive(box.IsTimerVisible());
}

void GameItem::ReleaseClock(IControlClocks& box) {
    box.OnTimerTick.UnsubscribeAll(clock);
    box.OnTimerActiveChange.UnsubscribeAll(this);
}

void GameItem::AtTimerActiveChange(bool isActive) {
    if (!HasBox(GIModuleType::TakeOver)) clock->SetActive(isActive);
}

bool GameItem::AllowMotion() const {
    return !IsAnimatingMotion() && std::ranges::none_of(GetBoxes<IMotionBlocker>(), &IMotionBlocker::BlockMotion);
}

bool GameItem::AllowInteraction(GIModuleType type) const {
    return std::ranges::none_of(GetBoxes<IBlockModulesInteraction>(),
                                [type](const auto& box) { return box->InteractionsFilter().IsBlocks(type); });
}

// The first attached box that blocks and can explain itself gives the reason. An empty result does
// not mean that the interaction is allowed, since a box without reasons may still block it.
std::optional<std::string> GameItem::BlockReason(GIModuleType type) const {
    for (const auto& box : GetBoxes<IBlockModulesInteractionReasonable>()) {
        if (box->InteractionsFilter().IsBlocks(type)) return box->GetReasonForCase(type);
    }
    return std::nullopt;
}

// Look.

void GameItem::AddChild(const Ref<Node>& node, bool atCentre, bool validateScale) {
    node->SetParent(sizeFitter);
    if (atCentre) node->SetLocalPosition({});
    if (validateScale) node->SetLocalScale(1);
}

Ref<ItemClock> GameItem::CreateClockCopy() const { return Instantiate(clock, clock->GetNode().Parent()); }

void GameItem::SetClocksAlpha(float alpha) { clock->SetAlpha(alpha); }

void GameItem::SetTasksMark(bool active, TypeTask type) {
    if (active) {
        taskParent->AddTaskMark(type);
    } else {
        taskParent->RemoveTaskMark(type);
    }
}

bool GameItem::HasTaskMark() const { return taskParent->HasTaskMark(); }

bool GameItem::HasTaskMarkByType(TypeTask type) const { return taskParent->HasTaskMarkType(type); }

bool GameItem::HasAnyTaskMarksByTypes(std::initializer_list<TypeTask> types) const {
    return taskParent->HasAnyTaskMarkTypes(types);
}

bool GameItem::HasFrame() const { return m_Frame->GetNode().IsActiveSelf(); }

// Lowering first keeps a second call from adding up: an order of 3 becomes 103, and raised again
// it returns to 3 and then becomes 103, not 203.
void GameItem::Raise(std::optional<SortingLayer> layer) {
    Lower();
    const auto raise = [&](const auto& sorted) {
        m_Lowering.Subscribe(sorted, [sorted, oldLayer = sorted->sortingLayer] {
            sorted->sortingLayer = oldLayer;
            sorted->sortingOrder -= FlyOrderBonus;
        });
        sorted->sortingLayer = layer.value_or(sorted->sortingLayer);
        sorted->sortingOrder += FlyOrderBonus;
    };
    std::ranges::for_each(GetNode().GetComponentsInChildren<Renderer>(Search::All), raise);
    std::ranges::for_each(GetNode().GetComponentsInChildren<Canvas>(Search::All), raise);
}

// The stored undo steps are taken out before they run, so a second call has nothing to undo.
void GameItem::Lower() { std::exchange(m_Lowering, {})(); }

// Motion.

void GameItem::SetDragged(bool isDragged) {
    if (std::exchange(m_IsDraging, isDragged) == isDragged) return;
    constexpr float kLiftedScale = 1.18f, kLiftTime = 0.1f;
    m_LiftTween.Kill();
    m_LiftTween = TweenHelper::TweenDoScale(GetNode(), isDragged ? kLiftedScale : 1, kLiftTime)
                      .SetEase(isDragged ? Ease::OutBack : Ease::OutQuad);
    if (isDragged) {
        // An item caught as it jumps out of a producer belongs to the finger at once.
        m_CreateTween.Complete();
        Raise(SortingLayer::UI);
        OnBecomeDrag();
    } else {
        Lower();
        OnEndDrag();
    }
}

// Each call covers a share of the remaining way: with lerpForce 3 and a frame of 0.02 s it is
// 0.06, so the item slows as it nears the target.
void GameItem::LerpTo(Vec2 position) { SetPosition(Lerp(Position(), position, Time::Delta() * lerpForce)); }

void GameItem::DoFlyTo(Vec2 target, Callback<> onComplete) {
    constexpr float kTime = 0.4f;
    constexpr float kPeakAt = 0.7f;

    // Read before the creation tween is completed, since that may jump the item to its end; the
    // flight then starts where the picture was.
    const Vec2 start = Position();
    const Vec2 way = target - start;
    // The squared distance sets the growth: a way of 30 gives 900 / 1000 = 0.9 and a peak of 1.18.
    // The clamp keeps the peak between 1.08 and 1.3.
    const float peakScale = 1 + 0.2f * std::clamp(glm::dot(way, way) / 1000, 0.4f, 1.5f);

    m_CreateTween.Complete();
    m_MoveTween.Kill();
    Raise();
    // The scale rises for 0.28 s and falls for 0.12 s, while the path, inserted at 0, spans both.
    m_MoveTween = Tweens::NewSequence()
                      .Append(TweenDoScale(GetNode(), peakScale, kTime * kPeakAt).SetEase(Ease::OutSine))
                      .Append(TweenDoScale(GetNode(), 1.0f, kTime * (1 - kPeakAt)).SetEase(Ease::InSine))
                      .Insert(0, EasyBezierTweener::DoBezier(GetNode(), start, target, kTime, 0.1f, kPeakAt, 1))
                      .OnComplete({this, &GameItem::Lower})
                      .OnComplete(std::move(onComplete));
}

Tween GameItem::DoCreate() {
    constexpr float kGrowTime = 0.24f;
    constexpr float kSettleTime = 0.15f;

    m_CreateTween.Complete();
    // Set at once, so that the item is not seen at full size before the tween's first step.
    GetNode().SetLocalScale(0);
    icon->color.a = 0;
    m_CreateTween = Tweens::NewSequence()
                        .Append(TweenDoScale(GetNode(), 1.3f, kGrowTime).SetEase(Ease::OutFlash))
                        .Join(TweenDOFade(icon, 1, kGrowTime))
                        .Append(TweenDoScale(GetNode(), 1.0f, kSettleTime).SetEase(Ease::InSine));
    return m_CreateTween;
}

// The item must already stand on its target, which is read from its position after an unfinished
// creation has been completed.
void GameItem::DoCreateFrom(Vec2 start) {
    m_CreateTween.Complete();
    GetNode().SetLocalScale(0.4f);
    m_CreateTween = TweenerMaster::TweenerGIFly()->CreateFlyTween(this, start, Position());
}

// Dead tweens are swept out on each append, so they do not pile up over the item's life.
void GameItem::AppendOuterTween(const Tween& tween) {
    std::erase_if(m_OuterTweens, [](const Tween& old) { return !old.IsActive(); });
    m_OuterTweens.push_back(tween);
}

} // namespace qb

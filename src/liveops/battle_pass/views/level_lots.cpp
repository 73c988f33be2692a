/*
 * Builds the strip of level lots, keeps its separator and scroll position in step with the last
 * completed level, and flies copies of reward icons. `GeneratePass` empties the strip and refills
 * it from a pool, then a routine waits for the layout before anything is measured.
 * `m_LastCompletedLevel` is a zero-based index, -1 for none, and both the separator and the
 * centring are worked out from it. The separator is always placed before the row is centred,
 * because the window's target is read from the separator's position.
 */
#include "liveops/battle_pass/views/level_lots.hpp"

#include "board/field/gi_ghost.hpp"
#include "content/localization/localization.hpp"
#include "economy/currency/currency_resolver.hpp"
#include "economy/indicators/currency_icon_animator.hpp"
#include "engine/ui/layout.hpp"
#include "liveops/events/event_resource_provider.hpp"
#include "mechanics/pocket/pocket.hpp"
#include "ui/tweens/flights.hpp"
#include "ui/windows/ui_warning.hpp"

namespace qb {
namespace {

constexpr float kFlyTime = 0.4f;

// Moves one horizontal anchor and keeps the other three values. With anchors (0, 0) and (1, 1),
// `isMax` true and 0.4, the maximum becomes (0.4, 1).
void SetAnchorX(Node& node, bool isMax, float value) {
    Vec2 min = node.AnchorMin(), max = node.AnchorMax();
    (isMax ? max : min).x = value;
    node.SetAnchors(min, max);
}

} // namespace

REGISTER(RewardLotBattlePass);
REGISTER(BattlePassLotGhost);
REGISTER(LevelLotBattlePass);
REGISTER(BattlePassPropertyLot);
REGISTER(ContainerBattlePass);
REGISTER(StripScrollLock);

void RewardLotBattlePass::SetView(const std::shared_ptr<Sprite>& icon, int amount) {
    m_Icon->sprite = icon;
    m_TextAmount->text = fmt::format("{0}{1}", "x", amount);
}

void RewardLotBattlePass::UpdateTextMaterial(bool isTakedReward) {
    m_TextAmount->material = m_Materials.GetItemByBool(isTakedReward);
}

void BattlePassLotGhost::SetViwe(const std::vector<ViewReward>& views, const std::shared_ptr<Sprite>& backSprite,
                                 int level, float width, [[maybe_unused]] float height) {
    // Hidden first, so that bad data leaves no stale copy on show. Nothing below shows it again:
    // the caller does that with `SetActive`.
    SetDisable();
    if (views.empty() || !backSprite || level <= 0) {
        Log::Error(
            "List<RewardLotBattlePass> is not valid (empty/ not equal LotsReward in BattlePassLotGhost.CopyView");
        return;
    }
    for (std::size_t k = 0; k < m_LotsReward.size(); ++k) {
        const Ref<RewardLotBattlePass>& cell = m_LotsReward[k];
        // Cells beyond the rewards are hidden, and rewards beyond the cells are not shown. Three
        // cells and two rewards leave the third cell off.
        if (k >= views.size()) {
            cell->SetDisable();
            continue;
        }
        cell->SetActive();
        cell->SetView(views[k].m_Icon, views[k].m_Amount);
        // The copy stands for the lot before completion, so its amounts use the look of a reward
        // not yet taken.
        cell->UpdateTextMaterial(false);
    }
    m_SubRootRewards->SetActive(views.size() > 1);
    m_ImageFrame->sprite = backSprite;
    m_LevelText->text = fmt::format("{0}", level);
    // Only the width follows the lot; the copy keeps its own height.
    m_GhostTransform->SetSize({width, m_GhostTransform->Size().y});
}

void BattlePassLotGhost::SetMaskAnchorMinX(float value) { SetAnchorX(*m_MaskTransform, false, value); }

void LevelLotBattlePass::Init(const LevelLotSettings& settings, bool isCompleted) {
    // Kept because `SetLotGhostView` needs the rewards and the level again later.
    m_LotSettings = settings;
    m_TextLevel->text = fmt::format("{0}", settings.GetLevel());
    const auto& rewards = settings.GetRewards();
    for (std::size_t k = 0; k < m_LotsReward.size(); ++k) {
        const Ref<RewardLotBattlePass>& cell = m_LotsReward[k];
        if (k < rewards.size()) {
            cell->SetView(rewards[k].m_Icon, rewards[k].m_Amount);
            cell->SetActive();
        } else {
            // A lot from the pool may still show more rewards from its last use.
            cell->SetDisable();
        }
    }
    m_LotGhost->SetDisable();
    // Must come before `SetImportant`, which skips completed lots and whose frame and glow this
    // call would overwrite.
    SetIsCompleted(isCompleted);
    if (settings.IsImportant()) SetImportant();
    UpdateIndicatorState(settings.IsNeedShowIndicator(), settings.GetIndicatorSprite());
}

void LevelLotBattlePass::SetIsCompleted(bool isCompleted) {
    // Set first, since `UpdateLevelState` reads the field and takes no argument.
    m_IsCompleted = isCompleted;
    // Replaces the important frame too, so an important lot loses its special look once completed.
    m_Frame->sprite = m_SpritesFrame.GetSprite(isCompleted);
    m_Glow->sprite = m_SpritesGlow.bad;
    if (isCompleted) StopGlow();
    for (const auto& cell : m_LotsReward) cell->UpdateTextMaterial(isCompleted);
    UpdateCompleteMarkState(isCompleted);
    UpdateLevelState();
}

void LevelLotBattlePass::SetImportant() {
    if (m_IsCompleted) return;
    m_Frame->sprite = m_SpriteImportant;
    m_Glow->sprite = m_SpritesGlow.good;
    StartGlow();
}

// A pooled lot is shown again and again: setting the callback replaces the marker's listener.
void LevelLotBattlePass::UpdateIndicatorState(bool needShow, const std::shared_ptr<Sprite>& indicator) {
    if (!needShow) {
        m_Indicator->SetDiactive();
        return;
    }
    m_Indicator->SetIndicatorSprite(indicator).SetCallback({this, &LevelLotBattlePass::AtIndicatorClick}).SetActive();
}

void LevelLotBattlePass::AtIndicatorClick() {
    UIWarning::Show(Localize("shop/eventmarker_description"), m_Indicator->GetNode().Position());
}

void LevelLotBattlePass::UpdateCompleteMarkState(bool isCompleted) {
    m_CompleteMark->sprite = m_SpritesMark.GetSprite(isCompleted);
}

void LevelLotBattlePass::UpdateLevelState() {
    m_TextLevel->material = m_MaterialsText.GetItemByBool(m_IsCompleted);
    m_LevelBack->sprite = m_SpritesLevelBack.GetSprite(m_IsCompleted);
}

void LevelLotBattlePass::StartGlow() { m_Glow->SetActive(true); }
void LevelLotBattlePass::StopGlow() { m_Glow->SetActive(false); }

// Copies the frame as it is now, so it has to be called before `SetIsCompleted` if the copy is to
// show the old look. Before `Init` there are no settings and nothing happens.
void LevelLotBattlePass::SetLotGhostView() {
    if (!m_LotSettings) return;
    const Vec2 size = GetNode().Size();
    m_LotGhost->SetViwe(m_LotSettings->GetRewards(), m_Frame->sprite, m_LotSettings->GetLevel(), size.x, size.y);
}

void BattlePassPropertyLot::SetConfig(const std::optional<PropertyLotView>& propertyView) {
    // No view leaves the icon and title as they were.
    if (!propertyView) return;
    m_PropertyView = propertyView;
    m_Icon->sprite = propertyView->m_ViewReward.m_Icon;
    UpdateLocalize();
}

void BattlePassPropertyLot::UpdateLocalize() {
    // `OnEnable` can come before `SetConfig`, when there is no key to look up yet.
    if (m_PropertyView) m_TextTitle->text = Localize("item/" + m_PropertyView->m_ItemKey);
}

// The original stays where it is and only the copy flies. The copy is handed back with its tween,
// and the caller must destroy it when the flight ends or is stopped.
std::optional<GhostTweenResult> RewardFlyTweener::CreateFlyTween(const Ref<Node>& toFly, Vec2 target) const {
    const Ref<Node> ghost = GIGhost::CreateGhost(toFly);
    const Tween fly =
        EasyBezierTweener::DoBezier(ghost, ghost->Position(), target, kFlyTime, 0.2f, 0.5f).SetEase(Ease::InSine);
    return GhostTweenResult{fly, ghost};
}

std::optional<GhostTweenResult> RewardFlyTweener::CreateTweenFlyGI(const Ref<Node>& toFly) const {
    if (!toFly) return std::nullopt;
    return CreateFlyTween(toFly, Pocket::AnchorPosition());
}

std::optional<GhostTweenResult> RewardFlyTweener::CreateTweenFlyCurrency(
    const ICurrencyResolver& currencyResolver, const Ref<Node>& toFly,
    const RewardCurrencyConfig* currencyConfig) const {
    // Any missing link, from the piece to fly to the wallet, its icon and the icon's anchor, gives
    // an empty result, which means there is no flight.
    if (!toFly || !currencyConfig) return std::nullopt;
    const Ref<ICurrencyController> wallet = currencyResolver.Resolve(currencyConfig->GetCurrencyType());
    const Ref<CurrencyIconAnimator> icon = wallet ? wallet->IconAnimator() : nullptr;
    if (!icon || !icon->Anchor()) return std::nullopt;
    return CreateFlyTween(toFly, icon->Anchor()->Position());
}

void AnimatorContainerBattlePass::CollectReward(const Ref<BattlePassPropertyLot>& lot) {
    // A second collect cuts the first short, so that its copy does not stay on screen once
    // `m_Ghost` points to the new one.
    StopAnimation();
    if (!lot || !lot->GetIcon()) return;
    const auto fly = m_FlyTweener.CreateTweenFlyGI(Ref<Node>(lot->GetIcon()->GetNode()));
    if (!fly) return;
    m_Ghost = fly->m_Ghost;
    // The callback holds its own reference to the copy, so it destroys the one this flight started
    // with, whatever `m_Ghost` holds by then.
    m_Sequence = Tweens::NewSequence().Append(fly->m_Tween).OnComplete({kNoOwner, [ghost = m_Ghost] {
                                                                            if (ghost) ghost->Destroy();
                                                                        }});
}

void AnimatorContainerBattlePass::StopAnimation() {
    // Killed before the copy is destroyed, so that no tween goes on moving a node that is gone.
    m_Sequence.Kill();
    if (m_Ghost) m_Ghost->Destroy();
    m_Ghost = nullptr;
}

void ContainerBattlePass::Init(const EventResourceProvider& provider, std::function<float()> getterTargetPositionX,
                               Callback<> dragCallback) {
    // Only once: a second pool would lose track of the first one's lots, and a second subscription
    // would report each drag twice. What follows the block is renewed on every call.
    if (!m_IsInited) {
        m_LotsPool =
            SmartPool<LevelLotBattlePass>(m_LotTemplate, GetRootTransform()).ActivateDefaultTransformValidation();
        if (m_ScrollRect) m_ScrollRect->OnDragBegan.Subscribe(this, &ContainerBattlePass::BeginDrag);
        m_IsInited = true;
    }
    m_GetterTargetPositionX = std::move(getterTargetPositionX);
    m_TouchArea->SetActive(false);
    m_DragCallback = std::move(dragCallback);
    const auto pattern = provider.GetData<Sprite>("Pattern");
    m_ImagePatternComplete->sprite = pattern;
    m_ImagePatternRequired->sprite = pattern;
}

void ContainerBattlePass::GeneratePass(const BattlePassWindowSettings* windowSettings, int lastCompletedLevel) {
    // Runs before the checks, so rejected data leaves an empty strip and not the previous pass.
    Clear();
    // With ten lots, a last completed level of 10 is accepted and 11 is rejected. At 10 every lot
    // is completed and the separator is hidden, since no lot has that index.
    if (!windowSettings || windowSettings->GetLotsSettings().empty() || !windowSettings->GetViewReward() ||
        static_cast<int>(windowSettings->GetLotsSettings().size()) < lastCompletedLevel) {
        Log::Error("Incorrect data was received in the container BP generation");
        return;
    }
    Build(*windowSettings, lastCompletedLevel);
}

void ContainerBattlePass::Clear() {
    // Stopped first, while the lot whose icon was copied still exists.
    m_AnimatorContainer.StopAnimation();
    m_LotsPool.ReturnAllItems();
    m_Lots.clear();
    // The regular reward's lot is instantiated for each build and not pooled, so it is destroyed
    // here.
    if (m_Lot) m_Lot->GetNode().Destroy();
    m_Lot = nullptr;
}

void ContainerBattlePass::Build(const BattlePassWindowSettings& settings, int lastCompletedLevel) {
    const Ref<Node> row = GetRootTransform();
    const auto& lots = settings.GetLotsSettings();
    for (int i = 0; i < static_cast<int>(lots.size()); ++i) {
        const Ref<LevelLotBattlePass> lot = m_LotsPool.Pop(row);
        // A pooled lot may keep its old place among the row's children; moving each to the end in
        // turn puts them in level order.
        lot->GetNode().SetAsLastSibling();
        // The level itself counts as completed: 2 completes lots 0, 1 and 2, and -1 completes
        // none.
        lot->Init(lots[i], i <= lastCompletedLevel);
        m_Lots.push_back(lot);
    }
    m_Lot = Instantiate(m_TemplatePropertyReward, row);
    m_Lot->GetNode().SetLocalScale(1);
    m_Lot->SetConfig(settings.GetViewReward());

    row->SetLocalScale(m_Scale);
    // Both go behind the new lots in the child order, the touch area last, so that it lies over
    // the separator as well.
    m_Separator->SetAsLastSibling();
    m_TouchArea->SetAsLastSibling();
    m_LastCompletedLevel = lastCompletedLevel;
    MarkLayoutForRebuild();
    // On an inactive strip the routine is left to `OnEnable`, which starts it when there are lots.
    if (GetNode().IsActive()) StartRoutine(CenterWhenLaidOut());
}

Ref<LevelLotBattlePass> ContainerBattlePass::GetLevelLotAtIndex(int index) const {
    if (index < 0 || index >= LotCount()) {
        Log::Error("В GetLevelLotAtIndex некорректный индекс [{}], кол-во лотов [{}], в ContainerBattlePass", index,
                   LotCount());
        return nullptr;
    }
    return m_Lots[index];
}

// Half the lot and half the spacing are added to the lot's position. A lot at 300, 200 wide, with
// a spacing of 20 gives 300 + 100 + 10 = 410. Each call makes a new object, so a tween can move it
// without changing anyone else's.
std::shared_ptr<SeparatorStatus> ContainerBattlePass::GetSeparatorStatusAtLot(int lot) const {
    if (lot < 0 || lot >= LotCount()) return std::make_shared<SeparatorStatus>(Vec2{}, false);
    const Node& node = m_Lots[lot]->GetNode();
    const float x = node.LocalPosition().x + node.Size().x / 2 + m_LotsRoot->spacing / 2;
    return std::make_shared<SeparatorStatus>(Vec2{x, 0}, true);
}

// Before the first layout the row has no width, and the backgrounds keep their split.
void ContainerBattlePass::SetSeparatorStatus(const std::shared_ptr<SeparatorStatus>& status) {
    if (!status) {
        Log::Error("SeparatorStatus is null im ContainerBattlePass.SetSeparatorStatus");
        return;
    }
    m_Separator->SetLocalPosition(status->GetPosition());
    m_Separator->SetActive(status->GetTargetActive());
    const float width = GetRootTransform()->Size().x;
    if (width <= 0) return;
    // A separator at 410 in a row 1640 wide gives 0.25: the completed backgrounds end a quarter of
    // the way along and the required ones begin there. A hidden separator stands at 0, which gives
    // the whole row to the required part.
    const float share = Clamp01(m_Separator->LocalPosition().x / width);
    SetAnchorX(*m_CompleteBack, true, share);
    SetAnchorX(*m_CompletedLine, true, share);
    SetAnchorX(*m_RequiredBack, false, share);
    SetAnchorX(*m_RequiredLine, false, share);
}

void ContainerBattlePass::UpdateStatuses(int lastCompletedLevel) {
    // An index with no lot changes nothing, not even the stored level or the scroll position.
    if (lastCompletedLevel < 0 || lastCompletedLevel >= LotCount()) return;
    for (int i = 0; i <= lastCompletedLevel; ++i) {
        if (!m_Lots[i]->IsCompleted()) m_Lots[i]->SetIsCompleted(true);
    }
    m_LastCompletedLevel = lastCompletedLevel;
    ToCenter();
}

void ContainerBattlePass::ToCenter() {
    // Comes first, since the getter below may read the separator's new place.
    SetSeparatorStatus(GetSeparatorStatusAtLot(m_LastCompletedLevel));
    const Ref<Node> row = GetRootTransform();
    const float target = m_GetterTargetPositionX ? m_GetterTargetPositionX() : 0;
    // The getter answers in the row's own units, while the row's position is in its parent's,
    // hence the scale: -400 at a scale of 0.5 puts the row at -200.
    row->SetLocalPosition({target * m_Scale, row->LocalPosition().y});
    // Speed left from a player's fling would carry the row off the centre again.
    if (m_ScrollRect) m_ScrollRect->StopMovement();
}

void ContainerBattlePass::CollectAdditionalReward() { m_AnimatorContainer.CollectReward(m_Lot); }

Ref<LevelLotBattlePass> ContainerBattlePass::GetNextLot() const {
    if (m_Lots.empty()) return nullptr;
    const int next = m_LastCompletedLevel + 1;
    // With ten lots, 3 gives lot 4 and -1 gives lot 0. For 9 there is no next lot, so 9 itself is
    // returned, and the clamp brings a stored 10 back to 9.
    return m_Lots[std::clamp(next < LotCount() ? next : m_LastCompletedLevel, 0, LotCount() - 1)];
}

// Reached from the scroll view's own drag event and, while the touch area covers the strip, from
// `StripScrollLock`.
void ContainerBattlePass::BeginDrag() {
    if (m_DragCallback) m_DragCallback();
}

Vec2 ContainerBattlePass::GetLotByIndex(int index) const {
    if (index < 0 || index >= LotCount()) return {};
    return m_Lots[index]->GetNode().Position();
}

// A row centred on a place near one of its ends would leave part of the view empty: it stops at its ends instead, as
// its scroll does.
float ContainerBattlePass::CentringFor(float rowX) const {
    const Ref<Node> row = GetRootTransform();
    const Ref<Node> view = row->Parent();
    // A scale of zero or less counts as 1, which keeps the division below valid.
    const float scale = m_Scale > 0 ? m_Scale : 1;
    const float viewWidth = view ? view->Size().x / scale : 0;
    const float leftmost = std::min(0.0f, viewWidth - row->Size().x);
    // A view 800 wide at scale 0.5 spans 1600 row units, so a row of 4000 can go no further left
    // than -2400. Place 1000 gives 800 - 1000 = -200; place 100 gives 700, held to 0; place 3900
    // gives -3100, held to -2400. A row shorter than the view stays at 0.
    return std::clamp(viewWidth / 2 - rowX, leftmost, 0.0f);
}

void ContainerBattlePass::OnEnable() {
    // Covers a strip built while inactive, and centres it again each time it is shown.
    if (!m_Lots.empty()) StartRoutine(CenterWhenLaidOut());
}

Routine ContainerBattlePass::CenterWhenLaidOut() {
    // Each wait lets the step before it take effect: new lots settle, the forced rebuild gives
    // them positions, and the separator is placed from those before the row is centred on it. The
    // level is read after the waits, so a change made meanwhile is respected.
    co_await EndOfFrame{};
    if (m_LayoutRebuilder) m_LayoutRebuilder->ForceRebuild();
    co_await EndOfFrame{};
    SetSeparatorStatus(GetSeparatorStatusAtLot(m_LastCompletedLevel));
    co_await EndOfFrame{};
    ToCenter();
}

void StripScrollLock::OnBeginDrag(const PointerEvent&) {
    // The scroll view is disabled at this point, so the drag is passed to the container from here.
    if (m_Container) m_Container->BeginDrag();
}

void StripScrollLock::OnEnable() {
    if (m_ScrollRect) m_ScrollRect->SetEnabled(false);
}

void StripScrollLock::OnDisable() {
    // Tied to being disabled, so scrolling comes back however the touch area is turned off,
    // whether the animation ended or was cut short.
    if (m_ScrollRect) m_ScrollRect->SetEnabled(true);
}

} // namespace qb

/*
 * Plays the reward screen of a delivered order, from the first fade to the flight of the reward
 * pictures into a copy of the board button. Filling the slots comes first; becoming visible then
 * resets the glows and ghosts and makes the copy, and the end of the show places the ghosts and
 * unlocks the button. A click builds one sequence out of a start part and an end part, and its
 * completion hides the window and raises the event. The copy lives from the start of a show to the
 * end of the hide, because both parts fade it and the ghosts fly to it.
 */
#include "meta/orders/task_complete_window.hpp"

#include "framework/util/component_ex.hpp"
#include "services/testing/testing_flags.hpp"
#include "ui/windows/interface_hider.hpp"
#include "ui/windows/ui_master.hpp"

namespace qb {

using namespace TweenHelper;

namespace {

/// Lets the player see the new object first.
constexpr float kShowDelay = 1;
constexpr float kWindowFadeTime = 1;
constexpr float kTargetFadeTime = 0.4f;

} // namespace

REGISTER(TaskCompleteWindow);

TaskCompleteWindow& TaskCompleteWindow::SetTask(std::shared_ptr<TaskBox> task) {
    m_CurrentTask = std::move(task);
    std::vector<GIKey> rewards;
    for (const auto& reward : m_CurrentTask->Config().Rewards) rewards.push_back(reward->key);
    SetRewards(rewards);
    return *this;
}

void TaskCompleteWindow::DEV_Show() {
    m_DebugShow = true;
    SetRewards({{5, "Tree"}, {3, "XpStar"}, {7, "Pots"}});
    Show();
}

void TaskCompleteWindow::Awake() { completeButton->OnClick.Subscribe(this, &TaskCompleteWindow::AtCompleteClick); }

// The star turns only while the click's animation is active. The step is scaled by frame time: at
// 90 degrees a second, a frame of 0.02 s adds 1.8 degrees.
void TaskCompleteWindow::Update() {
    if (!m_AnimTween.IsActive()) return;
    Node& star = starGlow->GetNode();
    star.SetLocalRotation(star.LocalRotation() + tweenConfig->starGlowRotation * Time::Delta());
}

void TaskCompleteWindow::AtBecomeShow() {
    CopyCoreButton();
    UIMaster::InterfaceHider()->SetInterfacesVisible(false);
    flashGlow->color.a = starGlow->color.a = 0;
    starGlow->GetNode().SetLocalRotation(0);
    // The previous run's start part faded this group to 0, so a window shown again would have no
    // content without this.
    contentGroup->alpha = 1;
    completeButton->interactable = false;
    for (const auto& item : items) item->Ghost()->Prepare();
    m_Logo->Set();
}

void TaskCompleteWindow::AtEndShow() {
    Window::AtEndShow();
    // The ghosts are placed before the button is unlocked, so a click cannot start the animation
    // with ghosts that are still elsewhere.
    for (const auto& item : items) item->PlaceGhost();
    completeButton->interactable = true;
}

void TaskCompleteWindow::AtBecomeHide() {
    Window::AtBecomeHide();
    UIMaster::InterfaceHider()->SetInterfacesVisible(true);
}

void TaskCompleteWindow::AtEndHide() {
    Window::AtEndHide();
    // The field is emptied as the copy is destroyed, and a null one is skipped. Each show makes
    // its own copy, which would otherwise stay in the interface.
    if (const auto target = std::exchange(m_GhostsTarget, nullptr)) target->GetNode().Destroy();
}

Tween TaskCompleteWindow::CreateShowTween() {
    windowGroup->alpha = 0;
    // Taps are blocked from the start, even during the delay, when nothing is visible yet. The
    // delay and the fade take 1 s each, so the show lasts 2 s.
    windowGroup->blocksRaycasts = true;
    return Tweens::NewSequence().AppendInterval(kShowDelay).Append(TweenDOFade(windowGroup, 1, kWindowFadeTime));
}

// The dialog that starts meanwhile takes taps at once.
Tween TaskCompleteWindow::CreateHideTween() {
    windowGroup->blocksRaycasts = false;
    return TweenDOFade(windowGroup, 0, kWindowFadeTime);
}

void TaskCompleteWindow::SetRewards(const std::vector<GIKey>& rewards) const {
    for (std::size_t i = 0; i < items.size(); ++i) {
        // With two rewards and three slots, the last slot is emptied, which also clears what an
        // earlier order left there. Rewards beyond the last slot are not shown.
        i < rewards.size() ? items[i]->SetItem(rewards[i]) : items[i]->SetEmpty();
    }
}

void TaskCompleteWindow::CopyCoreButton() {
    const Ref<Button> original = UIMaster::GetUIContainer<UIContainerMeta>()->coreButton;
    const Ref<Button> copy = Instantiate(original, original->GetNode().Parent());
    copy->GetNode().SetName("GhostsTarget");
    copy->SetEnabled(false);
    m_GhostsTarget = ComponentEx::AddMissingComponent<CanvasGroup>(copy->GetNode());
    m_GhostsTarget->alpha = 0;
    m_GhostsTarget->blocksRaycasts = false;
}

void TaskCompleteWindow::AtCompleteClick() {
    completeButton->interactable = false;
    m_AnimTween = BuildTween().OnComplete({this, &TaskCompleteWindow::AtAnimationEnd});
}

// The topmost leaves first.
TaskCompleteWindow::Ghosts TaskCompleteWindow::ActiveGhosts() const {
    Ghosts ghosts;
    for (const auto& item : items) {
        if (item->Ghost()->InTweenFlag()) ghosts.push_back(item->Ghost());
    }
    // Sibling indices 2, 5 and 3 come out as 5, 3, 2.
    std::ranges::stable_sort(ghosts, std::greater(), [](const auto& ghost) { return ghost->GetNode().SiblingIndex(); });
    return ghosts;
}

Tween TaskCompleteWindow::BuildTween() const {
    const Sequence whole = Tweens::NewSequence();
    // The empty sequence still gets the completion handler in AtCompleteClick.
    if (TestingFlags::GetValue("SkipMetaAnimations")) return whole;
    const Ghosts ghosts = ActiveGhosts();
    for (const auto& ghost : ghosts) ghost->GlowRotateSpeed = tweenConfig->ghostGlowRotationSpeed;
    return whole.Append(BuildStartPart(ghosts)).Append(BuildEndPart(ghosts));
}

Tween TaskCompleteWindow::BuildStartPart(const Ghosts& ghosts) const {
    const TaskCompleteTweenConfig& config = *tweenConfig;
    // The target appears while the flash fades: with times of 0.2, 0.1 and 0.3, it fades in from
    // 0.3 to 0.6.
    const Sequence flash =
        Tweens::NewSequence()
            .Append(TweenDOFade(flashGlow, 1, config.flashGlowShowTime).SetEase(config.flashGlowShowEase))
            .AppendInterval(config.flashGlowHoldTime)
            .Append(TweenDOFade(flashGlow, 0, config.flashGlowFadeTime).SetEase(config.flashGlowHideEase))
            .Join(TweenDOFade(m_GhostsTarget, 1, config.flashGlowFadeTime));
    const Sequence star =
        Tweens::NewSequence()
            .Append(TweenDOFade(starGlow, 1, config.starGlowShowTime).SetEase(config.starGlowShowEase))
            .AppendInterval(config.starGlowHoldTime)
            .Append(TweenDOFade(starGlow, 0, config.starGlowFadeTime).SetEase(config.starGlowHideEase));
    const Sequence part = Tweens::NewSequence()
                              .Insert(0, flash)
                              .Insert(config.starGlowDelay, star)
                              .Insert(config.windowFadeDelay, TweenDOFade(contentGroup, 0, config.windowFadeTime));
    for (const auto& ghost : ghosts) part.Insert(config.ghostsShowDelay, ghost->DoShow(config.ghostsShowTime));
    return part;
}

Tween TaskCompleteWindow::BuildEndPart(const Ghosts& ghosts) const {
    const TaskCompleteTweenConfig& config = *tweenConfig;
    const Sequence part = Tweens::NewSequence();
    // Starts are counted from the beginning of this part. With a delay of 0.5 and a step of 0.2,
    // the ghosts jump at 0.5, 0.7 and 0.9, and each flies flyAwayDelay after its own jump begins.
    float start = config.ghostAllJumpDelay;
    for (const auto& ghost : ghosts) {
        Log::Info("{0} TIME", start);
        part.Insert(0, ghost->DoHideGlow(config))
            .Insert(start, ghost->DoJump(config))
            .Insert(start + config.flyAwayDelay, ghost->DoFly(m_GhostsTarget->GetNode(), config));
        start += config.ghostJumpDeltaTime;
    }
    return part.Append(TweenDOFade(m_GhostsTarget, 0, kTargetFadeTime));
}

// It closes first, or a window that a listener opens would cover it and bring it back afterwards.
void TaskCompleteWindow::AtAnimationEnd() {
    Hide();
    // The preview flag is cleared as it is read, so the next real order raises the event again.
    if (!std::exchange(m_DebugShow, false)) OnAnimationComplete();
}

} // namespace qb

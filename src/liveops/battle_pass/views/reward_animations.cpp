/*
 * Runs two tweened animations on the battle pass strip: one turns a level to its completed look,
 * the other scrolls the row back to its start. Show takes the settings and keeps them in
 * m_Settings while the run lasts, so a null m_Settings means idle. The reward run passes through
 * LightUp, Burst and Sweep, where the end of one sequence starts the next stage. Both animators
 * finish in their own CompleteAnimation, which empties m_Settings, undoes the temporary state and
 * calls the callback last. The builder functions can return settings with a null container or lot,
 * which Show checks for.
 */
#include "liveops/battle_pass/views/reward_animations.hpp"

#include "liveops/battle_pass/views/battle_pass_window.hpp"

namespace qb {
namespace {

using namespace TweenHelper;

// Only x changes; the row keeps its own y. The getter's value is multiplied by the strip's scale,
// so 200 at scale 1.5 puts the row at 300. Without a getter the row goes to 0.
void PlaceRow(const IContainerBattlePass& strip) {
    const Ref<Node> row = strip.GetRootTransform();
    const auto& target = strip.GetGetterTargetPositionX();
    row->SetLocalPosition({(target ? target() : 0) * strip.GetScale(), row->LocalPosition().y});
}

/// The share of [left, right] that lies left of x; nothing for a lot without width.
float ShareLeftOf(float x, float left, float right) {
    // For a lot from 100 to 300, x = 150 gives 0.25. The clamp keeps the result within 0 and 1
    // while the separator is still outside the lot: 50 gives 0 and 400 gives 1. The width test
    // also keeps the division away from zero.
    return right > left ? (std::clamp(x, left, right) - left) / (right - left) : 1;
}

} // namespace

REGISTER(RewardAnimator);
REGISTER(StartScrollAnimator);

// The settings are built even when the window has no container or the index has no lot.
// RewardAnimator::Show then logs the problem and still calls the callback.
std::shared_ptr<RewardAnimationSettings> RewardAnimationSettingsGenerator::Generate(IBattlePassWindow& window,
                                                                                    int targetLotIndex,
                                                                                    Callback<> completeCallback) {
    const Ref<IContainerBattlePass> strip = window.GetContainer();
    const Ref<LevelLotBattlePass> lot = strip ? strip->GetLevelLotAtIndex(targetLotIndex) : nullptr;
    return std::make_shared<RewardAnimationSettings>(
        RewardAnimationSettings{lot, strip, targetLotIndex, std::move(completeCallback)});
}

void RewardAnimator::Show(std::shared_ptr<RewardAnimationSettings> settings) {
    if (!settings) {
        Log::Error("Пустые настройки анимации, которые пришли в RewardAnimator.Show");
        return;
    }
    // A run in progress is finished first, its callback included, because the stages share
    // m_Settings, m_Sequence and m_BurstEffect. This happens even if the new settings turn out to
    // be unusable.
    if (m_Settings) CompleteAnimation();
    if (!settings->m_LotsHolder || !settings->m_LevelLot) {
        Log::Error("Не валидные настройки анимации, пришедшие в RewardAnimator.Show");
        // The caller is told of completion although nothing was played, so it doesn't wait for a
        // run that never began. m_Settings stays null here.
        if (settings->m_CompleteCallback) settings->m_CompleteCallback();
        return;
    }
    m_Settings = std::move(settings);
    const auto& strip = *m_Settings->m_LotsHolder;
    const Ref<Image> mark = m_Settings->m_LevelLot->GetCompleteMark();
    // Both changes to the mark, maskable and the material, last only for the run;
    // CompleteAnimation reverts them.
    mark->maskable = false;
    mark->material = m_LightUpMaterial ? std::make_shared<Material>(*m_LightUpMaterial) : std::make_shared<Material>();
    mark->material->alpha = 0;
    // The separator starts at the previous lot: for target 5 it takes the status of lot 4, and
    // Sweep later moves it to that of lot 5.
    m_Settings->m_LotsHolder->SetSeparatorStatus(strip.GetSeparatorStatusAtLot(m_Settings->m_TargetLotIndex - 1));
    // The lot goes back to its uncompleted look so that Sweep has an old look to wipe away.
    m_Settings->m_LevelLot->SetIsCompleted(false);
    strip.GetTouchArea()->SetActive(true);
    PlaceRow(strip);
    LightUp();
}

void RewardAnimator::LightUp() {
    m_Sequence.Kill();
    const Ref<Material> material = m_Settings->m_LevelLot->GetCompleteMark()->material;
    m_Sequence = Tweens::NewSequence()
                     .Append(TweenDoLerpMaterialFloat(material, m_Config.m_EndValueLightUpCompleteMark,
                                                      m_Config.m_TimeLightUpCompleteMark))
                     .SetLink(this)
                     .OnComplete({this, &RewardAnimator::Burst});
}

// With the default timings the mark changes 0.05 s after the burst appears, and the sweep begins
// 0.3 s after that.
void RewardAnimator::Burst() {
    m_Sequence.Kill();
    CreateBurstEffect();
    m_Sequence = Tweens::NewSequence()
                     .AppendInterval(m_Config.m_TimeBeforeSwipeCompleteMark)
                     .AppendCallback({this,
                                      [this] {
                                          const Ref<Image> mark = m_Settings->m_LevelLot->GetCompleteMark();
                                          m_Settings->m_LevelLot->UpdateCompleteMarkState(true);
                                          // The run's light goes out in the same callback that
                                          // gives the mark its completed state, so the two don't
                                          // show together.
                                          if (mark->material) mark->material->alpha = 0;
                                      }})
                     .AppendInterval(m_Config.m_TimeWaitAfterBurstCompleteMart)
                     .SetLink(this)
                     .OnComplete({this, &RewardAnimator::Sweep});
}

void RewardAnimator::Sweep() {
    m_Sequence.Kill();
    IContainerBattlePass& strip = *m_Settings->m_LotsHolder;
    const int target = m_Settings->m_TargetLotIndex;
    const auto start = strip.GetSeparatorStatusAtLot(target - 1);
    const auto end = strip.GetSeparatorStatusAtLot(target);
    // This status object is the one the tween moves, so it takes the active flag of its
    // destination before it is first shown.
    start->SetTargetActive(end->GetTargetActive());
    strip.SetSeparatorStatus(start);

    LevelLotBattlePass& lot = *m_Settings->m_LevelLot;
    // The ghost view is set up before SetIsCompleted(true) below, while the lot still has its old
    // look. Swapping the two would leave nothing old to wipe.
    lot.SetLotGhostView();
    lot.GetLotGhost()->SetActive();
    lot.GetLotGhost()->SetMaskAnchorMinX(0);
    const float x = lot.GetNode().LocalPosition().x, width = lot.GetNode().Size().x;
    // The lot's position is taken as its centre: x = 200 with width 100 gives edges at 150 and
    // 250. They are read once, in the coordinates the separator's position is compared with.
    const float left = x - width / 2, right = x + width / 2;
    lot.SetIsCompleted(true);

    // The update lambda holds its own references to the ghost and the strip, so it doesn't read
    // m_Settings on each frame.
    const Ref<BattlePassLotGhost> ghost = lot.GetLotGhost();
    const Ref<IContainerBattlePass> holder = m_Settings->m_LotsHolder;
    m_Sequence =
        Tweens::NewSequence()
            .Append(TweenDoMoveIPositionStatus(start, end->GetPosition(), m_Config.m_TimeSwipePanel)
                        .OnUpdate({this,
                                   [holder, start, ghost, left, right] {
                                       holder->SetSeparatorStatus(start);
                                       ghost->SetMaskAnchorMinX(ShareLeftOf(start->GetPosition().x, left, right));
                                       PlaceRow(*holder);
                                   }}))
            .SetLink(this)
            .OnComplete({this, &RewardAnimator::CompleteAnimation});
}

// The one way out of a run, whether it played to its end, was stopped, was replaced by a new Show
// or lost its component. It can be entered at any stage, so it sets the final look itself and
// doesn't count on Sweep having run.
void RewardAnimator::CompleteAnimation() {
    m_Sequence.Kill();
    if (m_BurstEffect) m_BurstEffect->Destroy();
    m_BurstEffect = nullptr;
    // Emptying m_Settings before anything else makes a repeated call return early, so the callback
    // runs once per run. The local copy keeps the settings alive until the end, and the callback
    // may start a new run through Show.
    const auto settings = std::exchange(m_Settings, nullptr);
    if (!settings) return;
    if (const Ref<Image> mark = settings->m_LevelLot ? settings->m_LevelLot->GetCompleteMark() : nullptr) {
        mark->maskable = true;
        mark->material = nullptr;
    }
    if (settings->m_LevelLot) {
        settings->m_LevelLot->SetIsCompleted(true);
        settings->m_LevelLot->GetLotGhost()->SetDisable();
    }
    if (settings->m_LotsHolder) settings->m_LotsHolder->GetTouchArea()->SetActive(false);
    if (settings->m_CompleteCallback) settings->m_CompleteCallback();
}

// Without a template or a mark the burst is left out, but the sequence in Burst goes on.
void RewardAnimator::CreateBurstEffect() {
    if (!m_BurstTemplate) {
        Log::Error("The burst of a completed level has no template in RewardAnimator.CreateBurstEffect");
        return;
    }
    const Ref<Image> mark = m_Settings->m_LevelLot->GetCompleteMark();
    if (!mark) {
        Log::Error("Complete mark is null in method RewardAnimator.CreateBurstEffect");
        return;
    }
    // It lives under the interface, whose units are the same in both scenes: only world lengths take the factor.
    m_BurstEffect = Instantiate(m_BurstTemplate, Ref<Node>(mark->GetNode()));
    m_BurstEffect->SetLocalPosition({});
}

std::shared_ptr<StartScrollAnimationSettings> StartScrollSettingsConfigurator::Configurate(IBattlePassWindow* window,
                                                                                           Callback<> callback) {
    // A missing container is not caught here; StartScrollAnimator::Show handles it and calls the
    // callback.
    if (!window) return nullptr;
    return std::make_shared<StartScrollAnimationSettings>(
        StartScrollAnimationSettings{window->GetContainer(), std::move(callback)});
}

void StartScrollAnimator::Show(std::shared_ptr<StartScrollAnimationSettings> settings) {
    if (!settings) {
        Log::Error("StartScrollAnimationSettings is null at StartScrollAnimator.Show ");
        return;
    }
    if (m_Settings) StopAimation();
    if (!settings->m_Container) {
        Log::Error("Container from settings is null at StartScrollAnimator.ValidateSettings");
        if (settings->m_Callback) settings->m_Callback();
        return;
    }
    m_Settings = std::move(settings);
    const IContainerBattlePass& strip = *m_Settings->m_Container;
    const Ref<Node> row = strip.GetRootTransform();
    // The row starts shifted left by its whole scaled width: 1000 wide at scale 1.5 starts at
    // -1500. The sequence below brings it to 0 after the start delay.
    row->SetLocalPosition({-row->Size().x * strip.GetScale(), row->LocalPosition().y});
    strip.GetTouchArea()->SetActive(true);

    m_Sequence.Kill();
    m_Sequence = Tweens::NewSequence()
                     .AppendInterval(m_Config.m_TimeStartDelay)
                     .Append(TweenDOLocalMoveX(row, 0, m_Config.m_TimeScroll).SetEase(m_Config.m_ScrollCurve))
                     .SetLink(this)
                     .OnComplete({this, &StartScrollAnimator::CompleteAnimation});
}

void StartScrollAnimator::StopAimation() {
    m_Sequence.Kill();
    CompleteAnimation();
}

void StartScrollAnimator::CompleteAnimation() {
    // As in RewardAnimator, the settings are taken out before the callback, so a second call does
    // nothing and the callback finds the animator idle.
    const auto settings = std::exchange(m_Settings, nullptr);
    if (!settings) return;
    if (settings->m_Container) settings->m_Container->GetTouchArea()->SetActive(false);
    if (settings->m_Callback) settings->m_Callback();
}

} // namespace qb

/*
 * Plays the collect of a paid day and the end of a week in the login bonus window. A collect waits
 * for the lot's sticker to finish, then runs one sequence that tosses and flies a ghost of the
 * icon, updates the counter and ticks the lot. The end of a week first replays the stickers one
 * after another, and the start of the last one sets off the closing of the locks. The running
 * stage is held in m_Tween, so Stop and Kill can cut it off and bring the lots to rest.
 */
#include "liveops/dailybonus/daily_bonus_animation.hpp"

#include "board/field/gi_ghost.hpp"
#include "economy/indicators/currency_icon_animator.hpp"
#include "ui/tweens/flights.hpp"

namespace qb::DailyBonus {

using namespace TweenHelper;

namespace {

// Once the sticker has ended, the collect takes 0.2 up, 0.2 down, 0.8 in flight and 0.8 for the
// tick, 2.0 in all.
constexpr float kStickDelay = 0.5f, kTossHeight = 0.8f, kTossTime = 0.2f, kFlyTime = 0.8f, kFlyScale = 0.4f,
                kTickTime = 0.8f, kUnstickStep = 0.3f, kPopTime = 0.8f;

// The scale drops to 0 as soon as the tween is built, not when it starts to play.
Tween Pop(const Ref<Node>& node) {
    node->SetLocalScale(0);
    return TweenDoScale(node, 1, kPopTime).SetEase(Ease::OutBack);
}

} // namespace

DailyLotAnimation::DailyLotAnimation(Ref<DailyLot> lot, Ref<DailyBonusCurrencyLine> currencyLine,
                                     std::shared_ptr<const DailyBonusAnimationSettings> settings)
    : m_DailyLot(std::move(lot)), m_CurrencyLine(std::move(currencyLine)), m_AnimationSettings(std::move(settings)) {}

void DailyLotAnimation::PlayGetRewardAnimation() {
    // The counter goes back to its value before the reward, so that the gain shows only when the
    // ghost lands.
    if (m_AnimationSettings->m_IsCurrency) ShowCounter(m_AnimationSettings->m_CurrencyPreset.GetStartCurrencyValue());
    const Ref<AnimatedStiker> sticker = m_DailyLot->Sticker();
    sticker->OnAnimationEnd.Subscribe(this, &DailyLotAnimation::AtStickerEnd);
    m_Tween = Tweens::DelayedCall(kStickDelay, {sticker, [sticker] { sticker->Play(AnimatedStiker::kStick, true); }});
}

void DailyLotAnimation::AtStickerEnd() {
    // The same sticker plays again at the end of the week; a subscription left here would start
    // another collect then.
    m_DailyLot->Sticker()->OnAnimationEnd.UnsubscribeAll(this);
    m_DailyLot->Sticker()->SetActive(false);
    // The check mark starts at scale 0 and the mask at alpha 0, because the last step of the
    // sequence brings both in together.
    m_DailyLot->CheckMark()->SetLocalScale(0);
    m_DailyLot->SetCollected();
    m_DailyLot->Mask()->color.a = 0;

    m_Ghost = GIGhost::CreateGhost(m_DailyLot->Icon()->GetNode());
    const float restY = m_Ghost->Position().y;
    const Sequence collect =
        Tweens::NewSequence()
            .Append(TweenDOMoveY(m_Ghost, restY + kTossHeight, kTossTime))
            .Append(TweenDOMoveY(m_Ghost, restY, kTossTime).SetEase(Ease::OutBack))
            .Append(BuildFlyReward())
            .AppendCallback({this,
                             [this] {
                                 // The ghost goes at the moment of landing, and a currency's
                                 // counter takes its new value in the same callback.
                                 if (m_Ghost) m_Ghost->Destroy();
                                 if (m_AnimationSettings->m_IsCurrency) {
                                     ShowCounter(m_AnimationSettings->m_CurrencyPreset.GetEndCurrencyValue());
                                 }
                             }})
            .Append(TweenDOFade(m_DailyLot->Mask(), m_DailyLot->TakenColor().a, kTickTime))
            .Join(TweenDoScale(m_DailyLot->CheckMark(), 1, kTickTime).SetEase(Ease::OutBack))
            .OnComplete({this, &DailyLotAnimation::Finish});
    m_Tween = collect;
}

Tween DailyLotAnimation::BuildFlyReward() {
    // With neither a node nor a point to fly to, a plain delay of the same length keeps the later
    // steps on time.
    const std::optional<Vec2> target = m_AnimationSettings->FlyTarget();
    if (!target) {
        Log::Error("DailyBonusAnimationSettings is null at DailyLotAnimation.BuildFlyReward");
        return Tweens::DelayedCall(kFlyTime, {});
    }
    // The start point is read while the sequence is being built, before the toss; the toss ends at
    // that same height, so the path joins on without a jump.
    return Tweens::NewSequence()
        .Join(EasyBezierTweener::DoBezier(m_Ghost, m_Ghost->Position(), *target, kFlyTime, 0.2f, 0.5f, 0))
        .Join(TweenDoScale(m_Ghost, kFlyScale, kFlyTime));
}

void DailyLotAnimation::ShowCounter(int value) const {
    if (!m_CurrencyLine) return;
    const auto indicator = m_CurrencyLine->Get(m_AnimationSettings->m_CurrencyPreset.GetCurrencyType());
    if (!indicator) return;
    indicator->SetValue(value);
    // Both the opening and the landing call come through here; comparing with the end value makes
    // the icon ping on landing.
    if (value == m_AnimationSettings->m_CurrencyPreset.GetEndCurrencyValue() && indicator->GetIconAnimator()) {
        indicator->GetIconAnimator()->Ping();
    }
}

void DailyLotAnimation::Finish() {
    m_Tween = {};
    m_DailyLot->ResetAnimatedParts();
}

void DailyLotAnimation::Stop() {
    m_Tween.Kill();
    if (!m_DailyLot) return;
    m_DailyLot->Sticker()->OnAnimationEnd.UnsubscribeAll(this);
    m_DailyLot->Sticker()->Stop();
    // Killing the tween skips the landing callback that would have destroyed the ghost, so it is
    // destroyed here.
    if (m_Ghost) m_Ghost->Destroy();
    m_DailyLot->ResetAnimatedParts();
}

void DailyBonusWindowAnimation::PlayGetRewardAnimation(int day,
                                                       std::shared_ptr<const DailyBonusAnimationSettings> settings) {
    Kill();
    const Ref<DailyLot> lot = m_Window->GetDailyLot(day);
    if (!lot) return;
    m_CurrentDailyLotAnimation = std::make_shared<DailyLotAnimation>(lot, m_Window->GetCurrencyLine(), settings);
    m_CurrentDailyLotAnimation->PlayGetRewardAnimation();
}

void DailyBonusWindowAnimation::PlayHideRewardsAnimation(const std::shared_ptr<TweenTimer>& timer) {
    Kill();
    const auto& lots = m_Window->GetLots();
    if (lots.empty()) return;
    // Set only once the lots are known not to be empty, since SettleCycleEnd takes the last of
    // them unchecked.
    m_IsCycleEnd = true;
    m_CycleEndTimer = timer;
    const Sequence hide = Tweens::NewSequence();
    for (std::size_t index = 0; index < lots.size(); ++index) {
        const Ref<DailyLot> lot = lots[index];
        hide.InsertCallback(static_cast<double>(index) * kUnstickStep,
                            {lot, [lot] { lot->Sticker()->Play(AnimatedStiker::kUnstick, false); }});
    }
    const Ref<LastDayLot> last = m_Window->GetLastLot();
    last->SetClose();
    last->Tint()->color = last->Config().m_UnlockedTintColor;
    last->Lock()->SetLocalScale(0);
    // The tint fades until the last sticker starts: with 6 lots that is (6 - 1) * 0.3 = 1.5.
    const double longest = static_cast<double>(lots.size() - 1) * kUnstickStep;
    hide.Insert(0, TweenDOFade(last->Tint(), last->Config().m_LockedTintColor.a, static_cast<float>(longest)));
    lots.back()->Sticker()->OnAnimationStart.Subscribe(this, &DailyBonusWindowAnimation::AtHideRewardAnimationEnd);
    m_Tween = hide;
}

void DailyBonusWindowAnimation::AtHideRewardAnimationEnd() {
    const auto& lots = m_Window->GetLots();
    // Dropped first, or the next animation of this sticker would close the locks again.
    lots.back()->Sticker()->OnAnimationStart.UnsubscribeAll(this);
    const Sequence locks = Tweens::NewSequence();
    for (std::size_t index = 0; index < lots.size(); ++index) {
        const Ref<DailyLot>& lot = lots[index];
        // The first lot shows the countdown to the new week, while the others simply close.
        if (index == 0) {
            lot->SetWaitTimer(m_CycleEndTimer);
            lot->Lock()->SetActive(true);
            locks.Join(Pop(lot->Timer()->GetNode()));
        } else {
            lot->SetClose();
        }
        locks.Join(Pop(lot->Lock())).Join(Pop(lot->DayText()->GetNode()));
    }
    // The flag holds until the locks have popped in, so a Kill halfway through still settles the
    // lots.
    locks.Join(Pop(m_Window->GetLastLot()->Lock())).OnComplete({this, [this] { m_IsCycleEnd = false; }});
    m_Tween = locks;
}

void DailyBonusWindowAnimation::SettleCycleEnd() {
    const auto& lots = m_Window->GetLots();
    lots.back()->Sticker()->OnAnimationStart.UnsubscribeAll(this);
    const Ref<LastDayLot> last = m_Window->GetLastLot();
    last->SetClose();
    // PlayHideRewardsAnimation left this lock at scale 0, and no tween remains to grow it.
    last->Lock()->SetLocalScale(1);
    for (std::size_t index = 0; index < lots.size(); ++index) {
        lots[index]->Sticker()->Stop();
        index == 0 ? lots[index]->SetWaitTimer(m_CycleEndTimer) : lots[index]->SetClose();
        lots[index]->ResetAnimatedParts();
    }
    m_IsCycleEnd = false;
}

void DailyBonusWindowAnimation::Kill() {
    m_Tween.Kill();
    if (m_CurrentDailyLotAnimation) std::exchange(m_CurrentDailyLotAnimation, nullptr)->Stop();
    if (m_IsCycleEnd) SettleCycleEnd();
}

} // namespace qb::DailyBonus

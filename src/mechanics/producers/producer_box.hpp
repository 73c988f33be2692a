#pragma once

#include "board/field/game_item.hpp"
#include "mechanics/actions/action_module.hpp"
#include "mechanics/timers/timed_box.hpp"
#include "ui/effects/lightning_tween_builder.hpp"

namespace qb::GIBox {

/// What the two kinds of producer share: charges that come back period by period, a glow while there are any, and a
/// clock with a speed-up button while there are none.
template <class State, class Balance>
class Producer : public Accelerated<State, Balance>, public IActionModule {
public:
    using Accelerated<State, Balance>::Accelerated;

    int Amount() const { return this->Data().contains; }
    bool IsMaxAmount() const { return Amount() >= this->Config().maxAmount; }
    bool CanSpawn() const { return Amount() > 0 && this->Parent()->AllowInteraction(State::kType); }

    int ClockControlPriority() const final { return 10; }
    bool IsActionEnable() const final { return this->IsTimerVisible(); }
    int ActionPriority() const final { return 5; }
    bool IsIgnoreRewind() const final { return this->Config().ignoreRewindMerge; }

    /// Gives the item its glow, made from a template.
    void AttachTweener(const Ref<LightningTweenBuilder>& prefab, bool withEnergy) {
        const Ref<GameItem> item = this->Parent();
        m_LightningEffect = Instantiate(prefab, item->GetNode());
        item->AddChild(m_LightningEffect->GetNode());
        m_LightningEffect->BuildTween(item->IconRenderer()->GetNode(), withEnergy);
        item->OnBlockInteractionChange.Subscribe(this, &Producer::ValidateEffect);
        item->OnModuleRemoved.Subscribe(this, &Producer::ValidateEffect);
        ValidateEffect();
    }
    void ValidateEffect() {
        if (!m_LightningEffect || m_LightningEffect->GetNode().IsActiveSelf() == CanSpawn()) return;
        m_LightningEffect->SetVisible(CanSpawn());
    }

    void Kill() override {
        if (const auto effect = std::exchange(m_LightningEffect, nullptr)) effect->Kill();
        this->StopCountdown();
    }

protected:
    /// Makes this timer the running period.
    void StartTweenTimer(std::shared_ptr<RefTimer> timer) {
        if (!IsOnBoard(this->Parent())) return;
        this->Data().spawnTimer = std::move(timer);
        this->Data().timerActive = true;
        this->RunMainTimer();
        if (Amount() == 0) this->OnTimerActiveChange(true);
    }
    /// What this many periods restore.
    int ChargesOf(int periods) const { return ToInt(static_cast<double>(periods) * this->Config().restoreAmount); }

private:
    Ref<LightningTweenBuilder> m_LightningEffect;
};

} // namespace qb::GIBox

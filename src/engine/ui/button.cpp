/*
 * Holds the interaction rules shared by controls and the button's press feedback. A press starts a
 * dip of the node's scale, a refused click starts a shake of its rotation, and LateUpdate advances
 * both by the frame time. Each effect remembers the rest value and the value it last wrote; when
 * the node no longer holds the latter, something else has changed it, and the effect is dropped
 * without restoring anything.
 */
#include "engine/ui/button.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/run_state.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {
namespace {

constexpr float kReboundSeconds = 0.14f;
/// How far the rebound overshoots, as a share of the dip.
constexpr float kReboundShare = 0.6f;
/// A refused click: a few quick turns either way that die down.
constexpr float kShakeSeconds = 0.3f, kShakeDegrees = 5, kShakeTurns = 3;

struct GreyLook {
    GreyLook() { material->grey = 1; }

    std::shared_ptr<Material> material = std::make_shared<Material>();
};

RunState<GreyLook> g_GreyLook;

} // namespace

REGISTER(Button);

bool Control::IsInteractable() const { return interactable && IsReachable(); }

bool Control::IsReachable() const {
    for (Ref<Node> node = GetNode(); node; node = node->Parent()) {
        const Ref<CanvasGroup> group = node->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

void Control::LateUpdate() {
    const bool isGrey = !interactable;
    // greysOut is tested first, so the remembered look stays untouched while it is off. An unset
    // m_IsGrey differs from both values, so the first pass applies the look either way.
    if (!greysOut || std::exchange(m_IsGrey, isGrey) == isGrey) return;
    const std::shared_ptr<Material>& grey = g_GreyLook->material;
    for (const Ref<Graphic>& graphic : GetNode().GetComponentsInChildren<Graphic>(Search::All)) {
        // A control nested below decides about its own graphics.
        if (graphic->GetNode().GetComponentInParent<Control>() != this) continue;
        if (!graphic->material || graphic->material == grey) graphic->material = isGrey ? grey : nullptr;
    }
}

void Button::OnPointerClick(const PointerEvent&) {
    // Only a button that looks unusable says no: one that is merely held still, or behind a window that is on its
    // way, stays quiet.
    if (!interactable && greysOut && IsReachable()) return Refuse();
    if (!IsInteractable()) return;
    Act();
    OnClick();
}

void Button::Refuse() {
    if (pressedScale != 1) {
        EndShake();
        m_Shake = Shake{GetNode().LocalRotation(), GetNode().LocalRotation()};
    }
    OnRefusedClick();
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable() || pressedScale == 1) return;
    // A press during the rebound must restore the rest scale first, or the overshoot would be
    // taken for the new rest scale.
    EndDip();
    m_Dip = Dip{GetNode().LocalScale(), GetNode().LocalScale(), std::nullopt};
    ShowDip(pressedScale);
}

void Button::OnPointerUp(const PointerEvent&) {
    ShowDip(1);
    if (m_Dip) m_Dip->secondsSinceRelease = 0;
}

void Button::LateUpdate() {
    Control::LateUpdate();
    StepShake();
    // Without a release time the button is still held, so the dip stays as it is.
    if (!m_Dip || !m_Dip->secondsSinceRelease) return;
    const float progress = *m_Dip->secondsSinceRelease / kReboundSeconds;
    *m_Dip->secondsSinceRelease += Time::Delta();
    if (progress >= 1) return EndDip();
    // With a pressedScale of 0.93 the peak, halfway through, is 1 + 0.07 * 0.6 = 1.042 times the
    // rest scale.
    ShowDip(1 + (1 - pressedScale) * kReboundShare * std::sin(progress * kPi));
}

void Button::StepShake() {
    if (!m_Shake) return;
    const float progress = m_Shake->seconds / kShakeSeconds;
    m_Shake->seconds += Time::Delta();
    if (progress >= 1) return EndShake();
    // The first peak comes at a progress of 1/12, with 5 * 11/12, or about 4.6 degrees.
    ShowShake(kShakeDegrees * (1 - progress) * std::sin(progress * kShakeTurns * 2 * kPi));
}

void Button::ShowShake(float degrees) {
    if (m_Shake && m_Shake->shownDegrees != GetNode().LocalRotation()) m_Shake.reset();
    if (!m_Shake) return;
    m_Shake->shownDegrees = m_Shake->restDegrees + degrees;
    GetNode().SetLocalRotation(m_Shake->shownDegrees);
}

void Button::EndShake() {
    ShowShake(0);
    m_Shake.reset();
}

void Button::ShowDip(float factor) {
    if (m_Dip && m_Dip->shownScale != GetNode().LocalScale()) m_Dip.reset();
    if (!m_Dip) return;
    m_Dip->shownScale = m_Dip->restScale * factor;
    GetNode().SetLocalScale(m_Dip->shownScale);
}

void Button::EndDip() {
    ShowDip(1);
    m_Dip.reset();
}

} // namespace engine

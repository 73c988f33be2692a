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

struct GreyLook {
    GreyLook() { material->grey = 1; }

    std::shared_ptr<Material> material = std::make_shared<Material>();
};

RunState<GreyLook> g_GreyLook;

} // namespace

REGISTER(Button);

bool Control::IsInteractable() const {
    for (Ref<Node> node = GetNode(); node; node = node->Parent()) {
        const Ref<CanvasGroup> group = node->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable;
}

void Control::LateUpdate() {
    const bool isGrey = !interactable;
    if (!greysOut || std::exchange(m_IsGrey, isGrey) == isGrey) return;
    const std::shared_ptr<Material>& grey = g_GreyLook->material;
    for (const Ref<Graphic>& graphic : GetNode().GetComponentsInChildren<Graphic>(Search::All)) {
        if (graphic->GetNode().GetComponentInParent<Control>() != this) continue;
        if (!graphic->material || graphic->material == grey) graphic->material = isGrey ? grey : nullptr;
    }
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    Act();
    OnClick();
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable() || pressedScale == 1) return;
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
    if (!m_Dip || !m_Dip->secondsSinceRelease) return;
    const float progress = *m_Dip->secondsSinceRelease / kReboundSeconds;
    *m_Dip->secondsSinceRelease += Time::Delta();
    if (progress >= 1) return EndDip();
    ShowDip(1 + (1 - pressedScale) * kReboundShare * std::sin(progress * kPi));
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

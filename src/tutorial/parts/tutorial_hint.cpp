/*
 * Drives the shared hint bubble and the dark cover with a hole. ShowHint notes the window and
 * panels on screen at that moment, and Update compares them with the present ones to hide the
 * bubble under anything newer. Each bubble or cover has a single tween, stopped before the next
 * begins, so that showing and leaving never run against each other. TutorialHintController hands
 * out one bubble again and again, while each call to TutorialShadow::Create makes a new cover that
 * destroys itself after Remove.
 */
#include "tutorial/parts/tutorial_hint.hpp"

#include "engine/scene/templates.hpp"
#include "engine/ui/canvas_group.hpp"
#include "tutorial/engine/tutorial.hpp"
#include "ui/tweens/tween_helper.hpp"
#include "ui/windows/screen_cover.hpp"
#include "ui/windows/windows_controller.hpp"

namespace qb {

using namespace TweenHelper;

REGISTER(TutorialHint);
REGISTER(TutorialShadow);
REGISTER(TutorialGlow);

namespace {

RunState<TutorialHintController> g_Hints;

} // namespace

Ref<TutorialHint> TutorialHint::CreateHint() {
    return Instantiate<TutorialHint>("Tutorial/TutorialHint", Tutorial::Overlay());
}

void TutorialHint::Awake() { hideArea->OnClick.Subscribe(this, &TutorialHint::Hide); }

bool TutorialHint::IsCovered() const {
    const auto windows = WindowsController::Instance();
    // Having no window open never counts as covered. If the hint came over window A, opening B
    // covers it, and closing B so that A is on top again uncovers it.
    if (windows && windows->HasActiveWindow() && windows->ActiveWindow() != m_Below) return true;
    return std::ranges::any_of(ScreenCover::Shown(),
                               [this](const Ref<Node>& cover) { return !std::ranges::count(m_PanelsBelow, cover); });
}

void TutorialHint::Update() {
    const bool covered = IsCovered();
    // The group is written only on a change. The node stays active under a cover, so IsShown still
    // answers true there and IsCovered has to be asked separately.
    if (covered == m_IsCovered) return;
    m_IsCovered = covered;
    group->alpha = covered ? 0.0f : 1.0f;
    group->blocksRaycasts = !covered;
}

void TutorialHint::ShowHint(const std::string& text, Character character, bool allowHideArea, float scale) {
    // A shrink still under way has to stop first, as its completion would switch the bubble off
    // after it was shown again. That completion also clears m_IsLeaving, so the flag is cleared
    // here in its place.
    m_Tween.Kill();
    m_IsLeaving = false;
    const auto windows = WindowsController::Instance();
    m_Below = windows ? windows->ActiveWindow() : nullptr;
    m_PanelsBelow = ScreenCover::Shown();
    hideArea->SetActive(allowHideArea);
    const Ref<Node> node(GetNode());
    // The bubble grows from nothing even if it was already on screen. Whoever needs its size must
    // measure it before calling ShowHint.
    node->SetLocalScale(0);
    label->text = text;
    // Only the speaker shows, whoever spoke before.
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // The list follows the order of the enum: index 0 is Hazel, index 1 is Barnaby. Empty
        // entries are skipped.
        if (characters[i]) characters[i]->SetActive(i == static_cast<std::size_t>(character));
    }
    SetActive(true);
    m_Tween = TweenDoScale(node, scale, showTime).SetEase(Ease::OutSine).SetLink(this).Play();
}

void TutorialHint::Hide() {
    // Raised before the shrink sets m_IsLeaving, so subscribers run while the bubble still counts
    // as shown.
    OnHide();
    Shrink(true);
}

void TutorialHint::Remove() { Shrink(false); }

void TutorialHint::Shrink(bool) {
    m_Tween.Kill();
    // IsShown turns false at once, although the node stays active until the shrink ends.
    m_IsLeaving = true;
    m_Tween = TweenDoScale(Ref(GetNode()), 0.0f, showTime)
                  .SetEase(Ease::OutSine)
                  .OnComplete({this,
                               [this] {
                                   m_IsLeaving = false;
                                   SetActive(false);
                               }})
                  .SetLink(this)
                  .Play();
}

void TutorialHint::ForceRemove() {
    m_Tween.Kill();
    m_IsLeaving = false;
    SetActive(false);
}

void TutorialHint::SetAboveWindows(bool above) {
    if (above) {
        GetNode().SetAsLastSibling();
    } else {
        GetNode().SetAsFirstSibling();
    }
}

TutorialHintController& TutorialHintController::Instance() { return *g_Hints; }

Ref<TutorialHint> TutorialHintController::CreateHint() {
    if (!m_TutorialHint) m_TutorialHint = TutorialHint::CreateHint();
    // A bubble that is used again is put back under the current overlay too.
    m_TutorialHint->GetNode().SetParent(Tutorial::Overlay(), false);
    return m_TutorialHint;
}

Ref<TutorialShadow> TutorialShadow::Create(bool needToLast) {
    const auto shadow = Instantiate<TutorialShadow>("Tutorial/TutorialShadow", Tutorial::Overlay());
    Node& node = shadow->GetNode();
    if (needToLast) {
        node.SetAsLastSibling();
    } else {
        node.SetAsFirstSibling();
    }
    node.SetAnchoredPosition({});
    node.SetLocalScale(1);
    return shadow;
}

Ref<TutorialShadow> TutorialShadow::SetPosition(Vec2 worldPoint) {
    // The hole, the bands around it and its box must share one position, and one size in
    // SetHoleSize, or the dark cover would no longer meet the edge of the hole.
    for (Node* node : {&*hole, &*around, &holeBox->GetNode()}) node->SetPosition(worldPoint);
    return Ref(this);
}

Ref<TutorialShadow> TutorialShadow::SetHoleSize(Vec2 size) {
    for (Node* node : {&*hole, &*around, &holeBox->GetNode()}) node->SetSize(size);
    return Ref(this);
}

Ref<TutorialShadow> TutorialShadow::SetSprite(std::shared_ptr<Sprite> sprite) {
    hole->GetComponent<Image>()->sprite = std::move(sprite);
    return Ref(this);
}

Ref<TutorialShadow> TutorialShadow::SetShadowForAll() {
    // A zero size makes HasHole answer false. SetHoleSize does not switch the box on again, so use
    // this for a cover that stays whole.
    SetHoleSize({});
    holeBox->SetActive(false);
    return Ref(this);
}

void TutorialShadow::SetShare(float share) {
    around->GetComponent<CanvasGroup>()->alpha = share;
    // The dark part goes up to alpha and the box up to 1: with alpha 0.6, a share of 0.5 gives 0.3
    // and 0.5.
    shadow->color.a = alpha * share;
    holeBox->color.a = share;
}

void TutorialShadow::Show() {
    m_Tween.Kill();
    // Clears the cover before the tween's first step, so that it does not flash at full strength.
    SetShare(0);
    m_Tween = Tweens::Between(0, 1, showTime, {this, &TutorialShadow::SetShare}).SetLink(this).Play();
}

void TutorialShadow::Remove() {
    m_Tween.Kill();
    // It no longer takes taps while it fades.
    for (const auto& image : GetNode().GetComponentsInChildren<Image>()) image->raycastTarget = false;
    // The box's opacity is the last share itself, unscaled by alpha. A cover removed at share 0.5
    // of its fade-in therefore fades from 0.5 without a jump.
    const float from = holeBox->color.a;
    m_Tween = Tweens::Between(from, 0, showTime, {this, &TutorialShadow::SetShare})
                  .OnComplete({this, [this] { GetNode().Destroy(); }})
                  .SetLink(this)
                  .Play();
}

} // namespace qb

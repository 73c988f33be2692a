/*
 * Shows animated hands that point the player at things on screen: one taps a target over and over,
 * the other drags from one node to another. In both, Attach places the hand and starts an endless
 * tween, and LateUpdate then decides whether the hand may be seen. The tapping hand also follows
 * its target and turns or shifts to keep off text. Its glows are borrowed through SetPoolGlow,
 * started by each press and given back by RemoveGlows.
 */
#include "tutorial/parts/tutorial_arrow_click.hpp"

#include "engine/scene/templates.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "tutorial/engine/tutorial.hpp"
#include "ui/tweens/tween_helper.hpp"
#include "ui/windows/window.hpp"

namespace qb {

using namespace TweenHelper;

REGISTER(TutorialArrowGlow);
REGISTER(TutorialArrowClick);
REGISTER(TutorialArrowDrag);

namespace {

constexpr float kHandScaleTime = 0.1f;
// A target fainter than this counts as hidden and stops the glows.
constexpr float kHiddenAlpha = 0.01f;

} // namespace

// Grows and recolours the glow from nothing, once. InstallDefault runs at the end and switches the
// glow off, which is how PlayTapAnim knows it is free again.
void TutorialArrowGlow::PlayAnimGlow() {
    m_Tween.Kill();
    const Ref<Node> node(GetNode());
    node->SetLocalScale(0);
    m_Tween = Tweens::NewSequence()
                  .Join(TweenDoScale(node, m_EndScale, m_Duration).SetEase(m_Ease))
                  .Join(TweenDOColor(m_SpriteRenderer, m_EndColor, m_Duration).SetEase(m_Ease))
                  .OnComplete({this, &TutorialArrowGlow::InstallDefault})
                  .SetLink(this)
                  .Play();
}

void TutorialArrowGlow::InstallDefault() {
    m_Tween.Kill();
    GetNode().SetLocalScale(0);
    m_SpriteRenderer->color = m_StartColor;
    m_IsStopedAnimation = false;
    SetActive(false);
}

// Called on each frame while the target is faint; once the tween is paused, further calls return
// at the first line.
void TutorialArrowGlow::StopAnimation() {
    if (!m_Tween.IsPlaying()) return;
    m_IsStopedAnimation = true;
    m_Tween.Pause();
    m_SpriteRenderer->SetActive(false);
}

// The flag lets this act only after a real stop. Without it, the call made on each visible frame
// would restart the glow before it could grow.
void TutorialArrowGlow::ResumeAnimation() {
    if (!m_Tween.IsActive() || !m_IsStopedAnimation) return;
    m_IsStopedAnimation = false;
    m_SpriteRenderer->SetActive(true);
    m_Tween.Restart();
}

TutorialArrowGlowPool::TutorialArrowGlowPool(const Ref<Node>& parent, int startCount)
    : m_Pool(Tutorial::GlowTemplate(), parent, startCount) {}

// The reset comes first, so no tween still runs on a glow that lies in the pool.
void TutorialArrowGlowPool::RemoveInPull(const Ref<TutorialArrowGlow>& glow) {
    if (!glow) return;
    glow->InstallDefault();
    m_Pool.ReturnItemInPull(glow);
}

Ref<TutorialArrowClick> TutorialArrowClick::Create() { return Tutorial::CreateArrowClick(); }

// Target, offset and following must be stored before FollowTarget, which reads all three. The old
// tween is killed so that a second Attach does not leave two loops moving one hand.
Ref<TutorialArrowClick> TutorialArrowClick::Attach(const Ref<Node>& target, Vec2 offset, int orderOffset,
                                                   ArrowFollowing following, bool needChangeOreder) {
    m_Target = target;
    m_Offset = offset;
    m_Following = following;
    m_Tween.Kill();
    FollowTarget();
    const Ref<Node> hand(arrow->GetNode());
    hand->SetLocalPosition(moveDistance);
    hand->SetLocalScale(1);
    Tutorial::BringToFront(GetNode());
    Tutorial::ValidateOrder(*hand, *target, orderOffset + 1);
    if (needChangeOreder) {
        // Changes only the layer; the order just given to the hand is kept.
        Tutorial::SetSorting(*hand, SortingLayer::UIOverlay, Tutorial::GetObjectSortingOrder(*hand));
    }

    Sequence loop = Tweens::NewSequence();
    // Even steps lift and odd steps press, with the last index included. With a count of 3, a
    // first time of 0.5 and an interval of 0.4, the hand lifts at 0.5, presses at 0.9, lifts at
    // 1.3 and presses at 1.7. A count of 0 never presses.
    for (int i = 0; i <= m_CountActionHand; ++i) {
        const double time = m_TimeClick + m_TimeIntervalClick * i;
        if (i % 2 == 1) {
            loop.InsertCallback(time, {this, &TutorialArrowClick::Press});
            loop.Insert(time, TweenDoScale(hand, m_ScaleHand, kHandScaleTime).SetEase(Ease::InQuint));
        } else {
            loop.InsertCallback(time, {this, &TutorialArrowClick::Lift});
            loop.Insert(time, TweenDoScale(hand, Vec2{1, 1}, kHandScaleTime).SetEase(Ease::InQuint));
        }
    }
    m_Tween = loop.SetLoops(-1).SetLink(this).Play();
    return Ref(this);
}

void TutorialArrowClick::Lift() { arrow->sprite = m_ArrowFree; }

void TutorialArrowClick::Press() { PlayTapAnim(); }

void TutorialArrowClick::SetPoolGlow(const std::shared_ptr<TutorialArrowGlowPool>& pool) {
    if (!pool) {
        Log::Error("smartPool is null");
        return;
    }
    m_SmartPoolGlows = pool;
    // Two glows let a press start a new one while the last is still growing.
    for (int i = 0; i < 2; ++i) {
        const Ref<TutorialArrowGlow> glow = pool->Pop();
        glow->SetActive(false);
        glow->GetNode().SetParent(Ref(arrow->GetNode()), false);
        glow->GetNode().SetPosition(m_GlowPoint->Position());
        m_Glows.push_back(glow);
    }
}

// The pressed sprite is set before the pool is checked, so the hand still taps without glows. The
// first idle glow is played; when both are busy, this press gets none.
void TutorialArrowClick::PlayTapAnim() {
    arrow->sprite = m_ArrowClick;
    if (!m_SmartPoolGlows) {
        Log::Error("Pull glows is null");
        return;
    }
    for (const auto& glow : m_Glows) {
        if (!glow) {
            Log::Error("item is null");
            continue;
        }
        if (glow->GetNode().IsActiveSelf()) continue;
        glow->SetActive(true);
        const Node& hand = arrow->GetNode();
        // One order below the hand, so the glow lies behind it. Read at each press because the
        // hand's sorting can change after the glow was taken.
        Tutorial::SetSorting(glow->GetNode(), Tutorial::GetObjectSortingLayer(hand),
                             Tutorial::GetObjectSortingOrder(hand) - 1);
        glow->PlayAnimGlow();
        return;
    }
}

// Each glow leaves the hand before it goes back, and the list is cleared so that a second call
// returns nothing twice.
void TutorialArrowClick::RemoveGlows() {
    if (!m_SmartPoolGlows) return;
    for (const auto& glow : m_Glows) {
        if (!glow) continue;
        glow->GetNode().SetParent(nullptr, false);
        m_SmartPoolGlows->RemoveInPull(glow);
    }
    m_Glows.clear();
}

void TutorialArrowClick::LateUpdate() {
    if (!m_Target) return;
    Node& hand = arrow->GetNode();
    // A window over the target hides the hand in any case; an inactive target does so only with
    // listenActive. The arrow's node is switched, not this one, so that updates go on and can show
    // it again.
    const bool shown = (!m_Following.listenActive || m_Target->IsActive()) && !Tutorial::IsUnderWindow(*m_Target);
    if (hand.IsActiveSelf() != shown) hand.SetActive(shown);
    if (m_Following.listenPosition || m_Following.listenPositionX) FollowTarget();
    if (m_Following.listenAlpha) {
        const float alpha = AlphaOf(*m_Target);
        arrow->color.a = alpha;
        for (const auto& glow : m_Glows) {
            if (!glow) continue;
            if (alpha < kHiddenAlpha) {
                glow->StopAnimation();
            } else {
                glow->ResumeAnimation();
            }
        }
    }
}

void TutorialArrowClick::FollowTarget() {
    Node& node = GetNode();
    const Vec2 place = node.Parent()->ToLocal(m_Target->WorldRect().Center()) + m_Offset;
    if (m_Following.listenPositionX) {
        // Keeps the present height. KeepClearOfLabels shifts only along x, and x is worked out
        // afresh here, so repeated calls do not add up.
        node.SetLocalPosition({place.x, node.LocalPosition().y});
    } else {
        node.SetLocalPosition(place);
    }
    KeepClearOfLabels();
}

// Starts from the plain pose each time, so a hand that was turned goes back as soon as the text is
// out of its way.
void TutorialArrowClick::KeepClearOfLabels() {
    Node& node = GetNode();
    node.SetLocalScale(1);
    node.SetLocalRotation(0);
    const Ref<Node> label = CoveredLabel();
    if (!label) return;
    // The fingertip where it was, then at the end of the label's line; the hand from below, from above, or from
    // either side. The first way that covers no text stays; with none, the first.
    struct Way {
        float flip, degrees;
    };
    constexpr Way kWays[]{{1, 0}, {-1, 0}, {1, 90}, {-1, 90}, {1, -90}, {-1, -90}};
    const Vec2 place = node.Position();
    // Puts the node one unit past the right edge of the text: with the node at 100 and the edge at
    // 180, the shift is 81 and the node lands at 181.
    const Vec2 aside{Tutorial::InkOf(*label->GetComponent<Text>()).max.x - place.x + 1, 0};
    for (const Vec2& shift : {Vec2{}, aside}) {
        for (const Way& way : kWays) {
            node.SetPosition(place + shift);
            node.SetLocalScale({1, way.flip});
            node.SetLocalRotation(way.degrees);
            // The test measures the hand where it now stands, so position, flip and turn must all
            // be set before it.
            if (!CoveredLabel()) return;
        }
    }
    node.SetPosition(place);
    node.SetLocalScale(1);
    node.SetLocalRotation(0);
}

Ref<Node> TutorialArrowClick::CoveredLabel() const {
    const Rect hand = arrow->GetNode().WorldRect();
    // The target's own labels, and the lines of the window that holds it.
    const Ref<Window> window = m_Target->GetComponentInParent<Window>();
    const Node& around = window ? window->GetNode() : *m_Target;
    for (const auto& label : around.GetComponentsInChildren<Text>()) {
        const Ref<Node> node(label->GetNode());
        if (node->IsActive() && !label->text.empty() && hand.Overlaps(Tutorial::InkOf(*label))) return node;
    }
    return nullptr;
}

// A canvas group wins over the image's own colour; a target with neither counts as fully opaque.
float TutorialArrowClick::AlphaOf(const Node& target) {
    if (const auto group = target.GetComponent<CanvasGroup>()) return group->alpha;
    if (const auto image = target.GetComponent<Image>()) return image->color.a;
    return 1;
}

Ref<TutorialArrowDrag> TutorialArrowDrag::Create() { return Tutorial::CreateArrowDrag(); }

void TutorialArrowDrag::Attach(const Ref<Node>& from, const Ref<Node>& to, Vec2 offsetFrom, Vec2 offsetTo,
                               int orderOffset) {
    m_Tween.Kill();
    Node& node = GetNode();
    const Ref<Node> hand(arrow->GetNode());
    m_Over = from;
    // Both ends are fixed here in the parent's space. If the nodes move later, the path stays as
    // it was until the next Attach.
    m_From = node.Parent()->ToLocal(from->Position()) + offsetFrom;
    m_To = node.Parent()->ToLocal(to->Position()) + offsetTo;
    node.SetLocalPosition(m_From);
    hand->SetLocalPosition({});
    hand->SetLocalScale(bigScale);
    arrow->color.a = 0;
    SetTrail(0);
    Tutorial::BringToFront(node);
    Tutorial::ValidateOrder(*hand, *from, orderOffset + 1);
    if (m_Trail) {
        Tutorial::SetSorting(m_Trail->GetNode(), Tutorial::GetObjectSortingLayer(*hand),
                             Tutorial::GetObjectSortingOrder(*hand) - 1);
    }

    const Ref<Node> self(node);
    const Vec2 travel = m_To - m_From;
    // With sizeTime 0.3 and moveTime 1, the hand fades in until 0.3, presses and travels until
    // 1.3, then fades out until 1.6. The trail keeps its full length during the fade and is
    // cleared at 1.6, before the next round.
    m_Tween = Tweens::NewSequence()
                  .InsertCallback(0, {this, [this] { arrow->sprite = m_ArrowSpriteFree; }})
                  .Insert(0, TweenDoScale(hand, 1.0f, sizeTime))
                  .Insert(0, TweenDOFade(arrow, 1, sizeTime))
                  .InsertCallback(sizeTime, {this, [this] { arrow->sprite = m_ArrowClick; }})
                  .Insert(sizeTime, Tweens::Between(0, 1, moveTime,
                                                    {this,
                                                     [this, travel](float share) {
                                                         arrow->GetNode().SetLocalPosition(travel * share);
                                                         SetTrail(share);
                                                     }})
                                        .SetEase(ease))
                  .Insert(sizeTime + moveTime, TweenDoScale(hand, bigScale, sizeTime))
                  .Insert(sizeTime + moveTime, TweenDOFade(arrow, 0, sizeTime))
                  .InsertCallback(sizeTime * 2 + moveTime, {this,
                                                            [this] {
                                                                arrow->sprite = m_ArrowSpriteFree;
                                                                SetTrail(0);
                                                            }})
                  .SetLoops(-1)
                  .SetLink(this)
                  .Play();
}

void TutorialArrowDrag::LateUpdate() {
    const bool covered = IsCovered();
    if (arrow->GetNode().IsActiveSelf() == covered) arrow->GetNode().SetActive(!covered);
    // Only hides the trail; the next SetTrail of the moving hand shows it again.
    if (covered && m_Trail) m_Trail->SetActive(false);
}

// Stretches and turns the trail along the part already travelled. For a path of (30, 40) and a
// share of 0.5 it is 25 long at about 53 degrees. At a length of 1 or less it is hidden, and its
// thickness never changes.
void TutorialArrowDrag::SetTrail(float share) {
    if (!m_Trail) return;
    const Vec2 travel = (m_To - m_From) * share;
    Node& trail = m_Trail->GetNode();
    const float length = glm::length(travel);
    trail.SetActive(length > 1);
    trail.SetLocalRotation(Degrees(std::atan2(travel.y, travel.x)));
    trail.SetSize({length, trail.Size().y});
}

} // namespace qb

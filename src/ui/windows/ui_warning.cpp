/*
 * Pops up a single speech bubble with a message and closes it after a pause. The static calls find
 * the scene's bubble and pass the message to DoShow, which sizes, places and mirrors it before
 * starting the animation. A tap on the bubble swaps that animation for the closing part alone.
 * Both routes share `m_ShowTween`, killed before it is replaced, so that two sequences never drive
 * the bubble together.
 */
#include "ui/windows/ui_warning.hpp"

#include "engine/render/screen.hpp"
#include "engine/ui/event_trigger.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "ui/windows/ui_sound.hpp"

namespace qb {

using namespace TweenHelper;

namespace {

/// Beyond this share of the screen's width or height, the bubble opens the other way.
constexpr float kMirrorBeyond = 0.8f;

Ref<UIWarning> g_Toast;

} // namespace

REGISTER(UIWarning);

void UIWarning::Show(std::string text, Vec2 position) {
    if (const Ref<UIWarning> warning = GetInstance()) warning->DoShow(std::move(text), position, std::nullopt);
}

void UIWarning::Show(std::string text, Vec2 position, Vec2 addSize) {
    if (const Ref<UIWarning> warning = GetInstance()) warning->DoShow(std::move(text), position, addSize);
}

void UIWarning::Show(std::string text, float x, float y, float addWidth, float addHeight) {
    Show(std::move(text), Vec2{x, y}, Vec2{addWidth, addHeight});
}

Ref<UIWarning> UIWarning::GetInstance() {
    // The bubble found is kept between calls, and the scene is searched again only while the
    // reference is empty.
    if (!g_Toast) g_Toast = World::Find<UIWarning>();
    return g_Toast;
}

void UIWarning::AtClick() {
    m_ShowTween.Kill();
    m_ShowTween = Tweens::NewSequence();
    AppendPopOut();
}

void UIWarning::Awake() {
    // Taken before a message can resize the bubble, because DoShow overwrites the node's size.
    m_OwnSize = bubble->GetNode().Size();
    if (const auto trigger = bubble->GetComponent<EventTrigger>()) {
        trigger->On(EventTriggerType::PointerClick).Subscribe(this, &UIWarning::AtClick);
    }
}

void UIWarning::DoShow(std::string text, Vec2 position, std::optional<Vec2> addSize) {
    IUiSound::Play("tap", GetNode().Path());
    Node& body = bubble->GetNode();
    // With the default `baseSize` of 450 by 350, an added 200 by 200 gives 650 by 550.
    body.SetSize(addSize ? baseSize + *addSize : m_OwnSize);
    label->text = std::move(text);
    label->color.a = 0;
    body.SetLocalScale(0);
    body.SetActive(true);
    root->SetAnchoredPosition(GetNode().Parent()->ToLocal(position) - startPosOffset);

    const Vec2 viewport = Screen::WorldToViewport(body.Position());
    const Vec2 mirror{viewport.x > kMirrorBeyond ? -1 : 1, viewport.y > kMirrorBeyond ? -1 : 1};
    // A mirrored body would flip its text too; the same signs on the label undo that, as -1 times
    // -1 is 1.
    label->GetNode().SetLocalScale(mirror);
    KeepOnScreen(mirror.x);

    m_ShowTween.Kill();
    m_ShowTween = Tweens::NewSequence()
                      .Join(TweenDoScale(body, mirror, showTime).SetEase(Ease::OutBack))
                      .Join(TweenDOFade(label, 1, showTime))
                      .AppendInterval(waitTime);
    AppendPopOut();
}

void UIWarning::KeepOnScreen(float mirrorX) {
    const Node& body = bubble->GetNode();
    // The body's own scale is still 0 at this point, so its final extent comes from the root's
    // scale and the coming mirror.
    const float scale = root->WorldScale().x * mirrorX;
    const auto [left, right] = std::minmax({body.LocalRect().min.x * scale, body.LocalRect().max.x * scale});
    const Rect screen = Screen::WorldRect();
    const float x = body.Position().x;
    // With a right screen edge at 500, a bubble at 450 reaching 100 to its right moves to 400. The
    // left edge is applied last, so it wins when the bubble is wider than the screen.
    const float fitted = std::max(std::min(x, screen.max.x - right), screen.min.x - left);
    root->SetPosition(root->Position() + Vec2{fitted - x, 0});
}

// Needs a fresh sequence in `m_ShowTween`: an empty one closes the bubble at once, while DoShow's
// plays 0.4 in, 1 of waiting and 0.4 out by default.
void UIWarning::AppendPopOut() {
    m_ShowTween.Append(TweenDoScale(bubble->GetNode(), 0, showTime).SetEase(Ease::InBack))
        .Join(TweenDOFade(label, 0, showTime))
        .SetLink(this)
        .OnComplete({this, [this] { bubble->SetActive(false); }});
}

} // namespace qb

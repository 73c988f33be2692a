/*
 * Passes the inner button's taps on to `OnClick` subscribers and animates the button's appearance.
 */
#include "contact/support_mail_button.hpp"

#include "ui/tweens/tween_helper.hpp"

namespace qb {
namespace {

constexpr float kMailPopInTime = 0.4f;

} // namespace

REGISTER(SupportMailButton);

void SupportMailButton::Awake() {
    button->OnClick.Subscribe(this, [this] { OnClick(); });
}

void SupportMailButton::PopIn() {
    // An earlier growth still running would go on driving the same scale.
    m_PopIn.Kill();
    GetNode().SetLocalScale(0.0f);
    m_PopIn = TweenHelper::TweenDoScale(GetNode(), 1.0f, kMailPopInTime)
                  .OnComplete({this, [this] { SetNotiftActive(true); }})
                  .SetLink(this);
}

} // namespace qb

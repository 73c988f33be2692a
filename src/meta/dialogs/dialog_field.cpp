/*
 * Scales the text box in and out and writes its line by a tween over the number of characters
 * shown. DoScrumble stores the callback that leaves the line, and AtSkip either finishes the
 * writing or runs that callback, so a line still being written takes two skips to leave.
 */
#include "meta/dialogs/dialog_field.hpp"

#include "engine/core/unicode.hpp"
#include "meta/dialogs/string_tag_info.hpp"
#include "ui/tweens/tween_helper.hpp"

namespace qb {
namespace {

constexpr float kResizeTime = 0.4f;

} // namespace

REGISTER(DialogField);

Tween DialogField::DoShow() {
    SetActive(true);
    label->text.clear();
    return Resize(0, 1).SetEase(Ease::OutBack, 1);
}

// The line shrinks away with the box.
Tween DialogField::DoHide() {
    return Resize(1, 0).SetEase(Ease::InBack, 1).OnComplete({this, [this] {
                                                                 label->text.clear();
                                                                 SetActive(false);
                                                             }});
}

Tween DialogField::Resize(float from, float to) {
    m_SizeTween.Kill();
    // Set outright, so that the size a killed tween left behind does not matter.
    GetNode().SetLocalScale(from);
    return m_SizeTween = TweenHelper::TweenDoScale(GetNode(), to, kResizeTime);
}

Tween DialogField::DoScrumble(const std::string& text, Callback<> completeCallback, Callback<> completeTextCallback) {
    m_ScrumbleTween.Kill();
    m_CompleteCallback = std::move(completeCallback);
    label->text.clear();
    return m_ScrumbleTween = DoText(text).OnComplete(std::move(completeTextCallback));
}

// The count includes the tags' characters, so a line with markup is whole a little before it ends.
Tween DialogField::DoText(const std::string& text) {
    // Time grows with length: at 0.05 seconds a character, 40 characters take 2 seconds.
    const auto length = static_cast<float>(CharacterCount(text));
    // The tagged string is built once and kept in the callback, which outlives this call.
    const auto show = [this, taggedString = StringTagInfo(text)](float count) {
        label->text = taggedString.GetSubstring(RoundToInt(count));
    };
    return Tweens::Between(0, length, timeForChar * length, {this, show}).SetEase(Ease::Linear);
}

void DialogField::AtSkip() {
    if (IsScrumbling()) {
        // Completing the tween also runs the callback for a finished text.
        DoKill();
    } else {
        m_CompleteCallback();
    }
}

} // namespace qb

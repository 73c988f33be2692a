#pragma once

#include "engine/tween/tween.hpp"
#include "engine/ui/text.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// The dialog's text box, which writes a line letter by letter.
class DialogField : public Component {
public:
    // Both empty the box.
    Tween DoShow();
    Tween DoHide();

    /// `completeTextCallback` runs when the line is written out, and `completeCallback` at a skip after that.
    Tween DoScrumble(const std::string& text, Callback<> completeCallback, Callback<> completeTextCallback);
    void AtSkip();
    /// Takes the last line away while the next one's speakers move.
    void Clear() const { label->text.clear(); }
    /// Writes out the rest of the line at once.
    void DoKill() const { m_ScrumbleTween.Complete(); }

private:
    bool IsScrumbling() const { return m_ScrumbleTween.IsActive(); }
    Tween DoText(const std::string& text);
    Tween Resize(float from, float to);

    Ref<Text> label;
    float timeForChar = 0.05f;

    Callback<> m_CompleteCallback;
    Tween m_ScrumbleTween;
    Tween m_SizeTween;

    DESCRIBE(DialogField, (Component), label, timeForChar)
};

} // namespace qb

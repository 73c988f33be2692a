#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// Covers the screen in place of an advertisement, counts down and removes itself.
class PlaceholderAd : public Component {
public:
    /// With whether it was watched to its end.
    Event<bool> OnClosed;

private:
    void Awake() override;
    void Update() override;
    void ShowProgress();
    void Close(bool wasWatched);

    float duration = 3;
    Ref<Text> countdown;
    Ref<Image> progress;
    Ref<Button> closeButton;
    float m_Elapsed = 0;

    DESCRIBE(PlaceholderAd, (), duration, countdown, progress, closeButton)
};

} // namespace qb

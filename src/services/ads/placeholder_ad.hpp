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

/// The local network's view of itself for developers: a report and a close button.
class MediationDebugger : public Component {
public:
    void SetReport(std::string report) { body->text = std::move(report); }

private:
    void Awake() override;

    Ref<Text> body;
    Ref<Button> closeButton;

    DESCRIBE(MediationDebugger, (), body, closeButton)
};

} // namespace qb
